/*
 * Writes a document, header or footer part as WordprocessingML text and keeps that part's
 * relationships. BlockWriter appends paragraphs and tables to a string, and cells recursively.
 * Once that string passes about a megabyte, it is moved into a list of pieces. Without streaming,
 * xml_pieces writes the opening, every block and the closing tags in one go. After stream_body,
 * block_added writes body blocks as they arrive and frees them, and xml_pieces then finishes from
 * where the stream stopped; this can happen only once. joined concatenates the pieces, and
 * relationships_xml writes a relationships part.
 */
#include "common/ooxml/part.hpp"

#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part_paths.hpp"
#include "common/utf.hpp"

#include <stdexcept>
#include <utility>

namespace zelto::ooxml {
namespace {

// Every part that holds text declares the namespaces raw elements may use.
void append_content_namespaces(std::string& out)
{
    // The prefixes are declared once on the root, so elements anywhere in the part can use them,
    // raw XML included.
    const std::pair<const char*, const char*> namespaces[] = {
        {"xmlns:w", namespace_uri::WORDPROCESSING},
        {"xmlns:r", namespace_uri::RELATIONSHIPS},
        {"xmlns:m", namespace_uri::MATH},
        {"xmlns:wp", namespace_uri::WORDPROCESSING_DRAWING},
        {"xmlns:a", namespace_uri::DRAWING},
        {"xmlns:pic", namespace_uri::PICTURE},
    };
    for (const auto& [name, uri] : namespaces) {
        append_attribute(out, name, uri);
    }
}

// The property builders give null when nothing is set, and then no properties element is written
// at all.
void write_optional(std::string& out, std::unique_ptr<Element> element, WordAttributes& attributes)
{
    if (element) {
        write_element(out, *element, &attributes);
    }
}

// A piece is cut once it holds this much; room is kept for the block that
// ends it, so that the piece seldom grows.
constexpr std::size_t piece_capacity = std::size_t{1} << 20;
// This is 1 MiB minus 64 KiB, or 983040 bytes. A cut happens at the first block boundary at or
// past it, so the 65536 reserved bytes that remain usually hold that last block without a
// reallocation.
constexpr std::size_t piece_size = piece_capacity - (std::size_t{64} << 10);

std::string new_piece()
{
    std::string piece;
    piece.reserve(piece_capacity);
    return piece;
}

// Borrows attributes, relationship_of and pieces, so the writer must not outlive them. xml_pieces
// allows sections only for the main document.
struct BlockWriter {
    WordAttributes& attributes;
    const RelationshipOf& relationship_of;
    bool sections_allowed;
    std::vector<std::string>& pieces;

    void cut_piece(std::string& out)
    {
        if (out.size() >= piece_size) {
            // std::exchange moves the full string out and puts a fresh reserved one in its place.
            // This also runs after nested cell blocks, so a cut can fall inside a table; that is
            // fine because pieces are only ever concatenated.
            pieces.push_back(std::exchange(out, new_piece()));
        }
    }

    void paragraph(std::string& out, const Paragraph& p)
    {
        std::unique_ptr<Element> section;
        if (sections_allowed && p.section_end()) {
            section = make_section_properties(*p.section_end(), relationship_of);
        }
        out += "<w:p>";
        // If neither the properties nor the content add anything, the '>' at inner - 1 becomes
        // "/>". The result is "<w:p/>" rather than an empty pair of tags.
        const std::size_t inner = out.size();
        write_optional(out, make_paragraph_properties(p.properties(), std::move(section)),
                       attributes);
        write_content(out, p.content(), &attributes);
        if (out.size() == inner) {
            out.replace(inner - 1, 1, "/>");
        } else {
            out += "</w:p>";
        }
    }

    void table(std::string& out, const Table& t)
    {
        if (t.rows().empty() || t.grid().empty()) {
            return; // Word refuses a table without cells
        }
        out += "<w:tbl>";
        write_optional(out, make_table_properties(t.properties(), Context::content), attributes);
        out += "<w:tblGrid>";
        for (const auto& width : t.grid()) {
            Element column("w:gridCol");
            if (width) {
                column.set_attribute("w:w", width->twips());
            }
            write_element(out, column, &attributes);
        }
        out += "</w:tblGrid>";
        for (const auto& row : t.rows()) {
            out += "<w:tr>";
            write_optional(out, make_row_properties(row->properties()), attributes);
            for (const auto& cell : row->cells()) {
                out += "<w:tc>";
                write_optional(out, make_cell_properties(cell->properties()), attributes);
                // Cells must end with a paragraph, so an empty cell still gets "<w:p/>".
                blocks(out, *cell, true);
                out += "</w:tc>";
            }
            out += "</w:tr>";
        }
        out += "</w:tbl>";
    }

    void block(std::string& out, const BlockContainer::Block& block)
    {
        if (const auto* p = std::get_if<std::unique_ptr<Paragraph>>(&block)) {
            paragraph(out, **p);
        } else {
            table(out, *std::get<std::unique_ptr<Table>>(block));
        }
        cut_piece(out);
    }

