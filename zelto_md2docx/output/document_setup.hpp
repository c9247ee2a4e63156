#pragma once
// The steps of preparing the blank Word document before any paragraph is
// written: page, built-in styles, page header and footer, line numbers and
// the converter's own styles.

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/inline/inline_context.hpp"

#include <filesystem>
#include <string>

namespace zelto::md2docx {

class Form;

// Paper size and margins of the form.
void set_up_page(ooxml::SectionProperties& section, const Form& frm);

// Sizes of the styles that Word brings along.
void set_up_builtin_styles(ooxml::Document& ms_doc, const Form& frm);

// One aligned line of the setting ("x", ": x :", "x :") written from a fresh
// character state; in the footer "n", "N" and "M" become page-number fields.
ooxml::HeaderFooter& write_header_footer(ooxml::HeaderFooter& part, const Form& frm, const std::u32string& setting,
                                         InlineMode mode, const std::filesystem::path& md_folder);

// Line numbers every fifth line, restarting on each page.
void set_up_line_numbers(ooxml::Document& ms_doc, const Form& frm);

// The paragraph styles the converter writes in.
void make_styles(ooxml::Document& ms_doc, const Form& frm);

} // namespace zelto::md2docx
