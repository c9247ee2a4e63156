/*
 * Turns a Table into the marks of its configuration row and its row ends. The standard row, one of
 * those with the most cells, gives the column marks. The standard column picks the cell whose
 * vertical alignment and bottom rule mark each row. Heights and widths are divided by the table's
 * font size, and by 10, before they are rounded into a count of hyphens.
 */
#include "zelto_docx2md/tables/table_layout.hpp"

#include "common/number_text.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

// Of the rows with the most cells, the middle one.
size_t get_standard_row(const Table& table)
{
    size_t most = 0;
    for (const TableRow& row : table.rows)
        most = std::max(most, row.cells.size());
    std::vector<size_t> widest;
    for (size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].cells.size() == most)
            widest.push_back(r);
    // With one widest row, that row is used. Otherwise the index is (n+1)/2: widest rows 0, 2 and
    // 5 give index 2, which is row 5.
    return widest.size() == 1 ? widest.front() : widest[(widest.size() + 1) / 2];
}

size_t get_standard_column(const Table& table)
{
    // Reads front(), so the table needs at least one row.
    size_t fewest = table.rows.front().cells.size();
    for (const TableRow& row : table.rows)
        fewest = std::min(fewest, row.cells.size());
    // Fewest cells 1 gives column 0, 4 gives column 2, and 5 gives column 3.
    return fewest == 1 ? 0 : (fewest + 1) / 2;
}

long long units(double value)
{
    // Rounds half to even and clamps negatives to 0: 2.5 gives 2, and -1.3 gives 0.
    return std::max(0LL, static_cast<long long>(common::round_half_even(value, 0)));
}

std::u32string hyphens(long long count)
{
    return std::u32string(static_cast<size_t>(std::max(0LL, count)), U'-');
}

// `first` is the mark of the top (or left) alignment, 'C' the centre one;
// a length of 0 or 1 under the default alignment needs no mark.
std::u32string alignment_mark(char32_t alignment, char32_t first, long long length)
{
    if (alignment == first)
        return length == 0 ? U"" : length == 1 ? U"-" : U":" + hyphens(length - 1);
    if (alignment == U'C')
        return length == 0 ? U"" : length == 1 ? U":" : U":" + hyphens(length - 2) + U":";
    // Any other alignment, 0 included, puts its colon last: length 3 gives "--:", and lengths 0
    // and 1 give nothing.
    return length <= 1 ? U"" : hyphens(length - 1) + U":";
}

const TableCell* cell_at(const TableRow& row, size_t column)
{
    return column < row.cells.size() ? &row.cells[column] : nullptr;
}

} // namespace

double get_table_font_size(const std::vector<std::u32string>& head_font_revisers, double font_size)
{
    // "@10.5@" sets the size to 10.5. Revisers are read in order, so a later match overrides an
    // earlier one, and a non-positive number is ignored.
    static const common::Regex size(U"^@([0-9]*\\.?[0-9]+)@$");
    double table_size = font_size;
    for (const std::u32string& reviser : head_font_revisers) {
        if (const auto match = size.match_at(reviser)) {
            if (const double n = std::stod(common::to_utf8(match->str(1))); n > 0)
                table_size = n;
        } else if (reviser == U"---") {
            // Example: a form size of 10 with "---" gives 6.
            table_size = 0.6 * font_size;
        } else if (reviser == U"--") {
            table_size = 0.8 * font_size;
        } else if (reviser == U"++") {
            table_size = 1.2 * font_size;
        } else if (reviser == U"+++") {
            table_size = 1.4 * font_size;
        }
    }
    return table_size;
}

TableLayout get_table_layout(const Table& table, const Form& frm)
{
    TableLayout layout;
    layout.standard_row = get_standard_row(table);
    layout.standard_column = get_standard_column(table);
    const double f = get_table_font_size(table.head_font_revisers, frm.font_size);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const double height = r < table.row_heights.size() ? table.row_heights[r] : 0.0;
        const TableCell* cell = cell_at(table.rows[r], layout.standard_column);
        // Height 240 at size 12 gives length 2: ":-" when top-aligned, "-:" when unaligned. A row
        // too short to reach the standard column counts as unaligned.
        std::u32string mark = alignment_mark(cell ? cell->vertical_alignment : 0, U'T', units(height / f / 10));
        if (cell)
            mark += cell->bottom_rule;
        // The default height and alignment need no mark.
        if (mark.starts_with(U":-:"))
            mark.erase(0, 3);
        layout.row_marks.push_back(mark);
    }
    const TableRow& standard = table.rows[layout.standard_row];
    for (size_t c = 0; c < standard.cells.size(); ++c) {
        const double width = c < table.column_widths.size() ? table.column_widths[c] : 0.0;
        const TableCell& cell = standard.cells[c];
        // Width 1800 at size 12 gives 15-3=12, which for left alignment is ":" followed by 11
        // hyphens. A column with no width gives units(-3)=0.
        layout.column_marks.push_back(alignment_mark(cell.horizontal_alignment, U'L', units(width / f / 10 - 3))
                                      + cell.right_rule);
    }
    return layout;
}

} // namespace zelto::docx2md
