/*
 * Writes a Table as the dialect's pipe text. It computes the layout, then has a TableWriter emit
 * the rows in order. Before the first row whose horizontal alignments equal the standard row's,
 * the writer puts the configuration row. Rows before that are head rows, and the rest are body
 * rows. Each cell is marked relative to its column's standard alignment, and each row ends with
 * its row mark. If any line is wider than the dialect's text width, the text is rewritten with one
 * cell per line.
 */
#include "zelto_docx2md/tables/table_text.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "common/width.hpp"
#include "dialect/text_width.hpp"
#include "zelto_docx2md/tables/table_layout.hpp"

namespace zelto::docx2md {

namespace {

struct CellText {
    std::u32string text;
    long long merged = 1; // the columns the cell spans
};

// The merge mark taken off; bars, line feeds and edge blanks written so
// that md2docx reads the same cell back.
CellText get_cell_text(std::u32string_view raw)
{
    static const common::Regex merge_mark(U"<gridspan=([0-9]+)>");
    CellText cell;
    // The span is taken from the last unescaped mark; without one the cell spans 1 column.
    for (const auto& match : merge_mark.find_all(raw))
        if (common::is_unescaped(raw, match.begin()))
            cell.merged = std::stoll(common::to_utf8(match.str(1)));
    const std::u32string text = merge_mark.replace(raw, U"");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'|' && common::is_unescaped(text, i))
            cell.text += U"\\|";
        else if (text[i] == U'\n')
            cell.text += U"<br>";
        else
            cell.text += text[i];
    }
    if (common::leading_white_space(cell.text) > 0)
        cell.text.insert(0, U"\\");
    if (common::trailing_white_space(cell.text) > 0)
        cell.text += U"\\ ";
    return cell;
}

std::vector<char32_t> horizontal_alignments(const TableRow& row)
{
    std::vector<char32_t> alignments;
    for (const TableCell& cell : row.cells)
        alignments.push_back(cell.horizontal_alignment);
    return alignments;
}

class TableWriter {
public:
    TableWriter(const Table& table, const TableLayout& layout)
        : table_(table), layout_(layout), standard_(table.rows[layout.standard_row])
    {
    }

    std::u32string write()
    {
        const std::vector<char32_t> standard_alignments = horizontal_alignments(standard_);
        for (size_t r = 0; r < table_.rows.size(); ++r) {
            const TableRow& row = table_.rows[r];
            // A lone "|" would join the next row.
            if (row.cells.empty())
                continue;
            // Alignments are compared as whole vectors, so the row must have the same cell count.
            // The configuration row is written once, at the latest before the standard row.
            if (in_head_ && horizontal_alignments(row) == standard_alignments) {
                write_configuration_row(row);
                in_head_ = false;
            }
            for (size_t c = 0; c < row.cells.size(); ++c)
                write_cell(row.cells[c], c);
            // Each row ends with a bar and its row mark, which may be empty.
            text_ += U"|" + layout_.row_marks[r] + U"\n";
        }
        // Removes the newline after the last row.
        if (!text_.empty())
            text_.pop_back();
        return text_;
    }

private:
    void write_configuration_row(const TableRow& row)
    {
        // Only "left" and "right" are marked; any other table alignment, the default "center"
        // included, adds nothing.
        if (table_.alignment == U"left")
            text_ += U": ";
        for (size_t c = 0; c < row.cells.size(); ++c)
            text_ += U"|" + (c < layout_.column_marks.size() ? layout_.column_marks[c] : U"");
        text_ += U"|";
        if (table_.alignment == U"right")
            text_ += U" :";
        text_ += U"\n";
    }

    void write_cell(const TableCell& cell, size_t column)
    {
        const CellText written = get_cell_text(cell.text);
        const char32_t standard = column < standard_.cells.size() ? standard_.cells[column].horizontal_alignment : 0;
        // In a head row a bare cell reads as centred: left gets ": " before the text, and right or
        // unaligned gets " :" after. In a body row a cell matching its column's standard alignment
        // is bare; otherwise it gets these marks, or both for centre.
        switch (cell.horizontal_alignment) {
        case U'L':
            text_ += (in_head_ || standard != U'L' ? U"|: " : U"|") + written.text;
            break;
        case U'C':
            text_ += !in_head_ && standard != U'C' ? U"|: " + written.text + U" :" : U"|" + written.text;
            break;
        default:
            text_ += U"|" + written.text + (in_head_ || standard != U'R' ? U" :" : U"");
            break;
        }
        // A cell spanning 3 columns is followed by 2 extra bars.
        for (long long merged = 1; merged < written.merged; ++merged)
            text_ += U"|";
    }

    const Table& table_;
    const TableLayout& layout_;
    const TableRow& standard_;
    bool in_head_ = true;
    std::u32string text_;
};

bool is_too_wide(std::u32string_view text)
{
    // Width is measured line by line, so one wide row is enough to split the whole table.
    for (const std::u32string& line : common::split_lines(text))
        if (common::get_ideal_width(line) > dialect::MD_TEXT_WIDTH)
            return true;
    return false;
}

// Each cell starts a line of its own.
std::u32string split_cells(std::u32string_view text)
{
    static const common::Regex break_before_blank(U"<br>(?=[^\\S\\n])");
    static const common::Regex break_inside_cell(U"<br>(?=[^|\\n])");
    std::u32string split;
    size_t line_start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n')
            line_start = i + 1;
        // Example: "|a|b|" becomes "|a", then "  |b|". The bar at the line's start and the closing
        // bar before the row mark stay in place.
        const bool line_end = i + 1 == text.size() || text[i + 1] == U'\n';
        // An escaped bar is cell text: moved, it would leave its backslash at a
        // line end, where md2docx reads it as a continuation and the cell
        // splits in two.
        if (text[i] == U'|' && i != line_start && !line_end && common::is_unescaped(text, i))
            split += U"\n  ";
        split += text[i];
    }
    // A <br> followed by a blank gets a backslash first, so that the blank still leads its line
    // after the split below.
    split = break_before_blank.replace(split, U"<br>\\");
    // Every <br> not followed by a bar or a line feed ends its line, and the text goes on with
    // four spaces of indent.
    return break_inside_cell.replace(split, U"<br>\n    ");
}

} // namespace

std::u32string get_table_md_text(const Table& table, const Form& frm)
{
    if (table.rows.empty())
        return {};
    const TableLayout layout = get_table_layout(table, frm);
    const std::u32string text = TableWriter(table, layout).write();
    return is_too_wide(text) ? split_cells(text) : text;
}

} // namespace zelto::docx2md
