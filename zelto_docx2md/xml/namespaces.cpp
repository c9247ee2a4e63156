/*
 * Maps a namespace URI to the fixed prefix the reading compares tags with. A document that
 * declares its own prefixes, or that uses the strict URIs in place of the transitional ones,
 * therefore yields the same qualified names. The lookup is an exact, case-sensitive linear scan
 * over a constant table.
 */
#include "zelto_docx2md/xml/namespaces.hpp"

#include <utility>

namespace zelto::docx2md {

std::optional<std::string_view> canonical_prefix(std::string_view uri)
{
    // Each vocabulary that has both a transitional and a strict URI lists both under one prefix.
    // The two package vocabularies map to "", so their names stay unprefixed. A URI not spelled
    // exactly as listed finds nothing, even one that differs only by a trailing slash.
    static constexpr std::pair<std::string_view, std::string_view> PREFIXES[] = {
        {"http://schemas.openxmlformats.org/wordprocessingml/2006/main", "w"},
        {"http://purl.oclc.org/ooxml/wordprocessingml/main", "w"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/relationships", "r"},
        {"http://purl.oclc.org/ooxml/officeDocument/relationships", "r"},
        {"http://schemas.openxmlformats.org/officeDocument/2006/math", "m"},
        {"http://purl.oclc.org/ooxml/officeDocument/math", "m"},
        {"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", "wp"},
        {"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", "wp"},
        {"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing", "wp14"},
        {"http://schemas.openxmlformats.org/drawingml/2006/main", "a"},
        {"http://purl.oclc.org/ooxml/drawingml/main", "a"},
        {"http://schemas.openxmlformats.org/drawingml/2006/picture", "pic"},
        {"http://purl.oclc.org/ooxml/drawingml/picture", "pic"},
        {"urn:schemas-microsoft-com:vml", "v"},
        {"urn:schemas-microsoft-com:office:office", "o"},
        {"urn:schemas-microsoft-com:office:word", "w10"},
        {"http://schemas.openxmlformats.org/markup-compatibility/2006", "mc"},
        {"http://schemas.microsoft.com/office/word/2010/wordml", "w14"},
        {"http://schemas.microsoft.com/office/word/2012/wordml", "w15"},
        {"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", "wps"},
        {"http://schemas.openxmlformats.org/package/2006/metadata/core-properties", "cp"},
        {"http://purl.org/dc/elements/1.1/", "dc"},
        {"http://purl.org/dc/terms/", "dcterms"},
        {"http://purl.org/dc/dcmitype/", "dcmitype"},
        {"http://www.w3.org/2001/XMLSchema-instance", "xsi"},
        {"http://www.w3.org/XML/1998/namespace", "xml"},
        {"http://schemas.openxmlformats.org/package/2006/relationships", ""},
        {"http://schemas.openxmlformats.org/package/2006/content-types", ""},
    };
    for (const auto& [known, prefix] : PREFIXES)
        if (uri == known)
            return prefix;
    // Returning none rather than "" lets the caller tell an unknown namespace from one of the
    // package's own, whose prefix is empty.
    return std::nullopt;
}

} // namespace zelto::docx2md
