#pragma once
// A w:tbl block as the converter reads it: rows of cells with their texts
// and marks, the row heights and column widths in twips, and the decorations
// that cover the whole table.

#include "zelto_docx2md/runs/run_reader.hpp"
#include "zelto_docx2md/xml/xml_line.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

struct TableCell {
    std::vector<XmlLine> xml_lines; // the cell's own lines; a nested table's lines too
    std::u32string text;
    long long grid_span = 1;
    char32_t vertical_alignment = 0;   // 'T', 'C', 'B' or 0
    char32_t horizontal_alignment = 0; // 'L', 'C', 'R' or 0
    std::u32string right_rule;         // "^" (none), "=" (double) or empty
    std::u32string bottom_rule;
};

struct TableRow {
    std::vector<TableCell> cells;
    TrackedChange tracked = TrackedChange::none; // the row deleted or inserted
};

struct Table {
    std::u32string alignment = U"center";
    std::vector<TableRow> rows;
    std::vector<double> row_heights;   // may be shorter than the rows: 0 for the rest
    std::vector<double> column_widths; // padded with 0 to the widest row
    std::vector<std::u32string> head_font_revisers;
    std::vector<std::u32string> tail_font_revisers;
};

struct TableRead {
    Table table;
    // The items of every cell in order, and the footnotes they reference.
    RunsRead runs;
};

TableRead read_table(XmlSpan block, const RunReaderTables& tables);

} // namespace zelto::docx2md
