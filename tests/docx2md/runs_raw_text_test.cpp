// Runs of one paragraph read back as the dialect's decorated text.
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"
#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/runs/remarks.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace zelto::docx2md;

// Wraps the fragment in a w:document carrying the w namespace so that canonical_lines can resolve
// the prefixes; on a parse failure the test records it and continues with no lines.
XmlLines lines_of(const std::string& inner)
{
    const std::string xml = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            + inner + "</w:document>";
    auto lines = canonical_lines(xml);
    EXPECT_TRUE(lines.has_value()) << inner;
    return lines.value_or(XmlLines{});
}

// By default the paragraph is read as a normal body paragraph with no numbering styles and no
// footnote texts.
std::string raw_text(const std::string& paragraph, RunVariant variant = RunVariant::normal,
                     AutoNumberingStyles* numbering = nullptr,
                     const std::map<std::string, std::u32string, std::less<>>* footnotes = nullptr)
{
    const Form frm;
    // Null numbering or footnotes pointers mean the reader has none of those tables.
    const RunReaderTables tables{frm, numbering, footnotes};
    auto runs = get_chars_data(lines_of(paragraph), variant, tables);
    return zelto::common::to_utf8(get_raw_text(runs.chars_data, frm));
}

std::string run(const std::string& properties, const std::string& text)
{
    // xml:space="preserve" keeps leading and trailing blanks in the text, which the blank-run
    // cases below depend on.
    return "<w:r><w:rPr>" + properties + "</w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

struct RawCase {
    std::string name;
    std::string runs;
    std::string expected;
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const RawCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunsToRawText : public ::testing::TestWithParam<RawCase> {};

TEST_P(RunsToRawText, OneParagraph)
{
    // Each case's runs are wrapped in a single w:p and read with the defaults of raw_text.
    EXPECT_EQ(raw_text("<w:p>" + GetParam().runs + "</w:p>"), GetParam().expected);
}

// Sizes are in half points: 14 → 7 pt "---", 20 → 10 pt "--", 24 → 12 pt plain, 28 → 14 pt "++",
// 32 → 16 pt "+++", and any other size is written as "@pt@". Spacing gives count × width / 100,
// e.g. two ideographic spaces at width 50 give <1>, and merged runs at 50 and 60 give 0.5 + 0.6 =
// <1.1>.
INSTANTIATE_TEST_SUITE_P(
    Decorations, RunsToRawText,
    ::testing::Values(
        RawCase{"plain", run("", "abc"), "abc"},
        RawCase{"bold", run("<w:b/>", "x"), "**x**"},
        RawCase{"italic", run("<w:i/>", "x"), "*x*"},
        RawCase{"switched-off bold", run("<w:b w:val=\"0\"/>", "x"), "x"},
        RawCase{"strike", run("<w:strike/>", "x"), "~~x~~"},
        RawCase{"frame", run("<w:bdr w:val=\"single\"/>", "x"), "[|x|]"},
        RawCase{"single underline", run("<w:u w:val=\"single\"/>", "x"), "__x__"},
        RawCase{"double underline", run("<w:u w:val=\"double\"/>", "x"), "_=_x_=_"},
        RawCase{"no underline", run("<w:u w:val=\"none\"/>", "x"), "x"},
        RawCase{"red", run("<w:color w:val=\"FF0000\"/>", "x"), "^red^x^red^"},
        RawCase{"white", run("<w:color w:val=\"FFFFFF\"/>", "x"), "^^x^^"},
        RawCase{"dark red as written", run("<w:color w:val=\"7F0000\"/>", "x"), "^7F0000^x^7F0000^"},
        RawCase{"auto colour", run("<w:color w:val=\"auto\"/>", "x"), "x"},
        RawCase{"highlight", run("<w:highlight w:val=\"yellow\"/>", "x"), "_yellow_x_yellow_"},
        RawCase{"no highlight", run("<w:highlight w:val=\"none\"/>", "x"), "x"},
        RawCase{"subscript", run("<w:vertAlign w:val=\"subscript\"/>", "2"), "_{2}"},
        RawCase{"superscript", run("<w:vertAlign w:val=\"superscript\"/>", "2"), "^{2}"},
        RawCase{"7 pt", run("<w:sz w:val=\"14\"/>", "x"), "---x---"},
        RawCase{"10 pt", run("<w:sz w:val=\"20\"/>", "x"), "--x--"},
        RawCase{"12 pt", run("<w:sz w:val=\"24\"/>", "x"), "x"},
        RawCase{"14 pt", run("<w:sz w:val=\"28\"/>", "x"), "++x++"},
        RawCase{"16 pt", run("<w:sz w:val=\"32\"/>", "x"), "+++x+++"},
        RawCase{"4 pt", run("<w:sz w:val=\"8\"/>", "x"), "@4@x@4@"},
        RawCase{"24 pt", run("<w:sz w:val=\"48\"/>", "x"), "@24@x@24@"},
        RawCase{"complex-script size after the size", run("<w:sz w:val=\"24\"/><w:szCs w:val=\"8\"/>", "x"), "x"},
        RawCase{"complex-script size alone", run("<w:szCs w:val=\"28\"/>", "x"), "++x++"},
        RawCase{"narrow", run("<w:w w:val=\"60\"/>", "x"), ">>>x<<<"},
        RawCase{"wide", run("<w:w w:val=\"120\"/>", "x"), "<<x>>"},
        RawCase{"gothic", run("<w:rFonts w:ascii=\"Times New Roman\" w:eastAsia=\"ＭＳ ゴシック\"/>", "x"), "@Times New Roman / ＭＳ ゴシック@x@Times New Roman / ＭＳ ゴシック@"},
        RawCase{"family name", run("<w:rFonts w:ascii=\"MS Gothic\" w:eastAsia=\"Yu Gothic\"/>", "x"), "@MS Gothic / 游ゴシック@x@MS Gothic / 游ゴシック@"},
        // A half left out is the mincho pair's (LibreOffice writes such runs).
        RawCase{"ASCII half of the mincho pair", run("<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/>", "x"), "x"},
        RawCase{"kanji half of the mincho pair", run("<w:rFonts w:eastAsia=\"ＭＳ 明朝\"/>", "x"), "x"},
        RawCase{"other ASCII font over the mincho kanji", run("<w:rFonts w:ascii=\"Arial\"/>", "x"), "@Arial / ＭＳ 明朝@x@Arial / ＭＳ 明朝@"},
        RawCase{"complex-script font beside an ASCII font", run("<w:rFonts w:ascii=\"Times New Roman\" w:cs=\"Times New Roman\"/>", "x"), "x"},
        RawCase{"complex-script font alone", run("<w:rFonts w:cs=\"ＭＳ ゴシック\"/>", "x"), "@Times New Roman / ＭＳ ゴシック@x@Times New Roman / ＭＳ ゴシック@"},
        RawCase{"two bold runs", run("<w:b/>", "a") + run("<w:b/>", "b"), "**ab**"},
        RawCase{"bold across a break", run("<w:b/>", "a") + "<w:r><w:br/></w:r>" + run("<w:b/>", "b"), "**a\nb**"},
        RawCase{"neighbouring frames", run("<w:bdr/>", "a") + run("<w:bdr/>", "b"), "[|a|][|b|]"},
        RawCase{"crossing", run("<w:b/>", "a") + run("<w:b/><w:i/>", "b") + run("<w:i/>", "c"), "**a*b**c*"},
        RawCase{"spacing at width 50", run("<w:w w:val=\"50\"/>", "\u3000\u3000"), "<1>"},
        RawCase{"spacing at width 80", run("<w:w w:val=\"80\"/>", "\u3000"), "<0.8>"},
        RawCase{"tab", "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r>", "a\tb"},
        RawCase{"bold white space only", run("<w:b/>", " ") + run("", "x"), " x"},
        RawCase{"bold blank between words", run("", "a") + run("<w:b/>", " ") + run("", "b"), "a b"},
        RawCase{"bold blank before a last break", run("", "a") + run("<w:b/>", " ") + "<w:r><w:br/></w:r>",
                "a \n"},
        RawCase{"bold ending in a blank before a last break", run("<w:b/>", "a ") + "<w:r><w:br/></w:r>",
                "**a** \n"},
        RawCase{"underlined blank before a last break", run("", "a") + run("<w:u w:val=\"single\"/>", " ")
                                                              + "<w:r><w:br/></w:r>",
                "a__ __\n"}, // an underline shows on blanks
        RawCase{"bold blank after a first break", "<w:r><w:br/></w:r>" + run("<w:b/>", " ") + run("", "a"),
                "\n a"},
        RawCase{"spacing runs merged", run("<w:w w:val=\"50\"/>", "\u3000") + run("<w:w w:val=\"60\"/>", "\u3000"),
                "<1.1>"},
        RawCase{"selector under the variant font",
                run("<w:rFonts w:ascii=\"IPAmj明朝\" w:eastAsia=\"IPAmj明朝\"/>", "\xE8\xBE\xBB\xF3\xA0\x84\x81"),
                "\xE8\xBE\xBB" "1;"},
        RawCase{"paragraph-mark properties apply to the first run",
                "<w:pPr><w:rPr><w:b/></w:rPr></w:pPr><w:r><w:t>a</w:t></w:r>", "**a**"}));

// Characters that could start a marker are backslash-escaped, except in a web address; where two
// runs would join into a marker, "<>" separates them, as in "^re<>d^".
INSTANTIATE_TEST_SUITE_P(
    Escapes, RunsToRawText,
    ::testing::Values(
        RawCase{"backslash", run("", "a\\b"), "a\\\\b"},
        RawCase{"star", run("", "a*b"), "a\\*b"},
        RawCase{"two hyphens", run("", "a--b"), "a\\-\\-b"},
        RawCase{"three hyphens", run("", "a---b"), "a\\-\\-\\-b"},
        RawCase{"web address", run("", "see http://x.jp"), "see http://x.jp"},
        RawCase{"slashes", run("", "a//b"), "a\\/\\/b"},
        RawCase{"tilde pair", run("", "a~~b"), "a\\~\\~b"},
        RawCase{"at signs", run("", "a@b@c"), "a\\@b\\@c"},
        RawCase{"caret word", run("", "^red^"), "\\^red\\^"},
        RawCase{"underscore word", run("", "_B_"), "\\_B\\_"},
        RawCase{"angle brackets", run("", "a&lt;b&gt;c"), "a\\<b\\>c"},
        RawCase{"arrow", run("", "a->b"), "a\\-\\>b"},
        RawCase{"braces", run("", "{{x}}"), "\\{{x\\}}"},
        RawCase{"numbered head", run("", "1. a"), "\\1. a"},
        RawCase{"colon head", run("", ":a"), "\\:a"},
        RawCase{"colon tail", run("", "a:"), "a\\:"},
        RawCase{"bars", run("", "|a|"), "\\|a\\|"},
        RawCase{"picture shape", run("", "![a](b)"), "\\![a](b)"},
        RawCase{"quotes and ampersand", run("", "\"a\" &amp; b"), "\"a\" & b"},
        RawCase{"digits and semicolon", run("", "a1;"), "a\\1;"},
        RawCase{"selector", run("", "\xE8\xBE\xBB\xF3\xA0\x84\x81"), "\xE8\xBE\xBB" "1;"},
        RawCase{"junction of two hyphens", run("<w:b/>", "a-") + run("", "-b"), "**a-**-b"},
        RawCase{"junction of a colour", run("", "^re") + run("", "d^"), "^re<>d^"}));

// Deletions and moves-from read as "->…<-", insertions and moves-to as "+>…<+"; a recorded format
// change is ignored and the current properties are kept.
INSTANTIATE_TEST_SUITE_P(
    Tracked, RunsToRawText,
    ::testing::Values(
        RawCase{"deletion", "<w:del w:id=\"1\" w:author=\"a\">" + run("", "x") + "</w:del>" + run("", "y"), "->x<-y"},
        RawCase{"insertion", run("", "y") + "<w:ins w:id=\"1\" w:author=\"a\">" + run("", "x") + "</w:ins>", "y+>x<+"},
        RawCase{"across runs", "<w:del w:id=\"1\">" + run("", "a") + run("<w:b/>", "b") + "</w:del>", "->a**b<-**"},
        RawCase{"moved", "<w:moveFrom w:id=\"1\">" + run("", "a") + "</w:moveFrom>" + "<w:moveTo w:id=\"2\">"
                             + run("", "a") + "</w:moveTo>", "->a<-+>a<+"},
        RawCase{"deleted ruby",
                "<w:del w:id=\"1\"><w:r><w:ruby><w:rubyPr/><w:rt><w:r><w:t>かん</w:t></w:r></w:rt>"
                "<w:rubyBase><w:r><w:t>漢</w:t></w:r></w:rubyBase></w:ruby></w:r></w:del>",
                "-><漢/かん><-"},
        RawCase{"format change", run("<w:b/><w:rPrChange w:id=\"3\"><w:rPr><w:i/></w:rPr></w:rPrChange>", "x"), "**x**"}));

// Only a field's instruction text is kept and its result is dropped; in the nested case the inner
// field lies inside the outer result, so only "A" and the text "c" after the outer end remain.
INSTANTIATE_TEST_SUITE_P(
    FieldsAndRuby, RunsToRawText,
    ::testing::Values(
        RawCase{"field result dropped",
                "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGEREF x</w:instrText></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>3</w:t></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"end\" w:dirty=\"true\"/></w:r>",
                "PAGEREF x"},
        RawCase{"nested field result dropped",
                "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>A</w:instrText></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>B</w:instrText></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>2</w:t></w:r>"
                "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>c</w:t></w:r>",
                "Ac"},
        RawCase{"ruby",
                "<w:r><w:ruby><w:rubyPr/><w:rt><w:r><w:rPr><w:sz w:val=\"12\"/></w:rPr><w:t>かん</w:t></w:r></w:rt>"
                "<w:rubyBase><w:r><w:rPr><w:b/></w:rPr><w:t>漢</w:t></w:r></w:rubyBase></w:ruby></w:r>",
                "**<漢/かん>**"},
        RawCase{"circled number keeps the font", run("<w:rFonts w:ascii=\"ＭＳ 明朝\" w:eastAsia=\"ＭＳ 明朝\"/>", "①"), "①"}));

TEST(RunsToRawText, FooterPageFields)
{
    // The footer holds a PAGE field with a stale result "1" between plain texts.
    const std::string footer =
        "<w:p><w:r><w:t>p. </w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
        "<w:r><w:instrText xml:space=\"preserve\"> PAGE \\* MERGEFORMAT </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t> / Nm</w:t></w:r></w:p>";
    // In a footer the PAGE field reads as "n", and the "N" of "Nm" is escaped.
    EXPECT_EQ(raw_text(footer, RunVariant::footer), "p. n / \\Nm");
    // In the body the field's instruction text is kept as written, its backslash and star escaped.
    EXPECT_EQ(raw_text(footer, RunVariant::normal), "p.  PAGE \\\\\\* MERGEFORMAT  / Nm");
}

TEST(RunsToRawText, NumberedParagraphsCountInBodyOrder)
{
    // One abstract list with a decimal level-0 format "第%1条" starting at 1, used by list 1.
    auto numbering = AutoNumberingStyles::get_auto_numbering_styles(lines_of(
        "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"第%1条\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"));
    const auto numbered = [](const std::string& list_id) {
        return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"" + list_id
               + "\"/></w:numPr></w:pPr><w:r><w:t>本文</w:t></w:r></w:p>";
    };
    // The counter lives in the numbering object: the first paragraph of list 1 gets 1, and a space
    // separates the number from the text.
    EXPECT_EQ(raw_text(numbered("1"), RunVariant::normal, &numbering), "第1条 本文");
    // List id 0 gives no number and does not advance list 1's counter.
    EXPECT_EQ(raw_text(numbered("0"), RunVariant::normal, &numbering), "本文");
    EXPECT_EQ(raw_text(numbered("1"), RunVariant::normal, &numbering), "第2条 本文");
}

// Id 2 has a text; id 9 has none.
TEST(RunsToRawText, FootnoteReferences)
{
    const std::map<std::string, std::u32string, std::less<>> footnotes{{"2", U"注"}};
    const Form frm;
    const RunReaderTables tables{frm, nullptr, &footnotes};
    auto runs = get_chars_data(lines_of("<w:p><w:r><w:t>a</w:t></w:r><w:r><w:footnoteReference w:id=\"2\"/></w:r>"
                                        "<w:r><w:footnoteReference w:id=\"9\"/></w:r></w:p>"),
                               RunVariant::normal, tables);
    // A reference with a known id reads as "[^id]"; the unknown id 9 leaves no mark in the text.
    EXPECT_EQ(zelto::common::to_utf8(get_raw_text(runs.chars_data, frm)), "a[^2]");
    // Only the notes that are referenced and known are collected with the runs.
    ASSERT_EQ(runs.footnotes.size(), 1U);
    EXPECT_EQ(runs.footnotes.at("2"), U"注");
}

// 4000 alternating runs check that none is lost in a long paragraph.
TEST(RunsToRawText, LongParagraphKeepsEveryRun)
{
    std::string paragraph = "<w:p>";
    std::string expected;
    for (int i = 0; i < 4000; ++i) {
        // Even runs are plain "a--b", escaped as "a\-\-b". Odd runs are one ideographic space,
        // bold at width 50, read as "**<0.5>**" on its own, since a plain run stands between each
        // pair.
        paragraph += run(i % 2 ? "<w:b/><w:w w:val=\"50\"/>" : "", i % 2 ? "\u3000" : "a--b");
        expected += i % 2 ? "**<0.5>**" : "a\\-\\-b";
    }
    EXPECT_EQ(raw_text(paragraph + "</w:p>"), expected);
}

// Comment texts come back in the order their references appear, not in id order, and the reference
// to id 7, which has no text, is skipped.
TEST(RunsToRawText, RemarksInReferenceOrder)
{
    const std::map<std::string, std::u32string, std::less<>> comments{{"1", U"一"}, {"2", U"二"}};
    const auto lines = lines_of("<w:p><w:r><w:commentReference w:id=\"2\"/></w:r><w:r><w:commentReference w:id=\"7\"/>"
                                "</w:r><w:r><w:commentReference w:id=\"1\"/></w:r></w:p>");
    EXPECT_EQ(get_remarks(lines, comments), (std::vector<std::u32string>{U"二", U"一"}));
}

} // namespace
