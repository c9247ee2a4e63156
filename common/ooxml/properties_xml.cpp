/*
 * Turns formatting values into WordprocessingML property elements. Numbers are clamped to ranges
 * and words outside fixed lists are dropped, so the output stays valid. Run and paragraph
 * formatting are written straight into a string through EmptyTag. make_run_properties and
 * make_paragraph_properties then add that string as raw XML after the style reference. Table, row,
 * cell and section properties are built as Element trees. Every builder returns null when it would
 * write nothing, except make_section_properties, which always writes the page size and margins.
 */
#include "common/ooxml/properties_xml.hpp"

#include "common/ooxml/xml_writer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace zelto::ooxml {
namespace {

struct Highlight {
    std::u32string_view name;
    std::u32string_view rgb; // empty for "none"
};

// Lists the highlight names that are written, each with the six-digit RGB fill used for it in a
// style context; "none" has no fill.
constexpr std::array<Highlight, 17> HIGHLIGHTS = {{
    {U"black", U"000000"}, {U"blue", U"0000FF"}, {U"cyan", U"00FFFF"},
    {U"green", U"00FF00"}, {U"magenta", U"FF00FF"}, {U"red", U"FF0000"},
    {U"yellow", U"FFFF00"}, {U"white", U"FFFFFF"}, {U"darkBlue", U"000080"},
    {U"darkCyan", U"008080"}, {U"darkGreen", U"008000"}, {U"darkMagenta", U"800080"},
    {U"darkRed", U"800000"}, {U"darkYellow", U"808000"}, {U"darkGray", U"808080"},
    {U"lightGray", U"C0C0C0"}, {U"none", U""}}};

// A linear search that gives null for an unknown or empty name, which then writes neither a
// highlight nor shading.
const Highlight* find_highlight(std::u32string_view name)
{
    for (const Highlight& highlight : HIGHLIGHTS) {
        if (highlight.name == name) {
            return &highlight;
        }
    }
    return nullptr;
}

// Lists the underline words that are written. Any other value writes no w:u, including the empty
// string.
constexpr std::array<std::u32string_view, 18> UNDERLINES = {
    U"single", U"words", U"double", U"thick", U"dotted", U"dottedHeavy", U"dash",
    U"dashedHeavy", U"dashLong", U"dashLongHeavy", U"dotDash", U"dashDotHeavy",
    U"dotDotDash", U"dashDotDotHeavy", U"wave", U"wavyHeavy", U"wavyDouble", U"none"};

template <std::size_t N>
bool is_one_of(const std::array<std::u32string_view, N>& words, std::u32string_view value)
{
    return std::find(words.begin(), words.end(), value) != words.end();
}

// Accepts "auto" or exactly six hexadecimal digits in either case. The empty string fails, so an
// unset colour writes nothing.
bool is_color(std::u32string_view value)
{
    if (value == U"auto") {
        return true;
    }
    return value.size() == 6 && std::all_of(value.begin(), value.end(), [](char32_t c) {
               return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F') ||
                      (c >= U'a' && c <= U'f');
           });
}

// Word refuses lengths beyond 22 inches in either direction; the schema's own
// bounds are wider, but a document Word cannot open helps nobody.
constexpr long long largest_twips = 31680;

// Clamps to 31680 twips either side of zero, which is 22 inches at 1440 twips per inch. For
// example, 40000 gives 31680 and -40000 gives -31680.
long long signed_twips(Length length)
{
    return std::clamp<long long>(length.twips(), -largest_twips, largest_twips);
}

// Works like signed_twips but raises negatives to 0, for lengths that cannot be negative.
long long unsigned_twips(Length length)
{
    return std::clamp<long long>(length.twips(), 0, largest_twips);
}

Element& value_child(Element& parent, std::string name, std::u32string_view value)
{
    return parent.append_child(std::move(name)).set_attribute("w:val", value);
}

Element& value_child(Element& parent, std::string name, long long value)
{
    return parent.append_child(std::move(name)).set_attribute("w:val", value);
}

// On as a bare element, off as w:val="0", so that a style's setting can be
// switched off for one run or paragraph.
void flag(std::string& out, std::string_view name, const std::optional<bool>& value)
{
    // Example: true writes <w:b/>, false writes <w:b w:val="0"/>, and unset writes nothing.
    if (!value) {
        return;
    }
    EmptyTag element(out, name);
    if (!*value) {
        element.attribute("w:val", U"0");
    }
}

void flag(Element& parent, std::string_view name, const std::optional<bool>& value)
{
    // Writes the tag as text and adds it as raw XML, so both overloads produce the same markup.
    std::string xml;
    flag(xml, name, value);
    parent.append_raw_xml(xml);
}

std::u32string_view border_value(BorderStyle style)
{
    switch (style) {
    case BorderStyle::none: return U"nil";
    case BorderStyle::single: return U"single";
    case BorderStyle::thick: return U"thick";
    case BorderStyle::double_line: return U"double";
    case BorderStyle::dotted: return U"dotted";
    case BorderStyle::dashed: return U"dashed";
    }
    // Reached only for a value outside the enumeration.
    return U"single";
}

void border(std::string& out, std::string_view name, const std::optional<Border>& value)
{
    if (!value) {
        return;
    }
    EmptyTag element(out, name);
    element.attribute("w:val", border_value(value->style));
    // A none border is written as w:val="nil" alone, with no size, space or colour.
    if (value->style == BorderStyle::none) {
        return;
    }
    // Size is kept to 2..96 eighths of a point, so 200 gives 96; space is kept to 0..31 points. An
    // invalid or empty colour becomes "auto".
    element.attribute("w:sz", std::clamp(value->size, 2, 96));
    element.attribute("w:space", std::clamp(value->space, 0, 31));
    element.attribute("w:color", is_color(value->color) ? value->color : U"auto");
}

void border(Element& parent, std::string_view name, const std::optional<Border>& value)
{
    std::string xml;
    border(xml, name, value);
    parent.append_raw_xml(xml);
}

// Widths are always written in twips with type "dxa", clamped by signed_twips.
void width_child(Element& parent, std::string name, Length width)
{
    parent.append_child(std::move(name))
        .set_attribute("w:w", signed_twips(width))
        .set_attribute("w:type", U"dxa");
}

std::u32string_view alignment_value(Alignment alignment)
{
    switch (alignment) {
    case Alignment::left: return U"left";
    case Alignment::center: return U"center";
    case Alignment::right: return U"right";
    case Alignment::both: return U"both";
    case Alignment::distribute: return U"distribute";
    }
    return U"left";
}

// Gives null when the element ends up with no nodes, so callers can skip writing an empty
// properties element.
std::unique_ptr<Element> nonempty(std::unique_ptr<Element> element)
{
    return element->nodes().empty() ? nullptr : std::move(element);
}

} // namespace

