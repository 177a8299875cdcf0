# Build mode and the password and jump dialogs end to end: each driver plays
# the part of the building application or the user, starting zuvo.exe as its
# own process and working its windows from outside.
add_library(zuvo_dialog_e2e_support STATIC
    engine_double.cpp
    started_viewers.cpp
    viewer_controls.cpp
    print_job_notes.cpp
)
target_link_libraries(zuvo_dialog_e2e_support PUBLIC zuvo_wine_test_support zuvo_format)

add_executable(zuvo_build_mode_e2e build_mode_e2e.cpp)
target_link_libraries(zuvo_build_mode_e2e PRIVATE zuvo_dialog_e2e_support)
add_dependencies(zuvo_build_mode_e2e zuvo)

add_executable(zuvo_dialogs_e2e dialogs_e2e.cpp)
target_link_libraries(zuvo_dialogs_e2e PRIVATE zuvo_dialog_e2e_support)
add_dependencies(zuvo_dialogs_e2e zuvo)

# Like viewer_e2e, all cases of a driver run in one process, each printing
# PASS or FAIL with its name; `<driver> <zuvo.exe> <case>...` runs chosen ones.
# Each case limits its own waits and ends a stuck viewer; the timeout is the
# backstop.
add_test(NAME build_mode_e2e${arch} COMMAND zuvo_build_mode_e2e $<TARGET_FILE:zuvo>)
add_test(NAME dialogs_e2e${arch} COMMAND zuvo_dialogs_e2e $<TARGET_FILE:zuvo>)
set_tests_properties(build_mode_e2e${arch} dialogs_e2e${arch} PROPERTIES TIMEOUT 900)
