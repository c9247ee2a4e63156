// Word's formulas (OMML, as Word writes it) read back into the dialect's
// formula syntax.
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/math/math_reader.hpp"
#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"

#include "common/ooxml/xml.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/math/formula_reader.hpp"
#include "zelto_md2docx/math/formula_writer.hpp"

#include "../md2docx/formula_structure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace zelto::docx2md;

// Wraps the OMML in an m:oMath that declares both namespaces the inner runs use. A parse failure
// is recorded and empty lines are returned, so the case fails on its output rather than stopping
// the run.
XmlLines formula_lines(const std::string& inner)
{
    const std::string xml = "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
                            " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            + inner + "</m:oMath>";
    auto lines = canonical_lines(xml);
    EXPECT_TRUE(lines.has_value()) << inner;
    return lines.value_or(XmlLines{});
}

// Every item the reader gives for the lines, with its decorators.
std::string read_formula(XmlSpan lines, double font_size = 12.0)
{
    // Run sizes are judged against this font size; at 12 pt the Styles cases treat w:sz 26 as
    // plain and 27 as larger.
    MathReader reader(font_size);
    std::vector<CharsDatum> items;
    // Every line goes to the reader with no tracked change; the reader appends what it makes to
    // items.
    for (const auto& line : lines)
        reader.take(line, TrackedChange::none, items);
    // Checks that the closing m:oMath took the reader out of the formula.
    EXPECT_FALSE(reader.in_formula());
    std::u32string text;
    // get_chars_with_fds adds the decorators, such as tracked-change marks and outside style
    // marks, so the expected texts include them.
    for (const auto& item : items)
        text += item.get_chars_with_fds();
    return zelto::common::to_utf8(text);
}

// Builds a math run whose text is kept as written through xml:space="preserve", which the blank in
// "{a b}" needs. Any properties go into a w:rPr.
std::string r(const std::string& text, const std::string& properties = "")
{
    return "<m:r>" + (properties.empty() ? "" : "<w:rPr>" + properties + "</w:rPr>") + "<m:t xml:space=\"preserve\">"
           + text + "</m:t></m:r>";
}

// Builds a plain-style run, which the reader treats as upright text; signs and function names such
// as sin and lim are written this way.
std::string upright(const std::string& text)
{
    return "<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t>" + text + "</m:t></m:r>";
}

// The control properties Word gives every object.
std::string ctrl(const std::string& properties = "")
{
    // Cambria Math and italic are always present, and any extra properties follow them, as the
    // sized structure case does with a size.
    return "<m:ctrlPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/><w:i/>" + properties
           + "</w:rPr></m:ctrlPr>";
}

// Wraps a piece as the m:e argument of an object.
std::string e(const std::string& inner)
{
    return "<m:e>" + inner + "</m:e>";
}

// Opening tags of a tracked deletion and a tracked insertion; each case closes them with its own
// </w:del> or </w:ins>.
const std::string DELETION = "<w:del w:id=\"3\" w:author=\"Tanaka\" w:date=\"2024-05-01T09:00:00Z\">";
const std::string INSERTION = "<w:ins w:id=\"4\" w:author=\"Tanaka\" w:date=\"2024-05-01T09:00:00Z\">";

// One parametrised case: a name for the test output, the OMML inside m:oMath, and the expected
// dialect text.
struct MathCase {
    std::string name;
    std::string omml;
    std::string expected;
};

// Lets googletest print a case by its name instead of by its bytes.
void PrintTo(const MathCase& c, std::ostream* os)
{
    *os << c.name;
}

class OmmlToFormula : public ::testing::TestWithParam<MathCase> {};

// The same test serves the Structures, EmptyLastPieces, TrackedChanges and Styles instantiations.
TEST_P(OmmlToFormula, OneFormula)
{
    EXPECT_EQ(read_formula(formula_lines(GetParam().omml)), GetParam().expected);
}