// Doubles the points, clamps the result to 1..3276 half-points and rounds it. So 10.5 pt gives 21,
// 0.2 pt gives 1, 5000 pt gives 3276, and NaN gives 1.
long long half_points(double points)
{
    return std::isnan(points) ? 1 : std::llround(std::clamp(points * 2.0, 1.0, 3276.0));
}

void append_run_formatting_xml(std::string& out, const RunProperties& p, Context context)
{
    // w:ascii and w:hAnsi take the same font, and w:eastAsia is added only when set. w:rFonts is
    // left out when both fonts are empty.
    if (!p.fonts.ascii.empty() || !p.fonts.east_asia.empty()) {
        EmptyTag fonts(out, "w:rFonts");
        if (!p.fonts.ascii.empty()) {
            fonts.attribute("w:ascii", p.fonts.ascii).attribute("w:hAnsi", p.fonts.ascii);
        }
        if (!p.fonts.east_asia.empty()) {
            fonts.attribute("w:eastAsia", p.fonts.east_asia);
        }
    }
    flag(out, "w:b", p.bold);
    flag(out, "w:i", p.italic);
    flag(out, "w:strike", p.strike);
    if (is_color(p.color)) {
        // An invalid colour is left out entirely, unlike a border's colour, which falls back to
        // "auto".
        EmptyTag(out, "w:color").attribute("w:val", p.color);
    }
    if (p.spacing) {
        EmptyTag(out, "w:spacing").attribute("w:val", signed_twips(*p.spacing));
    }
    if (p.width) {
        // The character scale is clamped to 1..600 percent, so 0 gives 1.
        EmptyTag(out, "w:w").attribute("w:val", std::clamp(*p.width, 1, 600));
    }
    if (p.size) {
        EmptyTag(out, "w:sz").attribute("w:val", half_points(*p.size));
    }
    const Highlight* highlight = find_highlight(p.highlight);
    // In content, a highlight is written as w:highlight. In a style it becomes w:shd further down,
    // with the table's RGB fill, and "none" then writes nothing.
    if (highlight && context == Context::content) {
        EmptyTag(out, "w:highlight").attribute("w:val", p.highlight);
    }
    if (is_one_of(UNDERLINES, p.underline)) {
        EmptyTag(out, "w:u").attribute("w:val", p.underline);
    }
    border(out, "w:bdr", p.border);
    if (highlight && context == Context::style && !highlight->rgb.empty()) {
        EmptyTag(out, "w:shd")
            .attribute("w:val", U"clear")
            .attribute("w:color", U"auto")
            .attribute("w:fill", highlight->rgb);
    }
    if (p.vertical != VerticalPosition::baseline) {
        EmptyTag(out, "w:vertAlign")
            .attribute("w:val", p.vertical == VerticalPosition::superscript ? U"superscript" : U"subscript");
    }
}

