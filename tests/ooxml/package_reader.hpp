#pragma once
// Reading back what the writer produced, for the tests.

#include "common/ooxml/document.hpp"

#include <string>
#include <vector>

namespace zelto::ooxml::testing {

// The content of one part; fails the test when the part is missing.
std::string part(const Document& document, const std::string& name);
// The body's content without the final section properties.
std::string body(const Document& document);
// Entry names and contents of a ZIP archive, in archive order.
std::vector<std::pair<std::string, std::string>> unzip(const std::string& bytes);

} // namespace zelto::ooxml::testing