// Covers each kind of Word math object, with and without its ctrlPr. For a matrix inside m:d, the
// begin character picks pmatrix, bmatrix or vmatrix; other delimiters stay as brackets. A noBar
// fraction in parentheses becomes \binom, braces are escaped whether they are delimiters or typed
// text, and hidden limits or degrees leave no empty group.
const std::vector<MathCase> structure_cases{
        MathCase{"fraction", "<m:f><m:fPr>" + ctrl() + "</m:fPr><m:num>" + r("a") + "</m:num><m:den>" + r("b")
                                 + "</m:den></m:f>",
                 "\\[\\frac{a}{b}\\]"},
        MathCase{"fraction_without_control_properties",
                 "<m:f><m:num>" + r("a") + "</m:num><m:den>" + r("b") + "</m:den></m:f>", "\\[\\frac{a}{b}\\]"},
        MathCase{"superscript", "<m:sSup><m:sSupPr>" + ctrl() + "</m:sSupPr>" + e(r("x")) + "<m:sup>" + r("2")
                                    + "</m:sup></m:sSup>",
                 "\\[{x}^{2}\\]"},
        MathCase{"sub_and_superscript",
                 "<m:sSubSup>" + e(r("x")) + "<m:sub>" + r("i") + "</m:sub><m:sup>" + r("2") + "</m:sup></m:sSubSup>",
                 "\\[{x}_{i}^{2}\\]"},
        MathCase{"square_root", "<m:rad><m:radPr><m:degHide m:val=\"1\"/>" + ctrl() + "</m:radPr><m:deg/>" + e(r("x"))
                                    + "</m:rad>",
                 "\\[\\sqrt{x}\\]"},
        MathCase{"cube_root", "<m:rad><m:radPr>" + ctrl() + "</m:radPr><m:deg>" + r("3") + "</m:deg>" + e(r("x"))
                                  + "</m:rad>",
                 "\\[\\sqrt[3]{x}\\]"},
        MathCase{"sum_with_limits",
                 "<m:nary><m:naryPr><m:chr m:val=\"∑\"/><m:limLoc m:val=\"undOvr\"/>" + ctrl() + "</m:naryPr><m:sub>"
                     + r("i") + upright("=") + r("1") + "</m:sub><m:sup>" + r("n") + "</m:sup>" + e(r("x"))
                     + "</m:nary>",
                 "\\[\\sum_{i=1}^{n}{x}\\]"},
        MathCase{"integral_by_default", "<m:nary><m:naryPr>" + ctrl() + "</m:naryPr><m:sub>" + r("0")
                                            + "</m:sub><m:sup>" + r("1") + "</m:sup>" + e(r("f")) + "</m:nary>",
                 "\\[\\int_{0}^{1}{f}\\]"},
        MathCase{"double_integral_hidden_limits",
                 "<m:nary><m:naryPr><m:chr m:val=\"∬\"/><m:subHide m:val=\"1\"/><m:supHide m:val=\"1\"/>" + ctrl()
                     + "</m:naryPr><m:sub/><m:sup/>" + e(r("f")) + "</m:nary>",
                 "\\[\\iint{f}\\]"},
        MathCase{"product", "<m:nary><m:naryPr><m:chr m:val=\"∏\"/></m:naryPr><m:sub>" + r("k")
                                + "</m:sub><m:sup/>" + e(r("a")) + "</m:nary>",
                 "\\[\\prod_{k}{a}\\]"},
        MathCase{"matrix_in_parentheses",
                 "<m:d><m:dPr>" + ctrl() + "</m:dPr>"
                     + e("<m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"2\"/><m:mcJc m:val=\"center\"/></m:mcPr>"
                         "</m:mc></m:mcs>"
                         + ctrl() + "</m:mPr><m:mr>" + e(r("a")) + e(r("b")) + "</m:mr><m:mr>" + e(r("c"))
                         + e(r("d")) + "</m:mr></m:m>")
                     + "</m:d>",
                 "\\[\\begin{pmatrix}{a}&{b}\\\\{c}&{d}\\end{pmatrix}\\]"},
        MathCase{"matrix_in_brackets_with_an_empty_cell",
                 "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr>"
                     + e("<m:m><m:mr>" + e(r("1")) + "<m:e/></m:mr></m:m>") + "</m:d>",
                 "\\[\\begin{bmatrix}{1}&{}\\end{bmatrix}\\]"},
        MathCase{"matrix_between_bars", "<m:d><m:dPr><m:begChr m:val=\"|\"/><m:endChr m:val=\"|\"/></m:dPr>"
                                            + e("<m:m><m:mr>" + e(r("a")) + "</m:mr><m:mr>" + e(r("b"))
                                                + "</m:mr></m:m>")
                                            + "</m:d>",
                 "\\[\\begin{vmatrix}{a}\\\\{b}\\end{vmatrix}\\]"},
        MathCase{"bare_matrix", "<m:m><m:mr>" + e(r("a")) + e(r("b")) + "</m:mr></m:m>",
                 "\\[\\begin{matrix}{a}&{b}\\end{matrix}\\]"},
        MathCase{"parentheses", "<m:d><m:dPr>" + ctrl() + "</m:dPr>" + e(r("a+b")) + "</m:d>", "\\[({a+b})\\]"},
        MathCase{"square_brackets",
                 "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr>" + e(r("a")) + "</m:d>",
                 "\\[[{a}]\\]"},
        MathCase{"braces_are_escaped",
                 "<m:d><m:dPr><m:begChr m:val=\"{\"/><m:endChr m:val=\"}\"/></m:dPr>" + e(r("a")) + "</m:d>",
                 "\\[\\{{a}\\}\\]"},
        MathCase{"no_opening_delimiter",
                 "<m:d><m:dPr><m:begChr m:val=\"\"/><m:endChr m:val=\"|\"/></m:dPr>" + e(r("a")) + "</m:d>",
                 "\\[{a}|\\]"},
        MathCase{"nested_delimiters", "<m:d>" + e(r("a") + "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/>"
                                                     "</m:dPr>" + e(r("b")) + "</m:d>") + "</m:d>",
                 "\\[({a[{b}]})\\]"},
        MathCase{"binomial", "<m:d><m:dPr>" + ctrl() + "</m:dPr>"
                                 + e("<m:f><m:fPr><m:type m:val=\"noBar\"/>" + ctrl() + "</m:fPr><m:num>" + r("n")
                                     + "</m:num><m:den>" + r("k") + "</m:den></m:f>")
                                 + "</m:d>",
                 "\\[\\binom{n}{k}\\]"},
        MathCase{"pre_scripts", "<m:sPre><m:sPrePr>" + ctrl() + "</m:sPrePr><m:sub>" + r("a") + "</m:sub><m:sup/>"
                                    + e("<m:sSub>" + e(r("X")) + "<m:sub>" + r("b") + "</m:sub></m:sSub>")
                                    + "</m:sPre>",
                 "\\[{}_{a}{X}_{b}\\]"},
        MathCase{"sine", "<m:func><m:funcPr>" + ctrl() + "</m:funcPr><m:fName>" + upright("sin") + "</m:fName>"
                             + e(r("x")) + "</m:func>",
                 "\\[\\sin{x}\\]"},
        MathCase{"limit", "<m:func><m:fName><m:limLow><m:limLowPr>" + ctrl() + "</m:limLowPr>" + e(upright("lim"))
                              + "<m:lim>" + r("n→∞") + "</m:lim></m:limLow></m:fName>" + e(r("a")) + "</m:func>",
                 "\\[\\lim_{n→∞}{a}\\]"},
        MathCase{"vector_accent",
                 "<m:acc><m:accPr><m:chr m:val=\"\xE2\x83\x97\"/>" + ctrl() + "</m:accPr>" + e(r("v")) + "</m:acc>",
                 "\\[\\vec{v}\\]"},
        MathCase{"line_break", r("a") + "<m:r><m:rPr><m:brk m:alnAt=\"1\"/></m:rPr><m:t>=b</m:t></m:r>",
                 "\\[a\\\\=b\\]"},
        MathCase{"blank_braces_and_percent", r("{a b}%"), "\\[\\{a\\,b\\}\\%\\]"},
        MathCase{"entities_stay_for_the_join", r("a&lt;b"), "\\[a&lt;b\\]"},
        MathCase{"upright_sign", r("x") + upright("=") + r("y"), "\\[x=y\\]"},
        MathCase{"upright_number", r("x") + upright("2.5"), "\\[x{2.5}\\]"},
        MathCase{"empty_formula_gives_nothing", "", ""}};

