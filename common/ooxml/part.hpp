#pragma once
// One XML part of the package that holds blocks (the main document, a header
// or a footer) with its relationships.

#include "common/ooxml/document.hpp"
#include "common/ooxml/image_info.hpp"
#include "common/ooxml/package_media.hpp"
#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/word_attributes.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zelto::ooxml {

struct Relationship {
    std::u32string id;
    std::string type; // URI
    std::string target;
};

class Part {
public:
    enum class Kind { document, header, footer };

    // The main part ends its body with the document's last section.
    Part(Kind kind, std::string name, PackageMedia& media,
         const SectionProperties* last_section = nullptr);

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; } // "word/document.xml", "word/header1.xml"
    BlockContainer& content() { return *content_; }
    const BlockContainer& content() const { return *content_; }

    // A relationship to another part of the package, by its part name.
    std::u32string add_relationship(const std::string& type, const std::string& part);
    // Stores the picture in the package once and returns this part's id for it.
    std::u32string add_image(const std::string& data, const ImageInfo& info);
    long next_drawing_id() { return media_->next_drawing_id(); }
    // The children of a run's "w:rPr" but the style reference, as XML text:
    // runs one after the other mostly share them, and so write them once.
    const std::string& run_formatting_xml(const RunProperties& properties);
    const std::vector<Relationship>& relationships() const { return relationships_; }

    std::string xml(WordAttributes& attributes, const RelationshipOf& relationship_of) const;
    // The same XML in pieces of about a megabyte: a long document then needs
    // no single string of it, nor the copies of such a string as it grows.
    // A streaming part hands over what it has written: it is written once.
    std::vector<std::string> xml_pieces(WordAttributes& attributes, const RelationshipOf& relationship_of) const;

    // From now on the main part writes each block of its body as soon as
    // `kept` newer blocks follow it, and lets it go: a long document is then
    // never whole in memory as elements. `attributes` must be those the
    // part is finally written with (tracked changes are numbered in writing
    // order), and the headers and footers must exist.
    void stream_body(WordAttributes& attributes, RelationshipOf relationship_of, std::size_t kept);
    // Told by a container of this part that it has a new block.
    void block_added(BlockContainer& container);

private:
    const char* root_name() const;
    // The declaration, the root element's start and, for the main part, the body's.
    std::string opening() const;

    struct Stream {
        WordAttributes* attributes;
        RelationshipOf relationship_of;
        std::size_t kept;
        std::size_t written = 0; // blocks of the body written and let go
        std::vector<std::string> pieces;
        std::string out; // the piece being filled
        bool handed_over;
    };

    Kind kind_;
    std::string name_;
    PackageMedia* media_;
    const SectionProperties* last_section_;
    std::unique_ptr<BlockContainer> content_;
    std::vector<Relationship> relationships_;
    RunProperties formatted_run_; // that of formatting_xml_
    std::string formatting_xml_;
    // Handed over, and so changed, by the const xml_pieces.
    mutable std::unique_ptr<Stream> stream_;
};

// The pieces one after the other.
std::string joined(const std::vector<std::string>& pieces);

// The relationships part for a list of relationships.
std::string relationships_xml(const std::vector<Relationship>& relationships);

} // namespace zelto::ooxml
