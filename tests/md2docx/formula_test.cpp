/*
 * Checks how formula source becomes Word math by comparing a short description of the written XML
 * with an expected string. Most cases go through structure(), which reads the source with
 * read_formula, writes it into an m:oMath element with write_formula, and describes that element
 * with describe_xml. The refusal test calls read_formula directly and expects FormulaError. The
 * MathParagraph tests convert whole Markdown text through Converted and describe the m:oMath found
 * in a paragraph's XML.
 */
#include "converted.hpp"
#include "formula_structure.hpp"

#include "common/ooxml/xml.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/math/formula_reader.hpp"
#include "zelto_md2docx/math/formula_writer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using namespace zelto;
using formula_structure::describe_xml;

// The set-up callback runs before reading, so its track_changes reaches read_formula and its other
// fields, such as is_bold or font_scale, reach write_formula through the same state; a new Form
// and state per call keep cases apart.
std::string structure(std::u32string_view source, const std::function<void(md2docx::CharsState&)>& set_up = {})
{
    md2docx::Form form;
    md2docx::CharsState state(form);
    if (set_up)
        set_up(state);
    // describe_xml lists the children of this element, so no expected string names m:oMath itself.
    ooxml::Element math("m:oMath");
    md2docx::write_formula(math, md2docx::read_formula(source, state.track_changes), state, form);
    return describe_xml(math.to_string());
}

struct Case {
    std::u32string source;
    std::string expected;
};

void expect_structures(const std::vector<Case>& cases)
{
    // The source, in UTF-8, goes into the failure message so a failing case names its input.
    for (const auto& c : cases)
        EXPECT_EQ(structure(c.source), c.expected) << common::to_utf8(c.source);
}

// The expected strings show that ^ before _ still gives sub before sup, that a missing base or
// script is an empty e() or sup(), and that a second subscript nests around the first. An empty
// group with scripts before a unit becomes an sPre over that unit and the unit's own script.
TEST(Formula, ScriptsBindTheUnitBeforeThem)
{
    expect_structures({
        {U"x^2", R"~(sSup(e("x") sup("2")))~"},
        {U"x_a^b", R"~(sSubSup(e("x") sub("a") sup("b")))~"},
        {U"x^b_a", R"~(sSubSup(e("x") sub("a") sup("b")))~"},
        {U"a+b_2", R"~("a+" sSub(e("b") sub("2")))~"},
        {U"x_{i+1}", R"~(sSub(e("x") sub("i+1")))~"},
        {U"\\alpha_i", R"~(sSub(e("α") sub("i")))~"},
        {U"(a+b)^2", R"~(sSup(e(d<begChr=(,endChr=)>(e("a+b"))) sup("2")))~"},
        {U"_a", R"~(sSub(e() sub("a")))~"},
        {U"x^", R"~(sSup(e("x") sup()))~"},
        {U"x_a_b", R"~(sSub(e(sSub(e("x") sub("a"))) sub("b")))~"},
        {U"{}_a X_b", R"~(sPre(sub("a") sup() e(sSub(e("X") sub("b")))))~"},
        {U"{}_{n}C_{k}", R"~(sPre(sub("n") sup() e(sSub(e("C") sub("k")))))~"},
        {U"\\foo_2", R"~(sSub(e("\foo") sub("2")))~"},
    });
}

// A single character or braced group fills each argument, and a missing one leaves it empty.
// Function names are upright runs ([p]). A script or limit on the name, plain or braced, goes
// inside fName, and the next unit is the argument.
TEST(Formula, CommandsWithArguments)
{
    expect_structures({
        {U"\\frac12", R"~(f(num("1") den("2")))~"},
        {U"\\frac{a+b}{c}", R"~(f(num("a+b") den("c")))~"},
        {U"\\frac", R"~(f(num() den()))~"},
        {U"\\binom{n}{k}", R"~(d<begChr=(,endChr=)>(e(f<type=noBar>(num("n") den("k")))))~"},
        {U"\\sqrt{x}", R"~(rad<degHide>(deg() e("x")))~"},
        {U"\\sqrt[3]{x}", R"~(rad(deg("3") e("x")))~"},
        {U"\\vec{v}", "acc<chr=\u20D7>(e(\"v\"))"},
        {U"\\exp{x}", R"~(func(fName("exp"[p]) e("x")))~"},
        {U"\\sin{x}", R"~(func(fName("sin"[p]) e("x")))~"},
        {U"\\sin^2{x}", R"~(func(fName(sSup(e("sin"[p]) sup("2"))) e("x")))~"},
        {U"\\log_2 x", R"~(func(fName(sSub(e("log"[p]) sub("2"))) e("x")))~"},
        // As the Word-to-Markdown converter writes a function name with a script.
        {U"{\\log}_{2}{x}", R"~(func(fName(sSub(e("log"[p]) sub("2"))) e("x")))~"},
        {U"{\\sin}^{2}{\\theta}", R"~(func(fName(sSup(e("sin"[p]) sup("2"))) e("θ")))~"},
        {U"\\lim_{n\\to\\infty}{a_n}", R"~(func(fName(limLow(e("lim"[p]) lim("n→∞"))) e(sSub(e("a") sub("n")))))~"},
    });
}