INSTANTIATE_TEST_SUITE_P(Structures, OmmlToFormula, ::testing::ValuesIn(structure_cases));

// An empty run or argument still gives its pair of braces, and a structure that ends the formula
// is closed before \].
INSTANTIATE_TEST_SUITE_P(
    EmptyLastPieces, OmmlToFormula,
    ::testing::Values(
        MathCase{"empty_superscript", "<m:sSup>" + e(r("x")) + "<m:sup>" + r("") + "</m:sup></m:sSup>",
                 "\\[{x}^{}\\]"},
        MathCase{"empty_base", "<m:sSup><m:e></m:e><m:sup>" + r("2") + "</m:sup></m:sSup>", "\\[{}^{2}\\]"},
        MathCase{"empty_denominator", "<m:f><m:num>" + r("1") + "</m:num><m:den></m:den></m:f>",
                 "\\[\\frac{1}{}\\]"},
        MathCase{"empty_numerator_run", "<m:f><m:num>" + r("") + "</m:num><m:den>" + r("2") + "</m:den></m:f>",
                 "\\[\\frac{}{2}\\]"},
        MathCase{"structure_ends_the_formula", r("y") + upright("=") + "<m:sSub>" + e(r("x")) + "<m:sub>" + r("0")
                                                   + "</m:sub></m:sSub>",
                 "\\[y={x}_{0}\\]"}));