std::unique_ptr<Element> make_run_properties(const RunProperties& p, Context context)
{
    auto rpr = std::make_unique<Element>("w:rPr");
    // The style reference comes first and the formatting follows as raw XML. With no style and no
    // formatting, the result is null.
    if (!p.style.empty()) {
        value_child(*rpr, "w:rStyle", p.style);
    }
    std::string formatting;
    append_run_formatting_xml(formatting, p, context);
    rpr->append_raw_xml(formatting);
    return nonempty(std::move(rpr));
}

namespace {

// The children of "w:pPr" but the style reference and the section.
void append_paragraph_formatting_xml(std::string& out, const ParagraphProperties& p)
{
    flag(out, "w:keepNext", p.keep_next);
    flag(out, "w:widowControl", p.widow_control);
    const ParagraphBorders& b = p.borders;
    // w:pBdr is written only when at least one side is set, and each unset side inside it writes
    // nothing.
    if (b.top || b.left || b.bottom || b.right || b.between) {
        out += "<w:pBdr>";
        border(out, "w:top", b.top);
        border(out, "w:left", b.left);
        border(out, "w:bottom", b.bottom);
        border(out, "w:right", b.right);
        border(out, "w:between", b.between);
        out += "</w:pBdr>";
    }
    flag(out, "w:wordWrap", p.word_wrap);
    flag(out, "w:autoSpaceDE", p.auto_space_de);
    flag(out, "w:autoSpaceDN", p.auto_space_dn);
    // Before, after and line share one w:spacing element. Before and after cannot be negative.
    if (p.space_before || p.space_after || p.line_spacing) {
        EmptyTag spacing(out, "w:spacing");
        if (p.space_before) {
            spacing.attribute("w:before", unsigned_twips(*p.space_before));
        }
        if (p.space_after) {
            spacing.attribute("w:after", unsigned_twips(*p.space_after));
        }
        if (p.line_spacing) {
            // w:line uses the 0..31680 clamp even for multiples, where 31680 means 132 lines.
            // RULES follows LineRule's order, so a multiple is written as "auto".
            spacing.attribute("w:line", std::clamp<long long>(p.line_spacing->value(), 0, largest_twips));
            static constexpr std::u32string_view RULES[] = {U"auto", U"exact", U"atLeast"};
            spacing.attribute("w:lineRule", RULES[static_cast<int>(p.line_spacing->rule())]);
        }
    }
    if (p.first_line_indent || p.left_indent || p.right_indent) {
        EmptyTag ind(out, "w:ind");
        if (p.left_indent) {
            ind.attribute("w:left", signed_twips(*p.left_indent));
        }
        if (p.right_indent) {
            ind.attribute("w:right", signed_twips(*p.right_indent));
        }
        if (p.first_line_indent) {
            // A negative first-line indent is written as a positive hanging indent, so -360 twips
            // gives w:hanging="360".
            long long first = signed_twips(*p.first_line_indent);
            if (first < 0) {
                ind.attribute("w:hanging", -first);
            } else {
                ind.attribute("w:firstLine", first);
            }
        }
    }
    if (p.alignment) {
        EmptyTag(out, "w:jc").attribute("w:val", alignment_value(*p.alignment));
    }
}

} // namespace

