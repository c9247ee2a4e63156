/*
 * Tests Document, which builds a WordprocessingML package from styles, body blocks, headers,
 * footers, pictures, tracked changes and core properties. Every check first saves the document
 * with to_bytes and reads a part back through PackageReader, so saving and reading are tested
 * along with building. body() cuts out the content of the body between "<w:body>" and the last
 * section properties. The last test compares a document built whole with one streamed through
 * stream_body, and requires the same parts from both.
 */
#include "common/ooxml/document.hpp"
#include "common/ooxml/package_reader.hpp"

#include "sample_images.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace zelto::ooxml {
namespace {

// Read back from the saved package, so that every test also reads it.
std::string part(const Document& document, const std::string& name)
{
    // Each call saves the whole package again, so changes made between calls are seen.
    return PackageReader::from_bytes(document.to_bytes()).read(name);
}

// The body's content without the final section properties.
std::string body(const Document& document)
{
    const std::string xml = part(document, "word/document.xml");
    // 8 is the length of "<w:body>". rfind picks the closing section properties of the body,
    // because a section ended earlier sits inside a paragraph's properties.
    const std::size_t start = xml.find("<w:body>") + 8;
    return xml.substr(start, xml.rfind("<w:sectPr>") - start);
}

std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    // The search restarts one character after each match, so overlapping matches are counted.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

TEST(BaseDocument, ProvidesTheBuiltInStylesWithTheirIds)
{
    Document document;
    const std::string styles = part(document, "word/styles.xml");
    // Ids have no spaces, while names keep the spaced form ("List Bullet 2" becomes
    // "ListBullet2").
    for (const char* style :
         {"w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>",
          "w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
          "<w:name w:val=\"Default Paragraph Font\"/>",
          "w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>",
          "w:styleId=\"ListBullet\"><w:name w:val=\"List Bullet\"/><w:basedOn w:val=\"Normal\"/>",
          "w:styleId=\"ListBullet2\"><w:name w:val=\"List Bullet 2\"/>",
          "w:styleId=\"ListBullet3\"><w:name w:val=\"List Bullet 3\"/>",
          "w:styleId=\"ListNumber\"><w:name w:val=\"List Number\"/>",
          "w:styleId=\"ListNumber2\"><w:name w:val=\"List Number 2\"/>",
          "w:styleId=\"ListNumber3\"><w:name w:val=\"List Number 3\"/>",
          "w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:basedOn w:val=\"TableNormal\"/>"}) {
        EXPECT_NE(styles.find(style), std::string::npos) << style;
    }
    // The document defaults declare a Latin, an East Asian and a bidirectional language.
    EXPECT_NE(styles.find("<w:lang w:val=\"en-US\" w:eastAsia=\"ja-JP\" w:bidi=\"ar-SA\"/>"),
              std::string::npos);
}

TEST(BaseDocument, TableGridRulesEveryLine)
{
    Document document;
    const std::string styles = part(document, "word/styles.xml");
    // The search runs from the TableGrid style to the end of the part.
    const std::string grid = styles.substr(styles.find("w:styleId=\"TableGrid\""));
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        // Each border is a single line with w:sz 4, in eighths of a point, so half a point wide.
        EXPECT_NE(grid.find("<w:" + std::string(side) +
                            " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"),
                  std::string::npos)
            << side;
    }
}

TEST(Styles, OwnStylesHaveTheirNameAsId)
{
    Document document;
    Style& zelto = document.add_style(StyleType::paragraph, U"zelto");
    // A size of 12 is written as w:sz 24, since w:sz counts half-points.
    zelto.run.size = 12;
    // Adding a name twice returns the style that already exists instead of adding a second one.
    EXPECT_EQ(&document.add_style(StyleType::paragraph, U"zelto"), &zelto);
    document.add_style(StyleType::character, U"行番号付け");
    EXPECT_EQ(document.find_style(U"Normal")->id, U"Normal");
    EXPECT_EQ(document.find_style(U"nothing"), nullptr);
    const std::string styles = part(document, "word/styles.xml");
    EXPECT_NE(styles.find("<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"zelto\">"
                          "<w:name w:val=\"zelto\"/><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style>"),
              std::string::npos);
    EXPECT_NE(styles.find("w:styleId=\"行番号付け\"><w:name w:val=\"行番号付け\"/>"),
              std::string::npos);
}

