# Soaks: what a process holds (GDI and USER objects, kernel handles, private
# memory) must be the same after the first round of long work and after the
# last, within an allowance each driver states and prints with its figures.
# The counting itself (process_resources.cpp) is checked against objects a
# test makes and lets go.
add_executable(zuvo_soak_tests
    process_resources_test.cpp engine_soak_test.cpp engine_test_files.cpp render_soak_test.cpp)
target_link_libraries(zuvo_soak_tests PRIVATE
    zuvo_process_resources zuvo_engine zuvo_format zuvo_page_images zuvo_samples zuvo_test_support
    gtest_main gdi32)
# The label definitions are read from the source tree.
target_compile_definitions(zuvo_soak_tests PRIVATE ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Beside zuvo32.dll, where the loader finds it.
set_target_properties(zuvo_soak_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_test(NAME process_resources_tests${arch}
         COMMAND zuvo_soak_tests --gtest_filter=ProcessResources.*)
# 100 documents of 100 pages through zuvo32.dll in one process.
add_test(NAME engine_soak${arch} COMMAND zuvo_soak_tests --gtest_filter=EngineSoak.*)
set_tests_properties(engine_soak${arch} PROPERTIES TIMEOUT 600)
# Every hostile page at 96 and 300 dpi, five rounds, drawn as zuvorender draws
# them, in one process.
add_test(NAME render_soak${arch} COMMAND zuvo_soak_tests --gtest_filter=RenderSoak.*)
set_tests_properties(render_soak${arch} PROPERTIES TIMEOUT 600)

# zuvo.exe as its own process on 200 pages, five rounds of page steps, zooms,
# sizes and four printed pages each, counted inside it by window_probe.dll
# (beside the driver). The 20 printed pages are checked in CUPS and removed
# like the other printing tests' (tests/print): the driver leaves the job's
# title and pages in the work folder, check_soak_prints.sh checks every job
# and the last one's PDF, the last step removes the jobs, their files and the
# PDF whatever the others did.
add_executable(zuvo_viewer_soak viewer_soak.cpp main_window_driver.cpp engine_test_files.cpp)
target_link_libraries(zuvo_viewer_soak PRIVATE
    zuvo_process_resources zuvo_dialog_e2e_support zuvo_page_images zuvo_test_support)
target_compile_definitions(zuvo_viewer_soak PRIVATE ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(zuvo_viewer_soak zuvo window_probe)
set(viewer_soak_dir ${CMAKE_CURRENT_BINARY_DIR}/viewer_soak)
add_test(NAME viewer_soak${arch} COMMAND zuvo_viewer_soak $<TARGET_FILE:zuvo>)
add_test(NAME viewer_soak_prints${arch}
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check_soak_prints.sh ${viewer_soak_dir})
add_test(NAME viewer_soak_clean_up${arch}
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/clean_up_print_job.sh ${viewer_soak_dir})
set_tests_properties(viewer_soak${arch} PROPERTIES FIXTURES_SETUP soak_printed${arch} TIMEOUT 900
                     ENVIRONMENT ZUVO_PRINT_WORK_DIR=${viewer_soak_dir})
set_tests_properties(viewer_soak_prints${arch} PROPERTIES
    FIXTURES_REQUIRED soak_printed${arch} TIMEOUT 300)
set_tests_properties(viewer_soak_clean_up${arch} PROPERTIES
    FIXTURES_CLEANUP soak_printed${arch} TIMEOUT 120)
