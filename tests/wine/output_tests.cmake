# Saving and file-type registration end to end: the driver starts zuvo.exe
# as its own process, works the save dialog from outside, opens what was
# saved, and runs the registration switches against Wine's registry.
add_executable(zuvo_output_e2e output_e2e.cpp main_window_driver.cpp saving_viewer.cpp)
target_link_libraries(zuvo_output_e2e PRIVATE zuvo_wine_test_support zuvo_format zuvo_page_images)
add_dependencies(zuvo_output_e2e zuvo window_probe)

# Like the other drivers, every case runs in one process and prints PASS or
# FAIL with its name; `zuvo_output_e2e <zuvo.exe> <case>...` runs chosen ones.
# Each case limits its own waits and ends a stuck viewer; the timeout is the
# backstop.
add_test(NAME output_e2e${arch} COMMAND zuvo_output_e2e $<TARGET_FILE:zuvo>)
set_tests_properties(output_e2e${arch} PROPERTIES TIMEOUT 900)
