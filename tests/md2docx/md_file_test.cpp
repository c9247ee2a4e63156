/*
 * Checks how Markdown file bytes become lines. cleanse and split_lines are tested directly on
 * UTF-32 text. MdFile is then built from raw bytes to confirm that a BOM, CRLF line ends,
 * Shift_JIS and EUC-JP all give the same split lines as plain UTF-8. MessageCapture collects
 * printed messages, so successful reads can be checked to print nothing and failed ones to print
 * the expected error before throwing ConversionError. Random bytes exercise the path where
 * decoding either succeeds or fails with exit status 1.
 */
#include "zelto_md2docx/input/md_file.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"
#include "common/conversion_error.hpp"

#include <gtest/gtest.h>

#include <random>

using zelto::common::MessageCapture;
using zelto::common::ConversionError;
using zelto::md2docx::MdFile;

namespace {

// One cleanse-and-split expectation: the input text and the exact lines it must yield.
struct ReadCase {
    std::u32string text;
    std::vector<std::u32string> lines;
};

TEST(MdFile, CleansesAndSplitsIntoLines)
{
    // Every expected list has one more entry than the text has line ends, so "a\n" gives "a", "",
    // "" and even an empty text gives two empty lines. A leading BOM is dropped while an inner one
    // is kept, and CR and CRLF both end a line. A closed comment at the very start is set off by
    // one empty line, with the blank lines after it cut to that one. This does not happen when a
    // blank precedes the opener, when the comment never closes, or for "<!-->".
    const ReadCase cases[] = {
        {U"", {U"", U""}},
        {U"a", {U"a", U""}},
        {U"a\n", {U"a", U"", U""}},
        {U"\uFEFFa\r\nb\rc\r\r\n", {U"a", U"b", U"c", U"", U"", U""}},
        {U"a\uFEFF", {U"a\uFEFF", U""}},
        {U"<!-- h -->b", {U"<!-- h -->", U"", U"b", U""}},
        {U"<!-- h -->\n\n\n\nb\n\n\nc", {U"<!-- h -->", U"", U"b", U"", U"", U"c", U""}},
        {U"<!-- h\n-->\r\nb", {U"<!-- h", U"-->", U"", U"b", U""}},
        {U"<!-- h -->", {U"<!-- h -->", U"", U"", U""}},
        {U"<!-->\nb", {U"<!-->", U"b", U""}},
        {U"<!-- never closed\nb", {U"<!-- never closed", U"b", U""}},
        {U" <!-- h -->b", {U" <!-- h -->b", U""}},
    };
    for (const auto& c : cases) {
        // The trace prints the case's input as UTF-8, so the case that fails can be told apart in
        // the output.
        SCOPED_TRACE(zelto::common::to_utf8(c.text));
        EXPECT_EQ(zelto::md2docx::split_lines(zelto::md2docx::cleanse(c.text)), c.lines);
    }
}

TEST(MdFile, EncodingsGiveTheSameLines)
{
    // The reference text; each byte variant below must decode to the same lines as its UTF-8 form.
    const std::u32string text = U"<!-- 書題名: 売買契約書 -->\n\n# 売買契約書\n\n第１条　売主は、買主に対し、本件商品を売り渡す。\n";
    const std::string utf8 = zelto::common::to_utf8(text);
    // crlf is the UTF-8 bytes with every line feed replaced by CR LF, byte by byte.
    std::string crlf;
    for (char c : utf8)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The same text in Shift_JIS and EUC-JP.
    const std::string sjis = "<!-- \x8f\x91\x91\xe8\x96\xbc: \x94\x84\x94\x83\x8c\x5f\x96\xf1\x8f\x91 -->\n\n"
                             "# \x94\x84\x94\x83\x8c\x5f\x96\xf1\x8f\x91\n\n"
                             "\x91\xe6\x82\x50\x8f\xf0\x81\x40\x94\x84\x8e\xe5\x82\xcd\x81\x41\x94\x83\x8e\xe5"
                             "\x82\xc9\x91\xce\x82\xb5\x81\x41\x96\x7b\x8c\x8f\x8f\xa4\x95\x69\x82\xf0\x94\x84"
                             "\x82\xe8\x93\x6e\x82\xb7\x81\x42\n";
    const std::string euc = "<!-- \xbd\xf1\xc2\xea\xcc\xbe: \xc7\xe4\xc7\xe3\xb7\xc0\xcc\xf3\xbd\xf1 -->\n\n"
                            "# \xc7\xe4\xc7\xe3\xb7\xc0\xcc\xf3\xbd\xf1\n\n"
                            "\xc2\xe8\xa3\xb1\xbe\xf2\xa1\xa1\xc7\xe4\xbc\xe7\xa4\xcf\xa1\xa2\xc7\xe3\xbc\xe7"
                            "\xa4\xcb\xc2\xd0\xa4\xb7\xa1\xa2\xcb\xdc\xb7\xef\xbe\xa6\xc9\xca\xa4\xf2\xc7\xe4"
                            "\xa4\xea\xc5\xcf\xa4\xb9\xa1\xa3\n";
    // The reference is plain UTF-8 without a BOM; only splited_data is compared, not the detected
    // encoding.
    const MdFile reference("a.md", utf8);
    // The variants are UTF-8 with a BOM, UTF-8 with CRLF, and the two legacy encodings.
    for (const std::string& bytes : {std::string("\xef\xbb\xbf") + utf8, crlf, sjis, euc}) {
        // A fresh capture for each variant, so the empty-output check covers only this variant's
        // construction.
        MessageCapture capture;
        EXPECT_EQ(MdFile("a.md", bytes).splited_data, reference.splited_data);
        EXPECT_EQ(capture.text(), "");
    }
}

TEST(MdFile, EmptyInputIsShiftJisWithTwoEmptyLines)
{
    // Empty bytes are reported as Shift_JIS and still yield the two empty lines that an empty text
    // gives in the first test.
    MdFile file("a.md", "");
    EXPECT_EQ(file.encoding, "SHIFT_JIS");
    EXPECT_EQ(file.splited_data, (std::vector<std::u32string>{U"", U""}));
}

TEST(MdFile, RandomBytesGiveLinesOrTheDecodingError)
{
    // A fixed seed, so the same 300 byte strings are tried on every run.
    std::mt19937 random(20240401);
    for (int round = 0; round < 300; ++round) {
        // Lengths run from 0 to 199 bytes, and each byte is uniform over 0 to 255.
        std::string bytes(random() % 200, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() % 256);
        MessageCapture capture;
        // Either outcome passes. A successful read must give at least one line; a failed one must
        // throw ConversionError with exit status 1 and print the decoding error as its last
        // message.
        try {
            MdFile file("a.md", bytes);
            EXPECT_FALSE(file.splited_data.empty());
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.exit_status(), 1);
            EXPECT_TRUE(capture.text().ends_with("※ エラー: データを読みません（Markdownでないかも？）\n\n"));
        }
    }
}

TEST(MdFile, UnreadableFileStopsWithTheReadingError)
{
    MessageCapture capture;
    // ZELTO_BINARY_DIR cannot be read as a file, so read throws, and the message names the path
    // exactly as given.
    EXPECT_THROW(MdFile::read(ZELTO_BINARY_DIR), ConversionError);
    EXPECT_EQ(capture.text(), std::string("※ エラー: 入力ファイル「") + ZELTO_BINARY_DIR + "」の読込みに失敗しました\n\n");
}

} // namespace
