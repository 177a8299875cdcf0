# The document and page corpora of the fuzz targets drawn through
# zuvorender.exe under Wine, the renderer on real GDI: each file must end in
# page images or a refusal within a guard of its own; nothing is timed.
add_executable(zuvo_fuzz_corpus_render corpus_render.cpp)
target_link_libraries(zuvo_fuzz_corpus_render PRIVATE zuvo_wine_test_support zuvo_render_tool)
add_dependencies(zuvo_fuzz_corpus_render zuvorender)
add_test(NAME fuzz_corpus_render${arch}
         COMMAND zuvo_fuzz_corpus_render $<TARGET_FILE:zuvorender> ${CMAKE_CURRENT_SOURCE_DIR})
# Each file has its own guard; this is the backstop.
set_tests_properties(fuzz_corpus_render${arch} PROPERTIES TIMEOUT 1800)
