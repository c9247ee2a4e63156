#pragma once
// The document form: the settings that govern the whole Word document, read
// from the configuration header and then from the command-line options.

#include "dialect/form_numbers.hpp"
#include "dialect/form_options.hpp"
#include "dialect/form_values.hpp"

#include <span>
#include <string>
#include <string_view>

namespace zelto::md2docx {

class MdLine;

using dialect::list_numbers;
using dialect::PaperSize;

class Form : public dialect::FormValues {
public:
    Form() : FormValues(dialect::Converter::md2docx) {}

    // Settles the form: the header of the lines, then the options (either may
    // be absent), then the completion warning, the default title and the
    // page-number adaptation. `microseconds` is the conversion's start time.
    void configure(std::span<const MdLine> md_lines, const dialect::FormOptions* options, long long microseconds);

    void read_header(std::span<const MdLine> md_lines);

    // Points between two baselines: line spacing times font size.
    double line_pitch() const { return line_spacing * font_size; }
};

// Whether the lines hold a "<Pgbr>" that stands alone between empty lines,
// which restarts page numbering.
bool has_section_break(std::span<const MdLine> md_lines);

// Every unescaped "N" outside "@font@" becomes "M".
std::u32string count_pages_of_document(std::u32string_view page_number);

} // namespace zelto::md2docx
