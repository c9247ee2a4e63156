/*
 * Tests the line painter. paint takes one line, with its line feed, and a starting CharsState, and
 * returns tagged runs and the state it ends in. begin_state_after turns that end state into the
 * start of the next line. The helpers merge neighbouring runs of one tag into (text, tag) pieces,
 * so each case reads as its line split by tag. The cases cover single lines, heading depths,
 * dashes, legal and user keywords, and state carried across lines.
 */
#include "editor/painting/painter.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zelto::editor::painting {
namespace {

// Each stretch of one tag as (text, tag), the line feed left out.
using Pieces = std::vector<std::pair<std::u32string, std::string>>;

Pieces pieces_of(std::u32string_view line, const std::vector<Run>& runs)
{
    Pieces pieces;
    for (const Run& run : runs) {
        // A run's end may pass the line's length, so it is clipped. Runs next to each other with
        // the same tag are merged, so how paint splits its runs does not show.
        std::u32string text(line.substr(run.begin, std::min(run.end, line.size()) - run.begin));
        if (!pieces.empty() && pieces.back().second == run.tag)
            pieces.back().first += text;
        else
            pieces.emplace_back(text, run.tag);
    }
    // The line feed added by paint_lines is removed, and a piece left empty by that is dropped, so
    // an empty line gives no pieces at all.
    if (!pieces.empty() && pieces.back().first.ends_with(U'\n'))
        pieces.back().first.pop_back();
    if (!pieces.empty() && pieces.back().first.empty())
        pieces.pop_back();
    return pieces;
}

// The lines of a text painted one after another, each from the state the
// previous one ended in.
std::vector<Pieces> paint_lines(const std::vector<std::u32string>& lines, const PaintOptions& options = {})
{
    std::vector<Pieces> painted;
    CharsState state;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::u32string line = lines[i] + U"\n";
        // The first line starts from a default state. Each later line starts from
        // begin_state_after of the previous end state, not from the end state itself.
        Painted result = paint(line, i == 0 ? CharsState() : begin_state_after(state), options);
        painted.push_back(pieces_of(line, result.runs));
        state = result.end_state;
    }
    return painted;
}

Pieces paint_one(const std::u32string& line, const PaintOptions& options = {})
{
    return paint_lines({line}, options).front();
}

// Tags are compared as plain strings; MARK is also the tag the first bracket depth gets.
const std::string PLAIN = "c-XXX-1-g-x";
const std::string PLAIN_UNDERLINED = "c-XXX-1-g-u";
const std::string MARK = "c-120-1-g-x";

struct LineCase {
    std::u32string line;
    Pieces expected;
};

