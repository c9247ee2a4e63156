#include "editor/library_converters.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using zelto::editor::LibraryConverters;

namespace {

std::filesystem::path fresh_folder()
{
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
    auto result = converters.markdown_to_word(missing, "");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.messages, "※ エラー: 入力ファイル「" + missing + "」がありません\n\n");
    EXPECT_FALSE(converters.word_to_markdown((folder / "x.docx").string(), "").succeeded);
}

} // namespace
