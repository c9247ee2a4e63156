# libFuzzer programs for the two conversions, the comparison and the stages
# of the Markdown-to-Word conversion (lines, paragraphs, inline, tables,
# formulas, scripts), which run in process without making a package.
# They need clang and a build whose every target is instrumented; see
# tests/fuzz/run_fuzzers.sh, which configures such a build.
option(ZELTO_FUZZ "Build the libFuzzer programs (clang)" OFF)
if(ZELTO_FUZZ)
    set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    # The stages need the Markdown-to-Word library only.
    add_library(zelto_fuzz_stages STATIC
        ${fuzz_dir}/read_markdown_lines.cpp ${fuzz_dir}/group_paragraphs.cpp ${fuzz_dir}/read_inline_text.cpp
        ${fuzz_dir}/read_tables.cpp ${fuzz_dir}/read_formulas.cpp ${fuzz_dir}/run_markdown_scripts.cpp ${fuzz_dir}/stage_input.cpp
        ${fuzz_dir}/xml_check.cpp)
    target_link_libraries(zelto_fuzz_stages PUBLIC zelto_md2docx_lib)
    add_library(zelto_fuzz_targets STATIC
        ${fuzz_dir}/convert_markdown.cpp ${fuzz_dir}/compare_markdown.cpp
        ${fuzz_dir}/read_word_package.cpp ${fuzz_dir}/scratch_file.cpp)
    target_link_libraries(zelto_fuzz_targets PUBLIC zelto_fuzz_stages zelto_docx2md_lib zelto_mddiff_lib)
    foreach(tool md2docx docx2md mddiff)
        add_executable(fuzz_${tool} ${fuzz_dir}/libfuzzer/${tool}_fuzzer.cpp)
        target_link_libraries(fuzz_${tool} PRIVATE zelto_fuzz_targets)
        target_link_options(fuzz_${tool} PRIVATE -fsanitize=fuzzer)
    endforeach()
    foreach(stage lines paragraphs inline tables formulas scripts)
        add_executable(fuzz_${stage} ${fuzz_dir}/libfuzzer/${stage}_fuzzer.cpp)
        target_link_libraries(fuzz_${stage} PRIVATE zelto_fuzz_stages)
        target_link_options(fuzz_${stage} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()
