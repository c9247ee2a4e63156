/*
 * Builds paragraphs, tables, rows and cells, and adds blocks to containers. Each add_ method
 * creates the block for the container's part, stores it at the end of blocks_, and then tells the
 * part through block_added. The returned reference points into the container's own storage.
 */
#include "common/ooxml/blocks.hpp"

#include "common/ooxml/part.hpp"

namespace zelto::ooxml {

Paragraph::Paragraph(Part& part, const ParagraphProperties& properties)
    : RunContainer(content_, part), properties_(properties)
{
}

BlockContainer::~BlockContainer() = default;

Paragraph& BlockContainer::add_paragraph(const ParagraphProperties& properties)
{
    auto paragraph = std::make_unique<Paragraph>(*part_, properties);
    Paragraph& result = *paragraph;
    blocks_.emplace_back(std::move(paragraph));
    // The part is told only after the block is stored, so it sees the new block as the last one.
    part_->block_added(*this);
    return result;
}

Table& BlockContainer::add_table(std::size_t rows, std::size_t columns)
{
    auto table = std::make_unique<Table>(*part_, rows, columns);
    Table& result = *table;
    blocks_.emplace_back(std::move(table));
    part_->block_added(*this);
    return result;
}

Paragraph* BlockContainer::last_paragraph()
{
    if (blocks_.empty()) {
        return nullptr;
    }
    auto* paragraph = std::get_if<std::unique_ptr<Paragraph>>(&blocks_.back());
    // When the last block is a table, the result is null.
    return paragraph ? paragraph->get() : nullptr;
}

Row::Row(Part& part, std::size_t columns)
{
    for (std::size_t i = 0; i < columns; ++i) {
        cells_.push_back(std::make_unique<Cell>(part));
    }
}

// The grid starts with one empty width for each column.
Table::Table(Part& part, std::size_t rows, std::size_t columns) : grid_(columns)
{
    for (std::size_t i = 0; i < rows; ++i) {
        rows_.push_back(std::make_unique<Row>(part, columns));
    }
}

void Table::set_column_width(std::size_t column, Length width)
{
    // at() throws std::out_of_range for a column past the grid before any cell is changed.
    grid_.at(column) = width;
    for (auto& row : rows_) {
        row->cell(column).properties().width = width;
    }
}

} // namespace zelto::ooxml
