/*
 * Turns the raw lines of a table into TableData. get_tab_data takes the first line that
 * read_configuration_row accepts as the configuration row and reads every other line as a data
 * row. It then pads all rows to the widest, takes column alignment, width and rule from the
 * configuration, and measures the columns whose width is still zero. get_col_data must run
 * afterwards: it takes the alignment colons off each cell and sets the cell's alignment. Widths
 * are half the number of marks or half the display width.
 */
#include "zelto_md2docx/tables/table_data.hpp"

#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/width.hpp"
#include "dialect/font_decorators.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

ooxml::Alignment column_alignment(std::u32string_view marks)
{
    switch (side_of_marks(marks)) {
    case FormatSide::middle: return ooxml::Alignment::center;
    case FormatSide::far: return ooxml::Alignment::right;
    case FormatSide::near: break;
    }
    return ooxml::Alignment::left;
}

ooxml::VerticalAlignment row_alignment(std::u32string_view marks)
{
    // A row without marks is centred vertically, while marks on the near side give top.
    if (marks.empty())
        return ooxml::VerticalAlignment::center;
    switch (side_of_marks(marks)) {
    case FormatSide::middle: return ooxml::VerticalAlignment::center;
    case FormatSide::far: return ooxml::VerticalAlignment::bottom;
    case FormatSide::near: break;
    }
    return ooxml::VerticalAlignment::top;
}

// The cells between the outer bars; an escaped "|" stays in its cell.
std::vector<TableCell> split_cells(std::u32string_view body)
{
    // Starting with one cell means an empty body gives one empty cell. "a|b\|c" gives "a" and
    // "b|c", since the backslash is not itself escaped.
    std::vector<TableCell> cells(1);
    for (char32_t c : body) {
        std::u32string& text = cells.back().text;
        if (c != U'|')
            text.push_back(c);
        else if (!text.empty() && text.back() == U'\\' && common::is_unescaped(text, text.size() - 1))
            text.back() = U'|';
        else
            cells.emplace_back();
    }
    return cells;
}

TableRow read_data_row(std::u32string_view row)
{
    TableRow result;
    std::u32string_view body = row;
    if (size_t bar = closing_bar(row); bar != std::u32string_view::npos) {
        CellFormat format = format_after_closing_bar(row.substr(bar + 1));
        result.alignment = row_alignment(format.marks);
        // For example, three marks give a height of 1.5. A row without a closing bar keeps the
        // default alignment, height and rule, and all of it is the body.
        result.height = static_cast<double>(format.marks.size()) / 2;
        result.rule = format.rule;
        body = row.substr(0, bar);
    }
    // A table alignment mark belongs to the configuration row; elsewhere it is dropped.
    if (body.starts_with(U':')) {
        // ": |a|" loses ":" and the blanks before the bar. A ":" not followed by a bar stays in
        // the first cell.
        size_t bar = 1 + common::leading_white_space(body.substr(1));
        if (bar < body.size() && body[bar] == U'|')
            body.remove_prefix(bar);
    }
    if (body.starts_with(U'|'))
        body.remove_prefix(1);
    result.cells = split_cells(body);
    return result;
}

ooxml::Alignment table_alignment(const ConfigurationRow& configuration)
{
    // Both marks, or neither, centre the table.
    if (configuration.left_mark && !configuration.right_mark)
        return ooxml::Alignment::left;
    if (configuration.right_mark && !configuration.left_mark)
        return ooxml::Alignment::right;
    return ooxml::Alignment::center;
}

std::vector<std::u32string_view> lines_of_cell(std::u32string_view text)
{
    std::vector<std::u32string_view> lines;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::u32string_view rest = text.substr(i);
        size_t length = rest.starts_with(U"<br>") ? 4 : rest.starts_with(U"<br/>") ? 5 : 0;
        if (length > 0 && common::is_unescaped(text, i)) {
            lines.push_back(text.substr(begin, i - begin));
            begin = i + length;
            // Setting `i` to begin - 1 lets the loop's ++i land on the first character after the
            // tag. "a<br>b" gives "a" and "b"; an empty text gives one empty line.
            i = begin - 1;
        }
    }
    lines.push_back(text.substr(begin));
    return lines;
}

