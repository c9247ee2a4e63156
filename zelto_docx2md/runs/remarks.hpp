#pragma once
// The comments a block refers to, as the texts of the comment table.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <map>
#include <string>
#include <vector>

namespace zelto::docx2md {

// In the order of the references; a reference to no comment of the table
// gives nothing.
std::vector<std::u32string> get_remarks(XmlSpan lines,
                                        const std::map<std::string, std::u32string, std::less<>>& comments);

} // namespace zelto::docx2md
