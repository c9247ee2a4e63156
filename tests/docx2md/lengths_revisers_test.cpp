// Lengths of Word paragraphs in the dialect's units, and the revisers that
// write their difference from what md2docx would give by itself.
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/lengths/class_lengths.hpp"
#include "zelto_docx2md/lengths/document_lengths.hpp"
#include "zelto_docx2md/lengths/length_revisers.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zelto::docx2md;
using zelto::common::to_utf8;

// Values that lie near a third, quarter or sixth keep two decimals, and the rest are rounded to
// tenths, with a plus sign on every non-zero value. The cases show the snap reaching −1.26, which
// becomes −1.25, but not 0.31 or 0.36, which fall to +0.3 and +0.4 rather than +0.33.
TEST(LengthStrings, VerticalKeepsThirdsQuartersAndSixths)
{
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0.0"},     {1.0, "+1.0"},    {-0.5, "-0.5"},   {0.3333, "+0.33"}, {-0.6667, "-0.67"},
        {2.25, "+2.25"},  {-0.75, "-0.75"}, {1.17, "+1.17"},  {0.8333, "+0.83"}, {0.44, "+0.4"},
        {-1.26, "-1.25"}, {0.36, "+0.4"},   {0.31, "+0.3"},
    };
    // Streaming the value names the failing case in the message.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(to_utf8(vertical_string(value)), text) << value;
}