// Deleted text is marked ->…<- and inserted text +>…<+. When a deletion covers the whole formula,
// the marks go outside \[ \]; an insertion that ends a superscript has its closing mark after the
// script's brace.
const std::vector<MathCase> tracked_cases{
        MathCase{"deleted_run_outside_m_r", DELETION + r("a") + "</w:del>" + r("+b"), "\\[->a<-+b\\]"},
        MathCase{"inserted_run_outside_m_r", r("a") + INSERTION + r("+b") + "</w:ins>", "\\[a+>+b<+\\]"},
        MathCase{"whole_formula_deleted", DELETION + r("a") + r("+b") + "</w:del>", "->\\[a+b\\]<-"},
        MathCase{"inserted_last_piece_of_a_script",
                 "<m:sSup>" + e(r("x")) + "<m:sup>" + INSERTION + r("2") + "</w:ins></m:sup></m:sSup>",
                 "\\[{x}^{+>2}<+\\]"},
        MathCase{"deleted_numerator", "<m:f><m:num>" + DELETION + r("a") + "</w:del>" + r("b") + "</m:num><m:den>"
                                          + r("c") + "</m:den></m:f>",
                 "\\[\\frac{->a<-b}{c}\\]"}};

INSTANTIATE_TEST_SUITE_P(TrackedChanges, OmmlToFormula, ::testing::ValuesIn(tracked_cases));

// The objects and texts of Word math, runs joined, what sets runs apart left
// out: "sSup(e(\"x\") sup(\"2\"))". So are the properties Word leaves at
// their defaults and md2docx writes out (parentheses, limit places) and the
// hiding of limits that are empty anyway.
std::string shape(const std::string& omml)
{
    // Drops bracketed stretches that hold no quote or closing bracket, leaving the quoted texts.
    static const std::regex marks("\\[[^\\]\"]*\\]");
    // Joins neighbouring quoted texts, so "a" "b" and "ab" describe alike however the runs were
    // split.
    static const std::regex joined("\" \"");
    // Removes these default properties together with their commas. It must run before the comma
    // clean-up, which tidies what it leaves behind.
    static const std::regex defaults("(begChr=\\(|endChr=\\)|limLoc=\\w+|subHide|supHide),?");
    // A comma left just before > and a property list left empty as <> are both dropped.
    static const std::regex loose_commas(",(?=>)|<>");
    std::string described = formula_structure::describe_xml(omml);
    described = std::regex_replace(described, marks, "");
    described = std::regex_replace(described, joined, "");
    described = std::regex_replace(described, defaults, "");
    return std::regex_replace(described, loose_commas, "");
}

std::string written_by_md2docx(const std::string& formula_text)
{
    // substr(2, size − 4) strips the two-character \[ and \]: "\[a\]" has size 5 and keeps the one
    // character "a". The caller checks that both delimiters are there first.
    const std::u32string text = zelto::common::to_u32(formula_text);
    zelto::md2docx::Form form;
    // md2docx writes into a bare m:oMath, using its own Form and CharsState defaults rather than
    // the docx2md Form.
    zelto::ooxml::Element math("m:oMath");
    zelto::md2docx::write_formula(math, zelto::md2docx::read_formula(text.substr(2, text.size() - 4)),
                                  zelto::md2docx::CharsState(form), form);
    return math.to_string();
}

