#pragma once
// The output name of a conversion to Word, settled and checked before
// writing (the input is checked by common/file_checks.hpp).

#include <string>

namespace zelto::md2docx {

// The output name to write: the given one, or the input name with ".md"
// replaced by (or ".docx" appended); checked against the input. A failed
// check prints its message and throws a ConversionError.
std::string settle_output_name(const std::string& md_file, const std::string& docx_file);

} // namespace zelto::md2docx
