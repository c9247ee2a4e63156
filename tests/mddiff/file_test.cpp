/*
 * Checks how File splits decoded text into a head and paragraphs, trims line feeds for comparison,
 * and reads files from disk. The split tests call the static get_raw_paragraphs directly and also
 * join the pieces back together, so splitting must lose or add no character. The FileReading
 * fixture makes a temporary folder for each test, writes raw bytes into it with write(), and
 * removes it in TearDown. Each reading test then builds a File from a path and checks its
 * file_text, its raw_paragraphs or the error it throws.
 */
#include "zelto_mddiff/file.hpp"

#include "common/messages.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zelto::mddiff {
namespace {

// One input text and the pieces expected from it. Element 0 is always the head, even when the head
// is empty.
struct SplitCase {
    std::u32string text;
    std::vector<std::u32string> raw;
};

TEST(File, SplitsIntoHeadAndParagraphs)
{
    // Traced: "\n\n本文\n" gives the head "\n\n", because leading line feeds stay with the head, and
    // then one paragraph that keeps its own trailing line feed. An unclosed comment makes the
    // whole text head, with no paragraph after it.
    const SplitCase cases[] = {
        {U"", {U""}},
        {U"本文", {U"", U"本文"}},
        {U"\n\n本文\n", {U"\n\n", U"本文\n"}},
        {U"<!--\n版番号: 1\n-->\n\n\n第１\n甲\n\n\n乙", {U"<!--\n版番号: 1\n-->\n\n\n", U"第１\n甲\n\n\n", U"乙"}},
        {U"\u3000<!-- 題 --> \t\n本文\n", {U"\u3000<!-- 題 --> \t\n", U"本文\n"}},
        {U"<!--\n閉じない\n\n本文\n", {U"<!--\n閉じない\n\n本文\n"}},
        // Only the first line can open the head.
        {U"本文\n<!--\n-->\n", {U"", U"本文\n<!--\n-->\n"}},
        {U"\n<!--\n-->\n", {U"\n", U"<!--\n-->\n"}},
        // A line of blanks does not end a paragraph.
        {U"甲\n \n乙\n\n丙\n", {U"", U"甲\n \n乙\n\n", U"丙\n"}},
    };
    for (const SplitCase& c : cases) {
        const auto raw = File::get_raw_paragraphs(c.text);
        EXPECT_EQ(raw, c.raw);
        // Concatenating the pieces must give back the input exactly, so every line feed belongs to
        // exactly one piece.
        std::u32string joined;
        for (const auto& item : raw)
            joined += item;
        EXPECT_EQ(joined, c.text);
    }
}

TEST(File, ComparedItemsLoseTheirLineFeeds)
{
    File file;
    file.set_up_from_text(U"<!--\n-->\n\n甲\n乙\n\n\n丙");
    // Only the line feeds that end an item are dropped. The inner "\n" of "甲\n乙" stays, and
    // "\n\n\n" after it is removed entirely.
    EXPECT_EQ(file.cmp_paragraphs, (std::vector<std::u32string>{U"<!--\n-->", U"甲\n乙", U"丙"}));
    file.set_up_from_text(U"\n\n");
    // Text made only of line feeds leaves the single head item, which is empty after trimming.
    EXPECT_EQ(file.cmp_paragraphs, (std::vector<std::u32string>{U""}));
}

class FileReading : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests never share or delete each other's
        // files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("mddiff_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::path path = folder_ / name;
        // Binary mode writes the bytes unchanged, with no line-end translation, so the tests
        // control the exact encoding and line ends.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder_;
};

TEST_F(FileReading, ReadsUtf8AndShiftJis)
{
    File utf8(write("a.md", "甲\n\n乙\n"));
    EXPECT_EQ(utf8.file_text, U"甲\n\n乙\n");
    EXPECT_EQ(utf8.raw_paragraphs, (std::vector<std::u32string>{U"", U"甲\n\n", U"乙\n"}));
    // "甲は乙に対し、" in Shift_JIS.
    File sjis(write("b.md", "\x8d\x62\x82\xcd\x89\xb3\x82\xc9\x91\xce\x82\xb5\x81\x41\n"));
    EXPECT_EQ(sjis.file_text, U"甲は乙に対し、\n");
}

TEST_F(FileReading, LineEndsAndByteOrderMarkReadAsTheConvertersReadThem)
{
    const std::vector<std::u32string> expected{U"<!--\n文書式: 契約\n-->\n\n", U"甲\n\n", U"乙\n"};
    // CRLF, a UTF-8 byte order mark and lone CRs must all give the same paragraphs with plain
    // "\n". The byte count in the message tells which input failed.
    for (const std::string bytes : {"<!--\r\n文書式: 契約\r\n-->\r\n\r\n甲\r\n\r\n乙\r\n",
                                    "\xef\xbb\xbf<!--\n文書式: 契約\n-->\n\n甲\n\n乙\n", "<!--\r文書式: 契約\r-->\r\r甲\r\r乙\r"})
        EXPECT_EQ(File(write("crlf.md", bytes)).raw_paragraphs, expected) << bytes.size();
}

TEST_F(FileReading, EmptyFileHasOnlyAnEmptyHead)
{
    File file(write("empty.md", ""));
    EXPECT_EQ(file.raw_paragraphs, std::vector<std::u32string>{U""});
}

TEST_F(FileReading, UnreadableFilesAreNamed)
{
    const std::string missing = (folder_ / "missing.md").string();
    // A path that does not exist and a path that is a folder must both throw ReadError with the
    // path quoted in its message.
    for (const std::string& name : {missing, folder_.string()}) {
        try {
            File file(name);
            // Reached only when construction did not throw.
            ADD_FAILURE() << name;
        } catch (const ReadError& error) {
            EXPECT_EQ(std::string(error.what()), "error: bad file \"" + name + "\"");
        }
    }
}

TEST_F(FileReading, UndecodableBytesAreReported)
{
    // The capture collects the messages printed while it is alive, so the user-facing text of the
    // failure can be compared.
    common::MessageCapture capture;
    EXPECT_THROW(File(write("bad.md", "\xff\xfe\xfd")), DataError);
    EXPECT_EQ(capture.text(), "※ エラー: データを読みません（Markdownでないかも？）\n\n");
}

} // namespace
} // namespace zelto::mddiff