TEST(PainterLine, PaintsEachConstructAsItsRuleSays)
{
    // Each case is one line painted from a default state. In the ten-bracket case the first eight
    // brackets step from c-120 to c-280, and the ninth, tenth and x all stay c-290, so depths past
    // the ninth keep the ninth hue. Several paired marks take MARK while the text between them
    // takes PLAIN_UNDERLINED, and half-width blanks, tabs and full-width spaces get tags of their
    // own.
    const LineCase cases[]{
        {U"abc", {{U"abc", PLAIN}}},
        {U"<pgbr>", {{U"<pgbr>", "c-310-1-g-x"}}},
        {U"-----", {{U"-----", "c-310-1-g-x"}}},
        {U"^R^-----^^", {{U"^R^", "c-0-1-g-x"}, {U"-----", "c-310-1-g-x"}, {U"^^", "c-360-1-g-x"}}},
        {U"^^^", {{U"^^^", "c-310-1-g-x"}}},
        {U"|:---:|", {{U"|", "c-190-1-g-x"}, {U":", "c-180-1-g-x"}, {U"---", MARK}, {U":", "c-180-1-g-x"},
                      {U"|", "c-190-1-g-x"}}},
        {U"| a |", {{U"|", "c-190-1-g-x"}, {U" ", "hsp_tag"}, {U"a", PLAIN}, {U" ", "hsp_tag"},
                    {U"|", "c-190-1-g-x"}}},
        // Brackets take the hue of the depth they open; an unmatched closer changes nothing.
        {U"（a「b」c）", {{U"（a", MARK}, {U"「b」", "c-160-1-g-x"}, {U"c）", MARK}}},
        {U"a)b", {{U"a)b", PLAIN}}},
        {U"((((((((((x", {{U"(", "c-120-1-g-x"}, {U"(", "c-160-1-g-x"}, {U"(", "c-180-1-g-x"},
                           {U"(", "c-200-1-g-x"}, {U"(", "c-220-1-g-x"}, {U"(", "c-240-1-g-x"},
                           {U"(", "c-260-1-g-x"}, {U"(", "c-280-1-g-x"}, {U"((x", "c-290-1-g-x"}}},
        {U"->abc<-", {{U"->", "c-20-1-g-x"}, {U"abc", "c-XXX-0-g-x"}, {U"<-", "c-20-1-g-x"}}},
        {U"+>abc<+", {{U"+>", "c-200-1-g-x"}, {U"abc", "c-XXX-2-g-x"}, {U"<+", "c-200-1-g-x"}}},
        {U"++big++", {{U"++", MARK}, {U"big", PLAIN_UNDERLINED}, {U"++", MARK}}},
        {U"+++big+++", {{U"+++", MARK}, {U"big", PLAIN_UNDERLINED}, {U"+++", MARK}}},
        {U">>narrow<<x", {{U">>", MARK}, {U"narrow", PLAIN_UNDERLINED}, {U"<<", MARK}, {U"x", PLAIN}}},
        // A reviser: "<<" is a mark, the rest has the reviser hue, the width stays.
        {U"<<=+1.0 本文", {{U"<<", MARK}, {U"=+1.0", "c-150-1-g-x"}, {U" ", "hsp_tag"}, {U"本文", PLAIN}}},
        // An escaped "<!--" opens no comment; its "--" is a mark of its own.
        {U"\\<!--x", {{U"\\", "c-340-1-g-x"}, {U"<!", PLAIN}, {U"--", MARK}, {U"x", PLAIN_UNDERLINED}}},
        {U"\\\\<!--x", {{U"\\\\", "c-340-1-g-x"}, {U"<!--x", "c-0-1-g-x"}}},
        {U"a<!--b-->c", {{U"a", PLAIN}, {U"<!--b-->", "c-0-1-g-x"}, {U"c", PLAIN}}},
        {U"第1条", {{U"第", PLAIN}, {U"1", "c-30-1-g-x"}, {U"条", PLAIN}}},
        {U"１と①と十", {{U"１", "c-330-1-g-x"}, {U"と", PLAIN}, {U"①", "c-330-1-g-x"}, {U"と", PLAIN},
                        {U"十", "c-330-1-g-x"}}},
        {U"12. 項目", {{U"12.", "c-330-1-g-x"}, {U" ", "hsp_tag"}, {U"項目", PLAIN}}},
        {U"- 項目", {{U"-", "c-330-1-g-x"}, {U" ", "hsp_tag"}, {U"項目", PLAIN}}},
        {U": 中央", {{U":", "c-180-1-g-x"}, {U" ", "hsp_tag"}, {U"中央", PLAIN}}},
        {U"右 :", {{U"右", PLAIN}, {U" ", "hsp_tag"}, {U":", "c-180-1-g-x"}}},
        {U"a\tb　c", {{U"a", PLAIN}, {U"\t", "tab_tag"}, {U"b", PLAIN}, {U"　", "fsp_tag"}, {U"c", PLAIN}}},
        {U"<br>", {{U"<br>", "c-310-1-g-x"}}},
        {U"a<2.5>b", {{U"a", PLAIN}, {U"<2.5>", "c-140-1-g-x"}, {U"b", PLAIN}}},
        {U"「![a](b)」", {{U"「", MARK}, {U"![a](b)", "c-160-1-g-x"}, {U"」", MARK}}},
        {U"<漢字/かんじ>", {{U"<", "c-110-1-g-x"}, {U"漢字", PLAIN_UNDERLINED}, {U"/", "c-110-1-g-x"},
                          {U"かんじ", PLAIN_UNDERLINED}, {U">", "c-110-1-g-x"}}},
        {U"@MS 明朝@字@MS 明朝@", {{U"@MS", MARK}, {U" ", "hsp_tag"}, {U"明朝@", MARK}, {U"字", PLAIN_UNDERLINED},
                                   {U"@MS", MARK}, {U" ", "hsp_tag"}, {U"明朝@", MARK}}},
        {U"`code`x", {{U"`", MARK}, {U"code", PLAIN_UNDERLINED}, {U"`", MARK}, {U"x", PLAIN}}},
        {U"_=_線_=_", {{U"_=_", MARK}, {U"線", PLAIN_UNDERLINED}, {U"_=_", MARK}}},
        {U"_R_赤_R_", {{U"_R_", "c-0-1-g-x"}, {U"赤", PLAIN}, {U"_R_", "c-0-1-g-x"}}},
        {U"^B^青", {{U"^B^", "c-240-1-g-x"}, {U"青", PLAIN}}},
        {U"[|枠|]", {{U"[|", MARK}, {U"枠", PLAIN_UNDERLINED}, {U"|]", MARK}}},
        {U"\\*", {{U"\\", "c-340-1-g-x"}, {U"*", PLAIN}}},
        {U"スーパー", {{U"ス", PLAIN}, {U"ー", "c-XXX-1-m-x"}, {U"パ", PLAIN}, {U"ー", "c-XXX-1-m-x"}}},
        {U"★と戶", {{U"★", "error_tag"}, {U"と", PLAIN}, {U"戶", "error_tag"}}},
        {U"## 見出し...[12]", {{U"##", "c-40-1-g-x"}, {U" ", "hsp_tag"}, {U"見出し", "c-40-1-g-x"},
                               {U"...[12]", "c-170-1-g-x"}}},
        {U"...[3]## 畳んだ節", {{U"...[3]", "c-170-1-g-x"}, {U"##", "c-40-1-g-x"}, {U" ", "hsp_tag"},
                                {U"畳んだ節", "c-40-1-g-x"}}},
    };
    // The line is printed on failure so that the failing case can be found.
    for (const LineCase& c : cases)
        EXPECT_EQ(paint_one(c.line), c.expected) << common::to_utf8(c.line);
}

