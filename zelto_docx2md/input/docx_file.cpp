/*
 * Opens a Word package from a file or from standard input and finds its document part through the
 * root relationships. `read_parts` then reads the other parts, either through the document's
 * relationships or through the usual part names. `read_xml_file` turns each part into lines,
 * falling back to literal lines for XML that is not well formed. Every read goes through
 * `read_part`, which sets the package's per-part limit from what remains of the total and adds
 * each read to `total_read_`.
 */
#include "zelto_docx2md/input/docx_file.hpp"

#include "common/conversion_error.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part_paths.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"
#include "zelto_docx2md/xml/literal_lines.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>

namespace zelto::docx2md {

namespace {

ooxml::PackageReader open_package(const std::string& docx_file)
{
    // "-" reads all of standard input into memory before parsing it as a package.
    if (docx_file != "-")
        return ooxml::PackageReader::open(docx_file);
    std::ostringstream bytes;
    bytes << std::cin.rdbuf();
    return ooxml::PackageReader::from_bytes(std::move(bytes).str());
}

// Relationship types differ between transitional and strict documents only
// before their last segment.
bool is_type(std::string_view type, std::string_view last_segment)
{
    // ".../relationships/officeDocument" matches "officeDocument"; "xofficeDocument" does not,
    // because a "/" must come right before the segment, and a type no longer than the segment
    // never matches.
    return type.size() > last_segment.size() && type.ends_with(last_segment)
           && type[type.size() - last_segment.size() - 1] == '/';
}

// Every part is read as UTF-8: one marked as UTF-16 is converted, and stray
// bytes of either become replacement characters rather than refusals (left
// to the parser, unpaired UTF-16 halves came out as bytes no text holds).
std::string readable_xml(std::string bytes)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A byte order mark FE FF means big-endian and FF FE little-endian; `substr(2)` drops the mark
    // before decoding.
    const bool big_endian = bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF;
    if (big_endian || (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE))
        return common::to_utf8(common::decode_utf16_replacing(std::string_view(bytes).substr(2), big_endian));
    // Valid UTF-8 is returned unchanged; only invalid input is decoded with replacements.
    if (common::is_utf8(bytes))
        return bytes;
    return common::to_utf8(common::decode_utf8_replacing(bytes));
}

// The header or footer references of the last section, inherited from an
// earlier section where it has none: the default one last, so that it wins.
std::vector<std::string> section_references(const XmlLines& document, std::string_view reference)
{
    // `ids` holds the references of the latest section that had any, and `section` collects those
    // of the section being read.
    std::vector<std::string> ids;
    std::vector<std::string> section;
    bool in_section = false;
    for (const XmlLine& line : document) {
        if (line.opens("w:sectPr")) {
            in_section = true;
            section.clear();
        } else if (line.closes("w:sectPr")) {
            in_section = false;
            // A section with no references leaves the earlier list in place, which is how a later
            // section inherits it.
            if (!section.empty())
                ids = section;
        } else if (in_section && line.starts(reference)) {
            const std::string_view* id = line.attribute("r:id");
            const std::string_view* type = line.attribute("w:type");
            // A reference without `r:id` is ignored.
            if (!id)
                continue;
            // For types met in the order even, default, first, the list grows to [even], then
            // [even, default], then [first, even, default], so the default stays last.
            if (type && *type != "default")
                section.insert(section.begin(), std::string(*id));
            else
                section.emplace_back(*id);
        }
    }
    return ids;
}

} // namespace

// The package is built inside a lambda so that a failure to open it can be caught in the
// initializer list and reported with the input's name.
DocxFile::DocxFile(const std::string& docx_file) : docx_file_(docx_file), package_([&] {
    try {
        return open_package(docx_file);
    } catch (const ooxml::PackageError&) {
        common::stop_conversion("※ エラー: 入力ファイル「" + docx_file + "」を展開できません");
    }
}())
{
    try {
        // The root relationships (source "") name the document part; if none has that type, the
        // usual name is used.
        document_part_ = part_of_type("", "officeDocument", ooxml::part_name::DOCUMENT);
    } catch (const ooxml::PackageError&) {
        stop_unpacking();
    }
    // A document part that is named but not present means this is no Word file.
    if (!package_.contains(document_part_))
        common::stop_conversion("※ エラー: 入力ファイル「" + docx_file + "」はMS Wordのファイルではありません");
}

void DocxFile::stop_unpacking() const
{
    common::stop_conversion("※ エラー: 入力ファイル「" + docx_file_ + "」を展開できません");
}

