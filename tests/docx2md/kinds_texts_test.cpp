// The texts of the paragraph kinds with a form of their own: aligned lines,
// preformatted blocks, column markers, horizontal lines, remarks, footnotes.
#include "common/utf.hpp"
#include "converted_md.hpp"
#include "word_package.hpp"
#include "zelto_docx2md/paragraphs/kind_texts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::common::to_u32;
using zelto::common::to_utf8;

// The paragraph text, its alignment, the blanks before and after it, and the Markdown expected.
struct AlignmentCase {
    const char* name;
    std::string text, alignment, head, tail, md;
};

class AlignmentText : public testing::TestWithParam<AlignmentCase> {};

TEST_P(AlignmentText, MarksEachLine)
{
    const AlignmentCase& c = GetParam();
    EXPECT_EQ(to_utf8(zelto::docx2md::get_alignment_md_text(to_u32(c.text), to_u32(c.alignment), to_u32(c.head),
                                                            to_u32(c.tail))),
              c.md);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignmentText, testing::ValuesIn(std::vector<AlignmentCase>{
    {"right_lines", "甲\n乙\n\n丙", "right", "", "", "甲 :\n乙 :\n丙 :"},
    {"center", "記", "center", "", "", ": 記 :"},
    {"left_trailing_blanks", "甲  \n乙", "left", "", "", ": 甲  \\\n: 乙"},
    {"left_head_space", "甲", "left", "\u3000", "", ": \\\u3000甲"},
    {"center_both_spaces", "甲", "center", " ", "  ", ": \\ 甲  \\ :"},
    {"right_tail_space", "甲", "right", "", " ", "甲 \\ :"},
}), [](const testing::TestParamInfo<AlignmentCase>& info) { return std::string(info.param.name); });

TEST(PreformattedText, LabelGoesOnTheFence)
{
    // A backquoted first line in brackets becomes the label on the opening fence; without one the
    // fence still ends in a space.
    EXPECT_EQ(to_utf8(zelto::docx2md::get_preformatted_md_text(U"`[設定例]\nA=1`")), "``` 設定例\nA=1\n```");
    EXPECT_EQ(to_utf8(zelto::docx2md::get_preformatted_md_text(U"A=1\nB=2")), "``` \nA=1\nB=2\n```");
}

// Builds section properties as empty tags: w:cols gets a w:num attribute and any other tag a w:w
// width.
zelto::docx2md::XmlLines section_lines(const std::vector<std::pair<std::string, std::string>>& tags)
{
    zelto::docx2md::XmlLines lines;
    for (const auto& [name, value] : tags) {
        const zelto::docx2md::XmlAttribute attribute{name == "w:cols" ? "w:num" : "w:w", value};
        lines.add_tag(zelto::docx2md::XmlLine::Kind::empty, name, {&attribute, 1});
    }
    return lines;
}

struct ColumnsCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> tags;
    std::string marker;
};

class ColumnsMarker : public testing::TestWithParam<ColumnsCase> {};

TEST_P(ColumnsMarker, HyphensInProportion)
{
    // get_multi_columns_marker reads these tags into one hyphen group per column.
    EXPECT_EQ(to_utf8(zelto::docx2md::get_multi_columns_marker(section_lines(GetParam().tags))), GetParam().marker);
}

// No w:cols gives one column. 6000 to 3000 gives two hyphens and one. A column with no width gets
// one hyphen. 2500 to 1000 is 2.5, which ties to 2. A later w:cols replaces the earlier count. A
// zero width gives an empty group. The damaged count is cut down to 45 groups.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnsMarker, testing::ValuesIn(std::vector<ColumnsCase>{
    {"none", {}, "|-|"},
    {"two_equal", {{"w:cols", "2"}}, "|-|-|"},
    {"two_to_one", {{"w:cols", "2"}, {"w:col", "6000"}, {"w:col", "3000"}}, "|--|-|"},
    {"padded", {{"w:cols", "3"}, {"w:col", "4000"}, {"w:col", "2000"}}, "|--|-|-|"},
    {"tie_to_even", {{"w:cols", "2"}, {"w:col", "2500"}, {"w:col", "1000"}}, "|--|-|"},
    {"last_cols_wins", {{"w:cols", "3"}, {"w:col", "9000"}, {"w:cols", "2"}}, "|-|-|"},
    {"zero_width", {{"w:cols", "2"}, {"w:col", "0"}}, "||-|"},
    {"damaged_count", {{"w:cols", "2000000000"}}, "|" + [] {
         std::string groups;
         for (int i = 0; i < 45; ++i)
             groups += "-|";
         return groups;
     }()},
}), [](const testing::TestParamInfo<ColumnsCase>& info) { return std::string(info.param.name); });

TEST(NoteTexts, RemarkAndFootnoteMarks)
{
    // Each "●" line becomes a remark line, and a number with "）" at the start of a paragraph
    // becomes a footnote label, while the same mark at the end is left as it is.
    EXPECT_EQ(to_utf8(zelto::docx2md::get_remarks_text(U"●確認\n●要修正")), "\"\" 確認\n\"\" 要修正");
    EXPECT_EQ(to_utf8(zelto::docx2md::get_footnotes_text(U"12）出典は…")), "[^12]: 出典は…");
    EXPECT_EQ(to_utf8(zelto::docx2md::get_footnotes_text(U"本文12）")), "本文12）");
}

struct KindCase {
    const char* name;
    std::string body;
    std::vector<std::string> lines;
};

class KindParagraphs : public testing::TestWithParam<KindCase> {};

TEST_P(KindParagraphs, WrittenInTheirForm)
{
    // The two styles are declared so that the pStyle values below resolve by name to the remark
    // and footnote kinds.
    WordPackage package{.body = GetParam().body};
    package.styles = "<w:style w:type=\"paragraph\" w:styleId=\"zelto-r\"><w:name w:val=\"zelto-r\"/></w:style>"
                     "<w:style w:type=\"paragraph\" w:styleId=\"zelto-f\"><w:name w:val=\"zelto-f\"/></w:style>";
    const ConvertedMd md = convert_package(package.bytes());
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(md.has_line(to_u32(line))) << line << "\n" << to_utf8(md.text);
}

// A bottom border is written as a blank line and then 16 hyphens. A w:cols count of 2 in a section
// gives the two-column marker. A page break run gives "<pgbr>". A right-aligned date gets " :"
// after it.
INSTANTIATE_TEST_SUITE_P(Cases, KindParagraphs, testing::ValuesIn(std::vector<KindCase>{
    {"bottom_border", paragraph("ABC", "<w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\"/></w:pBdr></w:pPr>"),
     {"ABC", "", "----------------"}},
    {"two_columns", paragraph("甲") + "<w:p><w:pPr><w:sectPr><w:cols w:num=\"2\"/></w:sectPr></w:pPr></w:p>"
         + paragraph("乙"),
     {"|-|-|"}},
    {"remark", paragraph("●確認", "<w:pPr><w:pStyle w:val=\"zelto-r\"/></w:pPr>") + paragraph("本文"),
     {"\"\" 確認"}},
    {"footnote_text", paragraph("1）出典", "<w:pPr><w:pStyle w:val=\"zelto-f\"/></w:pPr>"), {"[^1]: 出典"}},
    {"page_break", paragraph("甲") + "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>" + paragraph("乙"),
     {"<pgbr>"}},
    {"right_aligned", paragraph("令和６年４月１日", "<w:pPr><w:jc w:val=\"right\"/></w:pPr>"),
     {"令和６年４月１日 :"}},
}), [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
