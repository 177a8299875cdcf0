# Faults end to end: documents that claim pages they do not hold or change
# while the viewer shows them, and saving, mailing and the engine's writing
# where there is no room. Like the other drivers, each e2e driver runs its
# cases in one process and prints PASS or FAIL with each case's name.
add_executable(zuvo_document_faults_e2e
    document_faults_e2e.cpp main_window_driver.cpp saving_viewer.cpp)
target_link_libraries(zuvo_document_faults_e2e PRIVATE
    zuvo_wine_test_support zuvo_format zuvo_viewer_core zuvo_page_images)
add_dependencies(zuvo_document_faults_e2e zuvo window_probe)
add_test(NAME document_faults_e2e${arch} COMMAND zuvo_document_faults_e2e $<TARGET_FILE:zuvo>)
set_tests_properties(document_faults_e2e${arch} PROPERTIES TIMEOUT 900)

# The small disks: a tmpfs that is full but for a few KiB and a read-only
# one, mounted for the run (as root) and mapped as the prefix's drives Q: and
# R:, whatever the tests did removed afterwards. The tests that write to them
# take turns, since each checks that nothing is left on them.
set(small_disks_dir ${CMAKE_CURRENT_BINARY_DIR}/small_disks)
set(small_disks_script ${CMAKE_CURRENT_SOURCE_DIR}/small_disks.sh)
set(small_disks_environment "ZUVO_FULL_DRIVE=Q:;ZUVO_READ_ONLY_DRIVE=R:")
add_test(NAME small_disks_set_up${arch}
         COMMAND bash ${small_disks_script} set-up ${small_disks_dir} q: r:)
add_test(NAME small_disks_clean_up${arch}
         COMMAND bash ${small_disks_script} clean-up ${small_disks_dir} q: r:)
set_tests_properties(small_disks_set_up${arch} PROPERTIES
    FIXTURES_SETUP small_disks${arch} TIMEOUT 60)
set_tests_properties(small_disks_clean_up${arch} PROPERTIES
    FIXTURES_CLEANUP small_disks${arch} TIMEOUT 60)

add_executable(zuvo_disk_faults_e2e
    disk_faults_e2e.cpp main_window_driver.cpp saving_viewer.cpp small_disks.cpp)
target_link_libraries(zuvo_disk_faults_e2e PRIVATE
    zuvo_wine_test_support zuvo_format zuvo_output_core zuvo_page_images)
add_dependencies(zuvo_disk_faults_e2e zuvo window_probe)
add_test(NAME disk_faults_e2e${arch} COMMAND zuvo_disk_faults_e2e $<TARGET_FILE:zuvo>)

# The engine in process, beside zuvo32.dll like the other engine tests.
add_executable(zuvo_engine_faults_tests engine_faults_test.cpp engine_test_files.cpp small_disks.cpp)
target_link_libraries(zuvo_engine_faults_tests PRIVATE
    zuvo_engine zuvo_format zuvo_wine_test_support gtest_main gdi32)
target_compile_definitions(zuvo_engine_faults_tests PRIVATE ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(zuvo_engine_faults_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_test(NAME engine_faults_tests${arch} COMMAND zuvo_engine_faults_tests)

set_tests_properties(disk_faults_e2e${arch} engine_faults_tests${arch} PROPERTIES
    FIXTURES_REQUIRED small_disks${arch} RESOURCE_LOCK small_disks TIMEOUT 900
    ENVIRONMENT "${small_disks_environment}")