std::unique_ptr<Element> make_paragraph_properties(const ParagraphProperties& p,
                                                   std::unique_ptr<Element> section)
{
    auto ppr = std::make_unique<Element>("w:pPr");
    if (!p.style.empty()) {
        value_child(*ppr, "w:pStyle", p.style);
    }
    std::string formatting;
    append_paragraph_formatting_xml(formatting, p);
    ppr->append_raw_xml(formatting);
    // The section break goes last in w:pPr, after the formatting.
    if (section) {
        ppr->append_child(std::move(section));
    }
    return nonempty(std::move(ppr));
}

std::unique_ptr<Element> make_table_properties(const TableProperties& p, Context context)
{
    auto tpr = std::make_unique<Element>("w:tblPr");
    if (!p.style.empty()) {
        value_child(*tpr, "w:tblStyle", p.style);
    }
    if (context == Context::content) {
        // In content the table width is automatic (w:w 0, type auto); styles get no w:tblW.
        tpr->append_child("w:tblW").set_attribute("w:w", 0).set_attribute("w:type", U"auto");
    }
    // Only left, center and right are written; both and distribute are dropped for tables.
    if (p.alignment && (*p.alignment == Alignment::left || *p.alignment == Alignment::center ||
                        *p.alignment == Alignment::right)) {
        value_child(*tpr, "w:jc", alignment_value(*p.alignment));
    }
    if (p.indent) {
        width_child(*tpr, "w:tblInd", *p.indent);
    }
    const TableBorders& b = p.borders;
    if (b.top || b.left || b.bottom || b.right || b.inside_h || b.inside_v) {
        Element& borders = tpr->append_child("w:tblBorders");
        border(borders, "w:top", b.top);
        border(borders, "w:left", b.left);
        border(borders, "w:bottom", b.bottom);
        border(borders, "w:right", b.right);
        border(borders, "w:insideH", b.inside_h);
        border(borders, "w:insideV", b.inside_v);
    }
    const CellMargins& m = p.cell_margins;
    if (m.top || m.left || m.bottom || m.right) {
        Element& margins = tpr->append_child("w:tblCellMar");
        // Margins are written in the order top, left, bottom, right, each only when set, as widths
        // in twips.
        for (auto [name, value] : {std::pair{"w:top", m.top}, std::pair{"w:left", m.left},
                                   std::pair{"w:bottom", m.bottom}, std::pair{"w:right", m.right}}) {
            if (value) {
                width_child(margins, name, *value);
            }
        }
    }
    return nonempty(std::move(tpr));
}

std::unique_ptr<Element> make_row_properties(const RowProperties& p)
{
    auto trpr = std::make_unique<Element>("w:trPr");
    // The height rule is written only together with a height, as an attribute of w:trHeight. RULES
    // follows HeightRule's order.
    if (p.height) {
        Element& height = value_child(*trpr, "w:trHeight", unsigned_twips(*p.height));
        if (p.height_rule) {
            static constexpr std::u32string_view RULES[] = {U"auto", U"atLeast", U"exact"};
            height.set_attribute("w:hRule", RULES[static_cast<int>(*p.height_rule)]);
        }
    }
    flag(*trpr, "w:cantSplit", p.cant_split);
    return nonempty(std::move(trpr));
}

std::unique_ptr<Element> make_cell_properties(const CellProperties& p)
{
    auto tcpr = std::make_unique<Element>("w:tcPr");
    if (p.width) {
        width_child(*tcpr, "w:tcW", *p.width);
    }
    const CellBorders& b = p.borders;
    if (b.top || b.left || b.bottom || b.right) {
        Element& borders = tcpr->append_child("w:tcBorders");
        border(borders, "w:top", b.top);
        border(borders, "w:left", b.left);
        border(borders, "w:bottom", b.bottom);
        border(borders, "w:right", b.right);
    }
    if (p.vertical_alignment) {
        static constexpr std::u32string_view VALUES[] = {U"top", U"center", U"bottom"};
        value_child(*tcpr, "w:vAlign", VALUES[static_cast<int>(*p.vertical_alignment)]);
    }
    return nonempty(std::move(tcpr));
}