std::string DocxFile::part_of_type(std::string_view source, std::string_view type, std::string_view fallback) const
{
    const auto relationships = package_.relationships(source);
    for (const auto& relationship : relationships)
        if (is_type(relationship.type, type) && !relationship.part.empty())
            return relationship.part;
    return std::string(fallback);
}

XmlLines DocxFile::read_xml_file(std::string_view part)
{
    // An empty name or a missing part gives empty lines and no message.
    if (part.empty() || !package_.contains(part))
        return {};
    // The count before the read is kept so that a rejected parse can be rewound and the part not
    // counted twice.
    const std::uint64_t read_before = total_read_;
    if (auto lines = canonical_lines(read_part(part)))
        return std::move(*lines);
    // Not well-formed: what a word processor may still show is read as the
    // part's text cut at its tags (read again, not counted again: the
    // parser spent the text).
    total_read_ = read_before;
    return literal_lines(read_part(part));
}

std::string DocxFile::read_part(std::string_view part)
{
    std::string bytes;
    try {
        // The limit is the smaller of the per-part limit and what is left of the total: after 400
        // MiB have been read, the next part may hold at most 112 MiB.
        package_.set_part_limit(std::min(PART_LIMIT, TOTAL_LIMIT - total_read_));
        bytes = package_.read(part);
    } catch (const ooxml::PackageError&) {
        stop_unpacking();
    }
    total_read_ += bytes.size();
    return readable_xml(std::move(bytes));
}

std::map<std::string, std::string, std::less<>> DocxFile::document_relationships() const
{
    std::map<std::string, std::string, std::less<>> table;
    try {
        // Relationships with an empty part are skipped; with a repeated id, `emplace` keeps the
        // first.
        for (const auto& relationship : package_.relationships(document_part_))
            if (!relationship.part.empty())
                table.emplace(relationship.id, relationship.part);
    } catch (const ooxml::PackageError&) {
        // Relationships that cannot be read name nothing.
    }
    return table;
}

PackageParts DocxFile::read_parts()
{
    PackageParts parts;
    parts.document = read_xml_file(document_part_);
    parts.core_properties = read_xml_file(part_of_type("", "core-properties", ooxml::part_name::CORE_PROPERTIES));
    bool has_relationships = false;
    std::map<std::string, std::string, std::less<>> relationships;
    try {
        // Whether the document has a relationships part decides between lookup by type and the
        // usual part names for everything below.
        has_relationships = package_.contains(ooxml::relationships_part_name(document_part_));
        relationships = document_relationships();
    } catch (const ooxml::PackageError&) {
        stop_unpacking();
    }
    // With relationships present, a missing type gives "", so nothing is read and the fallback
    // name is not tried.
    auto part_named = [&](std::string_view type, std::string_view fallback) -> std::string {
        if (!has_relationships)
            return std::string(fallback);
        try {
            return part_of_type(document_part_, type, "");
        } catch (const ooxml::PackageError&) {
            return {};
        }
    };
    parts.styles = read_xml_file(part_named("styles", ooxml::part_name::STYLES));
    // Headers and footers depend on `parts.document`, which is why the document is read first.
    auto read_referenced = [&](std::string_view reference, const std::vector<std::string>& fallbacks) {
        std::vector<XmlLines> read;
        if (!has_relationships) {
            for (const std::string& name : fallbacks)
                if (package_.contains(name))
                    read.push_back(read_xml_file(name));
            return read;
        }
        // Ids come from the effective section's references and are resolved through the table; an
        // unknown id is skipped.
        for (const std::string& id : section_references(parts.document, reference))
            if (const auto found = relationships.find(id); found != relationships.end())
                read.push_back(read_xml_file(found->second));
        return read;
    };
    parts.headers = read_referenced("w:headerReference", {ooxml::part_name::header(1), ooxml::part_name::header(2)});
    parts.footers = read_referenced("w:footerReference", {ooxml::part_name::footer(1), ooxml::part_name::footer(2)});
    // The relationship lines are read only when that part exists.
    if (has_relationships)
        parts.document_relationships = read_xml_file(ooxml::relationships_part_name(document_part_));
    parts.comments = read_xml_file(part_named("comments", ooxml::part_name::COMMENTS));
    parts.numbering = read_xml_file(part_named("numbering", ooxml::part_name::NUMBERING));
    parts.footnotes = read_xml_file(part_named("footnotes", ooxml::part_name::FOOTNOTES));
    return parts;
}

} // namespace zelto::docx2md
