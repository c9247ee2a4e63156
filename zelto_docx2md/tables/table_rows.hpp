#pragma once
// The rows, cells and cell marks of a w:tbl block, without their texts.

#include "zelto_docx2md/tables/table.hpp"

namespace zelto::docx2md {

// A nested table stays inside its cell's lines, to be read as cell text.
Table read_table_rows(XmlSpan block);

} // namespace zelto::docx2md
