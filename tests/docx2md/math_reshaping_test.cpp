// Braces of formulas reshaped, and the layout of paragraphs that hold
// nothing but a formula.
#include "zelto_docx2md/math/brace_reshaping.hpp"
#include "zelto_docx2md/math/math_paragraph_text.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zelto::docx2md;
using zelto::common::to_u32;
using zelto::common::to_utf8;

struct TextCase {
    std::string name;
    std::string text;
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// cancel_multi_paren folds a brace pair whose only content is one group spanning all of it, so
// {{x}} becomes {x}. {{a}{b}} and {{a}b} stay as they are, braces escaped with a backslash are not
// counted, and unbalanced text comes back unchanged.
class CancelMultiParen : public ::testing::TestWithParam<TextCase> {};

TEST_P(CancelMultiParen, DoubledBraces)
{
    EXPECT_EQ(to_utf8(cancel_multi_paren(to_u32(GetParam().text))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CancelMultiParen,
    ::testing::Values(TextCase{"double", "a{{x}}b", "a{x}b"}, TextCase{"triple", "{{{x}}}", "{x}"},
                      TextCase{"two_inner_groups", "{{a}{b}}", "{{a}{b}}"},
                      TextCase{"inner_group_not_spanning", "{{a}b}", "{{a}b}"},
                      TextCase{"escaped_braces_are_text", "\\{{x}\\}", "\\{{x}\\}"},
                      TextCase{"escaped_inner_brace", "{\\{x\\}}", "{\\{x\\}}"},
                      TextCase{"empty_inner", "{{}}", "{}"}, TextCase{"unbalanced", "{{x}", "{{x}"}));

// shift_paren takes the command, how many units follow it, their pattern and the text. Here the
// pattern is _ {…} ^ {…} {…}, five units, which all move inside the style that wraps \sum.
TEST(ShiftParen, MovesLimitsAndOperandInsideTheStyle)
{
    const ArgumentPattern limits = {{UnitPattern::Kind::character, U"_"}, {UnitPattern::Kind::group, {}},
                                    {UnitPattern::Kind::character, U"^"}, {UnitPattern::Kind::group, {}},
                                    {UnitPattern::Kind::group, {}}};
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"{\\mathbf{\\sum}}_{i}^{n}{x}+y"),
              U"{\\mathbf{\\sum_{i}^{n}{x}}}+y");
    // The style that wraps the command is not repeated inside its arguments.
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"{\\mathbf{\\sum}}_{i}^{n}{\\mathbf{x}}"),
              U"{\\mathbf{\\sum_{i}^{n}{{x}}}}");
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"{\\textcolor{red}{\\sum}}_{i}^{n}{\\textcolor{red}{x}}"),
              U"{\\textcolor{red}{\\sum_{i}^{n}{{x}}}}");
    // Too few units, or units of another shape: nothing moves.
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"{\\mathbf{\\sum}}_{i}{x}"), U"{\\mathbf{\\sum}}_{i}{x}");
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"{\\mathbf{\\sum}}{x}"), U"{\\mathbf{\\sum}}{x}");
    // A command already followed by its argument stays as it is.
    EXPECT_EQ(shift_paren(U"\\sum", 5, limits, U"\\sum_{i}^{n}{x}"), U"\\sum_{i}^{n}{x}");
}

// Each occurrence of the wrapped command in the text is reshaped, not only the first.
TEST(ShiftParen, EveryPlaceIsReshaped)
{
    const ArgumentPattern group = {{UnitPattern::Kind::group, {}}};
    EXPECT_EQ(shift_paren(U"\\sin", 1, group, U"{\\mathrm{\\sin}}{x}+{\\mathrm{\\sin}}{y}"),
              U"{\\mathrm{\\sin{x}}}+{\\mathrm{\\sin{y}}}");
    // A count of -1 takes as many units as the pattern has.
    EXPECT_EQ(shift_paren(U"\\vec", -1, group, U"{\\boxed{\\vec}}{v}w"), U"{\\boxed{\\vec{v}}}w");
    // A group that must hold a text.
    const ArgumentPattern matrix = {{UnitPattern::Kind::group, U"M"}, {UnitPattern::Kind::any, {}}};
    // The group pattern with text "M" matches only {M}, so {N} leaves the text as it was.
    EXPECT_EQ(shift_paren(U"(", 2, matrix, U"{\\mathbf{(}}{M}{)}"), U"{\\mathbf{({M}{)}}}");
    EXPECT_EQ(shift_paren(U"(", 2, matrix, U"{\\mathbf{(}}{N}{)}"), U"{\\mathbf{(}}{N}{)}");
}

