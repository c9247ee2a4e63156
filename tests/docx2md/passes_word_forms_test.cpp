// Word's own forms that the post-processing passes turn into the dialect:
// blank paragraphs into spacing, spaced titles, one-line indents, negative
// spaces in pairs, bold across paragraphs, and the column markers.
#include "converted_md.hpp"
#include "word_package.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::common::to_utf8;

// An empty paragraph, which the passes treat as a line of space.
const std::string BLANK = "<w:p/>";

// A sentence at depth 0 with its first line indented.
std::string indented(const std::string& text)
{
    // 240 twips is one character at 12 pt.
    return paragraph(text, "<w:pPr><w:ind w:firstLine=\"240\"/></w:pPr>");
}

std::string bold(const std::string& text)
{
    return "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
}

// The end of a section inside the body, with that column setting.
std::string section_end(const std::string& columns)
{
    // A w:sectPr inside a paragraph's w:pPr ends a section in the middle of the body.
    return "<w:p><w:pPr><w:sectPr>" + columns + "</w:sectPr></w:pPr></w:p>";
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

bool has_line_starting(const std::u32string& text, std::u32string_view start)
{
    // Steps from the start of one line to the start of the next. If find returned npos here, npos
    // + 1 would wrap to 0 and the scan would restart from the top, so the check below breaks out
    // before the last line's step.
    for (std::size_t at = 0; at < text.size(); at = text.find(U'\n', at) + 1) {
        if (std::u32string_view(text).substr(at).starts_with(start))
            return true;
        if (text.find(U'\n', at) == std::u32string::npos)
            break;
    }
    return false;
}

// The Markdown after the configuration header.
std::u32string document_text(const std::u32string& md)
{
    // 5 is the length of "-->\n\n". Without a header, the whole text is used.
    const std::size_t end = md.find(U"-->\n\n");
    return end == std::u32string::npos ? md : md.substr(end + 5);
}

struct WordFormCase {
    const char* name;
    std::string body;
    std::vector<std::u32string> present = {};       // texts the Markdown contains
    std::vector<std::u32string> absent = {};        // texts it does not contain
    std::vector<std::u32string> absent_starts = {}; // no line starts so
    // The default of empty is a prefix of every text, so the start check then passes whatever the
    // text is.
    std::u32string start = U"";                 // how the document text starts
};

class WordForms : public testing::TestWithParam<WordFormCase> {};

TEST_P(WordForms, ReadAsTheDialectWritesThem)
{
    const WordFormCase& form = GetParam();
    const ConvertedMd md = convert_package(WordPackage{.body = form.body}.bytes());
    const std::u32string text = document_text(md.text);
    EXPECT_EQ(md.messages, "");
    for (const std::u32string& present : form.present)
        EXPECT_NE(text.find(present), std::u32string::npos) << to_utf8(present) << " in\n" << to_utf8(text);
    for (const std::u32string& absent : form.absent)
        EXPECT_EQ(text.find(absent), std::u32string::npos) << to_utf8(absent) << " in\n" << to_utf8(text);
    for (const std::u32string& start : form.absent_starts)
        EXPECT_FALSE(has_line_starting(text, start)) << to_utf8(start) << " in\n" << to_utf8(text);
    // Every case must also convert with no messages at all.
    EXPECT_TRUE(text.starts_with(form.start)) << to_utf8(text);
}

// Blank paragraphs become v= spacing before the next paragraph, and never extra empty lines. A
// one-line hanging indent is dropped, but 100 characters keep theirs. A negative space after a
// paragraph is kept only when the next paragraph has a matching negative space before it. Sections
// get a |-| marker only when there is more than one, and a two-column section is marked at the
// top.
INSTANTIATE_TEST_SUITE_P(Cases, WordForms, testing::ValuesIn(std::vector<WordFormCase>{
    {"two_blanks_are_two_lines_of_space", BLANK + BLANK + paragraph("本文"), {U"v=+2.0\n: 本文\n"}, {U"\n\n\n"}, {},
     U"v=+2.0\n: 本文"},
    {"blank_between_paragraphs", paragraph("甲") + BLANK + paragraph("乙"), {U": 甲\n\nv=+1.0\n: 乙\n"}, {U"\n\n\n"}},
    {"indented_sentence_stays_a_sentence", indented("本文"), {U"<<=-1.0\n本文\n"}, {U": "}},
    {"centered_title_after_a_blank",
     BLANK + paragraph("表題", "<w:pPr><w:jc w:val=\"center\"/></w:pPr>") + indented("本文"),
     {U"v=+1.0\n#\n\n: 表題 :\n\n本文\n"}, {}, {U"<<=", U"<="}},
    {"one_line_hanging_indent_is_dropped",
     paragraph("短い", "<w:pPr><w:ind w:left=\"480\" w:hanging=\"480\"/></w:pPr>"), {U"短い"}, {}, {U"<=", U"<<="}},
    {"hanging_indent_of_long_text_stays",
     paragraph(repeated("長", 100), "<w:pPr><w:ind w:left=\"480\" w:hanging=\"480\"/></w:pPr>"),
     {U"<<=+2.0 <=-2.0\n"}},
    {"negative_space_after_alone_is_dropped", paragraph("甲", "<w:pPr><w:spacing w:after=\"-120\"/></w:pPr>")
                                                  + paragraph("乙"),
     {U"甲"}, {}, {U"V=-"}},
    {"negative_spaces_in_a_pair_stay",
     paragraph("甲", "<w:pPr><w:spacing w:after=\"-120\"/></w:pPr>")
         + paragraph("乙", "<w:pPr><w:spacing w:before=\"-120\"/></w:pPr>"),
     {U"V=-", U"v=-"}},
    {"bold_across_two_paragraphs", bold("甲") + bold("乙"), {U"**\n: 甲\n\n: 乙\n**\n"}, {U"甲**", U"**: 乙"}},
    {"one_plain_section_has_no_marker", paragraph("本文") + section_end("<w:cols w:space=\"425\"/>"), {}, {},
     {U"|"}},
    {"two_columns_marked_at_the_top", paragraph("本文") + section_end("<w:cols w:num=\"2\"/>"), {}, {}, {},
     U"|-|-|\n\n: 本文\n"},
    {"one_column_sections_marked_at_each_start",
     paragraph("甲") + section_end("<w:cols w:space=\"425\"/>") + paragraph("乙")
         + section_end("<w:cols w:space=\"425\"/>"),
     {U": 甲\n\n|-|\n\n: 乙\n"}, {}, {}, U"|-|\n\n: 甲"},
}), [](const testing::TestParamInfo<WordFormCase>& info) { return std::string(info.param.name); });

} // namespace
