/*
 * Tests MdLine, which takes a line number, the raw line and a flag saying whether an HTML comment
 * is still open from the line before. It splits the line into comment text, leading blanks, body
 * text and trailing blanks, and updates the flag for the next line. Trailing blanks of two or more
 * spaces, a tab or an ideographic space become a "<br>" hard break in the text. A second test
 * checks that queued warnings are printed, each followed by the line number and raw text.
 */
#include "zelto_md2docx/input/md_line.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"

#include <gtest/gtest.h>

using zelto::md2docx::MdLine;

namespace {

// Expected pieces of one line; open_before and open_after are the comment-open flag before and
// after construction.
struct LineCase {
    std::u32string raw;
    bool open_before;
    std::u32string spaced_text;
    std::u32string comment;
    std::u32string beg_space;
    std::u32string text;
    std::u32string end_space;
    bool open_after;
};

TEST(MdLine, SeparatesCommentsAndWhiteSpace)
{
    // Several comments on one line are joined with " / ". A colon followed by one blank keeps that
    // blank as text, while two spaces after it still make a hard break. A backslash before the
    // opener makes the comment text and escapes its hyphens, but an escaped backslash ("\\\\")
    // does not escape the opener. While a comment is open, an escaped closer does not end it.
    const LineCase cases[] = {
        {U"abc", false, U"abc", U"", U"", U"abc", U"", false},
        {U"  abc ", false, U"  abc ", U"", U"  ", U"abc", U" ", false},
        {U"abc  ", false, U"abc  ", U"", U"", U"abc<br>", U"", false},
        {U"abc   ", false, U"abc   ", U"", U"", U"abc<br>", U" ", false},
        {U"abc\t", false, U"abc\t", U"", U"", U"abc<br>", U"", false},
        {U"abc\u3000", false, U"abc\u3000", U"", U"", U"abc<br>", U"", false},
        {U"\u3000字下げ", false, U"\u3000字下げ", U"", U"\u3000", U"字下げ", U"", false},
        {U": ", false, U": ", U"", U"", U": ", U"", false},
        {U":\u3000", false, U":\u3000", U"", U"", U":\u3000", U"", false},
        {U":  ", false, U":  ", U"", U"", U":<br>", U"", false},
        {U"   ", false, U"   ", U"", U"   ", U"", U"", false},
        {U"a<!-- c -->b", false, U"ab", U" c ", U"", U"ab", U"", false},
        {U"a<!--1-->b<!--2-->c", false, U"abc", U"1 / 2", U"", U"abc", U"", false},
        // An escaped opener is text, its hyphens and the closer's kept from the inline markers.
        {U"a\\<!-- c -->", false, U"a\\<!\\-\\- c \\-\\->", U"", U"", U"a\\<!\\-\\- c \\-\\->", U"", false},
        {U"\\<!-- c --> d -->", false, U"\\<!\\-\\- c \\-\\-> d \\-\\->", U"", U"", U"\\<!\\-\\- c \\-\\-> d \\-\\->", U"", false},
        {U"c --> d", false, U"c --> d", U"", U"", U"c --> d", U"", false},
        // Blanks after a page break are no hard break.
        {U"<Pgbr>  ", false, U"<Pgbr>  ", U"", U"", U"<Pgbr>", U"  ", false},
        {U" <pgbr>\t", false, U" <pgbr>\t", U"", U" ", U"<pgbr>", U"\t", false},
        {U"x<Pgbr>  ", false, U"x<Pgbr>  ", U"", U"", U"x<Pgbr><br>", U"", false},
        {U"a\\\\<!--c-->", false, U"a\\\\", U"c", U"", U"a\\\\", U"", false},
        {U"本文<!-- 開いたまま", false, U"本文", U" 開いたまま", U"", U"本文", U"", true},
        {U"まだ注釈 --> 本文", true, U" 本文", U"まだ注釈 ", U" ", U"本文", U"", false},
        {U"注釈 \\--> の中", true, U"", U"注釈 \\--> の中", U"", U"", U"", true},
        {U"", true, U"", U"", U"", U"", U"", true},
        {U"<!---->", false, U"", U"", U"", U"", U"", false},
    };
    for (const auto& c : cases) {
        // open is passed by reference and changed by the constructor, so its value afterwards is
        // compared with open_after.
        bool open = c.open_before;
        MdLine line(7, c.raw, open);
        SCOPED_TRACE(zelto::common::to_utf8(c.raw));
        // Seven has no meaning of its own; it is only checked to be stored as given.
        EXPECT_EQ(line.line_number, 7);
        EXPECT_EQ(line.raw_text, c.raw);
        // spaced_text is the line with comments removed but blanks kept, e.g. "a<!-- c -->b" gives
        // "ab".
        EXPECT_EQ(line.spaced_text(), c.spaced_text);
        EXPECT_EQ(line.comment, c.comment);
        EXPECT_EQ(line.beg_space, c.beg_space);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.end_space, c.end_space);
        EXPECT_EQ(open, c.open_after);
    }
}

TEST(MdLine, PrintsItsWarningsWithLineNumberAndRawText)
{
    bool open = false;
    // The line has blanks on both sides, and the printed context must show the raw text with those
    // blanks unchanged.
    MdLine line(12, U"  本文  ", open);
    line.append_warning_message(U"※ 警告: 一つ目");
    line.append_warning_message(U"※ 警告: 二つ目");
    // The capture starts after the appends, so only the output of print_warning_messages is
    // checked. Each message is followed by an indented "(line N)" context line and then an empty
    // line.
    zelto::common::MessageCapture capture;
    line.print_warning_messages();
    EXPECT_EQ(capture.text(), "※ 警告: 一つ目\n  (line 12)   本文  \n\n"
                              "※ 警告: 二つ目\n  (line 12)   本文  \n\n");
}

} // namespace