// Stray or unbalanced braces around the command never give an empty result, and without a wrapper
// the text comes back unchanged.
TEST(ShiftParen, UnbalancedTextEnds)
{
    const ArgumentPattern group = {{UnitPattern::Kind::group, {}}};
    for (std::u32string_view text : {U"\\sin}}{x", U"\\sin}", U"}\\sin}{x}", U"{\\sin}}}}{{"})
        EXPECT_FALSE(shift_paren(U"\\sin", 1, group, text).empty());
    EXPECT_EQ(shift_paren(U"\\sin", 1, group, U"\\sin}{x}"), U"\\sin}{x}");
}

struct ParagraphCase {
    std::string name;
    std::string text;
    std::string alignment;
    std::string expected;
};

void PrintTo(const ParagraphCase& c, std::ostream* os)
{
    *os << c.name;
}

class MathParagraphText : public ::testing::TestWithParam<ParagraphCase> {};

// The alignment string stands for the paragraph's alignment as Word gives it.
TEST_P(MathParagraphText, LaidOut)
{
    EXPECT_EQ(to_utf8(math_paragraph_text(to_u32(GetParam().text), to_u32(GetParam().alignment))),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, MathParagraphText,
    ::testing::Values(
        ParagraphCase{"centred", "\\[a+b\\]", "center", "\\[\na+b\n\\]"},
        ParagraphCase{"no_alignment", "\\[a+b\\]", "", "\\[\na+b\n\\]"},
        ParagraphCase{"left", "\\[a+b\\]", "left", "\\[:\na+b\n\\]"},
        ParagraphCase{"right", "\\[a+b\\]", "right", "\\[\na+b\n:\\]"},
        ParagraphCase{"decorators_stay_outside", "--\\[a\\]--", "left", "--\\[:\na\n\\]--"},
        ParagraphCase{"matrix", "\\[\\begin{pmatrix}{a}&{b}\\\\{c}&{d}\\end{pmatrix}\\]", "",
                      "\\[\n\\begin{pmatrix}\n{a}&{b}\\\\\n{c}&{d}\n\\end{pmatrix}\n\\]"},
        ParagraphCase{"line_breaks", "\\[a\\\\=b\\\\=c\\]", "", "\\[\na\\\\\n=b\\\\\n=c\n\\]"},
        ParagraphCase{"escaped_brace_before_a_break", "\\[\\{\\\\x\\]", "", "\\[\n\\{\\\\\nx\n\\]"},
        ParagraphCase{"styled_sum", "\\[{\\mathbf{\\sum}}_{i}^{n}{\\mathbf{x}}\\]", "",
                      "\\[\n{\\mathbf{\\sum_{i}^{n}{x}}}\n\\]"},
        ParagraphCase{"styled_integral_operand", "\\[{\\mathrm{\\int}}{f}\\]", "", "\\[\n{\\mathrm{\\int{f}}}\n\\]"},
        ParagraphCase{"function_with_power", "\\[{\\sin}^{2}{x}\\]", "", "\\[\n{\\sin^{2}{x}}\n\\]"},
        ParagraphCase{"limit", "\\[{\\underline{\\lim}}_{n}{a}\\]", "", "\\[\n{\\underline{\\lim_{n}{a}}}\n\\]"},
        ParagraphCase{"log_argument", "\\[{\\textcolor{red}{\\log}}{x}\\]", "",
                      "\\[\n{\\textcolor{red}{\\log{x}}}\n\\]"},
        ParagraphCase{"not_a_formula", "a+b", "left", "a+b"}));

} // namespace