// The operand is the one unit after the limits. A braced a_i stays inside, but a bare a_i gives
// only a, and its subscript wraps the whole n-ary object. Limits that are not written are hidden
// (subHide, supHide).
TEST(Formula, NaryOperatorsTakeLimitsAndOneOperand)
{
    expect_structures({
        {U"\\sum_{i=1}^{n}{a_i}", R"~(nary<chr=∑,limLoc=undOvr>(sub("i=1") sup("n") e(sSub(e("a") sub("i")))))~"},
        // A script after the operand belongs to the whole sum.
        {U"\\sum_{i=1}^{n}a_i",
         R"~(sSub(e(nary<chr=∑,limLoc=undOvr>(sub("i=1") sup("n") e("a"))) sub("i")))~"},
        {U"\\prod^{n}_{k}x", R"~(nary<chr=∏,limLoc=undOvr>(sub("k") sup("n") e("x")))~"},
        {U"\\int_0^1 f", R"~(nary<limLoc=subSup>(sub("0") sup("1") e("f")))~"},
        {U"\\oint x", R"~(nary<chr=∮,limLoc=subSup,subHide,supHide>(sub() sup() e("x")))~"},
        {U"\\iint_D", R"~(nary<chr=∬,limLoc=subSup,supHide>(sub("D") sup() e()))~"},
    });
}

// Only paired brackets become d objects; an unmatched one stays in the run text.
TEST(Formula, BracketsPairIntoDelimiters)
{
    expect_structures({
        {U"(a+(b-c))", R"~(d<begChr=(,endChr=)>(e("a+" d<begChr=(,endChr=)>(e("b-c")))))~"},
        {U"\\left( x \\right)", R"~(d<begChr=(,endChr=)>(e("x")))~"},
        {U"[a]", R"~(d<begChr=[,endChr=]>(e("a")))~"},
        {U"\\{a\\}", R"~(d<begChr={,endChr=}>(e("a")))~"},
        {U"(a", R"~("(a")~"},
        {U"a)", R"~("a)")~"},
        // A closer pairs with the nearest opener of its kind; the one between stays text.
        {U"(a[b)", R"~(d<begChr=(,endChr=)>(e("a[b")))~"},
        // Brackets pair inside their brace group only.
        {U"({a)})", R"~(d<begChr=(,endChr=)>(e("a)")))~"},
    });
}

TEST(Formula, Matrices)
{
    expect_structures({
        {U"\\begin{pmatrix}a&b\\\\c&d\\end{pmatrix}",
         R"~(d<begChr=(,endChr=)>(e(m(mr(e("a") e("b")) mr(e("c") e("d"))))))~"},
        {U"\\begin{bmatrix}1\\\\\\end{bmatrix}", R"~(d<begChr=[,endChr=]>(e(m(mr(e("1"))))))~"},
        {U"\\begin{vmatrix}a\\end{vmatrix}", R"~(d<begChr=|,endChr=|>(e(m(mr(e("a"))))))~"},
        {U"\\begin{Vmatrix}a\\end{Vmatrix}", R"~(d<begChr=‖,endChr=‖>(e(m(mr(e("a"))))))~"},
        // Rows are made as long as the longest.
        {U"\\begin{matrix}a\\\\b&c\\end{matrix}", R"~(d<begChr=,endChr=>(e(m(mr(e("a") e()) mr(e("b") e("c"))))))~"},
        {U"\\begin{pmatrix}\\begin{pmatrix}a\\end{pmatrix}&b\\end{pmatrix}",
         R"~(d<begChr=(,endChr=)>(e(m(mr(e(d<begChr=(,endChr=)>(e(m(mr(e("a")))))) e("b"))))))~"},
    });
}

