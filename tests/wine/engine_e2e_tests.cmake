# The engine starting the viewer end to end: the driver calls zuvo32.dll as an
# application does and works the viewer the engine started from outside. It
# is built beside zuvo32.dll and zuvo.exe, where the engine looks for the
# viewer when no open command is registered for .zuv.
add_executable(zuvo_engine_viewer_e2e engine_viewer_e2e.cpp)
target_link_libraries(zuvo_engine_viewer_e2e PRIVATE zuvo_engine zuvo_dialog_e2e_support)
set_target_properties(zuvo_engine_viewer_e2e PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_dependencies(zuvo_engine_viewer_e2e zuvo zuvo_engine)

# All cases but printing run in one driver process, each printing PASS or FAIL
# with its name; each limits its own waits and ends the viewers it caused, the
# timeout is the backstop.
add_test(NAME engine_viewer_e2e
         COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo>
                 view_and_delete close_only viewer_beside_engine build_preview
                 build_preview_closed no_viewer_to_start)
set_tests_properties(engine_viewer_e2e PROPERTIES TIMEOUT 900)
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
add_test(NAME engine_print
         COMMAND zuvo_engine_viewer_e2e $<TARGET_FILE:zuvo> print_without_dialog)
add_test(NAME engine_print_pdf
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/check_printed_pdf.sh --no-ink
                 ${engine_print_dir})
add_test(NAME engine_print_clean_up
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/clean_up_print_job.sh ${engine_print_dir})
set_tests_properties(engine_print PROPERTIES FIXTURES_SETUP engine_printed TIMEOUT 300
                     ENVIRONMENT ZUVO_PRINT_WORK_DIR=${engine_print_dir})
set_tests_properties(engine_print_pdf PROPERTIES FIXTURES_REQUIRED engine_printed TIMEOUT 180)
set_tests_properties(engine_print_clean_up PROPERTIES FIXTURES_CLEANUP engine_printed TIMEOUT 120)
