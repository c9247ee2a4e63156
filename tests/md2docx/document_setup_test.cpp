/*
 * Checks the document that IO::get_ms_doc prepares from a form before any paragraph is written. It
 * covers the section's page size, orientation and margins, the body, list and numbered paragraph
 * styles, the header and footer paragraphs, and line numbering. Each test builds a Form, changes a
 * few fields, then inspects the section or looks up styles by name. Many expected lengths are
 * worked out from form values, so a change in how a style is derived shows here as a mismatch.
 */
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/io.hpp"

#include "package_text.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;
using zelto::ooxml::Alignment;
using zelto::ooxml::Length;

namespace {

// Looks up a style by name and throws when it is absent, so a missing style fails the test instead
// of being dereferenced as null.
const zelto::ooxml::Style& style(zelto::ooxml::Document& ms_doc, std::u32string_view name)
{
    const zelto::ooxml::Style* found = ms_doc.find_style(name);
    if (!found)
        throw std::runtime_error("no such style");
    return *found;
}

// The default form gives an A4 portrait page with fixed margins and no line numbering.
TEST(DocumentSetup, DefaultPageAndBodyStyle)
{
    auto ms_doc = IO::get_ms_doc(Form());
    const auto& section = ms_doc->section();
    EXPECT_EQ(section.page.width, Length::cm(21.0));
    EXPECT_EQ(section.page.height, Length::cm(29.7));
    EXPECT_EQ(section.page.orientation, zelto::ooxml::Orientation::portrait);
    EXPECT_EQ(section.margins.top, Length::cm(3.5));
    EXPECT_EQ(section.margins.bottom, Length::cm(2.2));
    EXPECT_EQ(section.margins.left, Length::cm(3.0));
    EXPECT_EQ(section.margins.right, Length::cm(2.3));
    EXPECT_EQ(section.margins.header, Length::cm(1.0));
    EXPECT_EQ(section.margins.footer, Length::cm(1.0));
    EXPECT_FALSE(section.line_numbering);

    const auto& body = style(*ms_doc, U"zelto");
    EXPECT_EQ(body.run.fonts.ascii, U"Times New Roman");
    EXPECT_EQ(body.run.fonts.east_asia, U"ＭＳ 明朝");
    EXPECT_EQ(body.run.size, 12.0);
    ASSERT_TRUE(body.paragraph.line_spacing);
    EXPECT_EQ(body.paragraph.line_spacing->rule(), zelto::ooxml::LineRule::exact);
    // The exact line spacing of 25.68 pt is the default spacing of 2.14 times the 12 pt font, the
    // same value as Form().line_pitch().
    EXPECT_EQ(body.paragraph.line_spacing->value(), Length::points(25.68).twips());
    EXPECT_EQ(body.paragraph.auto_space_de, false);
    EXPECT_EQ(body.paragraph.auto_space_dn, false);

    const auto& normal = style(*ms_doc, U"Normal");
    // Normal is kept at 6 pt, while the list styles checked below carry the 12 pt body size.
    EXPECT_EQ(normal.run.size, 6.0);
    EXPECT_EQ(normal.run.fonts.ascii, U"Calibri");
    EXPECT_EQ(normal.run.fonts.east_asia, U"Calibri");
    for (std::u32string_view name : {U"List Bullet", U"List Bullet 3", U"List Number 2"})
        EXPECT_EQ(style(*ms_doc, name).run.size, 12.0);
    // Each of these names must exist as a paragraph style.
    for (std::u32string_view name : {U"zelto-g", U"zelto-i", U"zelto-t", U"zelto-h", U"zelto-m", U"zelto-r",
                                     U"zelto-f", U"zelto-1", U"zelto-6"})
        EXPECT_EQ(style(*ms_doc, name).type, zelto::ooxml::StyleType::paragraph);
}

TEST(DocumentSetup, PaperSizes)
{
    // A bare A3 is landscape, A3P portrait and A4L landscape. Width and height are taken from
    // Form::paper(), so only the orientation is fixed here.
    const std::pair<std::u32string, zelto::ooxml::Orientation> cases[] = {
        {U"A3", zelto::ooxml::Orientation::landscape},
        {U"A3P", zelto::ooxml::Orientation::portrait},
        {U"A4L", zelto::ooxml::Orientation::landscape},
    };
    for (const auto& [paper, orientation] : cases) {
        Form frm;
        frm.paper_size = paper;
        auto ms_doc = IO::get_ms_doc(frm);
        EXPECT_EQ(ms_doc->section().page.width, Length::cm(frm.paper().width_cm));
        EXPECT_EQ(ms_doc->section().page.height, Length::cm(frm.paper().height_cm));
        EXPECT_EQ(ms_doc->section().page.orientation, orientation);
    }
}

TEST(DocumentSetup, SectionSpacingStylesFromTheLists)
{
    Form frm;
    // Each comma-separated entry is a multiple of the 25.68 pt line pitch for one depth. '1,0.5'
    // gives depth 1 25.68 pt and depth 2 12.84 pt before the paragraph, and ',,2,' gives depth 3
    // 51.36 pt after it. Empty and missing entries leave the spacing unset.
    frm.space_before = U"1,0.5";
    frm.space_after = U",,2,";
    auto ms_doc = IO::get_ms_doc(frm);
    EXPECT_EQ(style(*ms_doc, U"zelto-1").paragraph.space_before, Length::points(25.68));
    EXPECT_EQ(style(*ms_doc, U"zelto-2").paragraph.space_before, Length::points(12.84));
    EXPECT_EQ(style(*ms_doc, U"zelto-3").paragraph.space_after, Length::points(51.36));
    for (std::u32string name : {U"zelto-3", U"zelto-4", U"zelto-5", U"zelto-6"})
        EXPECT_FALSE(style(*ms_doc, name).paragraph.space_before);
    for (std::u32string name : {U"zelto-1", U"zelto-2", U"zelto-4", U"zelto-5", U"zelto-6"})
        EXPECT_FALSE(style(*ms_doc, name).paragraph.space_after);
}

TEST(DocumentSetup, AutoSpaceLeavesTheScriptSpacingAlone)
{
    // Even with auto_space on, the body style keeps both script-spacing flags false.
    Form frm;
    frm.auto_space = true;
    auto ms_doc = IO::get_ms_doc(frm);
    EXPECT_FALSE(style(*ms_doc, U"zelto").paragraph.auto_space_de);
    EXPECT_FALSE(style(*ms_doc, U"zelto").paragraph.auto_space_dn);
}

TEST(DocumentSetup, RemarksAndFootnoteStyles)
{
    Form frm;
    frm.font_size = 9;
    // The gothic setting is split at ' / ' into the ASCII font and the East Asian font.
    frm.gothic_font = U"Arial / IPAゴシック";
    auto ms_doc = IO::get_ms_doc(frm);
    const auto& remarks = style(*ms_doc, U"zelto-r");
    // The right indent of the remarks is half the text width of the default A4 page: (21.0 − 3.0 −
    // 2.3) / 2 = 7.85 cm.
    EXPECT_EQ(remarks.paragraph.right_indent, Length::cm((21.0 - 3.0 - 2.3) / 2));
    EXPECT_EQ(remarks.paragraph.space_before, Length::points(10.5));
    EXPECT_EQ(remarks.run.fonts.ascii, U"Arial");
    EXPECT_EQ(remarks.run.fonts.east_asia, U"IPAゴシック");
    EXPECT_EQ(remarks.run.size, 10.5);
    EXPECT_EQ(remarks.run.color, U"FFFF00");

    const auto& footnotes = style(*ms_doc, U"zelto-f");
    EXPECT_EQ(footnotes.run.size, 6.0);
    // Space before a footnote is half of the line pitch less 3 pt: (2.14 × 9 − 3) / 2 = 8.13 pt.
    // The hanging first line of −9 pt matches the 9 pt font size.
    EXPECT_EQ(footnotes.paragraph.space_before, Length::points((2.14 * 9 - 3) / 2));
    EXPECT_EQ(footnotes.paragraph.first_line_indent, Length::points(-9));
    EXPECT_EQ(footnotes.paragraph.left_indent, Length::points(63));
    EXPECT_EQ(style(*ms_doc, U"zelto-h").run.size, 1.0);
    EXPECT_EQ(style(*ms_doc, U"zelto-m").run.size, 9.0);
}

struct HeaderCase {
    std::u32string setting;
    Alignment alignment;
    std::u32string text;
};

TEST(DocumentSetup, HeaderAndFooterAlignment)
{
    // A trailing ' :' aligns right, a leading ':' aligns left, and colons on both sides centre. A
    // setting without colons is left aligned. The colons never reach the written text.
    const HeaderCase cases[] = {
        {U"別紙 :", Alignment::right, U"別紙"},
        {U"別紙", Alignment::left, U"別紙"},
        {U": 秘 :", Alignment::center, U"秘"},
        {U": 左寄せ", Alignment::left, U"左寄せ"},
        {U"-頁-", Alignment::left, U"-頁-"},
    };
    for (const auto& c : cases) {
        Form frm;
        frm.header_string = c.setting;
        // One setting drives both the header and the footer, so each case checks the alignment of
        // both.
        frm.page_number = c.setting;
        auto ms_doc = IO::get_ms_doc(frm);
        const auto& section = ms_doc->section();
        ASSERT_EQ(section.headers.size(), 1u);
        ASSERT_EQ(section.footers.size(), 1u);
        for (const auto* part : {section.headers[0].part, section.footers[0].part}) {
            auto paragraphs = paragraphs_of(*part);
            ASSERT_EQ(paragraphs.size(), 1u);
            EXPECT_EQ(paragraphs[0]->properties().alignment, c.alignment);
        }
        // In the footer "n" becomes a page-number field; the header keeps its letters.
        EXPECT_EQ(element_text(paragraphs_of(*section.headers[0].part)[0]->content()), c.text);
    }
}

TEST(DocumentSetup, NoHeaderOrFooterWhenEmpty)
{
    // With the page number cleared and the header string left at its default, the section gets
    // neither a header nor a footer.
    Form frm;
    frm.page_number.clear();
    auto ms_doc = IO::get_ms_doc(frm);
    EXPECT_TRUE(ms_doc->section().headers.empty());
    EXPECT_TRUE(ms_doc->section().footers.empty());
}

// Line numbers count by 5, sit 480 twips (a third of an inch) from the text and restart on each
// page. Their character style must exist under both the English and the Japanese name.
TEST(DocumentSetup, LineNumbers)
{
    Form frm;
    frm.line_number = true;
    auto ms_doc = IO::get_ms_doc(frm);
    const auto& numbering = ms_doc->section().line_numbering;
    ASSERT_TRUE(numbering);
    EXPECT_EQ(numbering->count_by, 5);
    EXPECT_EQ(numbering->distance, Length::twips(480));
    EXPECT_EQ(numbering->restart, zelto::ooxml::LineNumberRestart::new_page);
    for (std::u32string_view name : {U"Line Numbering", U"行番号付け"}) {
        const auto& numbers = style(*ms_doc, name);
        EXPECT_EQ(numbers.type, zelto::ooxml::StyleType::character);
        EXPECT_EQ(numbers.run.size, 6.0);
        EXPECT_EQ(numbers.run.fonts.ascii, U"Calibri");
    }
}

} // namespace