    // Cells, headers and footers must hold at least one paragraph and end
    // with one. Blocks before `first` have been written already.
    void blocks(std::string& out, const BlockContainer& container, bool must_end_with_paragraph,
                std::size_t first = 0)
    {
        const auto& all = container.blocks();
        for (std::size_t i = first; i < all.size(); ++i) {
            block(out, all[i]);
        }
        // Example: a cell whose only block is a table gets a trailing "<w:p/>", and so does a
        // header with no blocks.
        if (must_end_with_paragraph &&
            (container.blocks().empty() ||
             !std::holds_alternative<std::unique_ptr<Paragraph>>(container.blocks().back()))) {
            out += "<w:p/>";
        }
    }
};

} // namespace

Part::Part(Kind kind, std::string name, PackageMedia& media, const SectionProperties* last_section)
    : kind_(kind), name_(std::move(name)), media_(&media), last_section_(last_section)
{
    if (kind == Kind::document) {
        content_ = std::make_unique<BlockContainer>(*this);
    } else {
        content_ = std::make_unique<HeaderFooter>(*this);
    }
}

std::u32string Part::add_relationship(const std::string& type, const std::string& part)
{
    // From "word/document.xml", the part "word/media/image1.png" becomes the target
    // "media/image1.png". A type and target pair that already exists returns its existing id.
    const std::string target = relative_target(name_, part);
    for (const Relationship& r : relationships_) {
        if (r.type == type && r.target == target) {
            return r.id;
        }
    }
    // Ids are numbered by count, so the third relationship gets rId3. This class never removes a
    // relationship, so the ids stay unique.
    std::u32string id = U"rId" + common::to_u32(std::to_string(relationships_.size() + 1));
    relationships_.push_back({id, type, target});
    return id;
}

std::u32string Part::add_image(const std::string& data, const ImageInfo& info)
{
    return add_relationship(relationship_type::IMAGE, media_->add(data, info));
}

const std::string& Part::run_formatting_xml(const RunProperties& properties)
{
    // The XML is rebuilt only when the properties differ from the cached ones. The returned
    // reference changes on the next call that passes other properties.
    if (!(properties == formatted_run_)) {
        formatted_run_ = properties;
        formatting_xml_.clear();
        append_run_formatting_xml(formatting_xml_, properties);
    }
    return formatting_xml_;
}

std::string Part::xml(WordAttributes& attributes, const RelationshipOf& relationship_of) const
{
    return joined(xml_pieces(attributes, relationship_of));
}

const char* Part::root_name() const
{
    return kind_ == Kind::document ? "w:document" : kind_ == Kind::header ? "w:hdr" : "w:ftr";
}

std::string Part::opening() const
{
    std::string out = new_piece();
    out += XML_DECLARATION;
    out += '<';
    out += root_name();
    append_content_namespaces(out);
    out += '>';
    if (kind_ == Kind::document) {
        out += "<w:body>";
    }
    return out;
}

void Part::stream_body(WordAttributes& attributes, RelationshipOf relationship_of, std::size_t kept)
{
    // The stream starts with nothing written and the opening already in the first piece. It then
    // catches up on blocks added before this call.
    stream_ = std::make_unique<Stream>(Stream{&attributes, std::move(relationship_of), kept, 0, {}, opening(), false});
    block_added(*content_);
}

void Part::block_added(BlockContainer& container)
{
    // Only the part's own body counts. Blocks added to cells are written with their table, and
    // nothing is written once xml_pieces has taken the stream.
    if (!stream_ || stream_->handed_over || &container != content_.get()) {
        return;
    }
    auto& blocks = content_->blocks_;
    BlockWriter writer{*stream_->attributes, stream_->relationship_of, true, stream_->pieces};
    // Writes the oldest blocks until exactly `kept` remain unwritten. With kept = 2 and five
    // blocks, blocks 0 to 2 are written, written becomes 3, and blocks 3 and 4 wait.
    while (blocks.size() - stream_->written > stream_->kept) {
        auto& block = blocks[stream_->written++];
        writer.block(stream_->out, block);
        // Frees the element but keeps its slot, so `written` still indexes the list when
        // xml_pieces resumes from it.
        std::visit([](auto& written) { written.reset(); }, block);
    }
}

std::vector<std::string> Part::xml_pieces(WordAttributes& attributes,
                                          const RelationshipOf& relationship_of) const
{
    std::vector<std::string> pieces;
    std::string out;
    std::size_t first = 0;
    if (stream_) {
        // The stream's pieces are moved out below and its written blocks are already freed, so
        // they cannot be produced a second time.
        if (stream_->handed_over) {
            throw std::logic_error("a streamed part is written once");
        }
        stream_->handed_over = true;
        pieces = std::move(stream_->pieces);
        out = std::move(stream_->out);
        first = stream_->written;
    } else {
        out = opening();
    }
    BlockWriter writer{attributes, relationship_of, kind_ == Kind::document, pieces};
    const char* root = root_name();
    if (kind_ == Kind::document) {
        writer.blocks(out, *content_, false, first);
        // The last section properties close the body, so a document part needs a non-null
        // last_section.
        write_element(out, *make_section_properties(*last_section_, relationship_of), &attributes);
        out += "</w:body>";
    } else {
        writer.blocks(out, *content_, true);
    }
    out += "</";
    out += root;
    out += '>';
    pieces.push_back(std::move(out));
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces)
{
    std::size_t size = 0;
    for (const std::string& piece : pieces) {
        size += piece.size();
    }
    std::string whole;
    whole.reserve(size);
    for (const std::string& piece : pieces) {
        whole += piece;
    }
    return whole;
}

std::string relationships_xml(const std::vector<Relationship>& relationships)
{
    std::string out = XML_DECLARATION;
    out += "<Relationships";
    append_attribute(out, "xmlns", namespace_uri::PACKAGE_RELATIONSHIPS);
    out += '>';
    // Writes one empty Relationship element per entry, in list order.
    for (const Relationship& r : relationships) {
        Element element("Relationship");
        element.set_attribute("Id", r.id);
        element.set_attribute("Type", common::to_u32(r.type));
        element.set_attribute("Target", common::to_u32(r.target));
        write_element(out, element);
    }
    out += "</Relationships>";
    return out;
}

} // namespace zelto::ooxml
