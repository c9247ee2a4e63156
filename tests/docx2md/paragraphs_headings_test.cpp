// Word paragraphs with typed heading and list numbers come back as the
// dialect's headings and lists of the right depth, with the numbering and
// length revisers that keep their numbers and places.
#include "converted_md.hpp"
#include "word_package.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Markdown after the configuration header.
std::string body_of(const ConvertedMd& md)
{
    // If the closing line of the header is not found, the whole text is returned, so a missing
    // header shows up as a mismatch in the test rather than a crash.
    const std::string text = zelto::common::to_utf8(md.text);
    const std::string end = "---------------------------------------------------------------->\n\n";
    const std::size_t at = text.find(end);
    return at == std::string::npos ? text : text.substr(at + end.size());
}

// A paragraph with the indents md2docx gives its kind and depth, in
// characters of 12 pt (240 twips): no length reviser is needed.
std::string indented(const std::string& text, int first_line, int left)
{
    // Both indents are counted in characters of 240 twips, and a negative first_line means a
    // hanging indent of that many characters. indented(t, -1, 1) gives w:left="240"
    // w:hanging="240", and indented(t, -3, 3) gives left 720 with hanging 720.
    const std::string first = first_line < 0 ? "w:hanging=\"" + std::to_string(-240 * first_line) + "\""
                                             : "w:firstLine=\"" + std::to_string(240 * first_line) + "\"";
    return paragraph(text, "<w:pPr><w:ind w:left=\"" + std::to_string(240 * left) + "\" " + first + "/></w:pPr>");
}

// An article heading as md2docx indents it.
std::string article(const std::string& text)
{
    // One character of left indent with one character hanging.
    return indented(text, -1, 1);
}

// The message expected when the written branch numbers include a 0, as in the branch_of_branch and
// branch_without_article cases.
const std::string BRANCH_WARNING = "※ 警告: セクションの枝が\"0\"を含んでいます\n\n";

// Body text in 12 pt, which then is the document's size.
const std::string SIZED_BODY = "<w:p><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t>本文</w:t></w:r></w:p>";

// messages defaults to empty, so a case that names none expects the conversion to report nothing.
struct HeadingCase {
    const char* name;
    std::vector<std::string> paragraphs; // the body's w:p elements
    std::string markdown;
    std::string messages = "";
};

class Headings : public testing::TestWithParam<HeadingCase> {};

TEST_P(Headings, ReadAsTheDialectWritesThem)
{
    std::string body;
    for (const std::string& paragraph : GetParam().paragraphs)
        body += paragraph;
    // Only the body is given, so every other part of the package comes from WordPackage.
    const ConvertedMd md = convert_package(WordPackage{.body = body}.bytes());
    EXPECT_EQ(body_of(md), GetParam().markdown);
    EXPECT_EQ(md.messages, GetParam().messages);
}

