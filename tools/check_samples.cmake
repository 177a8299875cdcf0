# Regenerates the samples into WORK_DIR and compares them with SAMPLES_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${MAKE_SAMPLES} ${WORK_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_samples failed: ${result}")
endif()
file(GLOB generated RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
foreach(name ${generated})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                        ${WORK_DIR}/${name} ${SAMPLES_DIR}/${name}
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "samples/${name} differs from the generator's output; "
                            "run make_samples samples")
    endif()
endforeach()
