// The canonical lines of a part, whatever its producer wrote, and the
// literal cutting they stand in for.
#include "zelto_docx2md/xml/canonical_lines.hpp"
#include "zelto_docx2md/xml/literal_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::docx2md::canonical_lines;
using zelto::docx2md::literal_lines;
using zelto::docx2md::XmlLines;

// The WordprocessingML main namespace; cases bind other prefixes to it to show that they are
// rewritten to w:.
constexpr const char* W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

std::vector<std::string> texts(const XmlLines& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.emplace_back(line.text());
    return out;
}

// The lines of a body wrapped in a document element that declares `w`.
std::vector<std::string> body_lines(const std::string& body, const std::string& declarations = "")
{
    // The body sits inside a w:document start tag that declares w, so canonical_lines sees a whole
    // part; declarations go into that start tag.
    const std::string xml = std::string("<w:document xmlns:w=\"") + W + "\"" + declarations + ">" + body
                            + "</w:document>";
    auto lines = canonical_lines(xml);
    // On a refusal the expectation records the failure and an empty list is returned, so the
    // comparison fails without reading an empty result.
    EXPECT_TRUE(lines.has_value()) << xml;
    if (!lines)
        return {};
    // Two lines are dropped from each end: for the body "<w:p/>" the five lines "", the document
    // start tag, "<w:p/>", its end tag and "" leave just "<w:p/>".
    std::vector<std::string> all = texts(*lines);
    // Leave out the leading empty line, the document tags and the final empty line.
    return std::vector<std::string>(all.begin() + 2, all.end() - 2);
}

struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> lines;
    // Extra namespace declarations for the document tag; each string begins with its own blank, as
    // MC and WP do.
    std::string declarations = "";
};

class CanonicalLines : public testing::TestWithParam<Case> {};

TEST_P(CanonicalLines, ReadAsOurWriterWritesThem)
{
    EXPECT_EQ(body_lines(GetParam().body, GetParam().declarations), GetParam().lines);
}

const std::string MC = " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";
const std::string WP = " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                       " xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\"";

