// Line wrapping of Word paragraphs into Markdown lines: where lines break,
// how brackets pair across paragraphs, and that the lines read back to the
// paragraph's text.
#include "zelto_docx2md/wrapping/conjunctions.hpp"
#include "zelto_docx2md/wrapping/line_truncation.hpp"
#include "zelto_docx2md/wrapping/paren.hpp"

#include "common/text.hpp"
#include "common/utf.hpp"
#include "common/width.hpp"

#include <gtest/gtest.h>

#include <chrono>

using namespace zelto;
using docx2md::BracketDepths;
using docx2md::LineTruncation;

namespace {

// A fresh BracketDepths on each call means every text is wrapped as a paragraph with no brackets
// left open before it; the lines come back joined by line feeds.
std::u32string wrapped(std::u32string_view text)
{
    BracketDepths depths;
    return LineTruncation(text, depths).get_truncated_md_text();
}

// Line feeds go only between lines, so {"a", "b"} gives "a\nb" with no final line feed, the form
// wrapped() returns.
std::u32string joined_lines(std::initializer_list<std::u32string_view> lines)
{
    std::u32string text;
    for (std::u32string_view line : lines)
        text += (text.empty() ? U"" : U"\n") + std::u32string(line);
    return text;
}

bool is_line_space(char32_t c)
{
    // Besides the space and the tab, the ideographic space U+3000 counts as a blank.
    return c == U' ' || c == U'\t' || c == U'　';
}

// The line without the backslashes that protect a blank at either end.
std::u32string unprotected(std::u32string_view line)
{
    std::u32string text(line);
    const size_t start = common::leading_white_space(text);
    if (start + 1 < text.size() && text[start] == U'\\' && is_line_space(text[start + 1]))
        text.erase(start, 1);
    // The size check comes first so text[size - 2] is never read on a one-character line; "a \\"
    // becomes "a ".
    if (text.size() >= 2 && text.back() == U'\\' && is_line_space(text[text.size() - 2]))
        text.pop_back();
    return text;
}

// The paragraph text that md2docx reads from the lines: each line without the
// white space at its ends and the backslashes protecting a blank there, the
// lines joined as md2docx joins them.
std::u32string read_back(std::u32string_view md_text)
{
    std::u32string text;
    for (const std::u32string& line : common::split_lines(md_text))
        common::append_text(text, unprotected(common::strip_white_space(line)));
    return text;
}

std::string utf8(std::u32string_view text)
{
    return common::to_utf8(text);
}

// The same string twice over, hiragana followed by a few katakana, so the paragraph has no
// punctuation to break at.
const std::u32string hiragana_100 = [] {
    const std::u32string fifty = U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんアイウエオ";
    return fifty + fifty;
}();

} // namespace

