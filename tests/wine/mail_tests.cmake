# E-mail and fax end to end. The viewer loads mapi32.dll from the system
# directory; the driver puts the recording provider there (in the test prefix
# only) and reads back what the viewer handed it. There are two providers
# from one source: one with MAPISendMail alone, one that also has
# MAPISendMailW, as newer systems do.
if(ZUVO_X64)
    set(recorder_def mapi_recorder/recording_mapi_x64.def)
    set(recorder_wide_def mapi_recorder/recording_mapi_wide_x64.def)
else()
    set(recorder_def mapi_recorder/recording_mapi.def)
    set(recorder_wide_def mapi_recorder/recording_mapi_wide.def)
endif()
foreach(kind IN ITEMS "" _wide)
    add_library(zuvo_recording_mapi${kind} SHARED mapi_recorder/recording_mapi.cpp
                ${recorder${kind}_def})
    target_include_directories(zuvo_recording_mapi${kind} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(zuvo_recording_mapi${kind} PRIVATE zuvo_win32)
    set_target_properties(zuvo_recording_mapi${kind} PROPERTIES
        PREFIX "" OUTPUT_NAME mapi32
        # Its own folder, so no program of the build tree picks it up by name.
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/mapi_recorder${kind})
endforeach()

add_executable(zuvo_mail_e2e mail_e2e.cpp main_window_driver.cpp)
target_link_libraries(zuvo_mail_e2e PRIVATE
    zuvo_wine_test_support zuvo_format zuvo_page_images zuvo_samples)
add_dependencies(zuvo_mail_e2e zuvo window_probe zuvo_recording_mapi zuvo_recording_mapi_wide)

# Every case runs in one driver process and prints PASS or FAIL with its name;
# `zuvo_mail_e2e <zuvo.exe> <mapi32.dll> <wide mapi32.dll> <case>...` runs
# chosen ones. Each
# case limits its own waits; the timeout is the backstop.
add_test(NAME mail_e2e${arch}
         COMMAND zuvo_mail_e2e $<TARGET_FILE:zuvo> $<TARGET_FILE:zuvo_recording_mapi>
                 $<TARGET_FILE:zuvo_recording_mapi_wide>)
set_tests_properties(mail_e2e${arch} PROPERTIES TIMEOUT 900)
