// Word's numbering levels read as the dialect's heading numbers.
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"
#include "zelto_docx2md/numbering/level_class.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zelto::docx2md;

// Wraps the fragment in a w:numbering root that declares the w prefix, so prefixed elements
// resolve, then canonicalizes it. A parse failure is recorded as a non-fatal failure, and empty
// XmlLines are returned so the caller's own checks still run. EXPECT is used because gtest's
// ASSERT macros return from the function and need a void return type.
XmlLines lines_of(const std::string& inner)
{
    const std::string xml = "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            + inner + "</w:numbering>";
    auto lines = canonical_lines(xml);
    EXPECT_TRUE(lines.has_value());
    return lines.value_or(XmlLines{});
}

// Builds one w:lvl element, with extra placed ahead of w:numFmt so that a w:start or w:pPr can be
// slipped in. For example, level(1, "decimal", "%1.") gives <w:lvl w:ilvl="1"><w:numFmt
// w:val="decimal"/><w:lvlText w:val="%1."/></w:lvl>.
std::string level(int ilvl, const std::string& format, const std::string& text, const std::string& extra = "")
{
    return "<w:lvl w:ilvl=\"" + std::to_string(ilvl) + "\">" + extra + "<w:numFmt w:val=\"" + format
           + "\"/><w:lvlText w:val=\"" + text + "\"/></w:lvl>";
}

// One row for get_class_and_depth: a number format and level text in, and the expected class and
// depth out. depth is checked only when paragraph_class is non-empty.
struct ClassCase {
    std::u32string format;
    std::u32string text;
    std::string paragraph_class; // empty: none
    int depth;
};

class LevelClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(LevelClass, FromFormatAndLevelText)
{
    const auto& c = GetParam();
    const auto result = get_class_and_depth(c.format, c.text);
    // An empty expected class means the level must give no result at all, not a result with an
    // empty class.
    if (c.paragraph_class.empty()) {
        EXPECT_FALSE(result.has_value());
    } else {
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->paragraph_class, c.paragraph_class);
        EXPECT_EQ(result->depth, c.depth);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelClass,
    ::testing::Values(ClassCase{U"decimal", U"第%1編", "chapter", 1}, ClassCase{U"decimal", U"第%1章　", "chapter", 2},
                      ClassCase{U"decimalFullWidth", U"第%1節", "chapter", 3},
                      ClassCase{U"decimal", U"第%1款", "chapter", 4}, ClassCase{U"decimal", U"第%1目", "chapter", 5},
                      ClassCase{U"decimal", U"第２章の%1", "chapter", 2},
                      ClassCase{U"decimal", U"第%1条", "section", 2}, ClassCase{U"decimal", U"第%1", "section", 2},
                      ClassCase{U"decimal", U"第3条の2の%1", "section", 2},
                      ClassCase{U"decimal", U"%1.", "section", 3}, ClassCase{U"decimal", U"%1. ", "section", 3},
                      ClassCase{U"decimal", U"%1", "section", 3}, ClassCase{U"decimal", U"2の%1", "section", 3},
                      ClassCase{U"decimal", U"(%1)", "section", 4}, ClassCase{U"decimal", U"（%1）", "section", 4},
                      ClassCase{U"aiueoFullWidth", U"%1", "section", 5},
                      ClassCase{U"aiueo", U"(%1)", "section", 6}, ClassCase{U"lowerLetter", U"%1．", "section", 7},
                      ClassCase{U"lowerLetter", U"(%1)", "section", 8},
                      ClassCase{U"bullet", U"%1", "", 0}, ClassCase{U"decimal", U"%1-%2", "", 0},
                      ClassCase{U"upperLetter", U"%1", "", 0}, ClassCase{U"decimal", U"第%1条   ", "", 0},
                      ClassCase{U"decimal", U"Article %1", "", 0}));

// Definition 3 is shared by lists 1 and 2, and definition 0 is used by list 5. Level 1 of
// definition 3 carries left 840 and hanging 420, which the test expects back as raw_left_indent
// 840 and raw_first_indent -420, so a hanging indent is stored as a negative first indent.
const std::string TWO_LISTS_OF_ONE_DEFINITION =
    "<w:abstractNum w:abstractNumId=\"3\">"
    + level(0, "decimal", "第%1条", "<w:start w:val=\"1\"/>")
    + level(1, "decimal", "%1.", "<w:start w:val=\"1\"/><w:pPr><w:ind w:left=\"840\" w:hanging=\"420\"/></w:pPr>")
    + level(2, "bullet", "●") + "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"0\">" + level(0, "aiueoFullWidth", "%1") + "</w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"3\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"3\"/></w:num>"
    "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"0\"/></w:num>";

