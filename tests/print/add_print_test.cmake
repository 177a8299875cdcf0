# A printing test NAME run as COMMAND, which prints into WORK_DIR; then
# NAME_pdf, check_printed_pdf.sh (with CHECK_OPTIONS) on what came out of
# CUPS, and NAME_clean_up, which removes the job, its files and the PDF
# whatever the others did. ENVIRONMENT is the printing test's own.
function(zuvo_add_print_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORK_DIR" "COMMAND;CHECK_OPTIONS;ENVIRONMENT")
    set(fixture ${name}_printed)
    add_test(NAME ${name}${arch} COMMAND ${arg_COMMAND})
    add_test(NAME ${name}_pdf${arch}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/check_printed_pdf.sh ${arg_CHECK_OPTIONS}
                     ${arg_WORK_DIR})
    add_test(NAME ${name}_clean_up${arch}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/clean_up_print_job.sh ${arg_WORK_DIR})
    set_tests_properties(${name}${arch} PROPERTIES FIXTURES_SETUP ${fixture}${arch} TIMEOUT 300)
    if(arg_ENVIRONMENT)
        set_tests_properties(${name}${arch} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
    set_tests_properties(${name}_pdf${arch} PROPERTIES
        FIXTURES_REQUIRED ${fixture}${arch} TIMEOUT 180)
    set_tests_properties(${name}_clean_up${arch} PROPERTIES
        FIXTURES_CLEANUP ${fixture}${arch} TIMEOUT 120)
endfunction()