std::unique_ptr<Element> make_section_properties(const SectionProperties& p,
                                                 const RelationshipOf& relationship_of)
{
    // Indexed in HeaderFooterType's order: default_page, first_page, even_page.
    static constexpr std::u32string_view REFERENCE_TYPES[] = {U"default", U"first", U"even"};
    auto spr = std::make_unique<Element>("w:sectPr");
    for (auto [name, references] : {std::pair{"w:headerReference", &p.headers},
                                    std::pair{"w:footerReference", &p.footers}}) {
        for (const HeaderFooterReference& reference : *references) {
            // A part of another document has no relationship here.
            std::u32string id = relationship_of(reference.part);
            if (!id.empty()) {
                spr->append_child(name)
                    .set_attribute("w:type", REFERENCE_TYPES[static_cast<int>(reference.type)])
                    .set_attribute("r:id", id);
            }
        }
    }
    // An unset type writes no w:type.
    if (p.type) {
        static constexpr std::u32string_view TYPES[] = {U"nextPage", U"continuous", U"evenPage",
                                                        U"oddPage", U"nextColumn"};
        value_child(*spr, "w:type", TYPES[static_cast<int>(*p.type)]);
    }
    // w:pgSz and w:pgMar are always written, so this builder never returns null.
    Element& size = spr->append_child("w:pgSz");
    size.set_attribute("w:w", unsigned_twips(p.page.width)).set_attribute("w:h", unsigned_twips(p.page.height));
    if (p.page.orientation == Orientation::landscape) {
        size.set_attribute("w:orient", U"landscape");
    }
    const PageMargins& m = p.margins;
    // The top and bottom margins keep their sign and may be negative. The other margins are raised
    // to 0.
    spr->append_child("w:pgMar")
        .set_attribute("w:top", signed_twips(m.top))
        .set_attribute("w:right", unsigned_twips(m.right))
        .set_attribute("w:bottom", signed_twips(m.bottom))
        .set_attribute("w:left", unsigned_twips(m.left))
        .set_attribute("w:header", unsigned_twips(m.header))
        .set_attribute("w:footer", unsigned_twips(m.footer))
        .set_attribute("w:gutter", unsigned_twips(m.gutter));
    if (p.line_numbering) {
        static constexpr std::u32string_view RESTARTS[] = {U"newPage", U"newSection",
                                                           U"continuous"};
        // countBy is at least 1, so a count_by of 0 is written as 1.
        spr->append_child("w:lnNumType")
            .set_attribute("w:countBy", std::max(p.line_numbering->count_by, 1))
            .set_attribute("w:distance", unsigned_twips(p.line_numbering->distance))
            .set_attribute("w:restart",
                           RESTARTS[static_cast<int>(p.line_numbering->restart)]);
    }
    if (p.page_number_start) {
        spr->append_child("w:pgNumType").set_attribute("w:start", *p.page_number_start);
    }
    if (p.columns) {
        const Columns& c = *p.columns;
        Element& cols = spr->append_child("w:cols");
        // The column count is at least 1. Individual w:col widths are written only for unequal
        // columns; otherwise the list is ignored.
        cols.set_attribute("w:num", std::max(c.count, 1)).set_attribute("w:space", unsigned_twips(c.space));
        if (!c.equal_width) {
            cols.set_attribute("w:equalWidth", U"0");
            for (const Column& column : c.columns) {
                cols.append_child("w:col")
                    .set_attribute("w:w", unsigned_twips(column.width))
                    .set_attribute("w:space", unsigned_twips(column.space));
            }
        }
    }
    if (p.grid_line_pitch) {
        // The grid pitch keeps its sign and is clamped to 31680 twips either side of zero.
        spr->append_child("w:docGrid").set_attribute("w:linePitch", signed_twips(*p.grid_line_pitch));
    }
    return spr;
}

} // namespace zelto::ooxml
