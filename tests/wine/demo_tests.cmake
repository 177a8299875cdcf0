# The demo testzuvo.exe end to end: the driver starts the demo, clicks its
# buttons and works the viewers the engine starts for it. It is built beside
# testzuvo.exe, zuvo32.dll and zuvo.exe.
add_executable(zuvo_demo_e2e demo_e2e.cpp demo_driver.cpp)
target_link_libraries(zuvo_demo_e2e PRIVATE zuvo_dialog_e2e_support zuvo_page_images)
set_target_properties(zuvo_demo_e2e PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_dependencies(zuvo_demo_e2e zuvo zuvo_engine testzuvo)

# All cases but printing run in one driver process, each printing PASS or FAIL
# with its name; each ends the demo and the viewers it caused, the timeout is
# the backstop.
add_test(NAME demo_e2e${arch}
         COMMAND zuvo_demo_e2e $<TARGET_FILE:zuvo>
                 preview_each_button missing_samples label_sheet_failed samples_dir_default)
set_tests_properties(demo_e2e${arch} PROPERTIES TIMEOUT 900
                     ENVIRONMENT ZUVO_DEMO_SAMPLES=${PROJECT_SOURCE_DIR}/samples)

# Printing every sample through the cups-pdf queue; among them the bookmarks,
# three pages with a landscape one between. Jobs and PDFs are found by their
# titles, so the wrapping sample, which has the invoice's, is printed on its
# own after the invoice's job and PDF are removed. The demo's titles are
# fixed, so what an earlier run left of them is removed first; the driver
# leaves each job's title and pages in a folder of its own, the scripts of
# tests/print check each PDF and remove the job, its files and the PDF.
set(demo_print_dir ${CMAKE_CURRENT_BINARY_DIR}/demo_print)
set(demo_print_titles "Basic Document" "Fancy Text Demo" "Lines, Rectangles, and Bitmap Demo"
    "Bookmark Demo" "Mailing Label Demo")
add_test(NAME demo_print_earlier_removed${arch}
         COMMAND bash -c [=[. "$1" || exit 1; uri=$(cups_queue_uri) || exit 0
                           shift; for title; do cups_remove_print "$uri" "$title" 0 || exit 1; done]=]
                 remove ${PROJECT_SOURCE_DIR}/tests/print/cups_job.sh ${demo_print_titles})
add_test(NAME demo_print${arch}
         COMMAND zuvo_demo_e2e $<TARGET_FILE:zuvo> print_each_button)
set_tests_properties(demo_print_earlier_removed${arch} PROPERTIES
    FIXTURES_SETUP demo_print_clear${arch}
                     TIMEOUT 120)
set_tests_properties(demo_print${arch} PROPERTIES
    FIXTURES_SETUP demo_printed${arch} FIXTURES_REQUIRED demo_print_clear${arch} TIMEOUT 600
    ENVIRONMENT "ZUVO_PRINT_WORK_DIR=${demo_print_dir};ZUVO_DEMO_SAMPLES=${PROJECT_SOURCE_DIR}/samples")
foreach(sample basics fancy-text invoice bookmarks labels)
    add_test(NAME demo_print_${sample}_pdf${arch}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/check_printed_pdf.sh --no-ink
                     ${demo_print_dir}/${sample})
    add_test(NAME demo_print_${sample}_clean_up${arch}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/clean_up_print_job.sh
                     ${demo_print_dir}/${sample})
    set_tests_properties(demo_print_${sample}_pdf${arch} PROPERTIES
        FIXTURES_REQUIRED demo_printed${arch}
                         TIMEOUT 180)
    set_tests_properties(demo_print_${sample}_clean_up${arch} PROPERTIES
        FIXTURES_CLEANUP demo_printed${arch}
                         TIMEOUT 120)
endforeach()

add_test(NAME demo_print_wrapping${arch}
         COMMAND zuvo_demo_e2e $<TARGET_FILE:zuvo> print_wrapping)
add_test(NAME demo_print_wrapping_pdf${arch}
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/check_printed_pdf.sh --no-ink
                 ${demo_print_dir}/wrapping)
add_test(NAME demo_print_wrapping_clean_up${arch}
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/print/clean_up_print_job.sh
                 ${demo_print_dir}/wrapping)
set_tests_properties(demo_print_wrapping${arch} PROPERTIES
    DEPENDS demo_print_invoice_clean_up${arch}
    FIXTURES_SETUP demo_printed_wrapping${arch} FIXTURES_REQUIRED demo_print_clear${arch}
    TIMEOUT 600
    ENVIRONMENT "ZUVO_PRINT_WORK_DIR=${demo_print_dir};ZUVO_DEMO_SAMPLES=${PROJECT_SOURCE_DIR}/samples")
set_tests_properties(demo_print_wrapping_pdf${arch} PROPERTIES
    FIXTURES_REQUIRED demo_printed_wrapping${arch}
                     TIMEOUT 180)
set_tests_properties(demo_print_wrapping_clean_up${arch} PROPERTIES
                     FIXTURES_CLEANUP demo_printed_wrapping${arch} TIMEOUT 120)
