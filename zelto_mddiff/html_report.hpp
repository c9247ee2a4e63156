#pragma once
// The differences of a comparison as an HTML fragment for a web page, each
// followed by an apply button carrying its ID.

#include "zelto_mddiff/paragraph.hpp"

#include <string>
#include <vector>

namespace zelto::mddiff {

std::string make_html_report(const std::vector<Paragraph>& paragraphs);

} // namespace zelto::mddiff
