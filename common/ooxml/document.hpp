#pragma once
// A Word document (Office Open XML word-processing package) built in memory
// and written in one go. It starts as the blank base document: one A4
// section, Japanese defaults and the styles "Normal", "Default Paragraph
// Font", "Normal Table", "List Bullet" (2, 3), "List Number" (2, 3) and
// "Table Grid". Objects returned by reference live as long as the document.
// Text is std::u32string throughout; output is deterministic.
//
//   Document doc;
//   doc.section().margins.top = Length::cm(3.5);
//   Style& zelto = doc.add_style(StyleType::paragraph, U"zelto");
//   zelto.run.size = 12;
//   Paragraph& p = doc.body().add_paragraph({.style = U"zelto"});
//   p.add_run(U"本文");
//   HeaderFooter& footer = doc.add_footer();
//   footer.add_paragraph().add_field(U"PAGE", U"1");
//   doc.section().footers.push_back({HeaderFooterType::default_page, &footer});
//   doc.core_properties().title = U"契約書";
//   doc.save("out.docx");

#include "common/ooxml/blocks.hpp"
#include "common/ooxml/image_info.hpp"
#include "common/ooxml/package_media.hpp"
#include "common/ooxml/properties.hpp"
#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/run_container.hpp"
#include "common/ooxml/xml.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zelto::ooxml {

class Part;
class WordAttributes;

enum class StyleType { paragraph, character, table };

struct Style {
    StyleType type = StyleType::paragraph;
    std::u32string id{};
    std::u32string name{};
    std::u32string based_on{}; // name of the base style; empty: none
    bool is_default = false; // the default style of its type
    bool is_custom = false;  // made by the user, not built into Word
    ParagraphProperties paragraph{};
    RunProperties run{};
    TableProperties table{};
};

// The package's core properties; empty texts are not written. Times are
// W3C date-times such as "2024-04-01T00:00:00Z".
struct CoreProperties {
    std::u32string identifier{}, title{}, subject{}, creator{}, keywords{}, description{};
    std::u32string last_modified_by{}, revision{}, category{}, version{}, content_status{};
    std::u32string created{}, modified{};
};

// Thrown by save when the file cannot be written; what() names the path.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    BlockContainer& body();
    // The properties of the document's last section.
    SectionProperties& section() { return section_; }

    // A new custom style whose id is its name; one that exists is returned
    // as it is.
    Style& add_style(StyleType type, std::u32string name);
    Style* find_style(std::u32string_view name);
    const std::vector<std::unique_ptr<Style>>& styles() const { return styles_; }

    HeaderFooter& add_header();
    HeaderFooter& add_footer();

    CoreProperties& core_properties() { return core_; }
    // Written into tracked changes that carry no author.
    void set_revision_author(std::u32string author) { revision_author_ = std::move(author); }

    // For a long document saved once: from now on each block of the body
    // is written out (and let go) as soon as a few newer ones follow it;
    // body().blocks() then holds empty slots for them. Call once the styles,
    // headers and footers are made; save (or take the parts) once.
    void stream_body();

    // Part name to content, in package order.
    std::vector<std::pair<std::string, std::string>> parts() const;
    std::string to_bytes() const; // the ZIP package
    void save(const std::filesystem::path& path) const;
    void save(std::ostream& out) const;

private:
    RelationshipOf relationship_of() const;
    // The parts' contents as written, a long part in several pieces.
    std::vector<std::pair<std::string, std::vector<std::string>>> part_pieces() const;

    PackageMedia media_; // before the parts, which refer to it
    std::unique_ptr<Part> main_;
    std::vector<std::unique_ptr<Part>> headers_;
    std::vector<std::unique_ptr<Part>> footers_;
    SectionProperties section_;
    std::vector<std::unique_ptr<Style>> styles_;
    CoreProperties core_;
    std::u32string revision_author_ = U"zelto";
    std::map<const HeaderFooter*, std::u32string> header_footer_ids_; // in the main part
    // Those of a streamed body, which the other parts continue.
    std::unique_ptr<WordAttributes> stream_attributes_;
};

} // namespace zelto::ooxml