// A formula Word wrote, read back and written again by md2docx, is the same math.
class FormulaToSameMath : public ::testing::TestWithParam<MathCase> {};

// Reads a case's OMML, writes the text again through md2docx, and compares the two trees after
// shape has removed what may differ.
TEST_P(FormulaToSameMath, SameObjectsAndText)
{
    // Wrapped in m:oMath like the md2docx output, so both shapes start from the same element.
    const std::string word = "<m:oMath>" + GetParam().omml + "</m:oMath>";
    const std::string text = read_formula(formula_lines(GetParam().omml));
    // This assert stops the test before written_by_md2docx strips delimiters from a text that
    // lacks them.
    ASSERT_TRUE(text.starts_with("\\[") && text.ends_with("\\]")) << text;
    EXPECT_EQ(shape(written_by_md2docx(text)), shape(word)) << text;
}

// Not the same by design: an empty formula writes nothing; a delimiter
// without its opening character and a matrix without delimiters come back
// as a delimiter with both or none; braces typed as text come back as a
// brace delimiter; entities stay for the run reader.
bool comes_back_the_same(const MathCase& c)
{
    // The cases named here read as expected but are not written back as the same objects, for the
    // reasons listed in the comment above.
    for (const char* name : {"empty_formula_gives_nothing", "no_opening_delimiter", "bare_matrix",
                             "blank_braces_and_percent", "entities_stay_for_the_join"})
        if (c.name == name)
            return false;
    return true;
}

// Both case lists are searched. A case whose expected text does not begin with \[, such as the
// wholly deleted formula with -> in front, is left out, because written_by_md2docx strips the
// first and last two characters as \[ and \].
std::vector<MathCase> same_math_cases()
{
    std::vector<MathCase> cases;
    for (const auto* list : {&structure_cases, &tracked_cases})
        std::copy_if(list->begin(), list->end(), std::back_inserter(cases), [](const MathCase& c) {
            return comes_back_the_same(c) && c.expected.starts_with("\\[");
        });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WordFormulas, FormulaToSameMath, ::testing::ValuesIn(same_math_cases()));

