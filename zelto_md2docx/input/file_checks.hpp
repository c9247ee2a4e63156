#pragma once
// Checks of the input and output names, before reading and before writing.
// Each failed check prints its message and throws a ConversionError whose
// exit status names the check.

#include <string>

namespace zelto::md2docx {

// "-" (standard input) passes; a file must exist, be regular and readable.
void check_input_name(const std::string& md_file);

// The output name to write: the given one, or the input name with ".md"
// replaced by (or ".docx" appended); checked against the input.
std::string settle_output_name(const std::string& md_file, const std::string& docx_file);

} // namespace zelto::md2docx
