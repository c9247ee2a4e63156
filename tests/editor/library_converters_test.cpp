/*
 * Runs LibraryConverters on real files in a temporary folder. The tests cover a Markdown to Word
 * conversion with its collected warning, and failures that come back as messages in the result.
 * They also check that converting one document leaves nothing behind that would change the next
 * conversion.
 */
#include "editor/library_converters.hpp"

#include "common/ooxml/package_reader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using zelto::editor::LibraryConverters;

namespace {

std::filesystem::path fresh_folder()
{
    // Every test uses the same folder name and removes it first, so each test starts from an empty
    // folder.
    auto folder = std::filesystem::temp_directory_path() / "zelto_library_converters";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(LibraryConverters, MarkdownToWordWritesTheDocumentAndCollectsMessages)
{
    auto folder = fresh_folder();
    std::ofstream(folder / "doc.md") << "## 目的\n\n本文 \n";
    LibraryConverters converters;
    auto result = converters.markdown_to_word((folder / "doc.md").string(), (folder / "doc.docx").string());
    EXPECT_TRUE(result.succeeded);
    EXPECT_TRUE(std::filesystem::exists(folder / "doc.docx"));
    EXPECT_EQ(result.messages, "※ 警告: 行末に無意味な空白があります\n  (line 3) 本文 \n\n");
}

TEST(LibraryConverters, FailuresComeBackAsMessages)
{
    auto folder = fresh_folder();
    LibraryConverters converters;
    std::string missing = (folder / "missing.md").string();
    // The expected message names only the missing input, so the empty output path plays no part in
    // it.
    auto result = converters.markdown_to_word(missing, "");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.messages, "※ エラー: 入力ファイル「" + missing + "」がありません\n\n");
    EXPECT_FALSE(converters.word_to_markdown((folder / "x.docx").string(), "").succeeded);
}

// What one conversion settles (the form, counters, pictures) must not reach
// the next: a document converts the same after another one as on its own.
TEST(LibraryConverters, NoStateIsLeftForTheNextConversion)
{
    auto folder = fresh_folder();
    std::ofstream(folder / "first.md") << "<!--\n文書式: 条文\n用紙サ: A3横\n-->\n\n# 第１ 総則\n\n## １ 目的\n\n"
                                          "- 項目\n- 項目\n\n本文の^1^脚注\n";
    std::ofstream(folder / "second.md") << "# 第１ 題\n\n## １ 節\n\n- 一\n\n本文\n";
    LibraryConverters converters;
    // The comparison reads only the main body part of each package, not the whole zip, which may
    // hold other parts.
    auto document = [](const std::filesystem::path& docx) {
        return zelto::ooxml::PackageReader::open(docx).read("word/document.xml");
    };
    auto markdown = [&](const std::string& name) {
        std::ifstream in(folder / name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };

    // second.md is converted alone first to give the baseline. first.md, whose header, headings,
    // list and footnote set the kind of state that could leak, is converted next, and then
    // second.md again. Each result is also converted back to Markdown.
    ASSERT_TRUE(converters.markdown_to_word((folder / "second.md").string(), (folder / "alone.docx").string()).succeeded);
    ASSERT_TRUE(converters.word_to_markdown((folder / "alone.docx").string(), (folder / "alone.md").string()).succeeded);
    ASSERT_TRUE(converters.markdown_to_word((folder / "first.md").string(), (folder / "first.docx").string()).succeeded);
    ASSERT_TRUE(converters.word_to_markdown((folder / "first.docx").string(), (folder / "first_back.md").string()).succeeded);
    ASSERT_TRUE(converters.markdown_to_word((folder / "second.md").string(), (folder / "after.docx").string()).succeeded);
    ASSERT_TRUE(converters.word_to_markdown((folder / "after.docx").string(), (folder / "after.md").string()).succeeded);

    // The first document must really differ from the baseline, or the equality below would prove
    // nothing.
    EXPECT_NE(document(folder / "first.docx"), document(folder / "alone.docx"));
    EXPECT_EQ(document(folder / "after.docx"), document(folder / "alone.docx"));
    auto without_times = [](std::string text) {
        // The header carries the document's times and an identifier made of
        // the time, which differ by the microsecond.
        std::string kept;
        std::istringstream lines(text);
        // Lines holding either header key are dropped before the Markdown round trips are
        // compared.
        for (std::string line; std::getline(lines, line);)
            if (line.find("時:") == std::string::npos && line.find("書題名:") == std::string::npos)
                kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(without_times(markdown("after.md")), without_times(markdown("alone.md")));
}

} // namespace
