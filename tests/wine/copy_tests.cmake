# Copying the shown page to the clipboard end to end: the driver starts
# zuvo.exe as its own process, runs Copy Page and reads the clipboard back.
# Like viewer_e2e, all cases run in one driver process, each printing PASS or
# FAIL with its name; `zuvo_copy_page_e2e <zuvo.exe> <case>...` runs chosen ones.
add_executable(zuvo_copy_page_e2e copy_page_e2e.cpp main_window_driver.cpp)
target_link_libraries(zuvo_copy_page_e2e PRIVATE zuvo_wine_test_support zuvo_format zuvo_page_images)
add_dependencies(zuvo_copy_page_e2e zuvo window_probe)
add_test(NAME copy_page_e2e${arch} COMMAND zuvo_copy_page_e2e $<TARGET_FILE:zuvo>)
# Each case limits its own waits and ends a stuck viewer; this is the backstop.
set_tests_properties(copy_page_e2e${arch} PROPERTIES TIMEOUT 900)
