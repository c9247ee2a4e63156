/*
 * Tests Document::unfold, which puts folded section bodies back under their headings. A heading
 * ending "...[n]" leaves a fold, and a later block starting "...[n]" before that same heading
 * carries the body, which goes in after the heading. The mark is dropped from the heading even
 * when no block matches. A block with no matching fold stays where it is, and its first line gets
 * one left-over warning. Line numbers and raw text keep their values from the file.
 */
#include "common/utf.hpp"
#include "lines_of.hpp"

#include <gtest/gtest.h>

using zelto::md2docx::Document;
using zelto::md2docx::MdLine;

namespace {

// The only warning unfold may give in these cases.
const std::u32string left_over = U"※ 警告: 折り畳まれたセクションが残っています";

struct UnfoldCase {
    std::u32string text;
    // The texts after unfolding, the trailing empty lines of the file left out.
    std::vector<std::u32string> texts;
    // Number of the line that carries the left-over warning, 0 for none.
    int warned_line;
};

// Trailing empty lines are dropped so each case need not list them.
std::vector<std::u32string> texts_of(const std::vector<MdLine>& lines)
{
    std::vector<std::u32string> texts;
    for (const MdLine& line : lines)
        texts.push_back(line.text);
    while (!texts.empty() && texts.back().empty())
        texts.pop_back();
    return texts;
}

TEST(Unfold, PutsFoldedBodiesBackAfterTheirHeadings)
{
    const UnfoldCase cases[] = {
        {U"## A\na\n\n## B\nb", {U"## A", U"a", U"", U"## B", U"b"}, 0},
        {U"## A...[1]\n\n## B\nb\n\n<!-- 以下 -->\n\n...[1]## A\na\n",
         {U"## A", U"a", U"", U"", U"## B", U"b"}, 0},
        // A fold inside a folded body.
        {U"## A...[1]\n\n...[1]## A\n### B...[2]\n\n...[2]### B\nb", {U"## A", U"### B", U"b"}, 0},
        // The whole number decides: 12 is not 2.
        {U"## A...[12]\n\n## B...[2]\n\n...[2]## B\ntwo\n\n...[12]## A\ntwelve",
         {U"## A", U"twelve", U"", U"## B", U"two"}, 0},
        {U"# 題...[3]\n\n...[3]# 題\n本文", {U"# 題", U"本文"}, 0},
        {U"## A\\...[1]\n\n...[1]## A\na", {U"## A\\...[1]", U"", U"...[1]## A", U"a"}, 3},
        {U"本文\n\n...[4]## X\nx", {U"本文", U"", U"...[4]## X", U"x"}, 3},
        {U"## A...[5]\n本文", {U"## A", U"本文"}, 0},
        {U"...[1]## A", {U"...[1]## A"}, 1},
        // A mark without a heading after it is no block start.
        {U"...[1]x\n## A...[1]\n\nbody", {U"...[1]x", U"## A", U"body"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.text));
        // count is taken before the move, since lines is empty afterwards.
        std::vector<MdLine> lines = lines_of(c.text);
        const size_t count = lines.size();
        std::vector<MdLine> unfolded = Document::unfold(std::move(lines));
        EXPECT_EQ(texts_of(unfolded), c.texts);
        // Unfolding drops marks and lines but never adds any.
        EXPECT_LE(unfolded.size(), count);
        int warned = 0;
        // At most one line may carry a warning, and only the left-over one; its original line
        // number is kept to compare with the case.
        for (const MdLine& line : unfolded) {
            if (!line.warning_messages.empty()) {
                EXPECT_EQ(warned, 0);
                EXPECT_EQ(line.warning_messages, std::vector<std::u32string>{left_over});
                warned = line.line_number;
            }
        }
        EXPECT_EQ(warned, c.warned_line);
    }
}

TEST(Unfold, KeepsRawTextAndLineNumbers)
{
    auto unfolded = Document::unfold(lines_of(U"## A...[1]\n\n...[1]## A\n本文"));
    ASSERT_GE(unfolded.size(), 2u);
    EXPECT_EQ(unfolded[0].raw_text, U"## A...[1]");
    EXPECT_EQ(unfolded[0].line_number, 1);
    EXPECT_EQ(unfolded[1].raw_text, U"本文");
    EXPECT_EQ(unfolded[1].line_number, 4);
}

} // namespace
