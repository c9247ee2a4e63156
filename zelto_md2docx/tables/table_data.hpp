#pragma once
// A table paragraph read into rows, cells and their settings, before any of
// it is written.
//
//   auto rows = get_tab_lines({U"|名前|住所|", U"|:--|--:|", U"|山田|東京都|"}); // table_lines.hpp
//   TableData table = get_tab_data(rows);
//   get_col_data(table); // cell alignments; colon markers taken off

#include "common/ooxml/properties.hpp"
#include "zelto_md2docx/tables/table_formats.hpp"

#include <string>
#include <vector>

namespace zelto::md2docx {

struct TableCell {
    std::u32string text;
    ooxml::Alignment alignment = ooxml::Alignment::left;
};

struct TableColumn {
    ooxml::Alignment alignment = ooxml::Alignment::left;
    double width = 0.0;                // in characters; 0 until measured: automatic
    TableRule rule = TableRule::plain; // between this column and the next
};

struct TableRow {
    std::vector<TableCell> cells;
    ooxml::VerticalAlignment alignment = ooxml::VerticalAlignment::center;
    double height = 0.0;               // in character sizes; 0: the default
    TableRule rule = TableRule::plain; // below the row
};

struct TableData {
    std::vector<TableRow> rows; // the data rows, all of one length
    size_t header_rows = 0;     // data rows above the configuration row
    ooxml::Alignment alignment = ooxml::Alignment::center;
    std::vector<TableColumn> columns;
};

// Reads the configuration row and the data rows, pads the rows and measures
// the columns of automatic width.
TableData get_tab_data(const std::vector<std::u32string>& rows);

// Settles each cell's alignment from its colons, its row and its column.
void get_col_data(TableData& table);

// The width of a cell's text in full-width characters: its widest line
// without alignment colons, character markers and relax symbols.
double cell_text_width(std::u32string_view text);

} // namespace zelto::md2docx