// An article that does not follow on from the previous number gets a reviser: a lone 第3条 gives
// ##=3 before ## 本文. w:sz is in half-points, so 34 is 17 pt against a 24 (12 pt) body and reads as
// the title. 46 is 23 pt, is written as @23@ around centered text, and is not a title. The test
// names come from the name field, and gtest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Cases, Headings, testing::ValuesIn(std::vector<HeadingCase>{
    {"first_article_numbered_three", {article("第3条　本文")}, "##=3\n## 本文\n"},
    {"articles_in_order", {article("第1条　甲"), article("第2条　乙")}, "## 甲\n\n## 乙\n"},
    {"branch_after_article", {article("第2条　甲"), article("第2条の2　乙")}, "##=2\n## 甲\n\n##-# 乙\n"},
    {"branch_after_gap", {article("第2条　甲"), article("第5条の2　乙")}, "##=2\n## 甲\n\n##=6\n##-# 乙\n"},
    {"branch_of_branch", {article("第3条　甲"), article("第3条の4の2　乙")}, "##=3\n## 甲\n\n##-#=4\n##-#-# 乙\n", BRANCH_WARNING},
    {"branch_without_article", {article("第2条の2　乙")}, "##=3\n##-# 乙\n", BRANCH_WARNING},
    {"statute_paragraphs_from_two", {article("第1条　甲"), indented("2　乙", -1, 1), indented("3　丙", -1, 1)}, "## 甲\n\n### 乙\n\n### 丙\n"},
    {"paragraph_number", {indented("1　本文", -1, 1)}, "### 本文\n"},
    {"item_number", {indented("(1)　本文", -1, 2)}, "#### 本文\n"},
    {"full_width_item_hangs_its_parenthesis", {indented("（１）本文", -1, 2)}, "<<=-1.0\n#### 本文\n"},
    {"katakana", {indented("ア　本文", -1, 3)}, "##### 本文\n"},
    {"compound", {indented("1(1)ア　本文", -3, 3)}, "### #### ##### 本文\n"},
    {"decimal_is_no_heading", {paragraph("１．５　本文")}, ": １．５　本文\n"},
    {"escaped_number", {indented("1. 甲", -1, 1)}, "### 甲\n"},
    {"chapter", {indented("第1章　総則", -1, 2)}, "$$ 総則\n"},
    {"chapter_after_gap", {indented("第1章　総則", -1, 2), indented("第3節　細則", -1, 3)}, "$$ 総則\n\n$$$=3\n$$$ 細則\n"},
    {"bullet", {indented("・　一つ", -1, 1)}, "- 一つ\n"},
    {"bullet_depth_two", {indented("○　二つ", -1, 2)}, "  - 二つ\n"},
    {"numbered_from_three", {indented("③　三つ", -1, 1)}, "1.=3\n1. 三つ\n"},
    {"numbered_depth_four", {indented("㊁　四", -1, 4)}, "      1.=2\n      1. 四\n"},
    {"centered_title_by_size",
     {"<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"34\"/></w:rPr><w:t>表題</w:t></w:r></w:p>",
      SIZED_BODY, SIZED_BODY},
     "# 表題\n\n: 本文\n\n: 本文\n"},
    {"oversized_centered_text_is_no_title",
     {"<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"46\"/></w:rPr><w:t>表題</w:t></w:r></w:p>",
      SIZED_BODY, SIZED_BODY},
     "@23@\n: 表題 :\n@23@\n\n: 本文\n\n: 本文\n"},
    {"centered_plain", {"<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>中央</w:t></w:r></w:p>"}, ": 中央 :\n"},
    {"word_list_number_removed", {"<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"0\"/></w:numPr></w:pPr><w:r><w:t>普通</w:t></w:r></w:p>"}, ": 普通\n"},
    {"word_bullet_list", {"<w:p><w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"10\"/></w:numPr></w:pPr><w:r><w:t>箇条</w:t></w:r></w:p>"}, "  - 箇条\n"},
    {"bold_paragraph", {"<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>太字</w:t></w:r></w:p>"}, "**\n: 太字\n**\n"},
    {"tracked_number", {"<w:p><w:pPr><w:ind w:left=\"240\" w:hanging=\"240\"/></w:pPr><w:del><w:r><w:delText>1</w:delText></w:r></w:del><w:ins><w:r><w:t>2</w:t></w:r></w:ins><w:r><w:t>　本文</w:t></w:r></w:p>"}, "###=2\n### 本文\n"},
    {"deleted_article_keeps_its_number",
     {article("第1条　甲"), "<w:p><w:pPr><w:ind w:left=\"240\" w:hanging=\"240\"/></w:pPr><w:del><w:r><w:delText>第2条　乙"
                            "</w:delText></w:r></w:del></w:p>", article("第2条　丙")},
     "## 甲\n\n->\n## 乙\n<-\n\n##=2\n## 丙\n"},
    {"branch_level_beyond_the_counters",
     {article("第1条の1の1の1の1の1の1の1の1の1の1　甲")},
     "##-#-#-#-#-#-#-#-#-#-# 甲\n", "※ 警告: セクションの枝が上限を超えています\n\n"},
    {"length_revisers", {"<w:p><w:pPr><w:spacing w:before=\"514\" w:after=\"257\" w:line=\"514\"/><w:ind w:left=\"480\" w:right=\"240\" w:firstLine=\"240\"/></w:pPr><w:r><w:t>本文</w:t></w:r></w:p>"}, "v=+1.0 V=+0.5 <<=-1.0 <=-2.0 >=-1.0\n本文\n"},
    {"character_spacing", {"<w:p><w:r><w:rPr><w:spacing w:val=\"120\"/></w:rPr><w:t>本文</w:t></w:r></w:p>"}, "x=+0.5\n: 本文\n"},
}), [](const testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

} // namespace
