# libFuzzer programs for the two conversions and the comparison.
# They need clang and a build whose every target is instrumented; see
# tests/fuzz/run_fuzzers.sh, which configures such a build.
option(ZELTO_FUZZ "Build the libFuzzer programs (clang)" OFF)
if(ZELTO_FUZZ)
    set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    add_library(zelto_fuzz_targets STATIC
        ${fuzz_dir}/convert_markdown.cpp ${fuzz_dir}/compare_markdown.cpp
        ${fuzz_dir}/read_word_package.cpp ${fuzz_dir}/scratch_file.cpp ${fuzz_dir}/xml_check.cpp)
    target_link_libraries(zelto_fuzz_targets PUBLIC zelto_md2docx_lib zelto_docx2md_lib zelto_mddiff_lib)
    foreach(tool md2docx docx2md mddiff)
        add_executable(fuzz_${tool} ${fuzz_dir}/libfuzzer/${tool}_fuzzer.cpp)
        target_link_libraries(fuzz_${tool} PRIVATE zelto_fuzz_targets)
        target_link_options(fuzz_${tool} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()