// Built-in names are written as their ids, an own style's id is its name, and an unknown name is
// written unchanged.
TEST(Styles, ReferencesByNameAreWrittenAsIds)
{
    Document document;
    document.add_style(StyleType::paragraph, U"zelto");
    document.body().add_paragraph({.style = U"List Bullet 2"});
    document.body().add_paragraph({.style = U"zelto"});
    document.body().add_paragraph({.style = U"missing"});
    Table& table = document.body().add_table(1, 1);
    table.properties().style = U"Table Grid";
    const std::string xml = body(document);
    EXPECT_NE(xml.find("<w:pStyle w:val=\"ListBullet2\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:pStyle w:val=\"zelto\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:pStyle w:val=\"missing\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<w:tblStyle w:val=\"TableGrid\"/>"), std::string::npos);
}

TEST(Runs, TabsAndLineFeedsBecomeElements)
{
    struct Case {
        std::u32string text;
        std::string xml;
    };
    // Empty text still writes an empty run. CR LF and a lone CR each become exactly one w:br.
    const Case cases[] = {
        {U"", "<w:r/>"},
        {U"a b ", "<w:r><w:t xml:space=\"preserve\">a b </w:t></w:r>"},
        {U"a\tb", "<w:r><w:t xml:space=\"preserve\">a</w:t><w:tab/>"
                  "<w:t xml:space=\"preserve\">b</w:t></w:r>"},
        {U"\n", "<w:r><w:br/></w:r>"},
        {U"a\r\nb\rc", "<w:r><w:t xml:space=\"preserve\">a</w:t><w:br/>"
                       "<w:t xml:space=\"preserve\">b</w:t><w:br/><w:t xml:space=\"preserve\">c</w:t></w:r>"},
        {U"\t\t", "<w:r><w:tab/><w:tab/></w:r>"},
    };
    for (const Case& c : cases) {
        Document document;
        document.body().add_paragraph().add_run(c.text);
        EXPECT_EQ(body(document), "<w:p>" + c.xml + "</w:p>");
    }
}

TEST(Runs, BreaksOfEachKind)
{
    Document document;
    Paragraph& p = document.body().add_paragraph();
    p.add_break();
    p.add_break(BreakType::page);
    p.add_break(BreakType::column, {.bold = true});
    // A plain break has no type attribute. Run properties go into an w:rPr before the break.
    EXPECT_EQ(body(document), "<w:p><w:r><w:br/></w:r><w:r><w:br w:type=\"page\"/></w:r>"
                              "<w:r><w:rPr><w:b/></w:rPr><w:br w:type=\"column\"/></w:r></w:p>");
}

TEST(Runs, FieldIsBeginInstructionSeparateResultEnd)
{
    Document document;
    RunProperties size;
    size.size = 12;
    document.body().add_paragraph().add_field(U"PAGE", U"1", size);
    const std::string rpr = "<w:rPr><w:sz w:val=\"24\"/></w:rPr>";
    // Five runs each carry the same properties, and the instruction is padded with one blank on
    // each side.
    EXPECT_EQ(body(document),
              "<w:p><w:r>" + rpr + "<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>" + rpr +
                  "<w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r><w:r>" + rpr +
                  "<w:fldChar w:fldCharType=\"separate\"/></w:r><w:r>" + rpr +
                  "<w:t xml:space=\"preserve\">1</w:t></w:r><w:r>" + rpr +
                  "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>");
}

TEST(TrackedChanges, DeletedTextUsesTheDeletionElements)
{
    Document document;
    Paragraph& p = document.body().add_paragraph();
    // Runs added through the returned container go inside the deletion, so their text is written
    // as deletion text.
    RunContainer deletion = p.add_deletion();
    deletion.add_run(U"消す");
    deletion.add_field(U"NUMPAGES", U"");
    deletion.add_ruby(U"東京", {}, U"とうきょう", {});
    p.add_insertion().add_run(U"足す");
    const std::string xml = body(document);
    EXPECT_NE(xml.find("<w:delText xml:space=\"preserve\">消す</w:delText>"), std::string::npos);
    EXPECT_NE(xml.find("<w:delInstrText xml:space=\"preserve\"> NUMPAGES </w:delInstrText>"),
              std::string::npos);
    EXPECT_NE(xml.find("<w:delText xml:space=\"preserve\">とうきょう</w:delText>"),
              std::string::npos);
    // The inserted text is the only w:t in the body, so every deleted piece, ruby included, used
    // w:delText.
    EXPECT_EQ(xml.find("<w:t "), xml.find("<w:t xml:space=\"preserve\">足す"));
    EXPECT_EQ(count(xml, "<w:t "), 1u);
}