// Entities are decoded and only &, < and > escaped again in text; attributes become double-quoted
// and keep &amp; and &quot;; w:val and w:ilvl move first; a prefix or default namespace bound to W
// becomes w: within its declaration only; picture offsets are emptied; the first AlternateContent
// choice, else the fallback, is kept; a simple field becomes begin, instruction, separate, result
// and end runs; a content control leaves only its content; comments, instructions and line feeds
// in text go.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonicalLines,
    testing::Values(
        Case{"plain", "<w:p><w:r><w:t>本文</w:t></w:r></w:p>",
             {"<w:p>", "<w:r>", "<w:t>", "本文", "</w:t>", "</w:r>", "</w:p>"}},
        Case{"empty_elements", "<w:b></w:b><w:i/>", {"<w:b/>", "<w:i/>"}},
        Case{"white_space_between_tags", "<w:p>\n  <w:r>\n    <w:t xml:space=\"preserve\"> </w:t>\n  </w:r>\n</w:p>",
             {"<w:p>", "<w:r>", "<w:t xml:space=\"preserve\">", " ", "</w:t>", "</w:r>", "</w:p>"}},
        Case{"entities_decoded_and_escaped", "<w:t>&apos;a&#39;&#x41;&amp;&lt;b&gt;&quot;</w:t>",
             {"<w:t>", "'a'A&amp;&lt;b&gt;\"", "</w:t>"}},
        Case{"character_section", "<w:t>a<![CDATA[<b>]]>c</w:t>", {"<w:t>", "a&lt;b&gt;c", "</w:t>"}},
        Case{"attribute_escapes", "<w:rFonts w:ascii=\"A&amp;B &quot;C&quot;\"/>",
             {"<w:rFonts w:ascii=\"A&amp;B &quot;C&quot;\"/>"}},
        Case{"single_quotes", "<w:jc w:val='center'/>", {"<w:jc w:val=\"center\"/>"}},
        Case{"key_attributes_first", "<w:color w:themeColor=\"accent1\" w:val=\"FF0000\"/><w:lvl w:tplc=\"1\" w:ilvl=\"2\"/>",
             {"<w:color w:val=\"FF0000\" w:themeColor=\"accent1\"/>", "<w:lvl w:ilvl=\"2\" w:tplc=\"1\"/>"}},
        Case{"other_prefix", "<x:p><x:r><x:t>a</x:t></x:r></x:p>",
             {"<w:p>", "<w:r>", "<w:t>", "a", "</w:t>", "</w:r>", "</w:p>"},
             std::string(" xmlns:x=\"") + W + "\""},
        Case{"prefix_renamed_only_inside_its_declaration",
             std::string("<w:sectPr><w:pgSz xmlns:x=\"") + W + "\"><x:p/></w:pgSz><x:p/></w:sectPr>",
             {"<w:sectPr>", std::string("<w:pgSz xmlns:w=\"") + W + "\">", "<w:p/>", "</w:pgSz>", "<x:p/>",
              "</w:sectPr>"}},
        Case{"default_namespace_renamed", std::string("<p xmlns=\"") + W + "\"><r/></p><q/>",
             {std::string("<w:p xmlns:w=\"") + W + "\">", "<w:r/>", "</w:p>", "<q/>"}},
        Case{"floating_picture_offsets", "<wp:positionH><wp:posOffset>-12700</wp:posOffset></wp:positionH>"
                                         "<wp:positionV><wp:align>top</wp:align></wp:positionV>"
                                         "<wp14:sizeRelH><wp14:pctWidth>50000</wp14:pctWidth></wp14:sizeRelH>",
             {"<wp:positionH/>", "<wp:positionV/>", "<wp14:sizeRelH/>"}, WP},
        Case{"alternate_content_first_choice",
             "<mc:AlternateContent><mc:Choice Requires=\"wps\"><w:t>A</w:t></mc:Choice>"
             "<mc:Fallback><w:t>A</w:t></mc:Fallback></mc:AlternateContent>",
             {"<w:t>", "A", "</w:t>"}, MC},
        Case{"alternate_content_fallback",
             "<mc:AlternateContent><mc:Fallback><w:t>B</w:t></mc:Fallback></mc:AlternateContent>",
             {"<w:t>", "B", "</w:t>"}, MC},
        Case{"simple_field", "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>3</w:t></w:r></w:fldSimple>",
             {"<w:r>", "<w:fldChar w:fldCharType=\"begin\"/>", "</w:r>", "<w:r>",
              "<w:instrText xml:space=\"preserve\">", " PAGE ", "</w:instrText>", "</w:r>", "<w:r>",
              "<w:fldChar w:fldCharType=\"separate\"/>", "</w:r>", "<w:r>", "<w:t>", "3", "</w:t>", "</w:r>",
              "<w:r>", "<w:fldChar w:fldCharType=\"end\"/>", "</w:r>"}},
        Case{"content_control", "<w:sdt><w:sdtPr><w:alias w:val=\"x\"/></w:sdtPr><w:sdtEndPr/>"
                                "<w:sdtContent><w:p/><w:p/></w:sdtContent></w:sdt>",
             {"<w:p/>", "<w:p/>"}},
        Case{"comments_and_instructions_skipped", "<!-- c --><?pi x?><w:p/>", {"<w:p/>"}},
        Case{"line_feeds_in_text_dropped", "<w:t>a\r\nb</w:t>", {"<w:t>", "ab", "</w:t>"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The XML declaration stays as a line of its own, between the empty lines that stand for the
// part's literal ends.
TEST(CanonicalLines, KeepsTheDeclarationAndTheLiteralEnds)
{
    const auto lines = canonical_lines("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<a/>");
    ASSERT_TRUE(lines);
    EXPECT_EQ(texts(*lines), (std::vector<std::string>{
                                 "", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", "<a/>", ""}));
}

// The pr prefix on the relationships namespace becomes the default namespace, and attributes are
// ordered Id, Type, Target whatever order they came in.
TEST(CanonicalLines, RelationshipsKeepTheirDefaultNamespaceAndTargetLast)
{
    const auto lines = canonical_lines(
        "<pr:Relationships xmlns:pr=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<pr:Relationship Target=\"media/a.png\" Type=\"t\" Id=\"rId9\"/></pr:Relationships>");
    ASSERT_TRUE(lines);
    EXPECT_EQ(texts(*lines),
              (std::vector<std::string>{
                  "", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">",
                  "<Relationship Id=\"rId9\" Type=\"t\" Target=\"media/a.png\"/>", "</Relationships>", ""}));
}

// The Strict namespace is read too, and measures with units become plain numbers: 595.30pt times
// 20 is 11906 twips, 29.7cm is 29.7 / 2.54 × 1440 ≈ 16837.8, rounded to 16838, and a font size of
// 12pt is 24 half-points.
TEST(CanonicalLines, StrictNamespacesAndMeasuresWithUnits)
{
    const auto lines = canonical_lines("<w:sectPr xmlns:w=\"http://purl.oclc.org/ooxml/wordprocessingml/main\">"
                                       "<w:pgSz w:w=\"595.30pt\" w:h=\"29.7cm\"/><w:sz w:val=\"12pt\"/></w:sectPr>");
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[2].text(), "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>");
    EXPECT_EQ((*lines)[3].text(), "<w:sz w:val=\"24\"/>");
}

// Entities declared in the document type stay as escaped text, so neither the external one nor the
// nested one is expanded; the five lines are the two ends, <d>, the text and </d>.
TEST(CanonicalLines, DocumentTypeEntitiesAreNeverExpanded)
{
    const auto lines = canonical_lines("<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">"
                                       "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                       "<d>&x;&b;</d>");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ((*lines)[2].text(), "&amp;x;&amp;b;");
}

// A mismatched end tag and a bare "<" in text both give an empty result.
TEST(CanonicalLines, RefusesWhatIsNotXml)
{
    EXPECT_FALSE(canonical_lines("<a><b></a>"));
    EXPECT_FALSE(canonical_lines("not < xml"));
}

// Two hundred thousand nested elements; if accepted, the innermost pair becomes one empty tag, so
// 199,999 start and 199,999 end tags plus that tag plus the two literal ends give 400,001 lines.
TEST(CanonicalLines, DeepNestingNeedsNoStack)
{
    std::string xml;
    for (int i = 0; i < 200000; ++i)
        xml += "<a>";
    for (int i = 0; i < 200000; ++i)
        xml += "</a>";
    const auto lines = canonical_lines(xml);
    // The parser may refuse such depth; it must not crash either way.
    if (lines) {
        // the innermost element is an empty one
        EXPECT_EQ(lines->size(), 2 * 199999u + 1 + 2);
    }
}

TEST(LiteralLines, CutsAtEveryTag)
{
    // literal_lines cuts at tags without rewriting them: single quotes and the separate <d></d>
    // stay, and the line feed before b goes.
    EXPECT_EQ(texts(literal_lines("<a>\r\nb<c x='1'/><d></d>")),
              (std::vector<std::string>{"", "<a>", "b", "<c x='1'/>", "<d>", "</d>", ""}));
    // Attribute values are decoded when read, a&amp;b giving a&b, and name and kind come from the
    // tag even though x:t is never closed.
    const auto lines = literal_lines("<w:p w:val=\"a&amp;b\"><x:t>");
    EXPECT_EQ(lines[1].name(), "w:p");
    EXPECT_EQ(lines[1].kind(), zelto::docx2md::XmlLine::Kind::open);
    ASSERT_NE(lines[1].attribute("w:val"), nullptr);
    EXPECT_EQ(*lines[1].attribute("w:val"), "a&b");
}

TEST(LiteralLines, DropsAlignmentWordsAndOffsets)
{
    // wp:align holding left and wp:posOffset go with their content, while wp:align holding X, not
    // an alignment word, stays.
    EXPECT_EQ(texts(literal_lines("<p><wp:align>left</wp:align><wp:posOffset>-5</wp:posOffset><wp:align>X</wp:align></p>")),
              (std::vector<std::string>{"", "<p>", "<wp:align>", "X", "</wp:align>", "</p>", ""}));
}

} // namespace

namespace {

using zelto::docx2md::XmlAttribute;
using zelto::docx2md::XmlLine;

TEST(XmlLinesStore, ATagSeenBeforeIsStoredOnce)
{
    // add_tag stores a tag's text once and later identical tags share it, as the equal data
    // pointers show; name and attributes still read per line, and a tag without attributes gives
    // nullptr.
    XmlLines lines;
    const XmlAttribute size[] = {{"w:val", "24"}};
    lines.add_tag(XmlLine::Kind::empty, "w:sz", size);
    lines.add_tag(XmlLine::Kind::open, "w:r");
    lines.add_tag(XmlLine::Kind::empty, "w:sz", size);
    EXPECT_EQ(lines[0].text(), "<w:sz w:val=\"24\"/>");
    EXPECT_EQ(lines[0].text().data(), lines[2].text().data());
    EXPECT_EQ(lines[2].name(), "w:sz");
    ASSERT_NE(lines[2].attribute("w:val"), nullptr);
    EXPECT_EQ(*lines[2].attribute("w:val"), "24");
    EXPECT_EQ(lines[1].attribute("w:val"), nullptr);
}

TEST(XmlLinesStore, ValuesAreDecodedAndTagsEscaped)
{
    // Attribute values are given decoded; the stored text escapes &, " and < while attribute()
    // returns the decoded value, and an end tag reports closes() for its name.
    XmlLines lines;
    const XmlAttribute attributes[] = {{"w:val", "a&\"b<"}, {"w:x", "plain"}};
    lines.add_tag(XmlLine::Kind::empty, "w:t", attributes);
    EXPECT_EQ(lines[0].text(), "<w:t w:val=\"a&amp;&quot;b&lt;\" w:x=\"plain\"/>");
    EXPECT_EQ(*lines[0].attribute("w:val"), "a&\"b<");
    EXPECT_EQ(*lines[0].attribute("w:x"), "plain");
    lines.add_tag(XmlLine::Kind::close, "w:t");
    EXPECT_EQ(lines[1].text(), "</w:t>");
    EXPECT_TRUE(lines[1].closes("w:t"));
}

// The last text grows in place while nothing follows it in the store, and
// by a new copy when a copy of the lines has stored more since.
TEST(XmlLinesStore, TheLastTextGrows)
{
    XmlLines lines;
    lines.add_text("ab");
    lines.extend_last_text("cd");
    EXPECT_EQ(lines.back().text(), "abcd");
    // The copy's first line must stay "abcd" after the original's grows to "abcde"; the
    // 70,000-character text shows that a long text grows the same way.
    XmlLines copy = lines;
    copy.add_tag(XmlLine::Kind::open, "w:other");
    lines.extend_last_text("e");
    EXPECT_EQ(lines.back().text(), "abcde");
    EXPECT_EQ(copy[0].text(), "abcd");
    EXPECT_EQ(copy[1].text(), "<w:other>");

    XmlLines long_text;
    long_text.add_text(std::string(70000, 'z'));
    long_text.extend_last_text("!");
    EXPECT_EQ(long_text.back().text().size(), 70001u);
    EXPECT_TRUE(long_text.back().text().ends_with("z!"));
}

} // namespace
