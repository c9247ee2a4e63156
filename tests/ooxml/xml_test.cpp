/*
 * Tests how Element serializes: compact output with self-closed empty elements, escaping of text
 * and attribute values, UTF-8 output for char32_t text, removal of characters XML forbids,
 * in-place attribute replacement and merging of adjacent text. Each test builds a small tree and
 * compares to_string with the exact expected string.
 */
#include "common/ooxml/xml.hpp"

#include <gtest/gtest.h>

namespace zelto::ooxml {
namespace {

TEST(Element, WritesCompactlyWithBareEmptyElements)
{
    Element root("w:rPr");
    root.append_child("w:b");
    root.append_child("w:sz").set_attribute("w:val", 24);
    EXPECT_EQ(root.to_string(), R"(<w:rPr><w:b/><w:sz w:val="24"/></w:rPr>)");
}

// Attribute values escape the double quote, <, & and > but keep the apostrophe; text escapes &, <
// and > but keeps both quote marks.
TEST(Element, EscapesMarkupInTextAndQuotesInAttributes)
{
    Element root("w:t");
    root.set_attribute("a", U"x\"<&>'");
    root.append_text(U"a & b < c > d \"e\" 'f'");
    EXPECT_EQ(root.to_string(),
              "<w:t a=\"x&quot;&lt;&amp;&gt;'\">a &amp; b &lt; c &gt; d \"e\" 'f'</w:t>");
}

TEST(Element, KeepsUnicodeTextAsUtf8)
{
    Element root("w:t");
    root.append_text(U"甲は乙に😀");
    EXPECT_EQ(root.to_string(), "<w:t>甲は乙に😀</w:t>");
}

TEST(Element, DropsCharactersThatXmlForbids)
{
    struct Case {
        std::u32string text;
        std::string xml;
    };
    // Control characters other than tab, LF and CR are dropped, as are U+FFFE, U+FFFF and a lone
    // surrogate, while U+FFFD and U+10FFFF are kept; text that loses every character writes as
    // <t/>. The explicit length 5 keeps the leading NUL from ending the string.
    const Case cases[] = {
        {U"a\x01" "b", "<t>ab</t>"},
        {std::u32string(U"\0\x08\x0b\x0c\x1f", 5), "<t/>"},
        {U"tab\tlf\ncr\r", "<t>tab\tlf\ncr\r</t>"},
        {U"x\uFFFEy\uFFFFz", "<t>xyz</t>"},
        {std::u32string(U"s") + char32_t(0xD800) + U"t", "<t>st</t>"},
        {U"\uFFFD\U0010FFFF", "<t>\uFFFD\U0010FFFF</t>"},
    };
    for (const Case& c : cases) {
        Element root("t");
        root.append_text(c.text);
        EXPECT_EQ(root.to_string(), c.xml);
    }
}

// Setting a again keeps it in its first place, so a still comes before b.
TEST(Element, SettingAnAttributeAgainReplacesItInPlace)
{
    Element root("e");
    root.set_attribute("a", U"1").set_attribute("b", U"2").set_attribute("a", U"3");
    EXPECT_EQ(root.to_string(), R"(<e a="3" b="2"/>)");
}

TEST(Element, WritesEveryVocabularyAsItStands)
{
    Element root("w:p");
    root.append_child("w:ins").set_attribute("w:id", U"7");
    root.append_child("w:pStyle").set_attribute("w:val", U"List Bullet");
    EXPECT_EQ(root.to_string(), R"(<w:p><w:ins w:id="7"/><w:pStyle w:val="List Bullet"/></w:p>)");
}

// "ab" and "cd" merge into one text node, then come child f and text "g", so there are three
// nodes; text() joins only the text nodes.
TEST(Element, AdjacentTextIsOneNode)
{
    Element root("e");
    root.append_text(U"ab").append_text(U"cd");
    root.append_child("f");
    root.append_text(U"g");
    ASSERT_EQ(root.nodes().size(), 3u);
    EXPECT_EQ(root.text(), U"abcdg");
    EXPECT_EQ(root.child("f")->parent(), &root);
}

} // namespace
} // namespace zelto::ooxml