TEST(NumberingTable, ConcreteListsShareTheLevelsOfTheirDefinition)
{
    // Styles are keyed "numId-ilvl", and find returns nullptr for a key it does not hold.
    const auto styles = AutoNumberingStyles::get_auto_numbering_styles(lines_of(TWO_LISTS_OF_ONE_DEFINITION));
    ASSERT_NE(styles.find("1-0"), nullptr);
    // Equal pointers show that both lists resolve to one style object, which is what lets their
    // counts run on in the next test.
    EXPECT_EQ(styles.find("1-0"), styles.find("2-0"));
    EXPECT_EQ(styles.find("1-0")->proper_depth, 2);
    const auto* second = styles.find("2-1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->paragraph_class, "section");
    EXPECT_EQ(second->proper_depth, 3);
    EXPECT_EQ(second->raw_first_indent, -420);
    EXPECT_EQ(second->raw_left_indent, 840);
    EXPECT_EQ(styles.find("1-2"), nullptr); // a bullet level is a system list
    // Abstract ids are no list ids, and list 0 is numbering removed.
    EXPECT_EQ(styles.find("3-0"), nullptr);
    EXPECT_EQ(styles.find("0-0"), nullptr);
    EXPECT_NE(styles.find("5-0"), nullptr);
}

// next_number_text advances the count kept in the style, so after two calls through "1-0" the
// first call through "2-0" gives 第3条. Level 1 has its own count, which starts at its w:start of 1.
TEST(NumberingTable, CountsRunOnAcrossListsOfOneDefinition)
{
    const auto styles = AutoNumberingStyles::get_auto_numbering_styles(lines_of(TWO_LISTS_OF_ONE_DEFINITION));
    EXPECT_EQ(next_number_text(*styles.find("1-0")), U"第1条");
    EXPECT_EQ(next_number_text(*styles.find("1-0")), U"第2条");
    EXPECT_EQ(next_number_text(*styles.find("2-0")), U"第3条");
    EXPECT_EQ(next_number_text(*styles.find("2-1")), U"1.");
    // Without w:start the count starts at 0, as Word shows it.
    EXPECT_EQ(styles.find("5-0")->start, 0);
}

// A format, a level text and a w:start, with the texts that successive next_number_text calls must
// return.
struct NumberCase {
    std::string format;
    std::string text;
    int start;
    std::vector<std::u32string> expected;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, InTheSeriesOfTheFormat)
{
    const auto& c = GetParam();
    // One definition (id 1) used by list 4, with a single level 0 that carries the case's start
    // value.
    const auto styles = AutoNumberingStyles::get_auto_numbering_styles(lines_of(
        "<w:abstractNum w:abstractNumId=\"1\">"
        + level(0, c.format, c.text, "<w:start w:val=\"" + std::to_string(c.start) + "\"/>")
        + "</w:abstractNum><w:num w:numId=\"4\"><w:abstractNumId w:val=\"1\"/></w:num>"));
    auto* style = styles.find("4-0");
    ASSERT_NE(style, nullptr);
    // Each call must give the next member of the format's series, counted from start.
    // decimalFullWidth from 9 gives (9) and then (10), aiueo from 2 gives （イ）, and lowerLetter
    // gives full-width ａ and ｂ.
    for (const auto& expected : c.expected)
        EXPECT_EQ(next_number_text(*style), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberText,
    ::testing::Values(NumberCase{"decimal", "第%1章", 1, {U"第1章", U"第2章"}},
                      NumberCase{"decimalFullWidth", "(%1)", 9, {U"(9)", U"(10)"}},
                      NumberCase{"aiueoFullWidth", "%1", 1, {U"ア", U"イ"}},
                      NumberCase{"aiueo", "（%1）", 2, {U"（イ）"}},
                      NumberCase{"lowerLetter", "%1", 1, {U"ａ", U"ｂ"}}));

// key is std::nullopt when the paragraph must map to no numbering style.
struct KeyCase {
    std::string paragraph;
    std::optional<std::string> key;
};

class StyleKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(StyleKey, OfAParagraphBlock)
{
    // The paragraph's key is resolved against the styles of the two-list table, so only keys
    // present there can come back.
    const auto styles = AutoNumberingStyles::get_auto_numbering_styles(lines_of(TWO_LISTS_OF_ONE_DEFINITION));
    const auto block = lines_of(GetParam().paragraph);
    EXPECT_EQ(get_style_key_from_xml_lines(block, styles), GetParam().key);
}

// A missing w:ilvl counts as level 0 ("1-0"). The ListNumber2 style maps to "2-0", while
// ListNumber maps to nothing. Level 2 of list 1 is a bullet, 3 is only an abstract id, and 0
// removes numbering, so these three give no key.
INSTANTIATE_TEST_SUITE_P(
    Table, StyleKey,
    ::testing::Values(
        KeyCase{"<w:p><w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"2\"/></w:numPr></w:pPr></w:p>", "2-1"},
        KeyCase{"<w:p><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:p>", "1-0"},
        KeyCase{"<w:p><w:pPr><w:pStyle w:val=\"ListNumber2\"/></w:pPr></w:p>", "2-0"},
        KeyCase{"<w:p><w:pPr><w:pStyle w:val=\"ListNumber\"/></w:pPr></w:p>", std::nullopt},
        KeyCase{"<w:p><w:pPr><w:numPr><w:ilvl w:val=\"2\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:p>",
                std::nullopt},
        KeyCase{"<w:p><w:pPr><w:numPr><w:numId w:val=\"3\"/></w:numPr></w:pPr></w:p>", std::nullopt},
        KeyCase{"<w:p><w:pPr><w:numPr><w:numId w:val=\"0\"/></w:numPr></w:pPr></w:p>", std::nullopt}));

} // namespace
