#pragma once
// The parts of a package that the conversion reads, each as its lines; a part
// the package lacks is an empty list.

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <vector>

namespace zelto::docx2md {

struct PackageParts {
    XmlLines document;
    XmlLines core_properties;
    XmlLines styles;
    // In the order they are read: a later non-empty one wins.
    std::vector<XmlLines> headers;
    std::vector<XmlLines> footers;
    XmlLines document_relationships;
    XmlLines comments;
    XmlLines numbering;
    XmlLines footnotes;
};

} // namespace zelto::docx2md
