/*
 * Walks a w:tbl block line by line, building its rows, cells and cell marks while leaving the cell
 * texts unread. A w:tbl depth count decides who owns each line. At depth 1 a line is this table's
 * structure; deeper lines belong to a nested table and are copied whole into the enclosing cell.
 * Inside a cell, each own line is both kept for the run reader and scanned for alignment, rule and
 * span marks. finish pads the column widths once the walk ends.
 */
#include "zelto_docx2md/tables/table_rows.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"
#include "zelto_docx2md/xml/xml_lines.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

std::string value_of(const XmlLine& line)
{
    return XML::get_value(line.name(), "w:val", std::string(), line);
}

std::u32string rule_of(const XmlLine& line)
{
    const std::string value = value_of(line);
    // "nil" gives "^" and "double" gives "="; any other value or a missing one gives an empty
    // rule.
    return value == "nil" ? U"^" : value == "double" ? U"=" : U"";
}

// "top", "center", "bottom" (or "left", "center", "right") to its mark.
char32_t mark_of(const std::string& value, const char* first, const char* last, std::u32string_view marks)
{
    // For w:jc, "left" gives 'L', "center" gives 'C' and "right" gives 'R'. Any other value, such
    // as "both", gives 0, which clears an earlier mark.
    return value == first ? marks[0] : value == "center" ? marks[1] : value == last ? marks[2] : 0;
}

// The last line of a kind wins.
void read_cell_mark(TableCell& cell, const XmlLine& line)
{
    if (line.starts("w:vAlign"))
        cell.vertical_alignment = mark_of(value_of(line), "top", "bottom", U"TCB");
    else if (line.starts("w:jc"))
        cell.horizontal_alignment = mark_of(value_of(line), "left", "right", U"LCR");
    else if (line.starts("w:right"))
        cell.right_rule = rule_of(line);
    else if (line.starts("w:bottom"))
        cell.bottom_rule = rule_of(line);
    else if (line.starts("w:gridSpan"))
        cell.grid_span = XML::get_value("w:gridSpan", "w:val", cell.grid_span, line);
}

// Reads what belongs to rows and cells; the rest of the walk is the cell's.
class RowReader {
public:
    Table table;

    void read(const XmlLine& line)
    {
        // The count changes before the test. A nested opening line therefore already has depth 2.
        // Its closing line drops back to 1 and reaches the cell through read_own's in_cell_
        // branch. The outer table's own closing line finds no open cell and is ignored.
        if (line.opens("w:tbl"))
            ++depth_;
        else if (line.closes("w:tbl"))
            --depth_;
        // A nested table, its closing line included, is its outer cell's text.
        if (depth_ > 1)
            add_to_cell(line);
        else
            read_own(line);
    }

    void finish()
    {
        // Only pads. Three w:gridCol widths and a four-cell row give a fourth width of 0; more
        // widths than cells are kept.
        if (table.column_widths.size() < widest_row_)
            table.column_widths.resize(widest_row_, 0.0);
    }

private:
    void read_own(const XmlLine& line)
    {
        if (line.opens("w:tblPr")) {
            in_table_properties_ = true;
        } else if (line.closes("w:tblPr")) {
            in_table_properties_ = false;
        } else if (in_table_properties_ && line.starts("w:jc")) {
            table.alignment = common::to_u32(value_of(line));
        } else if (line.opens("w:tr")) {
            row_ = {};
        } else if (line.closes("w:tr")) {
            // Counts cells, not grid spans.
            widest_row_ = std::max(widest_row_, row_.cells.size());
            table.rows.push_back(std::move(row_));
            row_ = {};
        } else if (line.opens("w:trPr")) {
            in_row_properties_ = true;
        } else if (line.closes("w:trPr")) {
            in_row_properties_ = false;
        } else if (in_row_properties_ && line.starts("w:del")) {
            row_.tracked = TrackedChange::deleted;
        } else if (in_row_properties_ && line.starts("w:ins")) {
            row_.tracked = TrackedChange::inserted;
        } else if (line.starts("w:trHeight")) {
            // The current row is not pushed yet, so rows.size() is its index. Rows 0 and 1 without
            // a height and row 2 with 300 give {0, 0, 300}.
            table.row_heights.resize(std::max(table.row_heights.size(), table.rows.size()), 0.0);
            table.row_heights.push_back(XML::get_value("w:trHeight", "w:val", 0.0, line));
        } else if (line.starts("w:gridCol")) {
            table.column_widths.push_back(XML::get_value("w:gridCol", "w:w", 0.0, line));
        } else if (line.opens("w:tc")) {
            // paragraph_ended_ is reset only here, so the first paragraph of each cell gets no
            // break before it.
            cell_ = {};
            in_cell_ = true;
            paragraph_ended_ = false;
        } else if (line.closes("w:tc")) {
            row_.cells.push_back(std::move(cell_));
            cell_ = {};
            in_cell_ = false;
        } else if (in_cell_) {
            add_to_cell(line);
            read_cell_mark(cell_, line);
        }
    }

    static XmlLine line_break()
    {
        // Built once; each call returns a copy of its single w:br line.
        static const XmlLines lines = [] {
            XmlLines made;
            made.add_tag(XmlLine::Kind::empty, "w:br");
            return made;
        }();
        return lines.front();
    }

    // The paragraphs of a cell, a nested table's included, are lines of one text.
    void add_to_cell(const XmlLine& line)
    {
        if (!in_cell_)
            return;
        // The first paragraph of a cell gets no break; a break goes in before each w:p line that
        // follows a paragraph's end.
        if (line.starts("w:p") && paragraph_ended_)
            cell_.xml_lines.push_back(line_break());
        if (line.closes("w:p") || line.is_empty_element("w:p"))
            paragraph_ended_ = true;
        cell_.xml_lines.push_back(line);
    }

    int depth_ = 0; // of w:tbl elements: 1 is this table
    bool in_table_properties_ = false;
    bool in_row_properties_ = false;
    bool in_cell_ = false;
    bool paragraph_ended_ = false;
    TableRow row_;
    TableCell cell_;
    size_t widest_row_ = 0;
};

} // namespace

Table read_table_rows(XmlSpan block)
{
    RowReader reader;
    for (const XmlLine& line : block)
        reader.read(line);
    reader.finish();
    // The table is moved out, leaving the reader's copy unspecified.
    return std::move(reader.table);
}

} // namespace zelto::docx2md