TEST(TrackedChanges, EveryChangeGetsItsOwnIdAndAnAuthor)
{
    Document document;
    document.set_revision_author(U"甲");
    Paragraph& p = document.body().add_paragraph();
    p.add_insertion().add_run(U"a");
    Element& raw = p.add_element("w:del");
    // The raw element keeps its author and date, but its id is renumbered in document order: the
    // "1" given here is written as 2.
    raw.set_attribute("w:id", U"1").set_attribute("w:author", U"乙").set_attribute("w:date",
                                                                                   U"2024-04-01T00:00:00Z");
    // A change nested inside another element is also numbered and given the document's author.
    p.add_element("m:oMath").append_child("w:ins").append_child("m:r");
    HeaderFooter& footer = document.add_footer();
    footer.add_paragraph().add_deletion().add_run(U"b");
    EXPECT_EQ(body(document),
              "<w:p><w:ins w:id=\"1\" w:author=\"甲\"><w:r><w:t xml:space=\"preserve\">a</w:t></w:r>"
              "</w:ins><w:del w:id=\"2\" w:author=\"乙\" w:date=\"2024-04-01T00:00:00Z\"/>"
              "<m:oMath><w:ins w:id=\"3\" w:author=\"甲\"><m:r/></w:ins></m:oMath></w:p>");
    // Numbering continues across parts: the footer's deletion gets 4, after the body's three
    // changes.
    EXPECT_NE(part(document, "word/footer1.xml").find("<w:del w:id=\"4\" w:author=\"甲\">"),
              std::string::npos);
}

TEST(Ruby, CarriesEveryPropertyWordRequires)
{
    Document document;
    RunProperties base;
    base.size = 12;
    RunProperties ruby;
    ruby.size = 6;
    document.body().add_paragraph().add_ruby(U"東京", base, U"とうきょう", ruby);
    // Ruby sizes are written in half-points: hps 12 for the 6-point ruby text and hpsBaseText 24
    // for the 12-point base.
    EXPECT_EQ(body(document),
              "<w:p><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"center\"/><w:hps w:val=\"12\"/>"
              "<w:hpsRaise w:val=\"22\"/><w:hpsBaseText w:val=\"24\"/><w:lid w:val=\"ja-JP\"/>"
              "</w:rubyPr><w:rt><w:r><w:rPr><w:sz w:val=\"12\"/></w:rPr>"
              "<w:t xml:space=\"preserve\">とうきょう</w:t></w:r></w:rt><w:rubyBase><w:r><w:rPr>"
              "<w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">東京</w:t></w:r></w:rubyBase>"
              "</w:ruby></w:r></w:p>");
}

TEST(Pictures, ExtentScaledFromOneSideStaysInBounds)
{
    Document document;
    Paragraph& p = document.body().add_paragraph();
    // A picture that is 1 by 100000 pixels, scaled to 8 cm wide, would be far too tall. Both
    // extents must stay within largest_picture_extent.
    p.add_picture({samples::png_of(1, 100000), U"thin.png", U"", Length::cm(8), std::nullopt});
    p.add_picture({samples::png_of(100000, 1), U"flat.png", U"", std::nullopt, Length::cm(8)});
    const std::string xml = part(document, "word/document.xml");
    const std::regex extent("<wp:extent cx=\"([0-9]+)\" cy=\"([0-9]+)\"/>");
    int extents = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), extent); it != std::sregex_iterator(); ++it) {
        ++extents;
        EXPECT_LE(std::stoll((*it)[1]), largest_picture_extent.emu());
        EXPECT_LE(std::stoll((*it)[2]), largest_picture_extent.emu());
    }
    EXPECT_EQ(extents, 2);
}

