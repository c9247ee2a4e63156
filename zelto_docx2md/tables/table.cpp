#include "zelto_docx2md/tables/table.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/tables/table_rows.hpp"

#include <algorithm>
#include <string>

namespace zelto::docx2md {

namespace {

using K = FontDecorator;

// A row deleted or inserted as a whole comes back as deleted or inserted
// text: read as plain cells, a row the author deleted would be alive again in
// the next Word document.
void mark_tracked_row(std::vector<CharsDatum>& items, TrackedChange tracked)
{
    if (tracked == TrackedChange::none)
        return;
    const bool deleted = tracked == TrackedChange::deleted;
    for (CharsDatum& item : items) {
        item.fr_fd_cls[K::track_changes] = deleted ? U"->" : U"+>";
        item.bk_fd_cls[K::track_changes] = deleted ? U"<-" : U"<+";
    }
}

// Decorations that open the first cell and close the last one cover the
// whole table: they go to its font revisers.
void move_table_decorations(std::vector<CharsDatum>& items, Table& table)
{
    if (items.empty())
        return;
    FontDecorator& opening = items.front().fr_fd_cls;
    FontDecorator& closing = items.back().bk_fd_cls;
    for (size_t kind = 0; kind < K::track_changes; ++kind) {
        const auto k = static_cast<K::Kind>(kind);
        if (opening[k].empty() || closing[k].empty() || closing[k] != get_partner(opening[k]))
            continue;
        table.head_font_revisers.push_back(opening[k]);
        table.tail_font_revisers.push_back(closing[k]);
        opening[k].clear();
        closing[k].clear();
        if (k == K::sub_or_sup)
            std::reverse(table.tail_font_revisers.begin(), table.tail_font_revisers.end());
    }
}

} // namespace

TableRead read_table(XmlSpan block, const RunReaderTables& tables)
{
    TableRead read{read_table_rows(block), {}};
    Table& table = read.table;
    std::vector<CharsDatum>& items = read.runs.chars_data;
    std::vector<size_t> cell_ends; // of each cell's items, cell by cell
    for (TableRow& row : table.rows) {
        for (TableCell& cell : row.cells) {
            RunsRead runs = get_chars_data(cell.xml_lines, RunVariant::normal, tables);
            if (cell.grid_span > 1 && !runs.chars_data.empty())
                runs.chars_data.back().chars += U"<gridspan=" + common::to_u32(std::to_string(cell.grid_span)) + U">";
            mark_tracked_row(runs.chars_data, row.tracked);
            items.insert(items.end(), runs.chars_data.begin(), runs.chars_data.end());
            read.runs.footnotes.merge(runs.footnotes);
            cell_ends.push_back(items.size());
        }
    }
    // A decoration running from one cell into the next is not closed and
    // opened again at the border.
    cancel_across_runs(items);
    move_table_decorations(items, table);
    size_t begin = 0;
    size_t cell_number = 0;
    for (TableRow& row : table.rows)
        for (TableCell& cell : row.cells) {
            const size_t end = cell_ends[cell_number++];
            std::vector<CharsDatum> cell_items(items.begin() + static_cast<std::ptrdiff_t>(begin),
                                               items.begin() + static_cast<std::ptrdiff_t>(end));
            cell.text = get_raw_text(cell_items, tables.frm);
            begin = end;
        }
    return read;
}

} // namespace zelto::docx2md
