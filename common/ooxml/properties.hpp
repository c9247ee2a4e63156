#pragma once
// Formatting of runs, paragraphs, tables and sections as plain values. Set
// the fields in any order: they are written in the order the schema wants.
// An unset field (empty string, empty optional) writes nothing and so
// inherits from the style. Values outside the schema's set of words
// (an unknown underline or highlight name, a colour that is not six
// hexadecimal digits or "auto") are left out, so that the package stays valid.
//
//   RunProperties bold_red;
//   bold_red.bold = true;
//   bold_red.color = U"FF0000";
//   bold_red.size = 10.5;               // points
//   paragraph.add_run(U"重要", bold_red);

#include "common/ooxml/length.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zelto::ooxml {

class Element;
class HeaderFooter;

enum class BorderStyle { none, single, thick, double_line, dotted, dashed };

struct Border {
    BorderStyle style = BorderStyle::single;
    int size = 4;         // eighths of a point
    int space = 0;        // points between the border and the text
    std::u32string color{}; // "RRGGBB"; empty: automatic
    friend bool operator==(const Border&, const Border&) = default;
};

// Each half may be empty; the empty ones are not written.
struct Fonts {
    std::u32string ascii{}; // also written as the high-ANSI font
    std::u32string east_asia{};
    friend bool operator==(const Fonts&, const Fonts&) = default;
};

enum class VerticalPosition { baseline, superscript, subscript };

struct RunProperties {
    std::u32string style{}; // name of a character style
    Fonts fonts{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> strike{};
    std::u32string color{}; // "RRGGBB" or "auto"
    std::optional<Length> spacing{}; // extra space between characters
    std::optional<int> width{}; // horizontal scale in percent, 1 to 600
    std::optional<double> size{}; // points; written in whole half-points
    std::u32string highlight{}; // "yellow", "darkBlue", ...
    std::u32string underline{}; // "single", "double", "dotDash", ...
    std::optional<Border> border{}; // a frame around the characters
    VerticalPosition vertical = VerticalPosition::baseline;
    friend bool operator==(const RunProperties&, const RunProperties&) = default;
};

enum class Alignment { left, center, right, both, distribute };

enum class LineRule { multiple, exact, at_least };

class LineSpacing {
public:
    static LineSpacing multiple(double lines);
    static LineSpacing exactly(Length height);
    static LineSpacing at_least(Length height);

    LineRule rule() const { return rule_; }
    // The w:line value: 240ths of a line for multiples, twips otherwise.
    long long value() const { return value_; }

private:
    LineSpacing(LineRule rule, long long value) : rule_(rule), value_(value) {}
    LineRule rule_;
    long long value_;
};

struct ParagraphBorders {
    std::optional<Border> top{}, left{}, bottom{}, right{}, between{};
};

struct ParagraphProperties {
    std::u32string style{}; // name of a paragraph style
    std::optional<bool> keep_next{}; // on the same page as the next paragraph
    std::optional<bool> widow_control{};
    ParagraphBorders borders{};
    std::optional<bool> word_wrap{};
    std::optional<bool> auto_space_de{}; // spacing between Japanese and Latin text
    std::optional<bool> auto_space_dn{}; // spacing between Japanese text and digits
    std::optional<Length> space_before{};
    std::optional<Length> space_after{};
    std::optional<LineSpacing> line_spacing{};
    std::optional<Length> first_line_indent{}; // negative: hanging
    std::optional<Length> left_indent{};
    std::optional<Length> right_indent{};
    std::optional<Alignment> alignment{};
};

struct TableBorders {
    std::optional<Border> top{}, left{}, bottom{}, right{}, inside_h{}, inside_v{};
};

struct CellMargins {
    std::optional<Length> top{}, left{}, bottom{}, right{};
};

struct TableProperties {
    std::u32string style{}; // name of a table style
    std::optional<Alignment> alignment{}; // left, center or right
    std::optional<Length> indent{};
    TableBorders borders{};
    CellMargins cell_margins{};
};

enum class HeightRule { automatic, at_least, exact };

struct RowProperties {
    std::optional<Length> height{};
    std::optional<HeightRule> height_rule{};
    std::optional<bool> cant_split{}; // never broken across pages
};

enum class VerticalAlignment { top, center, bottom };

struct CellBorders {
    std::optional<Border> top{}, left{}, bottom{}, right{};
};

struct CellProperties {
    std::optional<Length> width{};
    CellBorders borders{};
    std::optional<VerticalAlignment> vertical_alignment{};
};

enum class SectionType { next_page, continuous, even_page, odd_page, next_column };
enum class HeaderFooterType { default_page, first_page, even_page };
enum class Orientation { portrait, landscape };
enum class LineNumberRestart { new_page, new_section, continuous };

struct HeaderFooterReference {
    HeaderFooterType type = HeaderFooterType::default_page;
    const HeaderFooter* part = nullptr; // a part made by the same document
};

struct PageSize {
    Length width = Length::twips(11906);
    Length height = Length::twips(16838);
    Orientation orientation = Orientation::portrait;
};

struct PageMargins {
    Length top = Length::twips(1985);
    Length right = Length::twips(1701);
    Length bottom = Length::twips(1701);
    Length left = Length::twips(1701);
    Length header = Length::twips(851);
    Length footer = Length::twips(992);
    Length gutter{};
};

struct LineNumbering {
    int count_by = 1;
    Length distance{};
    LineNumberRestart restart = LineNumberRestart::new_page;
};

struct Column {
    Length width{};
    Length space{};
};

struct Columns {
    int count = 1;
    Length space = Length::twips(425);
    bool equal_width = true;
    std::vector<Column> columns{}; // used when the widths are not equal
};

struct SectionProperties {
    std::vector<HeaderFooterReference> headers{};
    std::vector<HeaderFooterReference> footers{};
    std::optional<SectionType> type{}; // none: a new page
    PageSize page{};
    PageMargins margins{};
    std::optional<LineNumbering> line_numbering{};
    std::optional<int> page_number_start{};
    std::optional<Columns> columns{};
    std::optional<Length> grid_line_pitch{};
};

// Appends a w:rPr child holding the properties, when any is set; for raw
// elements such as math runs and the control properties of math objects.
// In a math run it goes after m:rPr and before m:t; a math control
// (m:ctrlPr) may hold it but no m:rPr, and a tracked change in math wraps
// the whole m:r in w:ins or w:del.
void append_run_properties(Element& parent, const RunProperties& properties);

} // namespace zelto::ooxml
