// The configuration header the reader writes for a Word document: each item
// from the part that gives it, in the order the sources override each other.
#include "converted_md.hpp"
#include "word_package.hpp"

#include "zelto_docx2md/form/core_settings.hpp"

#include <gtest/gtest.h>

namespace {

// Wraps the given children in a w:sectPr inside an otherwise empty paragraph, so a case states
// only the page settings it tests and the rest of the section keeps its defaults.
std::string section(const std::string& properties)
{
    return "<w:p><w:pPr><w:sectPr>" + properties + "</w:sectPr></w:pPr></w:p>";
}

// One parameterised case: a package and the header lines it must give. Only the listed lines are
// checked, so a case names just the items it changes.
struct FormCase {
    const char* name;
    // In the cases below the members are given in the order body, styles, core properties, header,
    // footer, and an empty string fills a position that a case does not use.
    WordPackage package;
    std::vector<std::u32string> lines; // header lines expected
};

class FormFromParts : public testing::TestWithParam<FormCase> {};

TEST_P(FormFromParts, WritesTheHeaderLines)
{
    // Each expected line must appear as a whole line of the converted text; on failure the message
    // shows the line and then the whole text so the difference can be seen.
    const ConvertedMd md = convert_package(GetParam().package.bytes());
    for (const std::u32string& line : GetParam().lines)
        EXPECT_TRUE(md.has_line(line)) << zelto::common::to_utf8(line) << "\n" << zelto::common::to_utf8(md.text);
    // None of these cases may warn, so a value read wrongly from a part shows up here as well as
    // in the missing line.
    EXPECT_EQ(md.messages, "");
}

// w:sz is in half points, so 21 gives the "10.5 pt" expected; the same properties are put on both
// runs of the run_fonts_and_size case, and the result shows those shared fonts and size being
// reported.
const std::string RUN_FONTS = "<w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"ＭＳ 明朝\"/><w:sz w:val=\"21\"/></w:rPr>";
const std::string ZELTO_STYLE = "<w:style w:type=\"paragraph\" w:styleId=\"a\"><w:name w:val=\"zelto\"/>"
                                "<w:pPr><w:spacing w:line=\"514\"/></w:pPr><w:rPr><w:sz w:val=\"24\"/></w:rPr>"
                                "</w:style>";

// Page sizes are in twips: A4 is 11906 by 16838 and A3 16839 by 23814, and the larger side decides
// 縦 or 横. Letter (12240 by 15840) falls back to A4縦. Margins are traced at 567 twips per cm: 1134
// is 2.0 cm and 1418 is 2.5 cm. Left 0 keeps the 3.0 cm default, and right 1701 is 3.0 cm. The
// article cases show the first article heading choosing 契約 or 条文, even when split over runs; 第12条
// leaves 普通. A core category overrides the body, and the footer cases map fields to n and N and
// escape a literal letter n.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormFromParts,
    testing::Values(
        FormCase{"defaults", {paragraph("本文")},
                 {U"文書式: 普通", U"用紙サ: A4縦", U"上余白: 3.5 cm", U"下余白: 2.2 cm", U"左余白: 3.0 cm",
                  U"右余白: 2.3 cm", U"頭書き: ", U"頁番号: 無", U"行番号: 無", U"明朝体: Times New Roman / ＭＳ 明朝",
                  U"文字サ: 12 pt", U"行間隔: 2.14 倍",
                  U"前余白: 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍", U"字間整: 無", U"完成稿: 偽"}},
        FormCase{"a3_landscape", {section("<w:pgSz w:w=\"23814\" w:h=\"16839\"/>")}, {U"用紙サ: A3横"}},
        FormCase{"a3_portrait", {section("<w:pgSz w:w=\"16839\" w:h=\"23814\"/>")}, {U"用紙サ: A3縦"}},
        FormCase{"a4_landscape", {section("<w:pgSz w:w=\"16838\" w:h=\"11906\"/>")}, {U"用紙サ: A4横"}},
        FormCase{"letter_stays_a4", {section("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>")}, {U"用紙サ: A4縦"}},
        FormCase{"margins", {section("<w:pgMar w:top=\"1134\" w:bottom=\"1418\" w:left=\"0\" w:right=\"1701\"/>")},
                 {U"上余白: 2.0 cm", U"下余白: 2.5 cm", U"左余白: 3.0 cm", U"右余白: 3.0 cm"}},
        FormCase{"line_numbers", {section("<w:lnNumType w:countBy=\"5\"/>")}, {U"行番号: 有"}},
        FormCase{"run_fonts_and_size",
                 {"<w:p><w:r>" + RUN_FONTS + "<w:t>a</w:t></w:r><w:r>" + RUN_FONTS + "<w:t>b</w:t></w:r></w:p>"},
                 {U"明朝体: Arial / ＭＳ 明朝", U"文字サ: 10.5 pt"}},
        FormCase{"same_ascii_and_kanji_font",
                 {"<w:p><w:r><w:rPr><w:rFonts w:ascii=\"游明朝\" w:eastAsia=\"游明朝\"/></w:rPr><w:t>a</w:t></w:r></w:p>"},
                 {U"明朝体: = / 游明朝"}},
        FormCase{"contract", {paragraph("第1条　目的") + paragraph("1　甲は")}, {U"文書式: 契約"}},
        FormCase{"statute", {paragraph("第１条　目的") + paragraph("11　甲は")}, {U"文書式: 条文"}},
        FormCase{"article_number_across_runs",
                 {"<w:p><w:r><w:t>第</w:t></w:r><w:r><w:t>1条　目的</w:t></w:r></w:p>" + paragraph("1　甲は")},
                 {U"文書式: 契約"}},
        FormCase{"not_the_first_article", {paragraph("第12条　目的") + paragraph("1　甲は")}, {U"文書式: 普通"}},
        FormCase{"core_properties",
                 {paragraph("本文"), "", "<dc:title>A&amp;B</dc:title><cp:category>（条文）</cp:category>"
                                         "<cp:version>第2版</cp:version><cp:contentStatus>&apos;案&apos;</cp:contentStatus>"
                                         "<dcterms:created xsi:type=\"dcterms:W3CDTF\" "
                                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                         "2024-01-01T15:00:00Z</dcterms:created>"
                                         "<dcterms:modified>2024-04-01T09:30:00+09:00</dcterms:modified>"},
                 {U"書題名: A&B", U"文書式: 条文", U"版番号: 第2版", U"書状態: '案'",
                  U"作成時: 2024-01-02T00:00:00+09:00", U"更新時: 2024-04-01T09:30:00+09:00"}},
        FormCase{"category_overrides_the_body",
                 {paragraph("第1条　目的") + paragraph("1　甲は"), "", "<cp:category>（普通）</cp:category>"},
                 {U"文書式: 普通"}},
        FormCase{"zelto_styles",
                 {paragraph("本文"),
                  "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Century\" w:eastAsia=\"ＭＳ 明朝\"/>"
                  "</w:rPr></w:rPrDefault></w:docDefaults>" + ZELTO_STYLE
                      + "<w:style w:styleId=\"g\"><w:name w:val=\"zelto-g\"/><w:rPr><w:rFonts w:ascii=\"Arial\" "
                        "w:eastAsia=\"ＭＳ ゴシック\"/></w:rPr></w:style>"
                        "<w:style w:styleId=\"i\"><w:name w:val=\"zelto-i\"/><w:rPr><w:rFonts "
                        "w:eastAsia=\"IPAmj明朝\"/></w:rPr></w:style>"
                        "<w:style w:styleId=\"h1\"><w:name w:val=\"zelto-1\"/><w:pPr><w:spacing w:before=\"514\" "
                        "w:after=\"257\"/></w:pPr></w:style>"},
                 {U"明朝体: Century / ＭＳ 明朝", U"ゴシ体: Arial / ＭＳ ゴシック", U"異字体: IPAmj明朝",
                  U"文字サ: 12 pt", U"行間隔: 2.14 倍", U"字間整: 有",
                  U"前余白: 1.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍",
                  U"後余白: 0.5 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍"}},
        FormCase{"header_centred",
                 {paragraph("本文"), "", "", "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>別紙</w:t></w:r></w:p>"},
                 {U"頭書き: : 別紙 :"}},
        FormCase{"footer_page_field",
                 {paragraph("本文"), "", "", "",
                  "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:fldChar w:fldCharType=\"begin\" "
                  "w:dirty=\"true\"/></w:r><w:r><w:instrText> PAGE \\* MERGEFORMAT </w:instrText></w:r>"
                  "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
                  "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"},
                 {U"頁番号: 有"}},
        FormCase{"footer_simple_fields_one_section",
                 {paragraph("本文"), "", "", "",
                  "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:fldSimple w:instr=\"PAGE\"><w:r><w:t>1</w:t>"
                  "</w:r></w:fldSimple><w:r><w:t>/</w:t></w:r><w:fldSimple w:instr=\"NUMPAGES\"/></w:p>"},
                 {U"頁番号: n/N :"}},
        FormCase{"footer_text_letters_escaped",
                 {paragraph("本文"), "", "", "", "<w:p><w:r><w:t>Page n</w:t></w:r></w:p>"},
                 {U"頁番号: Page \\n"}}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// A section break inside the body turns the total pages into M instead of N. The missing ":" after
// it shows that the footer paragraph has no alignment. A warning is written once.
TEST(FormFromParts, TotalPagesWithSeveralSectionsAreWarnedAbout)
{
    // The empty section("") between the two paragraphs ends the first section, which gives the
    // body two sections; the footer, in the fifth position, has PAGE and NUMPAGES fields.
    WordPackage package{paragraph("一") + section("") + paragraph("二"), "", "", "",
                        "<w:p><w:fldSimple w:instr=\"PAGE\"/><w:r><w:t>/</w:t></w:r>"
                        "<w:fldSimple w:instr=\"NUMPAGES\"/></w:p>"};
    const ConvertedMd md = convert_package(package.bytes());
    EXPECT_TRUE(md.has_line(U"頁番号: n/M"));
    EXPECT_EQ(md.messages,
              "※ 警告: \"<Pgbr>\"を含む場合、Libreofficeでは総ページ番号を適切に表示できません\n\n");
}

TEST(FormFromParts, WithoutTitleTheStartTimeNamesTheDocument)
{
    const ConvertedMd md = convert_package(WordPackage{paragraph("本文")}.bytes());
    // With no dc:title the title line holds a value starting with "0x"; only its shape is checked,
    // not its digits.
    const std::size_t at = md.text.find(U"書題名: 0x");
    ASSERT_NE(at, std::u32string::npos);
    const std::size_t end = md.text.find(U'\n', at);
    // At least 12 characters must follow the "0x" before the end of that line.
    EXPECT_GE(end - at, std::u32string(U"書題名: 0x").size() + 12);
}

// Values given as options win over the document's, but only item by item.
TEST(FormFromParts, OptionsOverrideTheDocumentAndWarnAboutBadValues)
{
    zelto::dialect::FormOptions options;
    options.give(zelto::dialect::FormItem::paper_size, U"A3");
    options.give(zelto::dialect::FormItem::document_title, U"題");
    options.give(zelto::dialect::FormItem::top_margin, U"広い");
    // The landscape A4 section supplies the orientation, so the given paper size "A3" becomes A3横.
    // The pgMar top of 1134 twips gives 2.0 cm.
    WordPackage package{section("<w:pgSz w:w=\"16838\" w:h=\"11906\"/><w:pgMar w:top=\"1134\"/>")};
    const ConvertedMd md = convert_package(package.bytes(), &options);
    EXPECT_TRUE(md.has_line(U"用紙サ: A3横"));
    EXPECT_TRUE(md.has_line(U"書題名: 題"));
    EXPECT_TRUE(md.has_line(U"上余白: 2.0 cm"));
    // "広い" is not a number, so it is dropped with one warning naming the item, and the document's
    // 2.0 cm stays in force.
    EXPECT_EQ(md.messages, "※ 警告: 「top_margin」の値は整数又は小数でなければなりません\n\n");
}

TEST(FormFromParts, ValuesFromThePackageNeverWarn)
{
    // The category "（謎）" and the size "大" in the zelto style are both unreadable. Unlike bad
    // options, they fall back to the defaults without any message.
    WordPackage package{paragraph("本文"), "", "<cp:category>（謎）</cp:category>"};
    package.styles = "<w:style><w:name w:val=\"zelto\"/><w:rPr><w:sz w:val=\"大\"/></w:rPr></w:style>";
    const ConvertedMd md = convert_package(package.bytes());
    EXPECT_TRUE(md.has_line(U"文字サ: 12 pt"));
    EXPECT_EQ(md.messages, "");
}

// japan_time_text turns a W3CDTF time into Japan time with an explicit +09:00. -05:30 is 05:30
// UTC, so 14:30 in Japan. A time without a zone is read as UTC. Fractional seconds are dropped.
// 20:00Z on 2024-02-28 crosses into the leap day.
TEST(JapanTime, FromTheZonesOfTheCoreProperties)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-01T15:00:00Z", "2024-01-02T00:00:00+09:00"},
        {"2024-01-01T00:00:00-05:30", "2024-01-01T14:30:00+09:00"},
        {"2024-02-28T20:00:00.123Z", "2024-02-29T05:00:00+09:00"},
        {"2024-01-01T00:00:00", "2024-01-01T09:00:00+09:00"},
    };
    for (const auto& [utc, japan] : cases)
        EXPECT_EQ(zelto::docx2md::japan_time_text(utc), zelto::common::to_u32(japan)) << utc;
    // Each of these gives an empty result: an empty text, month 13, a date without a time, a
    // one-digit zone hour, and a time whose Japan date would pass the end of year 9999.
    for (const char* bad : {"", "2024-13-01T00:00:00Z", "2024-01-01", "2024-01-01T00:00:00+9", "9999-12-31T23:00:00Z"})
        EXPECT_FALSE(zelto::docx2md::japan_time_text(bad)) << bad;
}

} // namespace
