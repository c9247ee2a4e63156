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

#include "common/ooxml/image_info.hpp"
#include "common/ooxml/properties.hpp"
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

class Document;
class Part;

struct Picture {
    std::string data{};           // the bytes of the image file
    std::u32string name{};        // kept as the picture's name (the file name)
    std::u32string description{}; // alternative text
    // Both unset: the image's own size. One unset: it keeps the proportions.
    std::optional<Length> width{};
    std::optional<Length> height{};
};

enum class BreakType { line, page, column };
enum class RubyAlign { center, distribute_letter, distribute_space, left, right };

// Something that holds runs: a paragraph, or a tracked insertion or deletion
// inside one. A cheap handle, like pugi::xml_node.
class RunContainer {
public:
    // Tabs and line feeds in the text become tab and break elements. Inside
    // a deletion the text is written as deleted text.
    Element& add_run(std::u32string_view text, const RunProperties& properties = {});
    Element& add_break(BreakType type = BreakType::line, const RunProperties& properties = {});
    // A complex field such as "PAGE", "SECTIONPAGES" or "NUMPAGES"; the
    // result is the text shown until the field is updated.
    void add_field(std::u32string_view instruction, std::u32string_view result,
                   const RunProperties& properties = {});
    // The ruby text is set above the base text; sizes come from the two
    // property sets (10.5 and 5.25 points when they have none).
    Element& add_ruby(std::u32string_view base, const RunProperties& base_properties,
                      std::u32string_view ruby, const RunProperties& ruby_properties,
                      RubyAlign align = RubyAlign::center);
    // Throws ImageError when the data is no readable picture; then nothing
    // has been added.
    Element& add_picture(const Picture& picture, const RunProperties& properties = {});
    // Tracked changes. Identifiers and the author are filled in on saving.
    RunContainer add_insertion();
    RunContainer add_deletion();
    // A raw element appended after the runs so far ("m:oMath", ...).
    Element& add_element(std::string name);

    Element& element() const { return *element_; }

protected:
    RunContainer(Element& element, Part& part) : element_(&element), part_(&part) {}

private:
    bool is_deletion() const;
    Element* element_;
    Part* part_;
};

class Paragraph : public RunContainer {
public:
    Paragraph(Part& part, const ParagraphProperties& properties);
    ParagraphProperties& properties() { return properties_; }
    const ParagraphProperties& properties() const { return properties_; }
    // This paragraph becomes the last one of a section with these properties;
    // the document's section() goes on after it.
    void end_section(const SectionProperties& section) { section_end_ = section; }
    const std::optional<SectionProperties>& section_end() const { return section_end_; }
    const Element& content() const { return content_; }

private:
    Element content_{"w:p"};
    ParagraphProperties properties_;
    std::optional<SectionProperties> section_end_;
};

class Table;

// A sequence of paragraphs and tables: the body, a header or footer, a cell.
class BlockContainer {
public:
    explicit BlockContainer(Part& part) : part_(&part) {}
    BlockContainer(const BlockContainer&) = delete;
    BlockContainer& operator=(const BlockContainer&) = delete;
    virtual ~BlockContainer();

    Paragraph& add_paragraph(const ParagraphProperties& properties = {});
    Table& add_table(std::size_t rows, std::size_t columns);
    // The last block when it is a paragraph, else null.
    Paragraph* last_paragraph();

    using Block = std::variant<std::unique_ptr<Paragraph>, std::unique_ptr<Table>>;
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    Part* part_;
    std::vector<Block> blocks_;
};

class Cell : public BlockContainer {
public:
    using BlockContainer::BlockContainer;
    CellProperties& properties() { return properties_; }
    const CellProperties& properties() const { return properties_; }

private:
    CellProperties properties_;
};

class Row {
public:
    Row(Part& part, std::size_t columns);
    RowProperties& properties() { return properties_; }
    const RowProperties& properties() const { return properties_; }
    Cell& cell(std::size_t column) { return *cells_.at(column); }
    const std::vector<std::unique_ptr<Cell>>& cells() const { return cells_; }

private:
    RowProperties properties_;
    std::vector<std::unique_ptr<Cell>> cells_;
};

class Table {
public:
    Table(Part& part, std::size_t rows, std::size_t columns);
    TableProperties& properties() { return properties_; }
    const TableProperties& properties() const { return properties_; }
    Row& row(std::size_t index) { return *rows_.at(index); }
    Cell& cell(std::size_t row, std::size_t column) { return rows_.at(row)->cell(column); }
    // Sets the grid column and the width of every cell in that column.
    void set_column_width(std::size_t column, Length width);
    const std::vector<std::optional<Length>>& grid() const { return grid_; }
    const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }

private:
    TableProperties properties_;
    std::vector<std::optional<Length>> grid_;
    std::vector<std::unique_ptr<Row>> rows_;
};

// A header or footer part; sections refer to it by HeaderFooterReference.
class HeaderFooter : public BlockContainer {
public:
    using BlockContainer::BlockContainer;
};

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

    // Part name to content, in package order.
    std::vector<std::pair<std::string, std::string>> parts() const;
    std::string to_bytes() const; // the ZIP package
    void save(const std::filesystem::path& path) const;
    void save(std::ostream& out) const;

private:
    friend class Part;
    std::unique_ptr<Part> main_;
    std::vector<std::unique_ptr<Part>> headers_;
    std::vector<std::unique_ptr<Part>> footers_;
    SectionProperties section_;
    std::vector<std::unique_ptr<Style>> styles_;
    CoreProperties core_;
    std::u32string revision_author_ = U"zelto";
    // Pictures shared by all parts: package path ("word/media/image1.png"),
    // bytes and content type, in the order they were first used.
    struct Media {
        std::string path;
        std::string data;
        std::string content_type;
    };
    std::vector<Media> media_;
    long next_drawing_id_ = 1;
    std::map<const HeaderFooter*, std::u32string> header_footer_ids_; // in the main part
};

} // namespace zelto::ooxml
