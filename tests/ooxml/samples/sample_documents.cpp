/*
 * Builds the sample documents that the ooxml_samples tool writes, each packing a wide spread of
 * the document model into one file. build_sample picks a builder by name. build_rich_document
 * layers styles, page setup, header and footer, formatted text, tables, pictures, hand-built math
 * markup and core properties into the document's one final section. build_sections_document splits
 * the body into three sections with different layouts. Both builders run add_zelto_styles first,
 * and the paragraphs added later refer to the styles it defines by name.
 */
#include "sample_documents.hpp"

#include "sample_images.hpp"

namespace zelto::ooxml::samples {
namespace {

// The first name is the Latin font and the second the East Asian one, matching the w:ascii/w:hAnsi
// and w:eastAsia split in run properties.
const Fonts MINCHO{U"Times New Roman", U"ＭＳ 明朝"};
const Fonts GOTHIC{U"Arial", U"ＭＳ ゴシック"};

void add_zelto_styles(Document& document)
{
    // The pointer is dereferenced unchecked, so the document must already hold a Normal style.
    Style& normal = *document.find_style(U"Normal");
    normal.run.size = 6;
    normal.run.fonts = {U"Calibri", U"Calibri"};

    Style& zelto = document.add_style(StyleType::paragraph, U"zelto");
    zelto.run.fonts = MINCHO;
    zelto.run.size = 12;
    // 25.68 pt is 514 twips per line.
    zelto.paragraph.line_spacing = LineSpacing::exactly(Length::points(25.68));
    zelto.paragraph.auto_space_de = false;
    zelto.paragraph.auto_space_dn = false;

    document.add_style(StyleType::paragraph, U"zelto-g").run.fonts = GOTHIC;
    document.add_style(StyleType::paragraph, U"zelto-t");

    Style& section_1 = document.add_style(StyleType::paragraph, U"zelto-1");
    section_1.paragraph.space_before = Length::points(25.68);
    section_1.paragraph.space_after = Length::points(12.84);

    // add_text_formatting uses this style for a paragraph with no text and only a bottom border.
    Style& line = document.add_style(StyleType::paragraph, U"zelto-h");
    line.paragraph.line_spacing = LineSpacing::multiple(0);
    line.run.size = 1;

    Style& remarks = document.add_style(StyleType::paragraph, U"zelto-r");
    remarks.paragraph.line_spacing = LineSpacing::exactly(Length::points(10.5));
    remarks.paragraph.space_before = Length::points(10.5);
    remarks.paragraph.space_after = Length::points(10.5);
    remarks.paragraph.first_line_indent = Length::cm(0);
    remarks.paragraph.left_indent = Length::cm(0);
    remarks.paragraph.right_indent = Length::cm(7.85);
    remarks.run.fonts = GOTHIC;
    remarks.run.size = 10.5;
    remarks.run.color = U"FFFF00";
    // In a style a highlight is written as shading, so this style gets a blue fill behind its
    // yellow text.
    remarks.run.highlight = U"blue";

    Style& footnote = document.add_style(StyleType::paragraph, U"zelto-f");
    footnote.run.fonts = MINCHO;
    footnote.run.size = 8;
    footnote.paragraph.first_line_indent = Length::points(-12);
    footnote.paragraph.left_indent = Length::points(84);

    // The same character style is added under two names.
    for (const char32_t* name : {U"Line Numbering", U"行番号付け"}) {
        Style& numbers = document.add_style(StyleType::character, name);
        numbers.run.fonts = {U"Calibri", U"Calibri"};
        numbers.run.size = 6;
    }
}

void add_text_formatting(Document& document)
{
    BlockContainer& body = document.body();
    // Designated initialisers must follow the declaration order of the members, as C++ requires.
    Paragraph& title = body.add_paragraph({.style = U"zelto", .keep_next = true, .alignment = Alignment::center});
    RunProperties large;
    large.size = 16.8;
    large.bold = true;
    title.add_run(U"業務委託契約書", large);

    Paragraph& p = body.add_paragraph({.style = U"zelto"});
    p.properties().first_line_indent = Length::points(12);
    p.add_run(U"甲と乙は、次のとおり契約を締結する。");
    // Each case pairs a label with run properties that differ in one field, except the last, which
    // combines several.
    struct Case {
        const char32_t* text;
        RunProperties properties;
    };
    RunProperties bold;
    bold.bold = true;
    RunProperties italic;
    italic.italic = true;
    RunProperties struck;
    struck.strike = true;
    RunProperties red;
    red.color = U"FF0000";
    RunProperties wide;
    wide.width = 140;
    RunProperties framed;
    framed.border = Border{};
    RunProperties highlighted;
    highlighted.highlight = U"yellow";
    RunProperties wavy;
    wavy.underline = U"wave";
    RunProperties spaced;
    spaced.spacing = Length::twips(48);
    RunProperties raised;
    raised.vertical = VerticalPosition::superscript;
    RunProperties lowered;
    lowered.vertical = VerticalPosition::subscript;
    RunProperties gothic;
    gothic.fonts = GOTHIC;
    RunProperties not_bold;
    not_bold.bold = false;
    // Starts as a copy of bold, so the combined case keeps bold and adds the rest.
    RunProperties everything = bold;
    everything.italic = true;
    everything.underline = U"dotDash";
    everything.color = U"7F007F";
    everything.size = 9.6;
    everything.spacing = Length::twips(-20);
    for (const Case& c : {Case{U"太字", bold}, Case{U"斜体", italic}, Case{U"取消線", struck},
                          Case{U"赤", red}, Case{U"横長", wide}, Case{U"囲み", framed},
                          Case{U"蛍光", highlighted}, Case{U"波線", wavy},
                          Case{U"字間", spaced}, Case{U"上付", raised},
                          Case{U"下付", lowered}, Case{U"ゴシック", gothic},
                          Case{U"標準", not_bold}, Case{U"全部", everything}}) {
        p.add_run(c.text, c.properties);
    }
    // Exercises the handling of run text: characters XML must escape, control characters and
    // U+FFFE that XML 1.0 does not allow, and a tab and a line feed.
    p.add_run(U"記号 & < > \" ' と制御文字\x01\x0b\uFFFE を含む。\tタブ\n改行");
    p.add_break();
    // U+E0101 is a variation selector that follows the first ideograph, so the pair must stay
    // together in the written text.
    p.add_run(U"葛\U000E0101飾区", {.fonts = {U"IPAmj明朝", U"IPAmj明朝"}});

    Paragraph& ruby = body.add_paragraph({.style = U"zelto"});
    RunProperties base;
    base.size = 12;
    RunProperties small;
    small.size = 6;
    ruby.add_run(U"所在地は");
    // Each ruby takes base text and its properties, then the reading and its properties; the
    // second ruby also passes an alignment.
    ruby.add_ruby(U"東京", base, U"とうきょう", small);
    ruby.add_ruby(U"霞", base, U"かすみ", small, RubyAlign::distribute_space);
    ruby.add_run(U"とする。");

    Paragraph& changes = body.add_paragraph({.style = U"zelto"});
    changes.add_run(U"期間は");
    changes.add_deletion().add_run(U"一年", red);
    // The insertion container takes ruby as well as plain runs.
    RunContainer inserted = changes.add_insertion();
    inserted.add_run(U"二年");
    inserted.add_ruby(U"更新", base, U"こうしん", small);
    changes.add_run(U"とする。");
    // A field can sit inside a deletion too.
    changes.add_deletion().add_field(U"DATE", U"令和6年");

    Paragraph& hanging = body.add_paragraph({.style = U"zelto-f"});
    hanging.properties().word_wrap = false;
    hanging.add_run(U"1）脚注の本文は二行目以降が字下げされる。長い文を書いて折り返しを確かめる。");

    Paragraph& line = body.add_paragraph({.style = U"zelto-h"});
    line.properties().borders.bottom = Border{BorderStyle::single, 6, 0, U"FF0000"};
    // The odd fractions test rounding: 12.8401 pt is 256.8 twips and gives 257, and 5.1361 pt is
    // 102.7 and gives 103.
    line.properties().space_before = Length::points(12.8401);
    line.properties().space_after = Length::points(5.1361);

    Paragraph& remarks = body.add_paragraph({.style = U"zelto-r"});
    remarks.add_run(U"●備考の一行目");
    remarks.add_break();
    remarks.add_run(U"●備考の二行目");

    Paragraph& boxed = body.add_paragraph({.style = U"zelto-g"});
    // Five borders in one aggregate, assigned in the declaration order of the borders type.
    boxed.properties().borders = {Border{}, Border{BorderStyle::dotted}, Border{BorderStyle::double_line},
                                  Border{BorderStyle::dashed}, Border{BorderStyle::thick}};
    boxed.properties().left_indent = Length::points(-24);
    boxed.properties().right_indent = Length::points(24);
    boxed.properties().alignment = Alignment::distribute;
    // A newline inside the text, then a page break at the end of the paragraph.
    boxed.add_run(U"[設定例]\nfont_size: 12.0");
    boxed.add_break(BreakType::page);
}

void add_table(Document& document)
{
    Table& table = document.body().add_table(3, 3);
    table.properties().style = U"Table Grid";
    table.properties().alignment = Alignment::center;
    // Column widths are 12 × (w + 1.5) points, which gives 54, 90 and 54 pt.
    const double widths[] = {3.0, 6.0, 3.0};
    for (std::size_t c = 0; c < 3; ++c) {
        table.set_column_width(c, Length::points(12 * (widths[c] + 1.5)));
    }
    const VerticalAlignment alignments[] = {VerticalAlignment::top, VerticalAlignment::center,
                                            VerticalAlignment::bottom};
    for (std::size_t r = 0; r < 3; ++r) {
        // Row heights grow as 18, 36 and 54 pt, and only the last row's height is exact.
        table.row(r).properties().height = Length::points(18 * (r + 1));
        table.row(r).properties().cant_split = true;
        if (r == 2) {
            table.row(r).properties().height_rule = HeightRule::exact;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            Cell& cell = table.cell(r, c);
            cell.properties().vertical_alignment = alignments[r];
            if (r == 1 && c == 1) {
                continue; // left empty: the writer supplies its paragraph
            }
            Paragraph& p = cell.add_paragraph({.style = U"zelto-t", .word_wrap = false});
            p.properties().alignment = c == 0 ? Alignment::left : c == 1 ? Alignment::center
                                                                         : Alignment::right;
            p.properties().line_spacing = LineSpacing::exactly(Length::points(18));
            // Adding r * 3 + c to the full-width digit one labels cell (r, c) with digit r * 3 + c
            // + 1; the centre cell, digit five, is skipped.
            p.add_run(U"セル" + std::u32string(1, U'１' + static_cast<char32_t>(r * 3 + c)));
        }
    }
    table.cell(0, 0).properties().borders.bottom = Border{BorderStyle::double_line};
    // Four borders for one cell, all none except the third, which is a double line.
    table.cell(0, 1).properties().borders = {Border{BorderStyle::none}, Border{BorderStyle::none},
                                             Border{BorderStyle::double_line},
                                             Border{BorderStyle::none}};
    // The nested table goes after the paragraph the loop already put in cell (2, 1).
    Table& nested = table.cell(2, 1).add_table(1, 2);
    nested.cell(0, 0).add_paragraph().add_run(U"入れ子");
    nested.properties().indent = Length::points(24);

    Table& plain = document.body().add_table(1, 1);
    plain.properties().style = U"Table Grid";
    plain.properties().alignment = Alignment::right;
    plain.cell(0, 0).add_paragraph().add_run(U"右寄せの表");
}

void add_pictures(Document& document)
{
    Paragraph& p = document.body().add_paragraph({.alignment = Alignment::center});
    // The arguments are bytes, file name, description, then two optional lengths. The cases use
    // both lengths, one or neither, an empty name, and the same PNG bytes twice under different
    // names.
    p.add_picture({sample_png(), U"map.png", U"地図", Length::cm(4), std::nullopt});
    p.add_picture({sample_jpeg(), U"photo.jpg", U"", std::nullopt, Length::cm(1)});
    p.add_picture({sample_gif(), U"icon.gif", U"", Length::cm(1), Length::cm(1)});
    p.add_picture({sample_bmp(), U"", U"", std::nullopt, std::nullopt});
    p.add_picture({sample_tiff(), U"scan.tiff", U"走査", Length::cm(2), std::nullopt});
    p.add_picture({sample_png(), U"map copy.png", U"", std::nullopt, Length::points(12)});
    p.add_run(U"\n案内図", {.fonts = MINCHO, .size = 12});
}

// Appends a math run: m:rPr, then w:rPr, then the text.
Element& math_run(Element& parent, std::u32string_view text, const char32_t* style = nullptr)
{
    // m:rPr and its m:sty are written only when a style is given.
    Element& run = parent.append_child("m:r");
    if (style) {
        run.append_child("m:rPr").append_child("m:sty").set_attribute("m:val", style);
    }
    RunProperties size;
    size.size = 12;
    // Every math run carries 12-pt run properties.
    append_run_properties(run, size);
    run.append_child("m:t").append_text(text);
    return run;
}

// Adds m:ctrlPr with italic run properties to a math properties element. Each caller appends it
// after that element's other children, so it ends up last.
void control(Element& properties)
{
    RunProperties italic;
    italic.italic = true;
    append_run_properties(properties.append_child("m:ctrlPr"), italic);
}

void add_math(Document& document)
{
    Paragraph& p = document.body().add_paragraph({.style = U"zelto"});
    p.add_run(U"式");
    // add_element returns a bare Element inside the paragraph, so the math below is built child by
    // child.
    Element& math = p.add_element("m:oMath");

    Element& fraction = math.append_child("m:f");
    control(fraction.append_child("m:fPr"));
    math_run(fraction.append_child("m:num"), U"1");
    math_run(fraction.append_child("m:den"), U"2");

    Element& power = math.append_child("m:sSup");
    math_run(power.append_child("m:e"), U"x");
    math_run(power.append_child("m:sup"), U"2");

    Element& both = math.append_child("m:sSubSup");
    math_run(both.append_child("m:e"), U"a");
    math_run(both.append_child("m:sub"), U"i");
    math_run(both.append_child("m:sup"), U"n");

    // A prescript with an empty superscript, whose base is itself a subscripted X.
    Element& pre = math.append_child("m:sPre");
    math_run(pre.append_child("m:sub"), U"k");
    pre.append_child("m:sup");
    Element& pre_base = pre.append_child("m:e").append_child("m:sSub");
    math_run(pre_base.append_child("m:e"), U"X");
    math_run(pre_base.append_child("m:sub"), U"j");

    Element& sum = math.append_child("m:nary");
    Element& sum_properties = sum.append_child("m:naryPr");
    sum_properties.append_child("m:chr").set_attribute("m:val", U"∑");
    sum_properties.append_child("m:limLoc").set_attribute("m:val", U"undOvr");
    control(sum_properties);
    math_run(sum.append_child("m:sub"), U"i=1");
    math_run(sum.append_child("m:sup"), U"n");
    math_run(sum.append_child("m:e"), U"a");

    Element& root = math.append_child("m:rad");
    // The degree is hidden and left empty.
    root.append_child("m:radPr").append_child("m:degHide").set_attribute("m:val", U"1");
    root.append_child("m:deg");
    math_run(root.append_child("m:e"), U"x");

    Element& delimiter = math.append_child("m:d");
    Element& delimiter_properties = delimiter.append_child("m:dPr");
    delimiter_properties.append_child("m:begChr").set_attribute("m:val", U"[");
    delimiter_properties.append_child("m:endChr").set_attribute("m:val", U"]");
    control(delimiter_properties);
    // A 2×2 matrix inside square brackets, with one m:e per character of each row string.
    Element& matrix = delimiter.append_child("m:e").append_child("m:m");
    for (const char32_t* row : {U"ab", U"cd"}) {
        Element& matrix_row = matrix.append_child("m:mr");
        for (const char32_t* c = row; *c; ++c) {
            math_run(matrix_row.append_child("m:e"), std::u32string(1, *c));
        }
    }

    Element& function = math.append_child("m:func");
    // Style "p" is used for the function names sin and lim.
    math_run(function.append_child("m:fName"), U"sin", U"p");
    math_run(function.append_child("m:e"), U"θ");

    Element& limit = math.append_child("m:func");
    Element& limit_name = limit.append_child("m:fName").append_child("m:limLow");
    math_run(limit_name.append_child("m:e"), U"lim", U"p");
    math_run(limit_name.append_child("m:lim"), U"n→∞");
    math_run(limit.append_child("m:e"), U"f");

    Element& accent = math.append_child("m:acc");
    accent.append_child("m:accPr").append_child("m:chr").set_attribute("m:val", U"\u20D7");
    math_run(accent.append_child("m:e"), U"v");

    // w:ins and w:del wrap math runs directly, putting tracked changes inside the equation.
    math_run(math.append_child("w:ins"), U"+b");
    math_run(math.append_child("w:del"), U"-c");
    Element& broken = math.append_child("m:r");
    Element& math_properties = broken.append_child("m:rPr");
    math_properties.append_child("m:sty").set_attribute("m:val", U"bi");
    // The alignment point is passed as an integer, not as a string.
    math_properties.append_child("m:brk").set_attribute("m:alnAt", 1);
    broken.append_child("m:t").append_text(U"=y");

    Paragraph& display = document.body().add_paragraph({.style = U"zelto",
                                                        .alignment = Alignment::center});
    // A second, centred paragraph holds a lone math run.
    math_run(display.add_element("m:oMath"), U"E=mc");
}

void add_header_and_footer(Document& document, SectionProperties& section)
{
    HeaderFooter& header = document.add_header();
    Paragraph& title = header.add_paragraph({.alignment = Alignment::right});
    title.add_run(U"別紙");
    HeaderFooter& footer = document.add_footer();
    Paragraph& numbers = footer.add_paragraph({.alignment = Alignment::center});
    numbers.add_run(U"- ");
    numbers.add_field(U"PAGE", U"1");
    numbers.add_run(U" / ");
    // SECTIONPAGES gets empty placeholder text, unlike the other two fields.
    numbers.add_field(U"SECTIONPAGES", U"");
    numbers.add_run(U" (");
    numbers.add_field(U"NUMPAGES", U"1");
    numbers.add_run(U") -");
    // The one header and the one footer serve all three page types.
    for (HeaderFooterType type : {HeaderFooterType::even_page, HeaderFooterType::default_page,
                                  HeaderFooterType::first_page}) {
        section.headers.push_back({type, &header});
        section.footers.push_back({type, &footer});
    }
}

void set_page(SectionProperties& section)
{
    // An A4 portrait page.
    section.page.width = Length::cm(21.0);
    section.page.height = Length::cm(29.7);
    section.margins.top = Length::cm(3.5);
    section.margins.bottom = Length::cm(2.2);
    section.margins.left = Length::cm(3.0);
    section.margins.right = Length::cm(2.3);
    section.margins.header = Length::cm(1.0);
    section.margins.footer = Length::cm(1.0);
}

void set_core_properties(Document& document)
{
    CoreProperties& core = document.core_properties();
    core.identifier = U"zelto(0.1.0);abcdefgh@ijklmnop;2024-04-01T00:00:00Z";
    // The title carries XML special characters, so the core properties part must escape them.
    core.title = U"業務委託契約書 <案> & \"写\"";
    core.subject = U"見本";
    core.creator = U"abcdefgh@ijklmnop (zelto 0.1.0)";
    core.keywords = U"契約";
    core.description = U"検証用の文書";
    core.last_modified_by = U"abcdefgh@ijklmnop";
    core.revision = U"1";
    core.category = U"（契約）";
    core.version = U"0.1";
    core.content_status = U"確定";
    core.created = U"2024-04-01T00:00:00Z";
    core.modified = U"2024-04-02T09:30:00Z";
}

} // namespace

void build_rich_document(Document& document)
{
    // Styles come first, then the page, header and footer of the document's final section, then
    // the body content and the core properties.
    add_zelto_styles(document);
    set_page(document.section());
    add_header_and_footer(document, document.section());
    add_text_formatting(document);
    add_table(document);
    add_pictures(document);
    add_math(document);
    set_core_properties(document);
    document.set_revision_author(U"校閲者");
}

void build_sections_document(Document& document)
{
    add_zelto_styles(document);
    // These properties stay local and reach the document only through end_section on the empty
    // paragraph below.
    SectionProperties first;
    set_page(first);
    add_header_and_footer(document, first);
    first.line_numbering = LineNumbering{5, Length::twips(480), LineNumberRestart::new_page};
    first.grid_line_pitch = Length::twips(0);

    BlockContainer& body = document.body();
    body.add_paragraph({.style = U"zelto"}).add_run(U"一段組みの本文。");
    // An empty paragraph closes the first section with these properties.
    body.add_paragraph().end_section(first);

    // A copy of the first section, so page, margins, headers and footers carry over; only line
    // numbering is dropped.
    SectionProperties columns = first;
    columns.type = SectionType::continuous;
    columns.line_numbering.reset();
    // 11906 − 1701 (3.0 cm) − 1304 (2.3 cm) − 720 gives 8181 twips. The columns get 5454 and 2727,
    // which together with the 720 gap fill the 8901-twip text width.
    const std::int64_t text_width = (first.page.width.twips() - first.margins.left.twips() -
                                     first.margins.right.twips() - 720);
    columns.columns = Columns{2, Length::twips(720), false,
                              {{Length::twips(text_width * 2 / 3), Length::twips(720)},
                               {Length::twips(text_width / 3), Length::twips(720)}}};
    Paragraph& left = body.add_paragraph({.style = U"zelto"});
    left.add_run(U"左の段。");
    // The column break moves the second run into the right column.
    left.add_break(BreakType::column);
    left.add_run(U"右の段。");
    body.add_paragraph().end_section(columns);

    // The document's own section is the last one and needs no end_section.
    SectionProperties& last = document.section();
    // Copies first, keeping its footers and line numbering, before the header, page, columns and
    // numbering start are replaced.
    last = first;
    last.type = SectionType::next_page;
    last.page = {Length::cm(29.7), Length::cm(21.0), Orientation::landscape};
    last.page_number_start = 1;
    // Columns{} clears the two columns copied from first.
    last.columns = Columns{};
    HeaderFooter& logo = document.add_header();
    logo.add_paragraph().add_picture({sample_png(), U"logo.png", U"", std::nullopt, Length::cm(0.5)});
    // Only the default header is set, so the even-page and first-page headers copied from first
    // are dropped.
    last.headers = {{HeaderFooterType::default_page, &logo}};
    body.add_paragraph({.style = U"zelto"}).add_run(U"横向きの頁。頁番号は1から数え直す。");
    set_core_properties(document);
}

// Lists the same names that build_sample accepts, and must be kept in step with it.
std::vector<std::string> sample_names()
{
    return {"rich", "sections"};
}

// Returns false for an unknown name and leaves the document untouched.
bool build_sample(const std::string& name, Document& document)
{
    if (name == "rich") {
        build_rich_document(document);
    } else if (name == "sections") {
        build_sections_document(document);
    } else {
        return false;
    }
    return true;
}

} // namespace zelto::ooxml::samples