// Each case wraps one paragraph and compares its lines; a conjunction such as しかし with its comma
// gets a line of its own while 本件、 runs on, in step with the is_conjunction cases below.
TEST(LineTruncation, BreaksWhereAJapaneseReaderWould)
{
    struct Case {
        const char* what;
        std::u32string text;
        std::u32string lines;
    };
    // In the unpunctuated case the first line takes 34 full-width characters, 68 columns, the
    // width the next test checks; the second stops at ん, where the katakana begin, and the rest go
    // 34 at a time.
    const Case cases[] = {
        {"a stop ends every line", U"第一に、本件契約は無効である。また、本件契約は取り消されている。",
         joined_lines({U"第一に、", U"本件契約は無効である。", U"また、", U"本件契約は取り消されている。"})},
        {"a conjunction and its comma stand alone", U"しかし、本件においては原告の主張を認めることはできない。",
         joined_lines({U"しかし、", U"本件においては原告の主張を認めることはできない。"})},
        {"a word that is no conjunction runs on", U"本件、原告の主張は認められない。",
         U"本件、原告の主張は認められない。"},
        {"decorators stand on lines of their own", U"原告は**強く**主張する。",
         joined_lines({U"原告は", U"**", U"強く", U"**", U"主張する。"})},
        {"enclosed decorators stay whole, blanks and all", U"文字を@ＭＳ ゴシック@太く@ＭＳ ゴシック@する。",
         joined_lines({U"文字を", U"@ＭＳ ゴシック@", U"太く", U"@ＭＳ ゴシック@", U"する。"})},
        {"colour decorator", U"文字を^R^赤く^R^する。", joined_lines({U"文字を", U"^R^", U"赤く", U"^R^", U"する。"})},
        {"an escaped marker is text", U"原告は\\*強調しない\\*と述べた。", U"原告は\\*強調しない\\*と述べた。"},
        {"a short bracketed group is never broken", U"原告は、「本件契約は無効である」と主張した。",
         U"原告は、「本件契約は無効である」と主張した。"},
        {"a long group has its brackets on lines of their own",
         U"原告は、「本件契約は無効であり、被告には何らの権利もないのであるから、請求は全て認められるべきである」と主張した。",
         joined_lines({U"原告は、", U"「", U"本件契約は無効であり、被告には何らの権利もないのであるから、",
                       U"請求は全て認められるべきである", U"」", U"と主張した。"})},
        {"short groups inside a long one stay whole",
         U"本件は、（「甲第１号証」及び「甲第２号証」）のとおりであるが、被告はこれを争っている。",
         joined_lines({U"本件は、", U"（", U"「甲第１号証」及び「甲第２号証」", U"）",
                       U"のとおりであるが、被告はこれを争っている。"})},
        {"an enumerated item after a comma starts a line",
         U"被告は、(1)本件土地、(2)本件建物、(3)本件動産の全てについて、所有権を有すると主張しているが、その根拠は明らかではない。",
         joined_lines({U"被告は、", U"(1)本件土地、", U"(2)本件建物、",
                       U"(3)本件動産の全てについて、所有権を有すると主張しているが、",
                       U"その根拠は明らかではない。"})},
        {"no break inside a number", U"金額は1,000,000円であり、１２３，４５６円ではない。",
         joined_lines({U"金額は1,000,000円であり、１２３，４５６円ではない。"})},
        {"no break inside a script group", U"H_{2}Oは水である。", U"H_{2}Oは水である。"},
        {"a picture reference stands alone", U"図は![写真:3x2](doc.dir/写真.png)のとおりである。",
         joined_lines({U"図は", U"![写真:3x2](doc.dir/写真.png)", U"のとおりである。"})},
        {"a line feed becomes a line break", U"改行の前\n改行の後", joined_lines({U"改行の前", U"<br>", U"改行の後"})},
        {"a short formula stays in the line", U"式\\[x+y\\]である。", U"式\\[x+y\\]である。"},
        {"a wide formula has its marks on lines of their own",
         U"式は\\[x^{2}+y^{2}=z^{2}+a^{2}+b^{2}+c^{2}+d^{2}+e^{2}\\]である。",
         joined_lines({U"式は", U"\\[", U"x^{2}+y^{2}=z^{2}+a^{2}+b^{2}+c^{2}+d^{2}+e^{2}", U"\\]", U"である。"})},
        {"100 characters without punctuation break at the last hiragana boundary that fits", hiragana_100,
         joined_lines({hiragana_100.substr(0, 34), U"もやゆよらりるれろわをん", hiragana_100.substr(46, 34),
                       hiragana_100.substr(80)})},
        {"every line of a deletion carries its markers",
         U"->本件契約は無効であり、被告には何らの権利もないのであるから、請求は全て認められるべきである。<-",
         joined_lines({U"->本件契約は無効であり、被告には何らの権利もないのであるから、<-",
                       U"<>->請求は全て認められるべきである。<-"})},
        {"every line of an insertion carries its markers", U"+>挿入された文章である。次の文である。<+",
         joined_lines({U"+>挿入された文章である。<+", U"<>+>次の文である。<+"})},
        {"a wide formula inside a deletion keeps the markers outside it",
         U"->\\[x^{2}+y^{2}=z^{2}+a^{2}+b^{2}+c^{2}+d^{2}+e^{2}\\]<-",
         joined_lines({U"->\\[", U"x^{2}+y^{2}=z^{2}+a^{2}+b^{2}+c^{2}+d^{2}+e^{2}", U"\\]<-"})},
        {"a section sentence has its mark alone and no indent",
         U"# 本件契約の効力について検討すると、本件契約は無効であると言わざるを得ないところである。",
         joined_lines({U"# \\", U"本件契約の効力について検討すると、", U"本件契約は無効であると言わざるを得ないところである。"})},
        {"a section title stays on its mark's line and continues under the title",
         U"# 本件契約の効力について、当事者の主張の整理及び争点の判断と前提となる事実の確認",
         joined_lines({U"# 本件契約の効力について、", U"  当事者の主張の整理及び争点の判断と前提となる事実の確認"})},
        {"a list item continues under its text",
         U"- 本件契約の効力について検討すると、本件契約は無効であると言わざるを得ないところであり、請求は認められる。",
         joined_lines({U"- 本件契約の効力について検討すると、", U"  本件契約は無効であると言わざるを得ないところであり、",
                       U"  請求は認められる。"})},
        {"a numbered item keeps its leading blanks and continues under its text",
         U"  1. 本件契約の効力について検討すると、本件契約は無効であると言わざるを得ないところであり、請求は認められる。",
         joined_lines({U"  1. 本件契約の効力について検討すると、", U"     本件契約は無効であると言わざるを得ないところであり、",
                       U"     請求は認められる。"})},
        {"blanks at both ends of a line are protected", U"a **bold** word",
         joined_lines({U"a \\", U"**", U"bold", U"**", U"\\ word"})},
        {"a leading blank of the first line is protected", U" 字下げ", U"\\ 字下げ"},
    };
    // Strings are compared as UTF-8 so a failure prints readable text, with the case's description
    // beside it.
    for (const Case& c : cases)
        EXPECT_EQ(utf8(wrapped(c.text)), utf8(c.lines)) << c.what;
}