// At 12 pt, w:sz counts half-points. A moderate size, width, colour or highlight on every run goes
// outside as a decorator pair (--, ++, <<, >>, ^^, _cyan_). Far sizes (10, 40), a width of 200,
// and styles on only some runs become commands inside, with FF0000 named red, other codes
// upper-cased, and auto or unlisted highlights giving nothing. Width 130 gives << and 131 gives
// <<<. The sty value b gives ** outside with \mathrm, and bi gives \mathbf inside.
INSTANTIATE_TEST_SUITE_P(
    Styles, OmmlToFormula,
    ::testing::Values(
        MathCase{"smaller_size_outside", r("x", "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/>"), "--\\[x\\]--"},
        MathCase{"much_smaller_size_inside", r("x", "<w:sz w:val=\"10\"/>"), "\\[{\\scriptsize{x}}\\]"},
        MathCase{"size_of_one_run", r("a") + r("b", "<w:sz w:val=\"28\"/>"), "\\[a{\\large{b}}\\]"},
        MathCase{"size_running_on", r("a", "<w:sz w:val=\"28\"/>") + r("b", "<w:sz w:val=\"28\"/>"), "++\\[ab\\]++"},
        MathCase{"size_at_the_upper_bound_of_plain", r("x", "<w:sz w:val=\"26\"/>"), "\\[x\\]"},
        MathCase{"size_just_above_plain", r("x", "<w:sz w:val=\"27\"/>"), "++\\[x\\]++"},
        MathCase{"much_larger_size_inside", r("x", "<w:sz w:val=\"40\"/>"), "\\[{\\LARGE{x}}\\]"},
        MathCase{"width_at_a_bound", r("x", "<w:w w:val=\"130\"/>"), "<<\\[x\\]>>"},
        MathCase{"width_past_a_bound", r("x", "<w:w w:val=\"131\"/>"), "<<<\\[x\\]>>>"},
        MathCase{"narrow_width_outside", r("x", "<w:w w:val=\"80\"/>"), ">>\\[x\\]<<"},
        MathCase{"very_wide_inside", r("x", "<w:w w:val=\"200\"/>"), "\\[{\\scalebox{2.0}[1]{x}}\\]"},
        MathCase{"bold_upright", "<m:r><m:rPr><m:sty m:val=\"b\"/></m:rPr><m:t>x</m:t></m:r>",
                 "**\\[{\\mathrm{x}}\\]**"},
        MathCase{"bold_italic_part", "<m:r><m:rPr><m:sty m:val=\"bi\"/></m:rPr><m:t>x</m:t></m:r>" + r("y"),
                 "\\[{\\mathbf{x}}y\\]"},
        MathCase{"strike_frame_underline_inside", r("a", "<w:strike/>") + r("b", "<w:bdr w:val=\"single\"/>")
                                                      + r("c", "<w:u w:val=\"single\"/>") + r("d"),
                 "\\[{\\sout{a}}{\\boxed{b}}{\\underline{c}}d\\]"},
        MathCase{"switched_off_strike_is_nothing", r("a", "<w:strike w:val=\"0\"/>"), "\\[a\\]"},
        MathCase{"colour_by_name", r("a", "<w:color w:val=\"FF0000\"/>") + r("b"), "\\[{\\textcolor{red}{a}}b\\]"},
        MathCase{"white_inside_by_code", r("a", "<w:color w:val=\"FFFFFF\"/>") + r("b"),
                 "\\[{\\textcolor{FFFFFF}{a}}b\\]"},
        MathCase{"white_outside", r("a", "<w:color w:val=\"FFFFFF\"/>"), "^^\\[a\\]^^"},
        MathCase{"other_colour_by_code", r("a", "<w:color w:val=\"12ab34\"/>") + r("b"),
                 "\\[{\\textcolor{12AB34}{a}}b\\]"},
        MathCase{"automatic_colour_is_nothing", r("a", "<w:color w:val=\"auto\"/>"), "\\[a\\]"},
        MathCase{"highlight_inside", r("a", "<w:highlight w:val=\"yellow\"/>") + r("b"),
                 "\\[{\\colorbox{yellow}{a}}b\\]"},
        MathCase{"highlight_outside", r("a", "<w:highlight w:val=\"cyan\"/>"), "_cyan_\\[a\\]_cyan_"},
        MathCase{"highlight_unknown_to_the_table", r("a", "<w:highlight w:val=\"white\"/>"), "\\[a\\]"},
        MathCase{"style_only_on_the_first_run_is_not_outside", r("a", "<w:b/><w:strike/>") + r("b"),
                 "\\[{\\sout{a}}b\\]"},
        MathCase{"sized_structure", "<m:sSup><m:sSupPr>" + ctrl("<w:sz w:val=\"20\"/>") + "</m:sSupPr>"
                                        + e(r("x", "<w:sz w:val=\"20\"/>")) + "<m:sup>"
                                        + r("2", "<w:sz w:val=\"20\"/>") + "</m:sup></m:sSup>",
                 "--\\[{x}^{2}\\]--"}));

// Lines made one at a time live as long as the test program.
XmlLines& line_store()
{
    // One store serves the whole program, so lines made by separate calls all stay in it.
    static XmlLines store;
    return store;
}

// Appends a tag to the store and returns the line just added.
XmlLine tag(XmlLine::Kind kind, const std::string& name)
{
    line_store().add_tag(kind, name);
    return line_store().back();
}

XmlLine text_line(std::string_view text)
{
    line_store().add_text(text);
    return line_store().back();
}

