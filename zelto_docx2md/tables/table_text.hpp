#pragma once
// The dialect's text of a table: head rows, the configuration row, body rows
// with their cell alignment marks and row marks; one cell per line when a
// row is too wide.

#include "zelto_docx2md/tables/table.hpp"

#include <string>

namespace zelto::docx2md {

class Form;

// Empty for a table without rows.
std::u32string get_table_md_text(const Table& table, const Form& frm);

} // namespace zelto::docx2md