TEST(PainterLine, HeadingsTakeTheHueOfTheirDepth)
{
    for (int depth = 1; depth <= 9; ++depth) {
        std::u32string section(static_cast<size_t>(depth), U'#');
        // Section depth d gets hue 30+10(d−1) up to depth 8, so depth 3 gives c-50-1-g-x, and nine
        // marks are painted as plain text.
        std::string expected = depth <= 8 ? "c-" + std::to_string(30 + 10 * (depth - 1)) + "-1-g-x" : PLAIN;
        EXPECT_EQ(paint_one(section + U" 題"), (Pieces{{section, expected}, {U" ", "hsp_tag"}, {U"題", expected}}))
            << depth;
    }
    for (int depth = 1; depth <= 6; ++depth) {
        std::u32string chapter(static_cast<size_t>(depth), U'$');
        // Chapter marks use 210+10(d−1) up to depth 5, so depth 5 gives c-250-1-g-x; six marks are
        // plain.
        std::string expected = depth <= 5 ? "c-" + std::to_string(210 + 10 * (depth - 1)) + "-1-g-x" : PLAIN;
        EXPECT_EQ(paint_one(chapter + U" 題"), (Pieces{{chapter, expected}, {U" ", "hsp_tag"}, {U"題", expected}}))
            << depth;
    }
}

TEST(PainterLine, EveryDashShowsInAHueOfItsOwn)
{
    const std::u32string dashes =
        U"\u2010\u2015\u2212\u2500\u2501\uFF70\u00AD\u058A\u05BE\u1806\u180A\u2011\u2012\u2013\u2014\u2043"
        U"\u207B\u208B\u2796\u2E3A\u2E3B\u3127\u3161\uFE58\uFE63\uFF0D";
    Pieces pieces = paint_one(dashes);
    // Each dash must form its own piece, so no two neighbours share a tag; after sorting, unique
    // finds no duplicate anywhere in the line.
    ASSERT_EQ(pieces.size(), dashes.size());
    std::vector<std::string> tags;
    for (const auto& piece : pieces)
        tags.push_back(piece.second);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(std::unique(tags.begin(), tags.end()), tags.end());
    // Two fixed points are checked: the third dash (U+2212) and the last one (U+FF0D).
    EXPECT_EQ(pieces[2].second, "c-20-1-g-x");
    EXPECT_EQ(pieces[25].second, "c-250-1-g-x");
}

TEST(PainterLine, LegalKeywordsAndTheirExceptions)
{
    const LineCase cases[]{
        {U"本訴被告", {{U"本訴被告", "c-300-1-g-x"}}},
        {U"第三債務者", {{U"第三債務者", "c-60-1-g-x"}}},
        {U"第三者", {{U"第三者", "c-60-1-g-x"}}},
        {U"被告人", {{U"被告人", "c-300-1-g-x"}}},
        {U"原告と被告", {{U"原告", "c-180-1-g-x"}, {U"と", PLAIN}, {U"被告", "c-300-1-g-x"}}},
        {U"反訴原告", {{U"反訴原告", "c-300-1-g-x"}}},
        {U"三人", {{U"三", "c-330-1-g-x"}, {U"人", PLAIN}}},
    };
    // PaintOptions{true, nullptr} turns on the legal keywords. The longer terms in the first cases
    // are tagged whole, each with one tag, rather than split into shorter keywords they contain.
    for (const LineCase& c : cases)
        EXPECT_EQ(paint_one(c.line, PaintOptions{true, nullptr}), c.expected);
    // Without that flag the same word stays plain.
    EXPECT_EQ(paint_one(U"被告"), (Pieces{{U"被告", PLAIN}}));
}