TEST(Formula, SymbolsSpacesAndText)
{
    expect_structures({
        {U"\\mathbb{R}\\alpha+\\beta", R"~("ℝα+β")~"},
        {U"\\mathbb{Q}", R"~("\mathbb{Q}")~"},
        {U"\\mathbb", R"~("\mathbb")~"},
        {U"a\\,b", R"~("a b")~"},
        {U"a \\; b\\!c", R"~("a bc")~"},
        {U"\\%", R"~("%")~"},
        {U"\\unknown+1", R"~("\unknown" "+1")~"},
        {U"x \\times y \\neq z", R"~("x×y≠z")~"},
        {U"a\\\\b", R"~("a" "b"[brk])~"},
        // Braces the source lacks are added.
        {U"{a", R"~("a")~"},
        {U"a}b", R"~("a" "b")~"},
        // A backslash at the end escapes nothing, not even the braces added after it.
        {U"{a\\", R"~("a\")~"},
        // "->" and "<-" are change markers only as a pair.
        {U"x->1", R"~("x->1")~"},
        {U"x<-1", R"~("x<-1")~"},
        {U"a->b<-c", R"~("a" del{"b"} "c")~"},
        {U"a+>b<+c", R"~("a" ins{"b"} "c")~"},
        {U"->\\frac{a}{b}<-", R"~(f(num(del{"a"}) den(del{"b"})))~"},
    });
}

// \mathbf alone shows bold italic (bi), and \mathrm inside it leaves b. An unknown colour name
// adds no colour. Sizes are in half-points, so \small is 19 and \Huge is 48. \scalebox writes its
// factor as a percentage (0.6 gives w=60). A huge factor becomes 600, and 0.001 gives no width
// mark.
TEST(Formula, DecorationsHoldForTheirArgument)
{
    expect_structures({
        {U"\\mathrm{d}x", R"~("d"[p] "x")~"},
        {U"\\mathbf{F}", R"~("F"[bi])~"},
        {U"\\mathrm{\\mathbf{F}}", R"~("F"[b])~"},
        {U"\\sout{a}b", R"~("a"[strike] "b")~"},
        {U"\\boxed{a}", R"~("a"[bdr])~"},
        {U"\\underline{a}", R"~("a"[u=single])~"},
        {U"\\textcolor{red}{x}", R"~("x"[color=FF0000])~"},
        {U"\\textcolor{FF8000}{x}", R"~("x"[color=FF8000])~"},
        {U"\\textcolor{nocolour}{x}", R"~("x")~"},
        {U"\\colorbox{yellow}{x}", R"~("x"[highlight=yellow])~"},
        {U"{\\small x}y", R"~("x"[sz=19] "y")~"},
        {U"{\\Huge x}", R"~("x"[sz=48])~"},
        {U"\\scalebox{0.6}[1]{z}w", R"~("z"[w=60] "w")~"},
        // Word takes 1 to 600 percent.
        {U"\\scalebox{66666666666666666666666660.5}{z}", R"~("z"[w=600])~"},
        {U"\\scalebox{0.001}{z}", R"~("z")~"},
    });
}

// Each case sets one state field before the formula. Bold carries through \mathbf, a font_scale of
// 0.8 gives size 19 where 24 would be omitted, and a deletion already open makes the text before
// <- deleted.
TEST(Formula, StartsFromTheStateAroundIt)
{
    // A bold sentence keeps its formula bold after a decoration inside it.
    EXPECT_EQ(structure(U"\\mathbf{a}b", [](md2docx::CharsState& s) { s.is_bold = true; }),
              R"~("a"[bi] "b"[bi])~");
    EXPECT_EQ(structure(U"x", [](md2docx::CharsState& s) { s.font_scale = 0.8; }), R"~("x"[sz=19])~");
    EXPECT_EQ(structure(U"a<-b", [](md2docx::CharsState& s) { s.track_changes = md2docx::TrackChange::deletion; }),
              R"~(del{"a"} "b")~");
}

