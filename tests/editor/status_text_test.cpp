/*
 * Checks the pure text helpers behind the status bar and block insertion: file-name shortening,
 * cursor position text, digit widening, and how many line breaks surround an inserted block.
 */
#include "editor/status_text.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

TEST(StatusText, FileNamesAreShortenedTo15Characters)
{
    struct Case {
        std::u32string name;
        std::u32string shown;
    };
    // Names over 15 characters keep a short extension and an ellipsis: abcdefghijklmnop.docx keeps
    // .docx (5) plus … (1), leaving 9 stem characters. A 15-character name is unchanged. The
    // 9-character part after the dot in abcdefghij.klmnopqrs is not kept. A line break shows as /.
    const Case cases[]{
        {U"abcdefghijklmnop.docx", U"abcdefghi….docx"},
        {U"abcdefghijk.docx", U"abcdefghi….docx"},
        {U"abcdefghij.docx", U"abcdefghij.docx"},
        {U"short.md", U"short.md"},
        {U"abcdefghijklmnopqrstu.md", U"abcdefghijk….md"},
        {U"abcdefghijklmnopqrstu", U"abcdefghijklmn…"},
        {U"abcdefghij.klmnopqrs", U"abcdefghij.klm…"},
        {U"準備書面（第１回）原告代理人.md", U"準備書面（第１回）原告…" U".md"},
        {U"two\nlines.md", U"two/lines.md"},
    };
    for (const Case& c : cases) {
        std::u32string shown = shorten_file_name(c.name);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), STATUS_FILE_NAME_LENGTH);
    }
}

TEST(StatusText, PositionCountsDisplayColumns)
{
    // Each pair is a line number and a display width: 甲乙 is 4 columns, and 甲乙a\tb reaches 9, so
    // the tab counts for 3 here.
    EXPECT_EQ(position_text(3, U"abc", 3, U"abc"), "3x3/3x3");
    EXPECT_EQ(position_text(1, U"", 1, U""), "1x0/1x0");
    EXPECT_EQ(position_text(2, U"甲乙", 5, U"甲乙a\tb"), "2x4/5x9");
    // A variation selector is Ambiguous and counts one column.
    EXPECT_EQ(position_text(1, U"𠮷", 1, U"𠮷葛\U000E0100"), "1x2/1x5");
}

TEST(StatusText, OnlyAsciiDigitsBecomeFullWidth)
{
    // The full-width ４ and the letters are left as they are.
    EXPECT_EQ(convert_half_to_full(U"令和6年12月3日 ab ４"), U"令和６年１２月３日 ab ４");
}

TEST(StatusText, LineBreaksBeforeAnInsertedBlock)
{
    // Counts the newlines needed before a block so that a blank line sets it off from the text in
    // front. None are needed at the start of the text or after an empty line, 1 after a single
    // newline, and 2 after a line with no newline.
    const std::pair<std::u32string, int> cases[]{
        {U"", 0}, {U"\n", 0}, {U"a", 2}, {U"ab\n\n", 0}, {U"x\n\n\n", 0}, {U"ab\n", 1}, {U"ab", 2}, {U"\nab", 2},
    };
    for (const auto& [before, count] : cases)
        EXPECT_EQ(line_breaks_before(before), count) << std::string(before.begin(), before.end());
}

TEST(StatusText, LineBreaksAfterAnInsertedBlock)
{
    // After the block, 1 is needed at the end of the text, 1 before a single leading newline and 2
    // before text. None are needed when the rest is just a newline or starts with two. Only
    // leading newlines count, so ab\n\n still needs 2.
    const std::pair<std::u32string, int> cases[]{
        {U"", 1}, {U"\n", 0}, {U"a", 2}, {U"\n\nab", 0}, {U"\n\n\nx", 0}, {U"\nab", 1}, {U"ab", 2}, {U"ab\n\n", 2},
    };
    for (const auto& [after, count] : cases)
        EXPECT_EQ(line_breaks_after(after), count) << std::string(after.begin(), after.end());
}

} // namespace
} // namespace zelto::editor