// Two properties for each text: no line, without its protecting backslashes, is wider than 68
// columns, and read_back turns the lines into the paragraph exactly, so wrapping adds only breaks,
// indents and protections.
TEST(LineTruncation, LinesFitAndReadBackToTheParagraph)
{
    const std::u32string texts[] = {
        hiragana_100,
        U"原告は、「本件契約は無効であり、被告には何らの権利もないのであるから、請求は全て認められるべきである」と主張した。",
        U"a **bold** word and some more English words that are long enough to need a second line of text here",
        U"被告の主張（被告は、本件契約が有効に成立していることを前提として、原告に対し代金の支払を求めているところ、"
        U"その前提自体が誤っている。）は失当である。",
        U"- 本件契約の効力について検討すると、本件契約は無効であると言わざるを得ないところであり、請求は認められる。",
        U"文字を@ＭＳ ゴシック@太く@ＭＳ ゴシック@する。そして、~~取消線~~を引き、__下線__を付し、`等幅`にする。",
    };
    for (const std::u32string& text : texts) {
        const std::u32string md_text = wrapped(text);
        for (const std::u32string& line : common::split_lines(md_text))
            EXPECT_LE(common::get_ideal_width(unprotected(line)), 68) << utf8(line);
        EXPECT_EQ(utf8(read_back(md_text)), utf8(text));
    }
}

