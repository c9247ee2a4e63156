#pragma once
// What a table's configuration row and row ends are made from: the standard
// row and column that speak for the others, the table's font size, the
// heights and widths in the dialect's units and the marks they give.

#include "zelto_docx2md/tables/table.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

class Form;

struct TableLayout {
    size_t standard_row = 0;
    size_t standard_column = 0;
    std::vector<std::u32string> row_marks;    // one per row
    std::vector<std::u32string> column_marks; // one per cell of the standard row
};

// The table has at least one row.
TableLayout get_table_layout(const Table& table, const Form& frm);

// The form's size, changed by the table's size revisers (the last one wins).
double get_table_font_size(const std::vector<std::u32string>& head_font_revisers, double font_size);

} // namespace zelto::docx2md