std::u32string without_markers(std::u32string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        if (common::is_unescaped(text, i)) {
            // Only unescaped "<>" and font decorators are dropped, so the width counts the text
            // that shows.
            size_t length = text.substr(i).starts_with(U"<>") ? 2 : dialect::match_font_decorator_at(text, i);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

struct ColonMarks {
    bool opens = false;  // ": " at the start
    bool closes = false; // " :" at the end
};

// Takes the alignment colons of a cell off, with the white space around it
// and them.
ColonMarks take_alignment_colons(std::u32string_view& text)
{
    ColonMarks marks;
    text = common::strip_white_space(text);
    // The white space between them may be all there is (": :" is an empty cell).
    marks.opens = text.size() >= 2 && text.front() == U':' && common::is_white_space(text[1]);
    if (marks.opens)
        text.remove_prefix(1);
    marks.closes = text.size() >= 2 && text.back() == U':' && common::is_white_space(text[text.size() - 2]);
    if (marks.closes)
        text.remove_suffix(1);
    text = common::strip_white_space(text);
    return marks;
}

void measure_automatic_widths(TableData& table)
{
    for (size_t column = 0; column < table.columns.size(); ++column) {
        // Widths already set by configuration marks are kept. Padding has made `cells[column]`
        // exist in every row, header rows included.
        if (table.columns[column].width != 0)
            continue;
        double widest = 0;
        for (const auto& row : table.rows)
            widest = std::max(widest, cell_text_width(row.cells[column].text));
        table.columns[column].width = widest;
    }
}

} // namespace

double cell_text_width(std::u32string_view text)
{
    double widest = 0;
    for (std::u32string_view line : lines_of_cell(text)) {
        // The colons come off each line before measuring, so they never widen the column.
        take_alignment_colons(line);
        widest = std::max(widest, common::get_real_width(without_markers(line)) / 2);
    }
    return widest;
}

TableData get_tab_data(const std::vector<std::u32string>& rows)
{
    TableData table;
    std::optional<ConfigurationRow> configuration;
    for (const auto& row : rows) {
        if (!configuration) {
            configuration = read_configuration_row(row);
            // Only the first configuration row is taken; later lines that look like one are read
            // as data rows. The rows before it are the header rows.
            if (configuration) {
                table.alignment = table_alignment(*configuration);
                table.header_rows = table.rows.size();
                // The rule above the configuration row becomes the rule below the last header row.
                if (configuration->rule_above != TableRule::plain && !table.rows.empty())
                    table.rows.back().rule = configuration->rule_above;
                continue;
            }
        }
        table.rows.push_back(read_data_row(row));
    }

    size_t width = 0;
    for (const auto& row : table.rows)
        width = std::max(width, row.cells.size());
    for (auto& row : table.rows)
        row.cells.resize(width);
    table.columns.resize(width);
    if (configuration) {
        // Configuration cells beyond the widest row are ignored. Columns without one keep width 0
        // and are measured.
        for (size_t column = 0; column < std::min(width, configuration->cells.size()); ++column) {
            const CellFormat& format = configuration->cells[column];
            table.columns[column] = {column_alignment(format.marks), static_cast<double>(format.marks.size()) / 2,
                                     format.rule};
        }
    }
    measure_automatic_widths(table);
    return table;
}

void get_col_data(TableData& table)
{
    for (size_t r = 0; r < table.rows.size(); ++r) {
        for (size_t column = 0; column < table.rows[r].cells.size(); ++column) {
            TableCell& cell = table.rows[r].cells[column];
            std::u32string_view text = cell.text;
            ColonMarks marks = take_alignment_colons(text);
            // Opening colon only gives left, closing only gives right, and both give centre. The
            // text is rewritten only in this case; otherwise it keeps its outer white space.
            if (marks.opens || marks.closes) {
                cell.alignment = marks.opens && marks.closes ? ooxml::Alignment::center
                                 : marks.opens               ? ooxml::Alignment::left
                                                             : ooxml::Alignment::right;
                cell.text = std::u32string(text);
            } else {
                // Header rows without colons are centred, and other rows take the column's
                // alignment.
                cell.alignment = r < table.header_rows ? ooxml::Alignment::center : table.columns[column].alignment;
            }
        }
    }
}

} // namespace zelto::md2docx
