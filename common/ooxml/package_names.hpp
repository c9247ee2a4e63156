/*
 * Holds the fixed strings of a word-processing package in four namespaces: part names inside the
 * archive, relationship type URIs, content types and XML namespace URIs. Part names carry no
 * leading slash, so they match the archive entry names the reader indexes; the content types
 * writer adds the slash where the XML needs one. The same constant name, such as CORE_PROPERTIES
 * or STYLES, appears in several namespaces, each time for a different kind of string about the
 * same part, so the namespace qualifier decides which one is meant. Names for headers, footers and
 * images are built at run time from a number.
 */
#pragma once
// The names a word-processing package is made of: part names, relationship
// types, content types and namespace URIs, shared by the writer and the
// reader.

#include <string>

namespace zelto::ooxml {

namespace part_name {
// The square brackets belong to the fixed name of this part.
inline constexpr const char* CONTENT_TYPES = "[Content_Types].xml";
// The package's own relationships; relationships of other parts live in a "_rels" folder beside
// them.
inline constexpr const char* PACKAGE_RELATIONSHIPS = "_rels/.rels";
inline constexpr const char* CORE_PROPERTIES = "docProps/core.xml";
inline constexpr const char* APP_PROPERTIES = "docProps/app.xml";
inline constexpr const char* DOCUMENT = "word/document.xml";
inline constexpr const char* STYLES = "word/styles.xml";
inline constexpr const char* SETTINGS = "word/settings.xml";
inline constexpr const char* NUMBERING = "word/numbering.xml";
inline constexpr const char* COMMENTS = "word/comments.xml";
inline constexpr const char* FOOTNOTES = "word/footnotes.xml";
// The trailing slash lets media() add the file name directly after it.
inline constexpr const char* MEDIA_FOLDER = "word/media/";

// Numbered from 1: "word/header1.xml", "word/footer2.xml", "word/media/image3.png".
inline std::string header(std::size_t number)
{
    return "word/header" + std::to_string(number) + ".xml";
}
inline std::string footer(std::size_t number)
{
    return "word/footer" + std::to_string(number) + ".xml";
}
inline std::string media(std::size_t number, const std::string& extension)
{
    // The extension is given without its dot, which this function adds.
    return std::string(MEDIA_FOLDER) + "image" + std::to_string(number) + "." + extension;
}
} // namespace part_name

namespace relationship_type {
// Readers compare these with a relationship's Type as exact text, so the spelling must match
// character for character.
inline constexpr const char* OFFICE_DOCUMENT =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// This one sits under the package schema path, not under officeDocument as most of the others do.
inline constexpr const char* CORE_PROPERTIES =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr const char* EXTENDED_PROPERTIES =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr const char* STYLES =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* SETTINGS =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr const char* HEADER =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr const char* FOOTER =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr const char* IMAGE =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
} // namespace relationship_type

namespace content_type {
// Content types go into "[Content_Types].xml", either as a default for an extension or as an
// override for one part.
inline constexpr const char* RELATIONSHIPS =
    "application/vnd.openxmlformats-package.relationships+xml";
// The generic XML content type, for XML parts that have no more specific type here.
inline constexpr const char* XML = "application/xml";
inline constexpr const char* DOCUMENT =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char* STYLES =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr const char* SETTINGS =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
inline constexpr const char* HEADER =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
inline constexpr const char* FOOTER =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
inline constexpr const char* CORE_PROPERTIES =
    "application/vnd.openxmlformats-package.core-properties+xml";
inline constexpr const char* EXTENDED_PROPERTIES =
    "application/vnd.openxmlformats-officedocument.extended-properties+xml";
} // namespace content_type

namespace namespace_uri {
// content_types_xml uses this as the default namespace of the Types root element.
inline constexpr const char* CONTENT_TYPES =
    "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* PACKAGE_RELATIONSHIPS =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* CORE_PROPERTIES =
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
// These three are declared by core_properties_xml under the prefixes dc, dcterms and dcmitype.
inline constexpr const char* DUBLIN_CORE = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* DUBLIN_CORE_TERMS = "http://purl.org/dc/terms/";
inline constexpr const char* DUBLIN_CORE_TYPES = "http://purl.org/dc/dcmitype/";
// Needed for the xsi:type attribute that the dcterms date elements carry.
inline constexpr const char* SCHEMA_INSTANCE = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* EXTENDED_PROPERTIES =
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
// Declared under the vt prefix on the extended properties root.
inline constexpr const char* VARIANT_TYPES =
    "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
// styles_xml binds this namespace to the "w" prefix.
inline constexpr const char* WORDPROCESSING =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* RELATIONSHIPS =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The namespaces for math, drawing placement, drawing and pictures are defined here but used by
// none of the code in these files.
inline constexpr const char* MATH = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr const char* WORDPROCESSING_DRAWING =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* DRAWING = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* PICTURE = "http://schemas.openxmlformats.org/drawingml/2006/picture";
} // namespace namespace_uri

} // namespace zelto::ooxml