TEST(Pictures, SharedMediaUniqueIdsAndKeptNames)
{
    Document document;
    Paragraph& p = document.body().add_paragraph();
    // The same PNG bytes added twice share one media part. The JPEG gets its own part.
    p.add_picture({samples::sample_png(), U"map.png", U"地図", Length::cm(4), std::nullopt});
    p.add_picture({samples::sample_png(), U"again.png", U"", std::nullopt, std::nullopt});
    p.add_picture({samples::sample_jpeg(), U"", U"", std::nullopt, std::nullopt});
    document.add_header().add_paragraph().add_picture({samples::sample_png(), U"logo.png"});

    const std::string xml = body(document);
    EXPECT_NE(xml.find("<wp:docPr id=\"1\" name=\"map.png\" descr=\"地図\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<pic:cNvPr id=\"1\" name=\"map.png\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<wp:docPr id=\"2\" name=\"again.png\"/>"), std::string::npos);
    // With no name given, the picture is named "Picture" plus its id.
    EXPECT_NE(xml.find("<wp:docPr id=\"3\" name=\"Picture 3\"/>"), std::string::npos);
    EXPECT_EQ(count(xml, "<a:blip r:embed=\"rId3\"/>"), 2u);
    EXPECT_EQ(count(xml, "<a:blip r:embed=\"rId4\"/>"), 1u);
    // 4 cm wide; the 8 x 4 pixel image keeps its proportions.
    EXPECT_NE(xml.find("<wp:extent cx=\"1440000\" cy=\"720000\"/>"), std::string::npos);
    // 8 x 4 pixels at 150 dpi.
    EXPECT_NE(xml.find("<wp:extent cx=\"48768\" cy=\"24384\"/>"), std::string::npos);

    const std::string header = part(document, "word/header1.xml");
    // Picture ids continue from the body into the header (4). The header has its own
    // relationships, so its image is rId1 there while reusing media/image1.png.
    EXPECT_NE(header.find("<wp:docPr id=\"4\" name=\"logo.png\"/>"), std::string::npos);
    EXPECT_NE(header.find("<a:blip r:embed=\"rId1\"/>"), std::string::npos);
    EXPECT_NE(part(document, "word/_rels/header1.xml.rels").find("Target=\"media/image1.png\""),
              std::string::npos);
    const std::string relationships = part(document, "word/_rels/document.xml.rels");
    EXPECT_NE(relationships.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                                 "officeDocument/2006/relationships/image\" "
                                 "Target=\"media/image1.png\""),
              std::string::npos);
    EXPECT_NE(relationships.find("Target=\"media/image2.jpeg\""), std::string::npos);
    EXPECT_EQ(part(document, "word/media/image1.png"), samples::sample_png());
    EXPECT_EQ(part(document, "word/media/image2.jpeg"), samples::sample_jpeg());
    const std::string types = part(document, "[Content_Types].xml");
    EXPECT_NE(types.find("<Default Extension=\"png\" ContentType=\"image/png\"/>"), std::string::npos);
    EXPECT_NE(types.find("<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"),
              std::string::npos);
}

TEST(Pictures, UnreadableDataAddsNothing)
{
    Document document;
    Paragraph& p = document.body().add_paragraph();
    // A failed picture throws ImageError and leaves neither a drawing nor a media part behind.
    EXPECT_THROW(p.add_picture({"not a picture", U"x.png"}), ImageError);
    EXPECT_EQ(body(document), "<w:p/>");
    for (const auto& [name, content] : document.parts()) {
        EXPECT_EQ(name.find("media"), std::string::npos) << name;
    }
}

TEST(Blocks, ContainersThatMustHoldAParagraphGetOne)
{
    Document document;
    Table& table = document.body().add_table(1, 2);
    table.cell(0, 1).add_table(1, 1);
    document.add_header();
    EXPECT_EQ(body(document),
              "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>"
              "<w:gridCol/><w:gridCol/></w:tblGrid><w:tr><w:tc><w:p/></w:tc><w:tc><w:tbl><w:tblPr>"
              "<w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol/></w:tblGrid>"
              "<w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr></w:tbl>");
    EXPECT_NE(part(document, "word/header1.xml").find("><w:p/></w:hdr>"), std::string::npos);
}

TEST(Blocks, TablesWithoutCellsAreLeftOut)
{
    Document document;
    // Zero rows or zero columns write nothing, not even an empty table.
    document.body().add_table(0, 3);
    document.body().add_table(2, 0);
    EXPECT_EQ(body(document), "");
}