// take answers true for each line it consumes and false for the rest, and it adds the formula's
// item only once the formula closes.
TEST(MathReader, LinesOutsideAFormulaAreLeftToTheRunReader)
{
    MathReader reader(12.0);
    std::vector<CharsDatum> items;
    auto lines = formula_lines(r("x"));
    const XmlLine text = text_line("plain");
    // Before any m:oMath, the reader takes nothing.
    EXPECT_FALSE(reader.take(text, TrackedChange::none, items));
    for (const auto& line : lines) {
        // Empty text lines are skipped; every other formula line must be taken.
        if (line.is_tag() || !line.text().empty()) {
            EXPECT_TRUE(reader.take(line, TrackedChange::none, items)) << line.text();
        }
    }
    // After the formula closes, the reader again leaves text to the run reader, and exactly one
    // item was made.
    EXPECT_FALSE(reader.take(text, TrackedChange::none, items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().chars, U"\\[x\\]");
}

// Any cut-short formula, closed at once, still reads as a formula.
TEST(MathReader, MalformedFormulasGiveText)
{
    // A delimiter holding a matrix that holds a fraction, followed by a pre-script and a function,
    // so the cuts land inside nested objects.
    const XmlLines formula =
        formula_lines("<m:d>" + e("<m:m><m:mr>" + e("<m:f><m:num>" + r("a") + "</m:num><m:den>" + r("b")
                                                    + "</m:den></m:f>")
                                  + "</m:mr></m:m>")
                      + "</m:d><m:sPre><m:sub>" + r("c") + "</m:sub>" + e(r("d")) + "</m:sPre>"
                      + "<m:func><m:fName>" + upright("lim") + "</m:fName></m:func>");
    std::vector<XmlLine> lines(formula.begin(), formula.end());
    // Empty text lines are removed so that every cut falls on a tag or on real text.
    std::erase_if(lines, [](const XmlLine& line) { return !line.is_tag() && line.text().empty(); });
    // The cuts below keep the opening m:oMath and add the closing one back, so both must sit at
    // the ends.
    ASSERT_TRUE(lines.front().opens("m:oMath") && lines.back().closes("m:oMath"));
    const XmlLine closing = lines.back();
    // For each prefix of keep lines, the line at skip is removed (never the first) and the closing
    // tag is appended. For example, keep = 3 and skip = 1 gives lines[0], lines[2], closing.
    for (size_t keep = 1; keep < lines.size(); ++keep) {
        for (size_t skip = 1; skip < keep; ++skip) {
            std::vector<XmlLine> cut(lines.begin(), lines.begin() + keep);
            cut.erase(cut.begin() + skip);
            cut.push_back(closing);
            std::string text = read_formula(cut);
            EXPECT_TRUE(text.starts_with("\\[") && text.ends_with("\\]")) << text;
        }
    }
}

// Closing tags with no opening tag turn into text: m:d gives ")" and m:e and m:sup each give "}",
// kept in order inside the formula.
TEST(MathReader, StrayEndTagsGiveText)
{
    using Kind = XmlLine::Kind;
    const XmlLine text = text_line("x");
    const std::vector<XmlLine> lines = {tag(Kind::open, "m:oMath"), tag(Kind::close, "m:d"),   tag(Kind::close, "m:e"),
                            tag(Kind::close, "m:sup"),  text,                      tag(Kind::close, "m:oMath")};
    EXPECT_EQ(read_formula(lines), "\\[)}}x\\]");
}

} // namespace

namespace {

// The formula's item among the runs of a paragraph, as the run reader hands
// the lines over.
TEST(MathReader, FormulaAmongRuns)
{
    // A text run, a formula and a text run in one paragraph, so the formula's item must sit
    // between the two texts.
    const std::string xml = "<w:p xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
                            " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:r><w:t xml:space=\"preserve\">式は </w:t></w:r><m:oMath>"
                            + r("a&lt;") + "<m:f><m:num>" + r("1") + "</m:num><m:den>" + r("2")
                            + "</m:den></m:f></m:oMath><w:r><w:t>です</w:t></w:r></w:p>";
    auto lines = canonical_lines(xml);
    ASSERT_TRUE(lines.has_value());
    const Form frm;
    // The math reader gets the form's font size and reaches the run reader through tables.math; it
    // is a local that outlives get_chars_data.
    MathReader math(frm.font_size);
    RunReaderTables tables{frm};
    tables.math = &math;
    auto runs = get_chars_data(*lines, RunVariant::normal, tables);
    // The &lt; that the math reader leaves as written comes out as < in the raw text, and the
    // trailing blank of the first run stays.
    EXPECT_EQ(zelto::common::to_utf8(get_raw_text(runs.chars_data, frm)), "式は \\[a<\\frac{1}{2}\\]です");
}

} // namespace