// A nesting of 10,000 braces and a matrix of 66 rows (65 breaks and a last row) are refused.
TEST(Formula, WhatWordMathCannotHoldIsRefused)
{
    const std::u32string deep = std::u32string(10'000, U'{') + U"x" + std::u32string(10'000, U'}');
    EXPECT_THROW(md2docx::read_formula(deep), md2docx::FormulaError);
    std::u32string rows = U"\\begin{matrix}";
    for (int i = 0; i < 65; ++i)
        rows += U"a\\\\";
    EXPECT_THROW(md2docx::read_formula(rows + U"a\\end{matrix}"), md2docx::FormulaError);
    // Long but flat formulas are read whole.
    std::u32string flat;
    // 100,000 repetitions of x_i+ are 400,000 characters; the expected 200,000 items count two per
    // repetition.
    for (int i = 0; i < 100'000; ++i)
        flat += U"x_i+";
    EXPECT_EQ(md2docx::read_formula(flat).size(), 200'000u);
}

// at() throws when the body has no block at index.
std::string paragraph_xml(const Converted& written, std::size_t index)
{
    return written.body().at(index)->content().to_string();
}

// A colon after \[ aligns left, one before \] aligns right, and both or neither centre; the colon
// may stand on its own line. The colons leave the formula text as a+b.
TEST(MathParagraph, AlignmentFromTheColons)
{
    struct AlignCase {
        std::u32string text;
        std::string alignment;
    };
    const std::map<std::string, ooxml::Alignment> alignments{
        {"left", ooxml::Alignment::left}, {"center", ooxml::Alignment::center}, {"right", ooxml::Alignment::right}};
    for (const auto& c : std::vector<AlignCase>{{U"\\[a+b\\]", "center"},
                                                {U"\\[: a+b\\]", "left"},
                                                {U"\\[a+b :\\]", "right"},
                                                {U"\\[: a+b :\\]", "center"},
                                                {U"\\[:\na+b\n\\]", "left"}}) {
        Converted written(c.text + U"\n");
        const ooxml::ParagraphProperties& properties = written.body().at(0)->properties();
        EXPECT_EQ(properties.style, U"zelto-m");
        EXPECT_EQ(properties.alignment, alignments.at(c.alignment));
        const std::string xml = paragraph_xml(written, 0);
        // The alignment name doubles as the m:jc value searched for.
        EXPECT_NE(xml.find("<m:jc m:val=\"" + c.alignment + "\"/>"), std::string::npos) << xml;
        EXPECT_EQ(describe_xml(xml.substr(xml.find("<m:oMath>"))), R"~("a+b")~") << common::to_utf8(c.text);
    }
}

// Across the lines, the text after % is dropped, \% stays a percent sign, and the line breaks
// before 1 and 2 show as the spaces in the expected run.
TEST(MathParagraph, LinesCommentsAndThinSpaces)
{
    Converted written(U"\\[\n: a+b % 注\n\\% c\n1\n2 :\n\\]\n");
    const std::string xml = paragraph_xml(written, 0);
    EXPECT_EQ(describe_xml(xml.substr(xml.find("<m:oMath>"))), R"~("a+b%c 1 2")~");
}

// The bold opened in paragraph 0 does not reach the small formula at 1 but still makes 2 bold. The
// formula inside ** at 3 is bold and upright (b), and the one inside -> <- at 4 is deleted.
TEST(MathParagraph, OwnStateWithHeadRevisers)
{
    Converted written(U"**前\n\n--\\[x\\]\n\n後**\n\n**\\[\\mathrm{y}\\]**\n\n->\\[z\\]<-\n");
    auto math_of = [&](std::size_t index) {
        const std::string xml = paragraph_xml(written, index);
        return describe_xml(xml.substr(xml.find("<m:oMath>")));
    };
    // The bold sentence around does not reach the formula, nor does the formula end it.
    EXPECT_EQ(math_of(1), R"~("x"[sz=19])~");
    EXPECT_NE(paragraph_xml(written, 2).find("<w:b/>"), std::string::npos);
    EXPECT_EQ(math_of(3), R"~("y"[b])~");
    EXPECT_EQ(math_of(4), R"~(del{"z"})~");
}

// 300 nested braces fail both inline and as a display paragraph. Each gets a warning with its
// source line (1 and 3), and its paragraph holds the source text with no m:oMath.
TEST(MathParagraph, FormulaTooDeepIsWrittenAsItsSource)
{
    const std::u32string deep = std::u32string(300, U'{') + U"x" + std::u32string(300, U'}');
    Converted written(U"本文\\[" + deep + U"\\]です。\n\n\\[" + deep + U"\\]\n");
    const auto warnings = written.warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], std::make_pair(1, std::u32string(U"※ 警告: 数式を解釈できません")));
    EXPECT_EQ(warnings[1], std::make_pair(3, std::u32string(U"※ 警告: 数式を解釈できません")));
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string xml = paragraph_xml(written, i);
        EXPECT_EQ(xml.find("m:oMath"), std::string::npos);
        EXPECT_NE(xml.find(common::to_utf8(deep)), std::string::npos);
    }
}

} // namespace
