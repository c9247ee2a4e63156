// The reader's XML parts: content types and relationships. Producers differ
// in the prefixes they give these namespaces, so elements match by local name.

#include "common/ooxml/package_reader.hpp"

#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part_paths.hpp"

#include <pugixml.hpp>

namespace zelto::ooxml {
namespace {

// Drops any prefix: "pr:Relationship" becomes "Relationship", and a name without a colon is
// returned unchanged.
std::string_view local_name(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Only the ASCII letters A to Z are changed; every other byte, including UTF-8 sequences, is
// copied as it is.
std::string lower_case(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The root element of the part, which must have that local name.
pugi::xml_node parse(pugi::xml_document& document, const std::string& xml, std::string_view part,
                     std::string_view root)
{
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    // A parse failure reports pugixml's description; a well-formed document with the wrong root
    // reports "no " followed by the expected name.
    if (!result || local_name(document.document_element()) != root) {
        throw PackageError(PackageError::Reason::bad_xml,
                           std::string(part) + ": " +
                               (result ? "no " + std::string(root) : result.description()));
    }
    return document.document_element();
}

} // namespace

void PackageReader::read_content_types()
{
    // Without this part both maps stay empty, so content_type finds nothing for any part.
    if (!contains(part_name::CONTENT_TYPES)) {
        return;
    }
    pugi::xml_document document;
    const pugi::xml_node types =
        parse(document, read(part_name::CONTENT_TYPES), part_name::CONTENT_TYPES, "Types");
    for (const pugi::xml_node& type : types.children()) {
        const std::string content_type = type.attribute("ContentType").value();
        if (local_name(type) == "Default") {
            // When an extension appears twice, in any letter case, the later entry wins.
            default_types_[lower_case(type.attribute("Extension").value())] = content_type;
        } else if (local_name(type) == "Override") {
            std::string_view part = type.attribute("PartName").value();
            // "/word/document.xml" is stored as "word/document.xml", so it matches the archive's
            // own entry names.
            part.remove_prefix(part.starts_with('/') ? 1 : 0);
            override_types_[lower_case(part)] = content_type;
        }
    }
}

std::optional<std::string> PackageReader::content_type(std::string_view part) const
{
    // Part names, and so extensions, are the same in any letter case.
    if (auto found = override_types_.find(lower_case(part)); found != override_types_.end()) {
        return found->second;
    }
    // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so the whole name is used.
    // For "word/media/image1.PNG" the file name is "image1.PNG" and the extension looked up is
    // "png".
    const std::string_view file = part.substr(part.rfind('/') + 1);
    if (const std::size_t dot = file.rfind('.'); dot != std::string_view::npos) {
        if (auto found = default_types_.find(lower_case(file.substr(dot + 1)));
            found != default_types_.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::vector<PackageReader::Relationship> PackageReader::relationships(std::string_view source) const
{
    std::vector<Relationship> result;
    const std::string name = relationships_part_name(source);
    if (!contains(name)) {
        return result;
    }
    pugi::xml_document document;
    const pugi::xml_node root = parse(document, read(name), name, "Relationships");
    for (const pugi::xml_node& element : root.children()) {
        // Elements with any other local name are skipped without an error.
        if (local_name(element) != "Relationship") {
            continue;
        }
        const std::string target = element.attribute("Target").value();
        // TargetMode is compared in any letter case; when the attribute is missing it counts as
        // internal.
        const bool external = lower_case(element.attribute("TargetMode").value()) == "external";
        result.push_back({element.attribute("Id").value(), element.attribute("Type").value(),
                          target, external,
                          external ? std::string() : resolve_target(source, target)});
    }
    return result;
}

} // namespace zelto::ooxml
