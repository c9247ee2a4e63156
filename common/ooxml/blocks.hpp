#pragma once
// The block containers of a document (the body, a header or footer, a table
// cell) and their blocks: paragraphs and tables.

#include "common/ooxml/properties.hpp"
#include "common/ooxml/run_container.hpp"
#include "common/ooxml/xml.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zelto::ooxml {

class Part;
class Table;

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

    // Blocks a streaming part has written and let go are empty slots.
    using Block = std::variant<std::unique_ptr<Paragraph>, std::unique_ptr<Table>>;
    const std::vector<Block>& blocks() const { return blocks_; }

private:
    friend class Part;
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

} // namespace zelto::ooxml
