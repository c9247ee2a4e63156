// Replays the seed corpora, which also keep every input a fuzzer once found
// failing, through the fuzzing entry points.
#include "fuzz_targets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Collects the regular files of one corpus folder, sorted because directory order is unspecified,
// so replays run in a fixed order.
std::vector<std::filesystem::path> inputs_in(const std::string& folder)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELTO_SOURCE_DIR "/tests/fuzz/") + folder))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string bytes_of(const std::filesystem::path& path)
{
    // Binary mode hands the entry point the exact bytes, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replay(const std::string& folder, void (*entry)(std::string_view))
{
    const std::vector<std::filesystem::path> inputs = inputs_in(folder);
    // An empty or missing folder fails the test instead of passing with no inputs run.
    ASSERT_FALSE(inputs.empty()) << "no inputs in " << folder;
    for (const std::filesystem::path& input : inputs) {
        try {
            entry(bytes_of(input));
        } catch (const std::exception& error) {
            ADD_FAILURE() << input.filename() << ": " << error.what();
        }
    }
}

TEST(FuzzCorpus, MarkdownConvertsToSoundPackages)
{
    replay("corpus_md2docx", zelto::fuzz::convert_markdown);
}

TEST(FuzzCorpus, WordPackagesConvertToWritableMarkdown)
{
    replay("corpus_docx2md", zelto::fuzz::read_word_package);
}

TEST(FuzzCorpus, ComparisonsRunEveryReportAndDifference)
{
    replay("corpus_mddiff", zelto::fuzz::compare_markdown);
}

// Six stage corpora replay in one test, each through its own entry point.
TEST(FuzzCorpus, MarkdownConversionStagesKeepTheirRules)
{
    replay("corpus_lines", zelto::fuzz::read_markdown_lines);
    replay("corpus_paragraphs", zelto::fuzz::group_paragraphs);
    replay("corpus_inline", zelto::fuzz::read_inline_text);
    replay("corpus_tables", zelto::fuzz::read_tables);
    replay("corpus_formulas", zelto::fuzz::read_formula_text);
    replay("corpus_scripts", zelto::fuzz::run_markdown_scripts);
}

} // namespace
