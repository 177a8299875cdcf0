# The engine starting the viewer end to end: the driver calls zuvo32.dll as an
# application does and works the viewer the engine started from outside. It
# is built beside zuvo32.dll and zuvo.exe, where the engine looks for the
# viewer when no open command is registered for .zuv.
add_executable(zuvo_engine_viewer_e2e engine_viewer_e2e.cpp)
target_link_libraries(zuvo_engine_viewer_e2e PRIVATE zuvo_engine zuvo_dialog_e2e_support zuvo_samples)
set_target_properties(zuvo_engine_viewer_e2e PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_dependencies(zuvo_engine_viewer_e2e zuvo zuvo_engine)

# All cases but printing run in one driver process, each printing PASS or FAIL
# with its name; each limits its own waits and ends the viewers it caused, the
# timeout is the backstop.
add_test(NAME engine_viewer_e2e${arch}
         COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo>
                 view_and_delete close_only viewer_beside_engine build_preview
                 build_preview_closed no_viewer_to_start unicode_document)
set_tests_properties(engine_viewer_e2e${arch} PROPERTIES TIMEOUT 900)
# The application no_viewer_to_start copies, with zuvo32.dll, into a folder
# that has no zuvo.exe.
add_executable(zuvo_engine_end_doc engine_end_doc.cpp)
target_link_libraries(zuvo_engine_end_doc PRIVATE zuvo_engine)
set_target_properties(zuvo_engine_end_doc PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_dependencies(zuvo_engine_viewer_e2e zuvo_engine_end_doc)

# "Print without dialog, then delete" through the cups-pdf queue, checked like
# the viewer's own printing (tests/print): the driver leaves the job's title
# and pages in the work folder, the script checks the PDF, the last step
# removes the job, its files and the PDF whatever the others did.
set(engine_print_dir ${CMAKE_CURRENT_BINARY_DIR}/engine_print)
zuvo_add_print_test(engine_print WORK_DIR ${engine_print_dir} CHECK_OPTIONS --no-ink
    COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo> print_without_dialog
    ENVIRONMENT ZUVO_PRINT_WORK_DIR=${engine_print_dir})

# This engine with the viewer of the other bitness (zuvo64.dll starting the
# 32-bit zuvo.exe, zuvo32.dll the 64-bit one), which registers .zuv with its
# own /INSTALL: preview while building (the build-mode messages both ways),
# view, print without dialog, and the file deleted afterwards. The other
# tree is the sibling scripts/build.sh makes; both are built before the tests
# run.
if(ZUVO_X64)
    set(other_tree ${CMAKE_BINARY_DIR}/../win32)
else()
    set(other_tree ${CMAKE_BINARY_DIR}/../win64)
endif()
get_filename_component(other_tree ${other_tree} ABSOLUTE)
set(ZUVO_OTHER_BITNESS_TREE ${other_tree} CACHE PATH
    "The Windows build tree of the other bitness, whose viewer the mixed engine tests start")
set(other_viewer ${ZUVO_OTHER_BITNESS_TREE}/viewer/win32/zuvo.exe)
add_test(NAME engine_other_viewer_e2e${arch}
         COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo>
                 view_and_delete build_preview build_preview_closed)
set_tests_properties(engine_other_viewer_e2e${arch} PROPERTIES TIMEOUT 900
                     ENVIRONMENT ZUVO_REGISTERED_VIEWER=${other_viewer})
set(engine_other_print_dir ${CMAKE_CURRENT_BINARY_DIR}/engine_other_viewer_print)
zuvo_add_print_test(engine_other_viewer_print WORK_DIR ${engine_other_print_dir}
    CHECK_OPTIONS --no-ink
    COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo> print_without_dialog
    ENVIRONMENT ZUVO_PRINT_WORK_DIR=${engine_other_print_dir} ZUVO_REGISTERED_VIEWER=${other_viewer})
