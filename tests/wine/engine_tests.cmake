# The document engine (zuvo32.dll, zuvo64.dll) called in process through its
# import library, as an application calls it, and by its exports' plain
# names; the documents it writes are read back record by record. One file per
# group of calls, one fixture (engine_calls_fixture.h).
add_executable(zuvo_engine_calls_tests
    engine_records_test.cpp
    engine_documents_test.cpp
    engine_wrap_test.cpp
    engine_labels_test.cpp
    engine_arguments_test.cpp
    engine_exports_test.cpp
    engine_unicode_test.cpp
    engine_test_files.cpp
)
target_link_libraries(zuvo_engine_calls_tests PRIVATE
    zuvo_engine zuvo_format zuvo_samples zuvo_wine_test_support gtest_main gdi32)
# The shipped label definitions are read from the source tree.
target_compile_definitions(zuvo_engine_calls_tests PRIVATE ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Beside zuvo32.dll, where the loader finds it.
set_target_properties(zuvo_engine_calls_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/viewer/win32)
add_test(NAME engine_calls_tests${arch} COMMAND zuvo_engine_calls_tests)
