/*
 * Pins down the XML that the property builders emit for runs, paragraphs, tables, cells, rows and
 * sections, and the Length conversions they rest on. Each builder returns an element, or null when
 * there is nothing to write, and the xml helper shows null as "(none)". The tests set fields in a
 * scrambled order to prove that children come out in schema order, and they feed in out-of-range,
 * unknown and non-finite values to show these are clamped or dropped. The Context argument chooses
 * between properties written into content and properties written into a style definition, which
 * differ for highlight and table alignment.
 */
#include "common/ooxml/properties_xml.hpp"

#include "common/ooxml/document.hpp"

#include <gtest/gtest.h>

namespace zelto::ooxml {
namespace {

std::string xml(const std::unique_ptr<Element>& element)
{
    // Null means the builder chose to write nothing, so that case gets a visible marker rather
    // than an empty string.
    return element ? element->to_string() : std::string("(none)");
}

std::string run_xml(const RunProperties& properties, Context context = Context::content)
{
    return xml(make_run_properties(properties, context));
}

TEST(RunPropertiesXml, ChildrenFollowTheSchemaOrderWhateverTheOrderOfSetting)
{
    RunProperties p;
    p.vertical = VerticalPosition::superscript;
    p.border = Border{};
    p.underline = U"double";
    p.highlight = U"yellow";
    p.size = 12;
    p.width = 80;
    p.spacing = Length::twips(-20);
    p.color = U"FF0000";
    p.strike = true;
    p.italic = true;
    p.bold = true;
    p.fonts = {U"Times New Roman", U"ＭＳ 明朝"};
    p.style = U"Line Numbering";
    // Size 12 is given in points and written in half-points, so it appears as 24. Underline,
    // border and vertical position land near the end whatever order they were set in.
    EXPECT_EQ(run_xml(p),
              "<w:rPr><w:rStyle w:val=\"Line Numbering\"/>"
              "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
              "w:eastAsia=\"ＭＳ 明朝\"/><w:b/><w:i/><w:strike/><w:color w:val=\"FF0000\"/>"
              "<w:spacing w:val=\"-20\"/><w:w w:val=\"80\"/><w:sz w:val=\"24\"/>"
              "<w:highlight w:val=\"yellow\"/><w:u w:val=\"double\"/>"
              "<w:bdr w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
              "<w:vertAlign w:val=\"superscript\"/></w:rPr>");
}

TEST(RunPropertiesXml, NothingSetWritesNothing)
{
    // An all-default RunProperties yields no w:rPr at all, not an empty one.
    EXPECT_EQ(run_xml({}), "(none)");
}

TEST(RunPropertiesXml, ValuesAreBroughtIntoTheSchemaRange)
{
    struct Case {
        const char* label;
        RunProperties properties;
        std::string xml;
    };
    // Builds a RunProperties with the one field the lambda sets, so each case names only what it
    // tests.
    auto with = [](auto set) {
        RunProperties p;
        set(p);
        return p;
    };
    // Sizes round to the nearest half-point: 9.6 pt is 19.2 and becomes 19, and 7.25 pt is 14.5
    // and becomes 15. Zero is raised to 1, and width is held to 1..600. A colour must be six hex
    // digits in either case, or "auto". Colour names, short forms and unknown highlight or
    // underline values drop the element entirely. An explicit false is still written, as
    // w:val="0".
    const Case cases[] = {
        {"size 12 pt", with([](auto& p) { p.size = 12; }), "<w:rPr><w:sz w:val=\"24\"/></w:rPr>"},
        {"size 9.6 pt", with([](auto& p) { p.size = 9.6; }), "<w:rPr><w:sz w:val=\"19\"/></w:rPr>"},
        {"size 7.25 pt", with([](auto& p) { p.size = 7.25; }), "<w:rPr><w:sz w:val=\"15\"/></w:rPr>"},
        {"size 0", with([](auto& p) { p.size = 0; }), "<w:rPr><w:sz w:val=\"1\"/></w:rPr>"},
        {"width 0", with([](auto& p) { p.width = 0; }), "<w:rPr><w:w w:val=\"1\"/></w:rPr>"},
        {"width 700", with([](auto& p) { p.width = 700; }), "<w:rPr><w:w w:val=\"600\"/></w:rPr>"},
        {"lower-case colour", with([](auto& p) { p.color = U"ff8800"; }),
         "<w:rPr><w:color w:val=\"ff8800\"/></w:rPr>"},
        {"auto colour", with([](auto& p) { p.color = U"auto"; }),
         "<w:rPr><w:color w:val=\"auto\"/></w:rPr>"},
        {"colour name", with([](auto& p) { p.color = U"red"; }), "(none)"},
        {"three digits", with([](auto& p) { p.color = U"F80"; }), "(none)"},
        {"unknown highlight", with([](auto& p) { p.highlight = U"a120"; }), "(none)"},
        {"unknown underline", with([](auto& p) { p.underline = U"zigzag"; }), "(none)"},
        {"bold off", with([](auto& p) { p.bold = false; }), "<w:rPr><w:b w:val=\"0\"/></w:rPr>"},
        {"east Asian font only", with([](auto& p) { p.fonts.east_asia = U"IPAmj明朝"; }),
         "<w:rPr><w:rFonts w:eastAsia=\"IPAmj明朝\"/></w:rPr>"},
        {"no border", with([](auto& p) { p.border = Border{BorderStyle::none}; }),
         "<w:rPr><w:bdr w:val=\"nil\"/></w:rPr>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run_xml(c.properties), c.xml) << c.label;
    }
}

TEST(RunPropertiesXml, AStyleGetsShadingForItsHighlight)
{
    RunProperties p;
    p.highlight = U"blue";
    p.color = U"FFFF00";
    // In the style context a highlight is not written as w:highlight but as shading whose fill is
    // the highlight's colour, here blue as 0000FF.
    EXPECT_EQ(run_xml(p, Context::style),
              "<w:rPr><w:color w:val=\"FFFF00\"/>"
              "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"0000FF\"/></w:rPr>");
    p.highlight = U"none";
    // "none" adds no shading, which leaves only the colour.
    EXPECT_EQ(run_xml(p, Context::style), "<w:rPr><w:color w:val=\"FFFF00\"/></w:rPr>");
}

TEST(ParagraphPropertiesXml, ChildrenFollowTheSchemaOrderWhateverTheOrderOfSetting)
{
    ParagraphProperties p;
    p.alignment = Alignment::center;
    p.right_indent = Length::points(6);
    p.left_indent = Length::points(-12);
    p.first_line_indent = Length::points(-12);
    p.line_spacing = LineSpacing::exactly(Length::points(25.68));
    p.space_after = Length::points(12.84);
    p.space_before = Length::points(-3);
    p.auto_space_dn = false;
    p.auto_space_de = false;
    p.word_wrap = false;
    p.borders.bottom = Border{BorderStyle::single, 6, 1, U"FF0000"};
    p.borders.top = Border{BorderStyle::double_line};
    p.widow_control = false;
    p.keep_next = true;
    p.style = U"zelto";
    // 25.68 pt is 513.6 twips and rounds to 514, and 12.84 pt gives 257. The negative space before
    // is written as 0 while the negative left indent stays at -240. A first-line indent of -12 pt
    // becomes a hanging indent of 240. Border{} defaults to single, size 4, space 0 and colour
    // auto.
    EXPECT_EQ(xml(make_paragraph_properties(p)),
              "<w:pPr><w:pStyle w:val=\"zelto\"/><w:keepNext/><w:widowControl w:val=\"0\"/><w:pBdr>"
              "<w:top w:val=\"double\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
              "<w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" w:color=\"FF0000\"/></w:pBdr>"
              "<w:wordWrap w:val=\"0\"/><w:autoSpaceDE w:val=\"0\"/><w:autoSpaceDN w:val=\"0\"/>"
              "<w:spacing w:before=\"0\" w:after=\"257\" w:line=\"514\" w:lineRule=\"exact\"/>"
              "<w:ind w:left=\"-240\" w:right=\"120\" w:hanging=\"240\"/>"
              "<w:jc w:val=\"center\"/></w:pPr>");
}

TEST(ParagraphPropertiesXml, LineSpacingRules)
{
    struct Case {
        LineSpacing spacing;
        std::string xml;
    };
    // Multiples are counted in 240ths of a line, so 1.5 gives 360 with rule auto. Exact and
    // at-least spacing are written in twips: 10.5 pt as 210 and 12 pt as 240.
    const Case cases[] = {
        {LineSpacing::multiple(0), "w:line=\"0\" w:lineRule=\"auto\""},
        {LineSpacing::multiple(1.5), "w:line=\"360\" w:lineRule=\"auto\""},
        {LineSpacing::exactly(Length::points(10.5)), "w:line=\"210\" w:lineRule=\"exact\""},
        {LineSpacing::at_least(Length::points(12)), "w:line=\"240\" w:lineRule=\"atLeast\""},
    };
    for (const Case& c : cases) {
        ParagraphProperties p;
        p.line_spacing = c.spacing;
        EXPECT_EQ(xml(make_paragraph_properties(p)),
                  "<w:pPr><w:spacing " + c.xml + "/></w:pPr>");
    }
}

TEST(ParagraphPropertiesXml, SectionPropertiesComeLast)
{
    ParagraphProperties p;
    p.alignment = Alignment::left;
    auto section = std::make_unique<Element>("w:sectPr");
    // The section element passed in is appended after every other child, here after w:jc.
    EXPECT_EQ(xml(make_paragraph_properties(p, std::move(section))),
              "<w:pPr><w:jc w:val=\"left\"/><w:sectPr/></w:pPr>");
}

TEST(TablePropertiesXml, ChildrenFollowTheSchemaOrder)
{
    TableProperties p;
    p.cell_margins.right = Length::twips(108);
    p.cell_margins.left = Length::twips(108);
    p.borders.inside_v = Border{};
    p.borders.top = Border{BorderStyle::none};
    p.indent = Length::points(24);
    p.alignment = Alignment::right;
    p.style = U"Table Grid";
    // The 24-pt indent is 480 twips in dxa, and BorderStyle::none writes "nil". The cell margins
    // come out left before right, although right was set first.
    EXPECT_EQ(xml(make_table_properties(p, Context::content)),
              "<w:tblPr><w:tblStyle w:val=\"Table Grid\"/><w:tblW w:w=\"0\" w:type=\"auto\"/>"
              "<w:jc w:val=\"right\"/><w:tblInd w:w=\"480\" w:type=\"dxa\"/><w:tblBorders>"
              "<w:top w:val=\"nil\"/>"
              "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
              "</w:tblBorders><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/>"
              "<w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>");
}

TEST(TablePropertiesXml, JustifiedIsNoTableAlignment)
{
    TableProperties p;
    p.alignment = Alignment::both;
    // Justified has no table equivalent and is dropped, and with nothing else set the style
    // context writes no element at all.
    EXPECT_EQ(xml(make_table_properties(p, Context::style)), "(none)");
}

TEST(CellPropertiesXml, ChildrenFollowTheSchemaOrder)
{
    CellProperties p;
    p.vertical_alignment = VerticalAlignment::bottom;
    p.borders.right = Border{BorderStyle::double_line};
    p.borders.top = Border{BorderStyle::none};
    p.width = Length::points(54);
    // 54 pt is 1080 twips. Width comes before borders, and borders come before vertical alignment.
    EXPECT_EQ(xml(make_cell_properties(p)),
              "<w:tcPr><w:tcW w:w=\"1080\" w:type=\"dxa\"/><w:tcBorders><w:top w:val=\"nil\"/>"
              "<w:right w:val=\"double\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
              "</w:tcBorders><w:vAlign w:val=\"bottom\"/></w:tcPr>");
}

TEST(RowPropertiesXml, HeightWithAndWithoutRule)
{
    RowProperties p;
    p.height = Length::points(18);
    // 18 pt is 360 twips. w:hRule appears only once height_rule is set, and w:cantSplit follows
    // w:trHeight.
    EXPECT_EQ(xml(make_row_properties(p)), "<w:trPr><w:trHeight w:val=\"360\"/></w:trPr>");
    p.height_rule = HeightRule::exact;
    EXPECT_EQ(xml(make_row_properties(p)),
              "<w:trPr><w:trHeight w:val=\"360\" w:hRule=\"exact\"/></w:trPr>");
    p.cant_split = true;
    EXPECT_EQ(xml(make_row_properties(p)),
              "<w:trPr><w:trHeight w:val=\"360\" w:hRule=\"exact\"/><w:cantSplit/></w:trPr>");
}

TEST(SectionPropertiesXml, ChildrenFollowTheSchemaOrder)
{
    SectionProperties p;
    // An explicit zero pitch is still written, as w:docGrid at the very end.
    p.grid_line_pitch = Length::twips(0);
    p.columns = Columns{2, Length::twips(720), false,
                        {{Length::twips(5000), Length::twips(720)},
                         {Length::twips(2500), Length::twips(720)}}};
    p.page_number_start = 1;
    p.line_numbering = LineNumbering{5, Length::twips(480), LineNumberRestart::new_page};
    // Width, height and orientation: 29.7 cm and 21.0 cm come out as 16838 and 11906 twips.
    p.page = {Length::cm(29.7), Length::cm(21.0), Orientation::landscape};
    p.type = SectionType::continuous;
    Document document;
    const HeaderFooter* ours = &document.add_header();
    p.footers = {{HeaderFooterType::first_page, ours}};
    // The null default header is skipped, so only the even-page header is referenced. Header
    // references precede footer references although footers were set first.
    p.headers = {{HeaderFooterType::even_page, ours}, {HeaderFooterType::default_page, nullptr}};
    auto relationship_of = [&](const HeaderFooter* part) {
        return part == ours ? std::u32string(U"rId7") : std::u32string();
    };
    // The margins are never set, so the w:pgMar values are the defaults SectionProperties starts
    // with.
    EXPECT_EQ(xml(make_section_properties(p, relationship_of)),
              "<w:sectPr><w:headerReference w:type=\"even\" r:id=\"rId7\"/>"
              "<w:footerReference w:type=\"first\" r:id=\"rId7\"/><w:type w:val=\"continuous\"/>"
              "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/>"
              "<w:pgMar w:top=\"1985\" w:right=\"1701\" w:bottom=\"1701\" w:left=\"1701\" "
              "w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/>"
              "<w:lnNumType w:countBy=\"5\" w:distance=\"480\" w:restart=\"newPage\"/>"
              "<w:pgNumType w:start=\"1\"/><w:cols w:num=\"2\" w:space=\"720\" w:equalWidth=\"0\">"
              "<w:col w:w=\"5000\" w:space=\"720\"/><w:col w:w=\"2500\" w:space=\"720\"/></w:cols>"
              "<w:docGrid w:linePitch=\"0\"/></w:sectPr>");
}

TEST(PropertiesXml, LengthsBeyondWhatWordTakesAreBounded)
{
    // 1e300 points exceeds any twip count, so these values check that the builders clamp rather
    // than overflow.
    const Length huge = Length::points(1e300);
    const Length hugely_negative = Length::points(-1e300);
    ParagraphProperties paragraph;
    paragraph.space_before = huge;
    paragraph.space_after = hugely_negative;
    paragraph.line_spacing = LineSpacing::exactly(huge);
    paragraph.left_indent = hugely_negative;
    paragraph.right_indent = huge;
    paragraph.first_line_indent = hugely_negative;
    // Spacing and indents are clamped to ±31680 twips. Space after cannot be negative and becomes
    // 0, the left indent keeps its sign, and the hugely negative first-line indent becomes a
    // hanging indent at the positive bound.
    EXPECT_EQ(xml(make_paragraph_properties(paragraph)),
              "<w:pPr><w:spacing w:before=\"31680\" w:after=\"0\" w:line=\"31680\" w:lineRule=\"exact\"/>"
              "<w:ind w:left=\"-31680\" w:right=\"31680\" w:hanging=\"31680\"/></w:pPr>");

    SectionProperties section;
    section.page = {huge, Length::points(std::nan("")), Orientation::portrait};
    section.margins = {hugely_negative, hugely_negative, huge, huge, huge, huge, hugely_negative};
    // The NaN page height is written as 0. Margins go in the order top, right, bottom, left,
    // header, footer, gutter. The top margin keeps its negative bound, while the negative right
    // and gutter margins become 0.
    EXPECT_EQ(xml(make_section_properties(section, [](const HeaderFooter*) { return std::u32string(); })),
              "<w:sectPr><w:pgSz w:w=\"31680\" w:h=\"0\"/>"
              "<w:pgMar w:top=\"-31680\" w:right=\"0\" w:bottom=\"31680\" w:left=\"31680\" "
              "w:header=\"31680\" w:footer=\"31680\" w:gutter=\"0\"/></w:sectPr>");

    RunProperties run;
    run.size = 1e300;
    run.spacing = Length::whole_twips(-1e300);
    // Run size tops out at 3276 half-points, and character spacing clamps at -31680 twips.
    EXPECT_EQ(xml(make_run_properties(run, Context::content)),
              "<w:rPr><w:spacing w:val=\"-31680\"/><w:sz w:val=\"3276\"/></w:rPr>");
    // NaN half-points fall back to the minimum of 1.
    EXPECT_EQ(half_points(std::nan("")), 1);
    // Multiples are capped, so two different huge multiples store the same value.
    EXPECT_EQ(LineSpacing::multiple(1e300).value(), LineSpacing::multiple(1e200).value());
}

TEST(Length, ConversionsRoundToTheNearestTwip)
{
    // 21 cm is 11905.5 twips and rounds up to 11906; 2.2 cm is 1247.2 and rounds down to 1247.
    EXPECT_EQ(Length::cm(21.0).twips(), 11906);
    EXPECT_EQ(Length::cm(29.7).twips(), 16838);
    EXPECT_EQ(Length::cm(2.2).twips(), 1247);
    EXPECT_EQ(Length::points(25.68).twips(), 514);
    EXPECT_EQ(Length::points(-12).twips(), -240);
    EXPECT_DOUBLE_EQ(Length::twips(240).points(), 12.0);
    // 360000 EMU make one centimetre.
    EXPECT_DOUBLE_EQ(Length::emu(360000).cm(), 1.0);
    // whole_twips truncates toward zero, so -12.9 gives -12 and not -13.
    EXPECT_EQ(Length::whole_twips(-12.9).twips(), -12);
}

} // namespace
} // namespace zelto::ooxml