// As the cases show, the value is doubled, rounded to the nearest integer with ties to even, and
// halved. For example, 1.25 doubles to 2.5, goes to 2 and prints +1.0, while 0.25 doubles to 0.5,
// goes to 0 and prints 0.0 without a sign.
TEST(LengthStrings, HorizontalToHalvesTiesToEven)
{
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0.0"},  {0.25, "0.0"},   {0.75, "+1.0"}, {-0.75, "-1.0"}, {1.2, "+1.0"},
        {-0.3, "-0.5"}, {1.25, "+1.0"}, {1.75, "+2.0"}, {-2.0, "-2.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(to_utf8(horizontal_string(value)), text) << value;
}

// Fills the six slots in the order before, after, line, first, left, right. The revisers expected
// below depend on this order: before comes out as v, after as V, line as X, first as <<, left as <
// and right as >.
Lengths lengths(double before, double after, double line, double first, double left, double right)
{
    Lengths result;
    result.values = {before, after, line, first, left, right};
    return result;
}

// Each case lists its revisers in the fixed slot order. Vertical values keep their sign, while
// indents come out negated: first 1 gives <<=-1.0 and first -1 gives <<=+1.0. A horizontal value
// that rounds to 0.0, such as a left indent of 0.25, gives no reviser, and the second case shows
// vertical values of up to 0.1 dropped as well.
TEST(LengthRevisers, OnlyTheLengthsThatDiffer)
{
    struct Case {
        Lengths revi;
        std::vector<std::u32string> revisers;
    };
    const std::vector<Case> cases = {
        {lengths(0, 0, 0, 0, 0, 0), {}},
        {lengths(0.05, -0.09, 0.1, 0, 0, 0), {}},
        {lengths(1, 0.5, 0.33, 0, 0, 0), {U"v=+1.0", U"V=+0.5", U"X=+0.33"}},
        {lengths(0, 0, 0, 1, 2, 1), {U"<<=-1.0", U"<=-2.0", U">=-1.0"}},
        {lengths(0, 0, 0, -1, 1, 0), {U"<<=+1.0", U"<=-1.0"}},
        {lengths(0, 0, 0, 0, 0.25, 0), {}},
        {lengths(0, 0, 0, 0, 0.75, 0), {U"<=-1.0"}},
        {lengths(0, 0, 0, 0.25, 0.5, 0), {U"<<=-0.5", U"<=-0.5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_length_revisers(c.revi), c.revisers);
}

// Wraps the properties in a document with one paragraph, so the lengths code finds a pPr; the XML
// is assumed to parse.
XmlLines lines_of(const std::string& paragraph_properties)
{
    const std::string xml = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:p><w:pPr>" + paragraph_properties + "</w:pPr></w:p></w:document>";
    return canonical_lines(xml).value();
}

// Reads the lengths of that one paragraph as Word gives them, with no revisers, and with the class
// and raw text defaulting to a plain sentence.
Lengths document_lengths(const std::string& properties, ParagraphClass paragraph_class = ParagraphClass::sentence,
                         std::u32string_view raw_text = U"本文")
{
    const Form frm; // 12 pt, line spacing 2.14: a line pitch of 513.6 twips
    const XmlLines lines = lines_of(properties);
    const std::vector<std::u32string> no_revisers;
    return get_length_docx({lines, paragraph_class, no_revisers, nullptr, U"", raw_text}, frm);
}

// The third before is 171 / 513.6 ≈ 0.333 of a pitch, which vertical_string snaps to +0.33.
TEST(DocumentLengths, SpacesShareTheLineSpacing)
{
    // A full pitch of line and a third of a pitch before: the third stays.
    EXPECT_EQ(to_utf8(vertical_string(
                  document_lengths("<w:spacing w:before=\"171\" w:line=\"514\"/>")[LengthKey::space_before])),
              "+0.33");
    // Without a line, the share of the missing spacing comes off first.
    EXPECT_DOUBLE_EQ(document_lengths("<w:spacing w:before=\"171\"/>")[LengthKey::space_before], -0.47);
    // 771 twips is about one and a half pitches of 513.6, and the value is the half beyond one
    // pitch, which comes out as 0.5 exactly.
    EXPECT_DOUBLE_EQ(document_lengths("<w:spacing w:line=\"771\"/>")[LengthKey::line_spacing], 0.5);
}

// At 12 pt a character is 240 twips, so left 480 reads as 2.0, right 120 as 0.5, and a hanging of
// 240 as a first indent of −1.0.
TEST(DocumentLengths, IndentsInCharacters)
{
    const Lengths found = document_lengths("<w:ind w:left=\"480\" w:right=\"120\" w:hanging=\"240\"/>");
    EXPECT_DOUBLE_EQ(found[LengthKey::first_indent], -1.0);
    EXPECT_DOUBLE_EQ(found[LengthKey::left_indent], 2.0);
    EXPECT_DOUBLE_EQ(found[LengthKey::right_indent], 0.5);
    // The former properties of a tracked change are not the paragraph's.
    EXPECT_DOUBLE_EQ(document_lengths("<w:ind w:left=\"240\"/><w:pPrChange><w:pPr><w:ind w:left=\"960\"/></w:pPr>"
                                      "</w:pPrChange>")[LengthKey::left_indent],
                     1.0);
    // A full-width parenthesised heading number hangs by one character more.
    EXPECT_DOUBLE_EQ(document_lengths("", ParagraphClass::section, U"（１）本文")[LengthKey::first_indent], 1.0);
    // The same number in a sentence leaves the first indent at 0.0, so the extra character belongs
    // to section headings only.
    EXPECT_DOUBLE_EQ(document_lengths("", ParagraphClass::sentence, U"（１）本文")[LengthKey::first_indent], 0.0);
}

// With 240 twips to a character, the first run's 60 twips read as 0.25; the second run's 240 are
// not taken.
TEST(DocumentLengths, CharacterSpacingOfTheFirstRun)
{
    const Form frm;
    const XmlLines lines = canonical_lines(
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:p><w:r><w:rPr>"
        "<w:spacing w:val=\"60\"/></w:rPr></w:r><w:r><w:rPr><w:spacing w:val=\"240\"/></w:rPr></w:r></w:p>"
        "</w:document>").value();
    EXPECT_DOUBLE_EQ(get_char_spacing(lines, frm), 0.25);
    // Unlike the indent revisers, the character spacing reviser keeps the sign of its value.
    EXPECT_EQ(to_utf8(char_spacing_reviser(0.25)), "x=+0.25");
    EXPECT_EQ(to_utf8(char_spacing_reviser(-0.5)), "x=-0.5");
}

// Each case gives the first and left indents, in characters, that a paragraph of that class gets
// from its depths and from whether it stands under an article.
TEST(ClassLengths, ByKindAndDepth)
{
    struct Case {
        ParagraphClass paragraph_class;
        ParagraphDepths depths;
        bool under_article;
        double first;
        double left;
    };
    const std::vector<Case> cases = {
        {ParagraphClass::chapter, {0, 0, 2}, false, -1, 2},
        {ParagraphClass::section, {2, 2, 0}, true, -1, 1},
        {ParagraphClass::section, {3, 5, 0}, false, -3, 3},
        {ParagraphClass::section, {3, 3, 0}, true, -1, 2},
        {ParagraphClass::list, {0, 0, 2}, false, -1, 2},
        {ParagraphClass::list, {2, 2, 1}, true, -1, 2},
        {ParagraphClass::sentence, {2, 2, 0}, true, 1, 1},
        {ParagraphClass::sentence, {3, 3, 0}, false, 1, 1},
        {ParagraphClass::preformatted, {2, 2, 0}, true, 0, 2},
        {ParagraphClass::alignment, {0, 0, 0}, false, 0, 0},
    };
    const Form frm;
    for (const Case& c : cases) {
        const Lengths found = get_length_clas(c.paragraph_class, c.depths, c.under_article, frm);
        // Streaming the class name tells the failing case apart.
        EXPECT_DOUBLE_EQ(found[LengthKey::first_indent], c.first) << to_utf8(class_name(c.paragraph_class));
        EXPECT_DOUBLE_EQ(found[LengthKey::left_indent], c.left) << to_utf8(class_name(c.paragraph_class));
    }
    // A table takes its spaces before and after from its class alone, with empty depths.
    const Lengths table = get_length_clas(ParagraphClass::table, {}, false, frm);
    EXPECT_DOUBLE_EQ(table[LengthKey::space_before], 0.45);
    EXPECT_DOUBLE_EQ(table[LengthKey::space_after], 0.2);
}

// With document style "j", a section at depths {3, 3, 0} under an article sits at a left indent of
// 1, instead of the 2 it gets with the default form above.
TEST(ClassLengths, StatuteParagraphsSitAtTheArticle)
{
    Form frm;
    frm.document_style = U"j";
    EXPECT_DOUBLE_EQ(get_length_clas(ParagraphClass::section, {3, 3, 0}, true, frm)[LengthKey::left_indent], 1);
}

// The comma lists give spaces by heading depth, and an empty entry reads as 0.0. The first of the
// depths picks the entry: {3, 4, 0} gets the empty third entry rather than the fourth, 0.25.
TEST(ConfigurationLengths, SpacesAroundHeadingsOfTheirDepth)
{
    Form frm;
    frm.space_before = U"0.5,1.0,,0.25";
    frm.space_after = U",0.2";
    const Lengths second = get_length_conf(ParagraphClass::section, {2, 2, 0}, frm);
    EXPECT_DOUBLE_EQ(second[LengthKey::space_before], 1.0);
    EXPECT_DOUBLE_EQ(second[LengthKey::space_after], 0.2);
    const Lengths third = get_length_conf(ParagraphClass::section, {3, 4, 0}, frm);
    EXPECT_DOUBLE_EQ(third[LengthKey::space_before], 0.0);
    EXPECT_DOUBLE_EQ(third[LengthKey::space_after], 0.0);
    EXPECT_DOUBLE_EQ(get_length_conf(ParagraphClass::section, {1, 1, 0}, frm)[LengthKey::space_before], 0.5);
    // Only headings take these spaces; a sentence at the same depths gets 0.0.
    EXPECT_DOUBLE_EQ(get_length_conf(ParagraphClass::sentence, {2, 2, 0}, frm)[LengthKey::space_before], 0.0);
}

} // namespace