// get_indent gives the indent of continuation lines: 2 after "- ", 5 after "  1. " (two blanks
// plus "1. "); a heading mark whose text ends in a stop, as "## 節の文である。", gets 0, as do a mark
// with no blank after it and "1.5倍".
TEST(LineTruncation, IndentFollowsTheHeadMark)
{
    struct Case {
        std::u32string text;
        size_t indent;
    };
    const Case cases[] = {
        {U"$ 章の題", 2},     {U"$$-$ 章の題", 3},  {U"## 節の題", 3},     {U"#-## 節の題", 2},
        {U"## 節の文である。", 0}, {U"- 項目", 2},     {U"  1. 項目", 5},     {U": 左寄せ", 2},
        {U"本文", 0},         {U"#節ではない", 0},  {U"1.5倍である", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineTruncation::get_indent(c.text), c.indent) << utf8(c.text);
}

// Partners are character positions: in "（a「b）c」" the parenthesis at 0 pairs with 4 and the bracket
// at 2 with 6, so pairs of different families may cross, while half-width and full-width
// parentheses pair as one family.
TEST(Paren, PairsBracketsOfOneFamilyAndDepth)
{
    struct Case {
        std::u32string text;
        // Each bracket's partner position, -1 for none.
        std::vector<int> partners;
    };
    const Case cases[] = {
        {U"(a)", {2, 0}},
        {U"「a『b』c」", {6, 4, 2, 0}},
        {U"（a「b）c」", {4, 6, 0, 2}},
        {U"a)b)", {-1, -1}},
        // The list number "1)" lends its partner to the stray closing bracket.
        {U"（1) 本文）", {6, -1, 0}},
        // After a letter the stray bracket may itself be a list number.
        {U"（1) text）", {2, 0, -1}},
        {U"(a) 1) b)", {2, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        BracketDepths depths;
        std::vector<int> partners;
        // partner is empty for an unpaired bracket, recorded as -1.
        for (const docx2md::Paren& paren : docx2md::get_parens(c.text, depths))
            partners.push_back(paren.partner ? static_cast<int>(*paren.partner) : -1);
        EXPECT_EQ(partners, c.partners) << utf8(c.text);
    }
}

// depths holds one count per family and outlives the call, so the next paragraph starts from it:
// after "((「" two parentheses and one corner bracket are open.
TEST(Paren, DepthsRunOnFromParagraphToParagraph)
{
    BracketDepths depths;
    docx2md::get_parens(U"((「", depths);
    EXPECT_EQ(depths.depths, (std::array<int, 3>{2, 1, 0}));
    // In "(a)」" the parenthesis opens at depth 2 and pairs within the paragraph; the corner
    // bracket closes the one opened earlier, so it has depth 0 and no partner, and its count drops
    // to 0.
    const auto parens = docx2md::get_parens(U"(a)」", depths);
    ASSERT_EQ(parens.size(), 3u);
    EXPECT_EQ(parens[0].depth, 2);
    EXPECT_EQ(parens[0].partner, 2u);
    EXPECT_EQ(parens[2].depth, 0);
    EXPECT_FALSE(parens[2].partner);
    EXPECT_EQ(depths.depths, (std::array<int, 3>{2, 0, 0}));
    // A closing parenthesis after a Latin letter may be a list number; after a hiragana it may
    // not.
    EXPECT_TRUE(docx2md::get_parens(U"a)", depths)[0].may_be_list_number);
    EXPECT_FALSE(docx2md::get_parens(U"あ)", depths)[0].may_be_list_number);
}

TEST(Paren, AnUnbalancedParagraphLeavesLaterGroupsWhole)
{
    BracketDepths depths;
    // The constructor runs only for its effect on depths; the unclosed bracket it leaves must not
    // stop the next paragraph's short group from staying whole.
    LineTruncation(U"「閉じない括弧", depths);
    EXPECT_EQ(utf8(LineTruncation(U"原告は、「本件契約は無効である」と主張した。", depths).get_truncated_md_text()),
              utf8(U"原告は、「本件契約は無効である」と主張した。"));
}

TEST(Conjunctions, PatternsStandForEachOfTheirForms)
{
    // Each of the 299 patterns stands for several forms: both commas after しかし count when text
    // follows, but しかし、 alone does not; counters such as ２つ目は and 9つ目は count in either digit
    // width, while もう２つは and 一つには do not.
    EXPECT_EQ(docx2md::conjunction_patterns().size(), 299u);
    struct Case {
        std::u32string text;
        bool is_conjunction;
    };
    const Case cases[] = {
        {U"しかし", true},         {U"しかし，だからといって", true}, {U"しかし、だからといって", true},
        {U"そうすると", true},     {U"どのうえで", true},             {U"あそこで", true},
        {U"ああこで", false},      {U"２つ目は", true},               {U"三点目は", true},
        {U"9つ目は", true},        {U"もう一つは", true},             {U"もう２つは", false},
        {U"一つには", false},      {U"九つには", true},               {U"第五に", true},
        {U"通常", true},           {U"しかし、", false},              {U"本件", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(docx2md::is_conjunction(c.text), c.is_conjunction) << utf8(c.text);
}

TEST(LineTruncation, AMegabyteParagraphTakesLinearTime)
{
    // Three inputs of about a million characters: one kanji with nowhere to break, 300,000 openers
    // around 200,000 possible list numbers "a)" before 300,000 closers, and prose repeating every
    // kind of construct; each must wrap within 30 seconds.
    const std::u32string texts[] = {
        std::u32string(1'000'000, U'漢'),
        std::u32string(300'000, U'(') + [] {
            std::u32string items;
            for (int i = 0; i < 200'000; ++i)
                items += U"a)";
            return items;
        }() + std::u32string(300'000, U')'),
        [] {
            std::u32string prose;
            while (prose.size() < 1'000'000)
                prose += U"本件は、原告の(1)主張を**認め**る。「甲」@ゴシック@x\\[a\\]_{2}";
            return prose;
        }(),
    };
    for (const std::u32string& text : texts) {
        const auto start = std::chrono::steady_clock::now();
        const std::u32string md_text = wrapped(text);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 30.0);
        // The lines must be at least as long as the input, a check that no text was lost
        // wholesale.
        EXPECT_GE(md_text.size(), text.size());
    }
}
