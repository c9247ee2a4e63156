#pragma once
// Well-formedness of the XML parts of a package.

#include <string>
#include <string_view>

namespace zelto::fuzz {

// Empty when the text is a well-formed XML document in UTF-8 whose
// characters are all allowed in XML 1.0; else what is wrong.
std::string xml_fault(std::string_view xml);

// Empty when the bytes are a package (a ZIP archive of safe, distinct
// entry names) holding "[Content_Types].xml" and "word/document.xml" whose
// ".xml" and ".rels" entries are all sound XML; else the first fault, with
// the entry's name.
std::string package_fault(const std::string& bytes);

} // namespace zelto::fuzz
