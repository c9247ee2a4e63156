#include "common/ooxml/part.hpp"

#include "common/utf.hpp"

#include <algorithm>

namespace zelto::ooxml {
namespace {

// Every part that holds text declares the namespaces raw elements may use.
constexpr const char* CONTENT_NAMESPACES =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

void write_optional(std::string& out, std::unique_ptr<Element> element, WriteContext& context)
{
    if (element) {
        write_element(out, *element, &context);
    }
}

struct BlockWriter {
    WriteContext& context;
    const RelationshipOf& relationship_of;
    bool sections_allowed;

    void paragraph(std::string& out, const Paragraph& p)
    {
        std::unique_ptr<Element> section;
        if (sections_allowed && p.section_end()) {
            section = make_section_properties(*p.section_end(), relationship_of);
        }
        out += "<w:p>";
        const std::size_t inner = out.size();
        write_optional(out, make_paragraph_properties(p.properties(), std::move(section)), context);
        write_content(out, p.content(), &context);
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
        write_optional(out, make_table_properties(t.properties(), Context::content), context);
        out += "<w:tblGrid>";
        for (const auto& width : t.grid()) {
            Element column("w:gridCol");
            if (width) {
                column.set_attribute("w:w", width->twips());
            }
            write_element(out, column, &context);
        }
        out += "</w:tblGrid>";
        for (const auto& row : t.rows()) {
            out += "<w:tr>";
            write_optional(out, make_row_properties(row->properties()), context);
            for (const auto& cell : row->cells()) {
                out += "<w:tc>";
                write_optional(out, make_cell_properties(cell->properties()), context);
                blocks(out, *cell, true);
                out += "</w:tc>";
            }
            out += "</w:tr>";
        }
        out += "</w:tbl>";
    }

    // Cells, headers and footers must hold at least one paragraph and end
    // with one.
    void blocks(std::string& out, const BlockContainer& container, bool must_end_with_paragraph)
    {
        for (const auto& block : container.blocks()) {
            if (const auto* p = std::get_if<std::unique_ptr<Paragraph>>(&block)) {
                paragraph(out, **p);
            } else {
                table(out, *std::get<std::unique_ptr<Table>>(block));
            }
        }
        if (must_end_with_paragraph &&
            (container.blocks().empty() ||
             !std::holds_alternative<std::unique_ptr<Paragraph>>(container.blocks().back()))) {
            out += "<w:p/>";
        }
    }
};

} // namespace

Part::Part(Document& document, Kind kind, std::string name)
    : document_(&document), kind_(kind), name_(std::move(name))
{
    if (kind == Kind::document) {
        content_ = std::make_unique<BlockContainer>(*this);
    } else {
        content_ = std::make_unique<HeaderFooter>(*this);
    }
}

std::u32string Part::add_relationship(const std::string& type, const std::string& target)
{
    for (const Relationship& r : relationships_) {
        if (r.type == type && r.target == target) {
            return r.id;
        }
    }
    std::u32string id = U"rId" + common::to_u32(std::to_string(relationships_.size() + 1));
    relationships_.push_back({id, type, target});
    return id;
}

std::u32string Part::add_image(const std::string& data, const ImageInfo& info)
{
    auto& media = document_->media_;
    auto found = std::find_if(media.begin(), media.end(),
                              [&](const Document::Media& m) { return m.data == data; });
    if (found == media.end()) {
        std::string path = "word/media/image" + std::to_string(media.size() + 1) + "." +
                           file_extension(info.format);
        media.push_back({path, data, content_type(info.format)});
        found = media.end() - 1;
    }
    return add_relationship(relationship_type::IMAGE, found->path.substr(5)); // relative to word/
}

std::string Part::xml(WriteContext& context, const RelationshipOf& relationship_of) const
{
    std::string out = XML_DECLARATION;
    BlockWriter writer{context, relationship_of, kind_ == Kind::document};
    const char* root = kind_ == Kind::document ? "w:document"
                       : kind_ == Kind::header ? "w:hdr"
                                               : "w:ftr";
    out += '<';
    out += root;
    out += CONTENT_NAMESPACES;
    out += '>';
    if (kind_ == Kind::document) {
        out += "<w:body>";
        writer.blocks(out, *content_, false);
        write_element(out, *make_section_properties(document_->section(), relationship_of),
                      &context);
        out += "</w:body>";
    } else {
        writer.blocks(out, *content_, true);
    }
    out += "</";
    out += root;
    out += '>';
    return out;
}

std::string relationships_xml(const std::vector<Relationship>& relationships)
{
    std::string out = XML_DECLARATION;
    out += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const Relationship& r : relationships) {
        Element element("Relationship");
        element.set_attribute("Id", r.id);
        element.set_attribute("Type", common::to_u32(r.type));
        element.set_attribute("Target", common::to_u32(r.target));
        write_element(out, element, nullptr);
    }
    out += "</Relationships>";
    return out;
}

} // namespace zelto::ooxml
