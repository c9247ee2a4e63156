/*
 * Fuzzes the table reader by decoding the bytes, splitting them into lines and raw paragraphs, and
 * building and writing only the paragraphs classed as tables. Each one must come out as a
 * ParagraphTable with a consistent shape: header rows within the rows, every row as wide as the
 * columns, and finite, non-negative sizes. Its cell text may hold only characters of the input or
 * those that line reading adds. Once any table has been written, the body part of the package must
 * be well-formed XML, and any breach throws Violation.
 */
#include "fuzz_targets.hpp"
#include "stage_input.hpp"
#include "xml_check.hpp"

#include "common/messages.hpp"
#include "common/ooxml/document.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/paragraphs/grouping.hpp"
#include "zelto_md2docx/paragraphs/paragraph_factory.hpp"
#include "zelto_md2docx/tables/table.hpp"

#include <cmath>

namespace zelto::fuzz {

namespace {

// Line reading adds "<br>" for a hard break and escapes the hyphens of an
// escaped comment opener.
constexpr std::u32string_view added_by_line_reading = U"<br>\\-";

// NaN fails both tests, so it counts as no size, as do the infinities and negative values.
bool is_size(double value)
{
    return std::isfinite(value) && value >= 0;
}

void expect_sound_table(const md2docx::TableData& table, std::u32string_view source)
{
    // Header rows are counted from the top, so there can be no more of them than the table has
    // rows.
    if (table.header_rows > table.rows.size())
        throw Violation(std::to_string(table.header_rows) + " header rows of " + std::to_string(table.rows.size()));
    for (const md2docx::TableColumn& column : table.columns)
        if (!is_size(column.width))
            throw Violation("a column is " + std::to_string(column.width) + " characters wide");
    for (const md2docx::TableRow& row : table.rows) {
        // A row with fewer or more cells than there are columns would leave the written table
        // ragged.
        if (row.cells.size() != table.columns.size())
            throw Violation("a row of " + std::to_string(row.cells.size()) + " cells in a table of " +
                            std::to_string(table.columns.size()) + " columns");
        if (!is_size(row.height))
            throw Violation("a row is " + std::to_string(row.height) + " characters high");
        for (const md2docx::TableCell& cell : row.cells) {
            // The hard-break tag and the escaped hyphens are the only characters a cell may hold
            // beyond those of the input.
            expect_characters_from(cell.text, source, added_by_line_reading, "a cell");
            if (!is_size(md2docx::cell_text_width(cell.text)))
                throw Violation("a cell's text has no width");
        }
    }
}

} // namespace

void read_tables(std::string_view bytes)
{
    const common::MessageCapture messages;
    const std::u32string text = text_of(bytes);
    md2docx::Form form;
    md2docx::FootnoteNumbers footnote_numbers;
    md2docx::ParagraphContext context(form, footnote_numbers);
    ooxml::Document document;
    bool has_table = false;
    // Classification is already done by get_raw_paragraphs, so skipping the other kinds keeps
    // make_paragraph and the writer on table code alone.
    for (md2docx::RawParagraph& raw : md2docx::get_raw_paragraphs(md_lines_of(text))) {
        if (raw.paragraph_class != md2docx::ParagraphKind::table)
            continue;
        // Moving the raw paragraph leaves it unusable, which does no harm because the loop never
        // reads it again.
        const auto paragraph = md2docx::make_paragraph(std::move(raw), context);
        const auto* table = dynamic_cast<const md2docx::ParagraphTable*>(paragraph.get());
        if (!table)
            throw Violation("a table paragraph is made no table");
        expect_sound_table(table->table_data(), text);
        paragraph->write_paragraph(document, context);
        has_table = true;
    }
    // With no table written, the document holds nothing from this input, so its parts are not
    // checked.
    if (!has_table)
        return;
    // Only the body part is checked, since the tables are written into it.
    for (const auto& [name, content] : document.parts())
        if (name == "word/document.xml")
            if (const std::string fault = xml_fault(content); !fault.empty())
                throw Violation("the tables: " + fault);
}

} // namespace zelto::fuzz