TEST(Blocks, ColumnWidthGoesToTheGridAndEveryCell)
{
    Document document;
    Table& table = document.body().add_table(2, 2);
    // 36 points is 720 twips at 20 per point. The 18-point row height likewise becomes 360.
    table.set_column_width(1, Length::points(36));
    table.row(0).properties().height = Length::points(18);
    table.cell(1, 0).properties().vertical_alignment = VerticalAlignment::center;
    EXPECT_EQ(body(document),
              "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol/>"
              "<w:gridCol w:w=\"720\"/></w:tblGrid><w:tr><w:trPr><w:trHeight w:val=\"360\"/>"
              "</w:trPr><w:tc><w:p/></w:tc><w:tc><w:tcPr><w:tcW w:w=\"720\" w:type=\"dxa\"/>"
              "</w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vAlign w:val=\"center\"/>"
              "</w:tcPr><w:p/></w:tc><w:tc><w:tcPr><w:tcW w:w=\"720\" w:type=\"dxa\"/></w:tcPr>"
              "<w:p/></w:tc></w:tr></w:tbl>");
}

TEST(Blocks, LastParagraph)
{
    Document document;
    EXPECT_EQ(document.body().last_paragraph(), nullptr);
    Paragraph& p = document.body().add_paragraph();
    EXPECT_EQ(document.body().last_paragraph(), &p);
    document.body().add_table(1, 1);
    // last_paragraph looks only at the last block, so after a table it is null.
    EXPECT_EQ(document.body().last_paragraph(), nullptr);
}

TEST(Sections, AnEndedSectionIsInItsLastParagraph)
{
    Document document;
    HeaderFooter& header = document.add_header();
    HeaderFooter& footer = document.add_footer();
    SectionProperties first;
    first.headers = {{HeaderFooterType::default_page, &header}};
    first.footers = {{HeaderFooterType::default_page, &footer}};
    // The first section's properties, with their header and footer references, are written into
    // this paragraph's w:pPr. Later changes to section() affect only the final section.
    document.body().add_paragraph({.alignment = Alignment::center}).end_section(first);
    document.section().type = SectionType::continuous;
    const std::string xml = part(document, "word/document.xml");
    EXPECT_NE(xml.find("<w:body><w:p><w:pPr><w:jc w:val=\"center\"/><w:sectPr>"
                       "<w:headerReference w:type=\"default\" r:id=\"rId3\"/>"
                       "<w:footerReference w:type=\"default\" r:id=\"rId4\"/><w:pgSz "),
              std::string::npos);
    EXPECT_NE(xml.find("</w:p><w:sectPr><w:type w:val=\"continuous\"/><w:pgSz w:w=\"11906\" "
                       "w:h=\"16838\"/>"),
              std::string::npos);
    EXPECT_TRUE(xml.ends_with("</w:sectPr></w:body></w:document>"));
    const std::string relationships = part(document, "word/_rels/document.xml.rels");
    EXPECT_NE(relationships.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
                                 "officeDocument/2006/relationships/header\" Target=\"header1.xml\""),
              std::string::npos);
    const std::string types = part(document, "[Content_Types].xml");
    EXPECT_NE(types.find("PartName=\"/word/footer1.xml\" ContentType=\"application/"
                         "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\""),
              std::string::npos);
}

TEST(Sections, HeaderOfAnotherDocumentIsNotReferenced)
{
    Document other;
    Document document;
    // A header that belongs to another document gets no relationship here, so no reference is
    // written.
    document.section().headers = {{HeaderFooterType::default_page, &other.add_header()}};
    EXPECT_EQ(part(document, "word/document.xml").find("headerReference"), std::string::npos);
}

