#pragma once
// One XML part of the package that holds blocks (the main document, a header
// or a footer) with its relationships.

#include "common/ooxml/document.hpp"
#include "common/ooxml/image_info.hpp"
#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/xml_writer.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zelto::ooxml {

inline constexpr const char* XML_DECLARATION =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

namespace relationship_type {
#define ZELTO_OFFICE_RELATIONSHIP "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
inline constexpr const char* OFFICE_DOCUMENT = ZELTO_OFFICE_RELATIONSHIP "officeDocument";
inline constexpr const char* EXTENDED_PROPERTIES = ZELTO_OFFICE_RELATIONSHIP "extended-properties";
inline constexpr const char* STYLES = ZELTO_OFFICE_RELATIONSHIP "styles";
inline constexpr const char* SETTINGS = ZELTO_OFFICE_RELATIONSHIP "settings";
inline constexpr const char* HEADER = ZELTO_OFFICE_RELATIONSHIP "header";
inline constexpr const char* FOOTER = ZELTO_OFFICE_RELATIONSHIP "footer";
inline constexpr const char* IMAGE = ZELTO_OFFICE_RELATIONSHIP "image";
#undef ZELTO_OFFICE_RELATIONSHIP
inline constexpr const char* CORE_PROPERTIES =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
} // namespace relationship_type

struct Relationship {
    std::u32string id;
    std::string type; // URI
    std::string target;
};

class Part {
public:
    enum class Kind { document, header, footer };

    Part(Document& document, Kind kind, std::string name);

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; } // "document.xml", "header1.xml"
    BlockContainer& content() { return *content_; }
    const BlockContainer& content() const { return *content_; }

    std::u32string add_relationship(const std::string& type, const std::string& target);
    // Stores the picture in the package once and returns this part's id for it.
    std::u32string add_image(const std::string& data, const ImageInfo& info);
    long next_drawing_id() { return document_->next_drawing_id_++; }
    const std::vector<Relationship>& relationships() const { return relationships_; }

    std::string xml(WriteContext& context, const RelationshipOf& relationship_of) const;

private:
    Document* document_;
    Kind kind_;
    std::string name_;
    std::unique_ptr<BlockContainer> content_;
    std::vector<Relationship> relationships_;
};

// The relationships part for a list of relationships.
std::string relationships_xml(const std::vector<Relationship>& relationships);

} // namespace zelto::ooxml