TEST(PainterLine, UserKeywordsTagTheirMatchAndSkipBrokenPatterns)
{
    // The pattern string is split on bars that are not escaped. "(株" cannot be used and is
    // reported by invalid(), while the other patterns still work.
    UserKeywords keywords(U"(株|甲.*社|乙\\|丙");
    ASSERT_EQ(keywords.invalid(), std::vector<std::u32string>{U"(株"});
    const LineCase cases[]{
        {U"甲野株式会社です", {{U"甲野株式会社", "c-0-1-g-x"}, {U"です", PLAIN}}},
        // "\|" is a bar inside a keyword, not a split.
        {U"乙と丙", {{U"乙と丙", PLAIN}}},
        {U"(株)", {{U"(株)", MARK}}},
    };
    // In the last case (株) is painted as an ordinary bracket pair in MARK, so the broken pattern
    // tags nothing.
    for (const LineCase& c : cases)
        EXPECT_EQ(paint_one(c.line, PaintOptions{false, &keywords}), c.expected);
}

struct TextCase {
    std::vector<std::u32string> lines;
    std::vector<Pieces> expected;
};

TEST(PainterText, StateCarriesFromLineToLine)
{
    // In the table case, x and b keep the underlined tag begun by "--" on the first line, while
    // the table row in between is painted plain.
    const TextCase cases[]{
        // A comment over lines, and the text after it painted normally.
        {{U"a<!--b", U"c", U"d", U"e-->f"},
         {{{U"a", PLAIN}, {U"<!--b", "c-0-1-g-x"}},
          {{U"c", "c-0-1-g-x"}},
          {{U"d", "c-0-1-g-x"}},
          {{U"e-->", "c-0-1-g-x"}, {U"f", PLAIN}}}},
        // A comment hides the whole-line forms and the blanks.
        {{U"<!--", U"# 題", U"-->"},
         {{{U"<!--", "c-0-1-g-x"}}, {{U"# 題", "c-0-1-g-x"}},
          {{U"-->", "c-0-1-g-x"}}}},
        {{U"->abc", U"def<-g"},
         {{{U"->", "c-20-1-g-x"}, {U"abc", "c-XXX-0-g-x"}},
          {{U"def", "c-XXX-0-g-x"}, {U"<-", "c-20-1-g-x"}, {U"g", PLAIN}}}},
        {{U"「a", U"b」c"}, {{{U"「a", MARK}}, {{U"b」", MARK}, {U"c", PLAIN}}}},
        // The size in force where a table begins is not marked inside it; a
        // blank line ends the table.
        {{U"--x", U"|a|", U"", U"b"},
         {{{U"--", MARK}, {U"x", PLAIN_UNDERLINED}},
          {{U"|", "c-190-1-g-x"}, {U"a", PLAIN}, {U"|", "c-190-1-g-x"}},
          {},
          {{U"b", PLAIN_UNDERLINED}}}},
        // Revisers and heading depths belong to their own line.
        {{U"# 題", U"本文"}, {{{U"#", "c-30-1-g-x"}, {U" ", "hsp_tag"}, {U"題", "c-30-1-g-x"}}, {{U"本文", PLAIN}}}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(paint_lines(c.lines), c.expected);
}

TEST(PainterText, MarksThatChangeNoStateLeaveTheNextLineAlone)
{
    struct Case {
        std::u32string line;
        CharsState expected;
    };
    // Only an open size mark, an open stretch mark and an open backquote reach the next line
    // through begin_state_after. A reviser, a line of three backquotes and a table row each leave
    // a default state.
    CharsState resized;
    resized.is_resized = U"++";
    CharsState stretched;
    stretched.is_stretched = U">>>";
    CharsState preformatted;
    preformatted.is_in_preformatted = true;
    const Case cases[]{
        {U"<<=+1.0 本文", CharsState()},
        {U"```", CharsState()},
        {U"`a", preformatted},
        {U"++a", resized},
        {U">>>a", stretched},
        {U"|:---:|", CharsState()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(begin_state_after(paint(c.line + U"\n", CharsState()).end_state), c.expected)
            << common::to_utf8(c.line);
}

} // namespace
} // namespace zelto::editor::painting