TEST(CoreProperties, SetTextsAreWrittenEscapedAndEmptyOnesLeftOut)
{
    Document document;
    CoreProperties& core = document.core_properties();
    // <, > and & are escaped in text content, while the quotes stay as they are.
    core.title = U"契約書 <案> & \"写\"";
    core.category = U"（契約）";
    core.created = U"2024-04-01T00:00:00Z";
    const std::string xml = part(document, "docProps/core.xml");
    EXPECT_NE(xml.find("<dc:title>契約書 &lt;案&gt; &amp; \"写\"</dc:title>"), std::string::npos);
    EXPECT_NE(xml.find("<cp:category>（契約）</cp:category>"), std::string::npos);
    EXPECT_NE(xml.find("<dcterms:created xsi:type=\"dcterms:W3CDTF\">2024-04-01T00:00:00Z"
                       "</dcterms:created>"),
              std::string::npos);
    // Properties that were never set leave out their element entirely.
    for (const char* absent : {"dc:creator", "dcterms:modified", "cp:version", "dc:identifier"}) {
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    }
}

TEST(Serialization, EveryPartIsCompact)
{
    Document document;
    document.body().add_paragraph().add_run(U" 空白 ");
    document.add_footer().add_paragraph().add_field(U"PAGE", U"1");
    // Whitespace between tags or before "/>" would mean the XML was indented.
    const std::regex blank_between_tags(">\\s+<");
    const std::regex blank_before_close("\\s/>");
    for (const auto& [name, content] : document.parts()) {
        EXPECT_FALSE(std::regex_search(content, blank_between_tags)) << name;
        EXPECT_FALSE(std::regex_search(content, blank_before_close)) << name;
        EXPECT_TRUE(content.starts_with(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><"))
            << name;
    }
}

// The same content, written as it is made or at the end.
void fill(Document& document)
{
    HeaderFooter& footer = document.add_footer();
    footer.add_paragraph().add_run(U"頁");
    // The footer is used by the final section, and also by each section ended in the loop, since
    // those sections use section() as well.
    document.section().footers.push_back({HeaderFooterType::default_page, &footer});
    Style& own = document.add_style(StyleType::paragraph, U"本文体");
    own.run.size = 11;
    for (int i = 0; i < 40; ++i) {
        Paragraph& p = document.body().add_paragraph({.style = U"本文体"});
        // The digit cycles with i % 10.
        p.add_run(U"段落" + std::u32string(1, static_cast<char32_t>(U'0' + i % 10)));
        // i = 3, 10, 17, … add both a deletion and an insertion.
        if (i % 7 == 3) {
            p.add_deletion().add_run(U"削除");
            p.add_insertion().add_run(U"挿入");
        }
        // i = 4, 13, 22, 31 add a table whose second cell holds an insertion.
        if (i % 9 == 4) {
            Table& table = document.body().add_table(1, 2);
            table.cell(0, 1).add_paragraph().add_insertion().add_run(U"表");
        }
        // i = 5, 16, 27, 38 end a section.
        if (i % 11 == 5) {
            // A page break at the end of the paragraph before, as md2docx puts it.
            document.body().add_paragraph().add_run(U"節末");
            // The break goes into the last paragraph added, before the section-ending paragraph
            // follows.
            document.body().last_paragraph()->add_break(BreakType::page);
            document.body().add_paragraph().end_section(document.section());
        }
    }
}

TEST(StreamedBody, WritesWhatTheWholeDocumentWrites)
{
    Document whole;
    fill(whole);
    Document streamed;
    // Streaming is switched on before any content is added.
    streamed.stream_body();
    fill(streamed);
    // Written blocks are let go; the newest stay to be changed.
    const auto& blocks = streamed.body().blocks();
    ASSERT_GT(blocks.size(), 3u);
    // The oldest block has already been written out, and its slot now holds a null pointer.
    EXPECT_TRUE(std::visit([](const auto& block) { return block == nullptr; }, blocks.front()));
    EXPECT_NE(streamed.body().last_paragraph(), nullptr);
    // parts() can be called only once on a streamed document, because it hands over the written
    // body. A second call throws logic_error.
    const auto streamed_parts = streamed.parts();
    const auto whole_parts = whole.parts();
    // The parts must match in order, in both names and contents.
    ASSERT_EQ(streamed_parts.size(), whole_parts.size());
    for (std::size_t i = 0; i < whole_parts.size(); ++i) {
        EXPECT_EQ(streamed_parts[i].first, whole_parts[i].first);
        EXPECT_EQ(streamed_parts[i].second, whole_parts[i].second) << whole_parts[i].first;
    }
    // What was handed over is not there a second time.
    EXPECT_THROW(streamed.parts(), std::logic_error);
}

} // namespace
} // namespace zelto::ooxml
