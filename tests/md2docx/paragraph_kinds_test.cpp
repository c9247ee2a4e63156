// Images, aligned lines, preformatted blocks, column sections, page breaks,
// horizontal lines, remarks and footnote texts, written into a document.
#include "converted.hpp"
#include "red_png.hpp"
#include "../support/temp_dir.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zelto::md2docx;
using zelto::common::to_u32;
using zelto::common::to_utf8;
namespace ooxml = zelto::ooxml;

namespace {

// EMUs per centimetre, for comparing drawing extents.
constexpr long long emu_per_cm = 360000;

using Warnings = std::vector<std::pair<int, std::u32string>>;

// The text as it shows: line breaks as line feeds, page breaks as "<page>".
std::string shown(pugi::xml_node node)
{
    // Walks the XML: "w:t" gives its text, "w:br" gives "<page>" when its type is page and a line
    // feed otherwise, and any other node gives its children's text in order. Properties and
    // attributes add nothing.
    const std::string_view name = node.name();
    if (name == "w:t")
        return node.text().get();
    if (name == "w:br")
        return node.attribute("w:type").value() == std::string_view("page") ? "<page>" : "\n";
    std::string text;
    for (pugi::xml_node child : node.children())
        text += shown(child);
    return text;
}

std::u32string shown(const ooxml::Element& element)
{
    // Serialises the element through written_xml, so runs that a paragraph holds as XML text are
    // walked too.
    return to_u32(shown(written_xml(element).document_element()));
}

std::u32string shown(const ooxml::Paragraph& paragraph)
{
    return shown(paragraph.content());
}

std::vector<std::u32string> shown(const std::vector<const ooxml::Paragraph*>& paragraphs)
{
    std::vector<std::u32string> texts;
    for (const auto* paragraph : paragraphs)
        texts.push_back(shown(*paragraph));
    return texts;
}

using Texts = std::vector<std::u32string>;

long long attribute_number(const ooxml::Element& element, std::string_view name)
{
    const std::optional<std::u32string> value = element.attribute(name);
    // Gives -1 when the attribute is absent; a present value is parsed as a decimal integer.
    return value ? std::stoll(to_utf8(*value)) : -1;
}

// Picture files in a folder of their own, named in the texts by their full paths.
class PictureFolder {
public:
    // Writes one PNG as map.png into a temporary directory that lives as long as this object.
    // Other names, such as missing.png, are only paths and are not written.
    PictureFolder() { write_file(dir_ / "map.png", red_png); }
    // The full path as UTF-32, ready to put inside a Markdown image link.
    std::u32string path(const std::string& name) const { return to_u32(dir_ / name); }

private:
    TempDir dir_;
};

TEST(ParagraphKinds, ImageSizes)
{
    PictureFolder folder;
    const std::u32string map = folder.path("map.png");
    // A4 is 21.0 by 29.7 cm; subtracting the default margins gives a text area of 15.7 by 24.0 cm.
    const double text_width_cm = 21.0 - 3.0 - 2.3;
    const double text_height_cm = 29.7 - 3.5 - 2.2;
    struct Case {
        std::u32string alt;
        long long cx, cy; // -1: follows the proportions (2 : 1)
    };
    // The alt text after the colon gives the size in cm as width x height, and a single number is
    // the width only. A negative number is a fraction of the text area: -0.5 of 15.7 cm is 7.85
    // cm, or 2826000 EMU.
    const Case cases[] = {
        {U"地図:8", 8 * emu_per_cm, -1},
        {U"地図:-0.5x3", std::llround(0.5 * text_width_cm * emu_per_cm), 3 * emu_per_cm},
        {U"地図:x-0.25", -1, std::llround(0.25 * text_height_cm * emu_per_cm)},
        {U"地図:2x5", 2 * emu_per_cm, 5 * emu_per_cm},
    };
    for (const auto& c : cases) {
        Converted written(U"![" + c.alt + U"](" + map + U")\n");
        auto body = written.body();
        ASSERT_EQ(body.size(), 1u) << to_utf8(c.alt);
        EXPECT_EQ(body[0]->properties().alignment, ooxml::Alignment::center);
        EXPECT_EQ(body[0]->properties().style, U"");
        const ooxml::Element* extent = find_element(body[0]->content(), "wp:extent");
        ASSERT_NE(extent, nullptr);
        long long cx = attribute_number(*extent, "cx");
        long long cy = attribute_number(*extent, "cy");
        // When one side is -1, it must follow the picture's 2:1 proportions from the other, so cx
        // is 2·cy and cy is cx/2.
        EXPECT_EQ(c.cx == -1 ? 2 * cy : cx, c.cx == -1 ? cx : c.cx) << to_utf8(c.alt);
        EXPECT_EQ(c.cy == -1 ? cx / 2 : cy, c.cy == -1 ? cy : c.cy) << to_utf8(c.alt);
        // The description keeps the alt text without its size part.
        EXPECT_EQ(*find_element(body[0]->content(), "wp:docPr")->attribute("descr"), U"地図");
    }
    // Without a size the picture has its own, not the height of the text.
    Converted own(U"![地図](" + map + U")\n");
    const ooxml::Element* extent = find_element(own.body()[0]->content(), "wp:extent");
    EXPECT_EQ(attribute_number(*extent, "cx"), 2 * attribute_number(*extent, "cy"));
    EXPECT_NE(attribute_number(*extent, "cy"), ooxml::Length::points(12).emu());
}

TEST(ParagraphKinds, ImagesStandAloneWithTheirCaptions)
{
    PictureFolder folder;
    const std::u32string map = folder.path("map.png");
    // Two pictures on one line, the first with a quoted caption. Each becomes its own paragraph,
    // and the captioned one shows a line break before the caption text.
    Converted written(U"前\n\n![地図:8](" + map + U" \"案内図\") ![印](" + map + U")\n\n後\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(shown(body), (Texts{U"前", U"\n案内図", U"", U"後"}));
    const pugi::xml_document picture = written_xml(body[1]->content());
    // The caption is the last run of the picture paragraph; "w:sz" is in half-points, so 24 is 12
    // pt.
    const pugi::xml_node caption = picture.document_element().last_child().child("w:rPr");
    ASSERT_TRUE(caption);
    EXPECT_STREQ(caption.child("w:rFonts").attribute("w:eastAsia").value(), "ＭＳ 明朝");
    EXPECT_EQ(caption.child("w:sz").attribute("w:val").as_llong(), 24);
    // The space around the pictures went to the paragraphs next to them.
    EXPECT_DOUBLE_EQ(written.paragraphs[0]->length_docx.space_after, 0.68);
    EXPECT_TRUE(written.warnings().empty());
}

TEST(ParagraphKinds, UnreadableImageKeepsItsSource)
{
    PictureFolder folder;
    const std::u32string map = folder.path("map.png");
    const std::u32string missing = folder.path("missing.png");
    Converted written(U"![地図](" + map + U")\n![無い](" + missing + U") ![無い](" + missing + U")\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(shown(*body[1]), U"![無い](" + missing + U")");
    EXPECT_EQ(body[1]->properties().style, U"zelto");
    EXPECT_EQ(body[1]->properties().alignment, ooxml::Alignment::center);
    EXPECT_EQ(written.warnings(), (Warnings{{2, U"※ 警告: 画像「" + missing + U"」が読み込めません"}}));
}

TEST(ParagraphKinds, AlignedLines)
{
    struct Case {
        std::u32string text;
        ooxml::Alignment alignment;
        std::u32string shown;
    };
    // A leading ": " aligns left, a trailing " :" right, and both centre. A lone colon in a block
    // becomes an empty line, a line without a mark joins the one before, and a backslash keeps a
    // blank right after the mark.
    const Case cases[] = {
        {U": 令和６年４月１日", ooxml::Alignment::left, U"令和６年４月１日"},
        {U"令和６年４月１日 :", ooxml::Alignment::right, U"令和６年４月１日"},
        {U": 記 :", ooxml::Alignment::center, U"記"},
        {U"甲 :\n乙 :\n丙 :", ooxml::Alignment::right, U"甲\n乙\n丙"},
        {U": 一 :\n: 二 :", ooxml::Alignment::center, U"一\n二"},
        {U": 一 :\n:\n: 二 :", ooxml::Alignment::center, U"一\n\n二"},
        {U": 一\n: \n: 二", ooxml::Alignment::left, U"一\n\n二"},
        {U"一 :\n:\n二 :", ooxml::Alignment::right, U"一\n\n二"},
        {U": 住所\n続き\n: 氏名", ooxml::Alignment::left, U"住所続き\n氏名"},
        {U": \\ 字下げ", ooxml::Alignment::left, U" 字下げ"},
    };
    for (const auto& c : cases) {
        Converted written(c.text + U"\n");
        auto body = written.body();
        ASSERT_EQ(body.size(), 1u) << to_utf8(c.text);
        EXPECT_EQ(body[0]->properties().alignment, c.alignment) << to_utf8(c.text);
        // Every aligned paragraph has word_wrap turned off.
        EXPECT_EQ(body[0]->properties().word_wrap, false);
        EXPECT_EQ(shown(*body[0]), c.shown) << to_utf8(c.text);
        EXPECT_TRUE(written.warnings().empty()) << to_utf8(c.text);
    }
    // A lone colon is an empty line.
    Converted empty(U"上\n\n:\n\n下\n");
    EXPECT_EQ(shown(empty.body()), (Texts{U"上", U"", U"下"}));
}

TEST(ParagraphKinds, AlignedLinesWithBlanksAtTheMark)
{
    // The expected warnings for extra blanks between a mark and the text, at the start and at the
    // end.
    const std::u32string head = U"※ 警告: テキストの最初に空白があります（必要な場合は先頭に\"\\\"を入れてください）";
    const std::u32string tail = U"※ 警告: テキストの最後に空白があります";
    const std::pair<std::u32string, Warnings> cases[] = {
        {U":  左", {{1, head}}},
        {U"右  :", {{1, tail}}},
        {U":  中  :", {{1, head}, {1, tail}}},
        {U"一 :\n二  :", {{2, tail}}},
        // The other end is no mark: the blanks there are text.
        {U"右  のみ :", {}},
    };
    for (const auto& [text, warnings] : cases)
        EXPECT_EQ(Converted(text + U"\n").warnings(), warnings) << to_utf8(text);
}

TEST(ParagraphKinds, PreformattedBlocks)
{
    // An info string after the fence becomes a bracketed label with its blanks removed. Content
    // lines lose their indent ("  次" gives "次"). An empty line before the closing fence stays as a
    // final line feed, and a fence at the end of a text line also closes the block. The whole text
    // is wrapped in backticks.
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"```設定例\nkey = value\n\n  次\n```", U"`[設定例]\nkey = value\n\n次`"},
        {U"``` 設定 例\na\n```", U"`[設定例]\na`"},
        {U"```\na\nb\n```", U"`a\nb`"},
        {U"```\na\n\n```", U"`a\n`"},
        {U"```\na\nb```", U"`a\nb`"},
    };
    for (const auto& [text, expected] : cases) {
        Converted written(text + U"\n");
        ASSERT_EQ(written.paragraphs.size(), 1u) << to_utf8(text);
        EXPECT_EQ(written.paragraphs[0]->text_to_write_with_reviser, expected) << to_utf8(text);
    }
    // A bare "##" comes first, so the block is laid out under a depth-1 section, with a 24 pt left
    // indent and no first-line indent.
    Converted written(U"##\n\n```例\n**太字**\n```\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(shown(*body[0]), U"[例]\n太字");
    // Preformatted paragraphs use the zelto-g style and leave alignment unset.
    EXPECT_EQ(body[0]->properties().style, U"zelto-g");
    EXPECT_FALSE(body[0]->properties().alignment.has_value());
    EXPECT_EQ(body[0]->properties().left_indent, ooxml::Length::points(24));
    EXPECT_EQ(body[0]->properties().first_line_indent, ooxml::Length::points(0));
    // Markers inside still work; the whole is in the gothic pair.
    const std::string xml = body[0]->content().to_string();
    EXPECT_NE(xml.find("<w:b/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("ＭＳ ゴシック"), std::string::npos) << xml;
    // The block leaves the gothic pair behind it.
    EXPECT_FALSE(written.context->bridge_chars_state.is_preformatted);
}

const ooxml::SectionProperties& section_of(const ooxml::Paragraph* paragraph)
{
    // The paragraph must close a section; the optional is dereferenced without a check.
    return *paragraph->section_end();
}

std::vector<long long> column_widths(const ooxml::SectionProperties& section)
{
    // Column widths in twips, in column order.
    std::vector<long long> widths;
    for (const auto& column : section.columns->columns)
        widths.push_back(column.width.twips());
    return widths;
}

TEST(ParagraphKinds, ColumnSections)
{
    // Each column marker becomes an empty paragraph that ends the section before it, and the text
    // after it takes the marker's layout. A final empty paragraph closes the last column section,
    // so the document's own section has no columns.
    Converted written(U"前\n\n|----|--|\n\n中\n\n|-|\n\n後\n");
    auto body = written.body();
    ASSERT_EQ(shown(body), (Texts{U"前", U"", U"中", U"", U"後", U""}));
    for (size_t i : {1, 3, 5}) {
        ASSERT_TRUE(body[i]->section_end().has_value()) << i;
        EXPECT_EQ(section_of(body[i]).type, ooxml::SectionType::continuous);
        EXPECT_EQ(section_of(body[i]).columns->space.twips(), 720);
        EXPECT_FALSE(section_of(body[i]).columns->equal_width);
        EXPECT_EQ(section_of(body[i]).grid_line_pitch, ooxml::Length::twips(0));
    }
    // Text width 11906 - 1701 - 1304 twips; two columns 2 : 1 with 720 between.
    EXPECT_EQ(column_widths(section_of(body[1])), (std::vector<long long>{8901}));
    // 8901 − 720 = 8181, split 2 : 1, gives 5454 and 2727.
    EXPECT_EQ(column_widths(section_of(body[3])), (std::vector<long long>{5454, 2727}));
    EXPECT_EQ(column_widths(section_of(body[5])), (std::vector<long long>{8901}));
    EXPECT_EQ(written.document->section().type, ooxml::SectionType::continuous);
    EXPECT_FALSE(written.document->section().columns.has_value());
}

TEST(ParagraphKinds, MarkerBeforeAnyParagraphClosesNoEmptySection)
{
    // When a marker comes first, no empty section is closed before 本文, and the section that 本文
    // ends still has the marker's column count.
    for (const std::u32string marker : {U"|-|", U"|--|--|"}) {
        Converted written(marker + U"\n\n本文\n\n|-|\n\n後\n");
        auto body = written.body();
        ASSERT_EQ(shown(body), (Texts{U"本文", U"", U"後", U""})) << to_utf8(marker);
        EXPECT_EQ(section_of(body[1]).columns->count, marker == U"|-|" ? 1 : 2);
    }
}

TEST(ParagraphKinds, ColumnMarkers)
{
    // Each run of dashes between bars is one column, weighted by its dash count, and an empty cell
    // weighs one. A lone bar or "||" means one column. Two equal columns get (8901 − 720) / 2 =
    // 4090.5, cut to 4090.
    const std::pair<std::u32string, std::vector<long long>> cases[] = {
        {U"|-|-|", {4090, 4090}},
        {U"||", {8901}},
        {U"|||", {4090, 4090}},
        {U"|", {8901}},
        {U"|--||", {5454, 2727}},
    };
    for (const auto& [marker, widths] : cases) {
        Converted written(U"前\n\n" + marker + U"\n\n後\n");
        auto body = written.body();
        ASSERT_EQ(body.size(), 4u) << to_utf8(marker);
        EXPECT_EQ(column_widths(section_of(body[3])), widths) << to_utf8(marker);
        EXPECT_EQ(section_of(body[3]).columns->count, static_cast<int>(widths.size()));
    }
    // More columns than fit: one column and a warning.
    std::u32string many = U"|";
    for (int i = 0; i < 46; ++i)
        many += U"-|";
    Converted written(U"前\n\n" + many + U"\n\n後\n");
    EXPECT_EQ(column_widths(section_of(written.body()[3])), (std::vector<long long>{8901}));
    EXPECT_EQ(written.warnings(), (Warnings{{3, U"※ 警告: 段組みの列が多すぎます"}}));
}

TEST(ParagraphKinds, ColumnSectionsKeepThePageSetUp)
{
    // The callback changes the Form before conversion: a header string, line numbering and the A4L
    // paper size.
    Converted written(U"前\n\n|-|-|\n\n後\n", [](Form& form) {
        form.header_string = U"別紙 :";
        form.line_number = true;
        form.paper_size = U"A4L";
    });
    auto body = written.body();
    ASSERT_EQ(body.size(), 4u);
    // Both section ends carry three headers and three footers, plus the document's page width,
    // landscape orientation and line numbering.
    for (size_t i : {1, 3}) {
        const ooxml::SectionProperties& section = section_of(body[i]);
        EXPECT_EQ(section.headers.size(), 3u);
        EXPECT_EQ(section.footers.size(), 3u);
        EXPECT_EQ(section.page.width, written.document->section().page.width);
        EXPECT_EQ(section.page.orientation, ooxml::Orientation::landscape);
        EXPECT_TRUE(section.line_numbering.has_value());
    }
}

TEST(ParagraphKinds, ColumnSectionsCutTheirMarginsToWholeTwips)
{
    // The default margins: 3.5, 2.2, 3.0 and 2.3 cm.
    Converted written(U"前\n\n|-|-|\n\n後\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 4u);
    // Column sections cut margins to whole twips: 3.5 cm is 1984.25, 2.2 cm 1247.24, 3.0 cm
    // 1700.79 and 2.3 cm 1303.94 twips.
    for (size_t i : {1, 3}) {
        const ooxml::PageMargins& margins = section_of(body[i]).margins;
        EXPECT_EQ(margins.top, ooxml::Length::twips(1984));
        EXPECT_EQ(margins.bottom, ooxml::Length::twips(1247));
        EXPECT_EQ(margins.left, ooxml::Length::twips(1700)); // 1700.79
        EXPECT_EQ(margins.right, ooxml::Length::twips(1303)); // 1303.94
    }
    // The last section is the document's own, rounded.
    EXPECT_EQ(written.document->section().margins.left.twips(), 1701);
}

TEST(ParagraphKinds, PageBreaks)
{
    // Lowercase breaks ("<pgbr>", "<pgbr/>" or the break-before div) are added to the end of the
    // paragraph before them. After a horizontal line or remarks the break stands alone, after an
    // aligned paragraph it joins it, and two in a row give a paragraph holding only a break.
    const std::pair<std::u32string, Texts> cases[] = {
        {U"<pgbr>", {U"<page>"}},
        {U"前\n\n<pgbr>\n\n後", {U"前<page>", U"後"}},
        {U"前\n\n<pgbr/>\n\n<pgbr>\n\n後", {U"前<page>", U"<page>", U"後"}},
        {U"前\n\n<div style=\"break-before: page;\"></div>\n\n後", {U"前<page>", U"後"}},
        {U"前\n\n-----\n\n<pgbr>\n\n後", {U"前", U"", U"<page>", U"後"}},
        {U"前\n\n\"\" 備考\n\n<pgbr>\n\n後", {U"前", U"●備考", U"<page>", U"後"}},
        {U": 右寄せ\n\n<pgbr>", {U"右寄せ<page>"}},
    };
    for (const auto& [text, expected] : cases) {
        Converted written(text + U"\n");
        EXPECT_EQ(shown(written.body()), expected) << to_utf8(text);
        // A lowercase break never starts a section or sets a page number start.
        EXPECT_FALSE(written.document->section().page_number_start.has_value());
        for (const auto* paragraph : written.body())
            EXPECT_FALSE(paragraph->section_end().has_value());
    }
}

TEST(ParagraphKinds, PageNumbersRestartAfterCapitalPgbr)
{
    // A capital "<Pgbr>" also breaks the page, but it ends a section on an empty paragraph. The
    // next section starts a new page numbered from 1 with the same single header.
    for (std::u32string marker : {U"<Pgbr>", U"<Pgbr/>"}) {
        Converted written(U"前\n\n" + marker + U"\n\n後\n", [](Form& form) { form.header_string = U"見出し"; });
        auto body = written.body();
        ASSERT_EQ(shown(body), (Texts{U"前<page>", U"", U"後"}));
        ASSERT_TRUE(body[1]->section_end().has_value());
        EXPECT_FALSE(section_of(body[1]).page_number_start.has_value());
        EXPECT_EQ(section_of(body[1]).headers.size(), 1u);
        const ooxml::SectionProperties& next = written.document->section();
        EXPECT_EQ(next.type, ooxml::SectionType::next_page);
        EXPECT_EQ(next.page_number_start, 1);
        EXPECT_EQ(next.headers.size(), 1u);
    }
}

TEST(ParagraphKinds, PageRestartInsideColumnSections)
{
    Converted written(U"一\n\n|-|-|\n\n二\n\n<Pgbr>\n\n三\n\n|-|\n\n四\n");
    auto body = written.body();
    // "二" carries the break; the empty paragraph after it closes the two-column section before the
    // restart.
    ASSERT_EQ(shown(body), (Texts{U"一", U"", U"二<page>", U"", U"三", U"", U"四", U""}));
    // The section before the break keeps its two columns; the one after it
    // starts a page numbered 1 and keeps them too.
    EXPECT_EQ(section_of(body[3]).columns->count, 2);
    EXPECT_EQ(section_of(body[5]).columns->count, 2);
    EXPECT_EQ(section_of(body[5]).page_number_start, 1);
    EXPECT_EQ(section_of(body[5]).type, ooxml::SectionType::next_page);
    // The "|-|" after the restart goes back to one column without restarting the numbering.
    EXPECT_EQ(section_of(body[7]).columns->count, 1);
    EXPECT_FALSE(section_of(body[7]).page_number_start.has_value());
}

TEST(ParagraphKinds, PageRestartRightAfterAColumnMarkerMakesOneNewPage)
{
    Converted written(U"一\n\n|-|-|\n\n二\n\n|-|\n\n<Pgbr>\n\n三\n\n|--|-|\n\n四\n");
    auto body = written.body();
    // No break and no section of its own: the section the marker opened
    // starts the new page.
    ASSERT_EQ(shown(body), (Texts{U"一", U"", U"二", U"", U"三", U"", U"四", U""}));
    EXPECT_EQ(section_of(body[3]).type, ooxml::SectionType::continuous);
    EXPECT_EQ(section_of(body[3]).columns->count, 2);
    EXPECT_FALSE(section_of(body[3]).page_number_start.has_value());
    // The "|-|" section is the one that starts the new page from 1. The "|--|-|" section after it
    // and the document's last section are both continuous.
    EXPECT_EQ(section_of(body[5]).type, ooxml::SectionType::next_page);
    EXPECT_EQ(section_of(body[5]).columns->count, 1);
    EXPECT_EQ(section_of(body[5]).page_number_start, 1);
    EXPECT_EQ(written.document->section().type, ooxml::SectionType::continuous);
    EXPECT_FALSE(written.document->section().page_number_start.has_value());
    // The small marker only breaks the page, at the end of the column section.
    Converted small(U"一\n\n|-|\n\n<pgbr>\n\n二\n");
    EXPECT_EQ(shown(small.body()), (Texts{U"一", U"<page>", U"二", U""}));
}

TEST(ParagraphKinds, HorizontalLineSpacing)
{
    struct Case {
        std::u32string revisers;
        double before, after; // points
        Warnings warnings;
    };
    const Case cases[] = {
        {U"", 12.8401, 5.1361, {}},
        {U"v=1\n", 12.8401 + 25.68, 5.1361, {}},
        {U"V=0.5\n", 12.8401, 5.1361 + 12.84, {}},
        {U"X=1\n", 12.8401 + 12.84, 5.1361 + 12.84, {}},
        {U"v=-1\n",
         0,
         5.1361,
         {{3, U"※ 警告: 段落前の余白の値が小さすぎます\n「X」の半分と「v」の合計は\"-0.5\"までです"}}},
        {U"V=-1\n",
         12.8401,
         0,
         {{3, U"※ 警告: 段落後の余白の値が小さすぎます\n「X」の半分と「V」の合計は\"-0.2\"までです"}}},
    };
    for (const auto& c : cases) {
        Converted written(U"上\n\n" + c.revisers + U"-----\n\n下\n");
        auto body = written.body();
        ASSERT_EQ(body.size(), 3u) << to_utf8(c.revisers);
        const ooxml::ParagraphProperties& line = body[1]->properties();
        EXPECT_EQ(line.style, U"zelto-h");
        EXPECT_EQ(line.space_before, ooxml::Length::points(c.before)) << to_utf8(c.revisers);
        EXPECT_EQ(line.space_after, ooxml::Length::points(c.after)) << to_utf8(c.revisers);
        // Line spacing is a multiple with value 0; the rule is drawn as a single bottom border of
        // size 6.
        EXPECT_EQ(line.line_spacing->rule(), ooxml::LineRule::multiple);
        EXPECT_EQ(line.line_spacing->value(), 0);
        ASSERT_TRUE(line.borders.bottom.has_value());
        EXPECT_EQ(line.borders.bottom->size, 6);
        EXPECT_EQ(line.borders.bottom->style, ooxml::BorderStyle::single);
        EXPECT_EQ(written.warnings(), c.warnings) << to_utf8(c.revisers);
    }
}

TEST(ParagraphKinds, HorizontalLineIndentsAndColour)
{
    // Revisers before the "****" line: "<=2" gives a left indent of −24 pt and ">=-1" a right
    // indent of 12 pt, so each unit is 12 pt with the sign reversed. "^R^" colours the border.
    Converted written(U"<=2\n>=-1\n^R^\n****\n\n赤\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 2u);
    const ooxml::ParagraphProperties& line = body[0]->properties();
    EXPECT_EQ(line.left_indent, ooxml::Length::points(-24));
    EXPECT_EQ(line.right_indent, ooxml::Length::points(12));
    EXPECT_EQ(line.borders.bottom->color, U"FF0000");
    // The colour left open goes on into the next paragraph.
    EXPECT_NE(body[1]->content().to_string().find("FF0000"), std::string::npos);
}

TEST(ParagraphKinds, Remarks)
{
    // Remark lines lose their marker and the half- or full-width blank after it, and get a leading
    // ●. Both lines stay in one paragraph joined by a line break, and the "**" shows as text.
    Converted written(U"本文\n\n\"\" 一つ目\n\"\"　**二つ目**です\n\n後\n");
    auto body = written.body();
    ASSERT_EQ(shown(body), (Texts{U"本文", U"●一つ目\n●**二つ目**です", U"後"}));
    EXPECT_EQ(body[1]->properties().style, U"zelto-r");
    // With has_completed set, remarks paragraphs are left out of the document.
    Converted completed(U"本文\n\n\"\" 備考\n\n後\n", [](Form& form) { form.has_completed = true; });
    EXPECT_EQ(shown(completed.body()), (Texts{U"本文", U"後"}));
}

TEST(ParagraphKinds, FootnoteTextsShareTheReferencesNumbers)
{
    // Footnote numbers follow the order of the references, not of the note texts: x is 1 and y is
    // 2 even though y's text comes first. The unreferenced note gets the next number, 3, and a
    // continuation line joins its note.
    Converted written(U"本文[^x]と[^y]\n\n[^y]: 後の注\n\n[^x]: 先の注\n続き\n\n[^z]: 参照のない注\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(shown(body[0]->content()), U"本文1）と2）");
    EXPECT_EQ(shown(*body[1]), U"2）後の注");
    EXPECT_EQ(shown(*body[2]), U"1）先の注続き");
    EXPECT_EQ(shown(*body[3]), U"3）参照のない注");
    for (size_t i = 1; i < body.size(); ++i) {
        // Every footnote text paragraph uses the zelto-f style.
        EXPECT_EQ(body[i]->properties().style, U"zelto-f");
        const pugi::xml_document paragraph = written_xml(body[i]->content());
        const pugi::xml_node runs = paragraph.document_element();
        EXPECT_EQ(std::distance(runs.begin(), runs.end()), 1); // one plain run
    }
}

TEST(ParagraphKinds, BreakdownIsNotJustified)
{
    // Two exclamation sentences on one line are a breakdown with no alignment set; a single one is
    // a sentence and is justified.
    Converted written(U"Wow! Great!\n\nGreat!\n");
    auto body = written.body();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_FALSE(body[0]->properties().alignment.has_value());
    EXPECT_EQ(body[1]->properties().alignment, ooxml::Alignment::both);
}

TEST(ParagraphKinds, MarkersOpenBeforeAKindWithoutTextGoOn)
{
    PictureFolder folder;
    // Kinds that carry no text of the opened marker's. A bold marker opened before each must still
    // reach the paragraph after it.
    const std::u32string middles[] = {U"<pgbr>", U"|-|-|", U"\"\" 備考", U"[^1]: 注",
                                      U"![図](" + folder.path("map.png") + U")"};
    for (const auto& middle : middles) {
        Converted written(U"**\n\n" + middle + U"\n\n後\n");
        auto body = written.body();
        // Found by its shown text, since the number of paragraphs in between differs by kind.
        auto after = std::find_if(body.begin(), body.end(), [](auto* p) { return shown(*p) == U"後"; });
        ASSERT_NE(after, body.end()) << to_utf8(middle);
        EXPECT_NE((*after)->content().to_string().find("<w:b/>"), std::string::npos) << to_utf8(middle);
    }
}

} // namespace
