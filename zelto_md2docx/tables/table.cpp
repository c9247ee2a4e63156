#include "zelto_md2docx/tables/table.hpp"

#include "common/ooxml/document.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "dialect/style_names.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/tables/table_lines.hpp"


namespace zelto::md2docx {

namespace {

using ooxml::Length;

std::optional<ooxml::Border> border_of(TableRule rule)
{
    switch (rule) {
    case TableRule::hidden: return ooxml::Border{ooxml::BorderStyle::none};
    case TableRule::doubled: return ooxml::Border{ooxml::BorderStyle::double_line};
    case TableRule::plain: break;
    }
    return std::nullopt;
}

// Both cells on each side of a rule say the same, so that neither wins.
ooxml::CellBorders cell_borders(const TableData& table, size_t row, size_t column)
{
    ooxml::CellBorders borders;
    if (row > 0)
        borders.top = border_of(table.rows[row - 1].rule);
    borders.bottom = border_of(table.rows[row].rule);
    if (column > 0)
        borders.left = border_of(table.columns[column - 1].rule);
    borders.right = border_of(table.columns[column].rule);
    return borders;
}

// Edge white space is not written; a backslash before a leading blank or
// after a trailing one kept that blank, and goes. Other backslashes at the
// edges escape what follows them and stay.
std::u32string cell_text_to_write(std::u32string_view text)
{
    text.remove_prefix(common::leading_white_space(text));
    if (text.size() >= 2 && text.front() == U'\\' && common::is_white_space(text[1]))
        text.remove_prefix(1);
    text.remove_suffix(common::trailing_white_space(text));
    if (text.size() >= 2 && text.back() == U'\\' && common::is_white_space(text[text.size() - 2]))
        text.remove_suffix(1);
    return std::u32string(text);
}

// Word processors join two tables with nothing between them, and the second
// would lose its alignment, indent and widths: a paragraph of the least
// height keeps them apart, as word processors do themselves.
void keep_apart_from_a_table_before(ooxml::BlockContainer& body)
{
    const auto& blocks = body.blocks();
    if (blocks.empty() || !std::holds_alternative<std::unique_ptr<ooxml::Table>>(blocks.back()))
        return;
    body.add_paragraph({.space_before = ooxml::Length::twips(0),
                        .space_after = ooxml::Length::twips(0),
                        .line_spacing = ooxml::LineSpacing::exactly(ooxml::Length::twips(20))});
}

} // namespace

void ParagraphTable::edit_data(ParagraphContext&)
{
    std::vector<std::u32string> lines;
    for (const auto& line : md_lines)
        lines.push_back(line.text);
    table_ = get_tab_data(get_tab_lines(lines));
    get_col_data(table_);
}

void ParagraphTable::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    CharsState state = state_after_head(context);
    if (table_.rows.empty())
        return; // the bridge state stays as it is
    state.char_spacing = char_spacing;
    const double size = state.font_size * state.font_scale;

    keep_apart_from_a_table_before(document.body());
    ooxml::Table& table = document.body().add_table(table_.rows.size(), table_.columns.size());
    table.properties().style = U"Table Grid";
    if (length_docx.left_indent == 0)
        table.properties().alignment = table_.alignment;
    else
        table.properties().indent =
            Length::whole_twips(length_docx.left_indent * context.form.font_size * 20);
    for (size_t column = 0; column < table_.columns.size(); ++column)
        table.set_column_width(column, Length::points(size * (table_.columns[column].width + BASIC_TABLE_CELL_WIDTH)));

    const double spacing = checked_line_spacing(TABLE_LINE_SPACING);
    ooxml::ParagraphProperties frame;
    frame.style = dialect::TABLE_STYLE;
    frame.word_wrap = false;
    frame.line_spacing = ooxml::LineSpacing::exactly(Length::points(spacing * size));

    const InlineContext inline_context{context.form, context.footnote_numbers, md_lines, {}, context.md_folder};
    for (size_t r = 0; r < table_.rows.size(); ++r) {
        const TableRow& row = table_.rows[r];
        ooxml::RowProperties& row_properties = table.row(r).properties();
        row_properties.height = Length::points(size * (row.height == 0 ? BASIC_TABLE_CELL_HEIGHT : row.height));
        row_properties.height_rule = ooxml::HeightRule::at_least; // longer text makes the row taller
        row_properties.cant_split = true;
        for (size_t column = 0; column < row.cells.size(); ++column) {
            ooxml::Cell& cell = table.cell(r, column);
            cell.properties().vertical_alignment = row.alignment;
            cell.properties().borders = cell_borders(table_, r, column);
            frame.alignment = row.cells[column].alignment;
            InlineReader(inline_context, cell.add_paragraph(frame), state)
                .read(cell_text_to_write(row.cells[column].text));
        }
    }

    end_with_tail(std::move(state), context);
}

} // namespace zelto::md2docx
