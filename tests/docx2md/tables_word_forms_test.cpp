// Tables in the forms Word itself writes: merged cells, cell alignments,
// ruled lines, row heights, tracked rows, nested tables and the degenerate
// tables other producers leave behind.
#include "converted_md.hpp"
#include "word_package.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value goes into paragraph properties; cell() and bold_cell() use it for the horizontal
// alignment that a cell is read against its column's.
std::string jc(const std::string& value)
{
    return "<w:pPr><w:jc w:val=\"" + value + "\"/></w:pPr>";
}

// A cell of one paragraph; `properties` go into w:tcPr.
std::string cell(const std::string& text, const std::string& properties = "", const std::string& alignment = "left")
{
    // w:tcPr is written even when empty, and the text goes through paragraph() from
    // word_package.hpp, which keeps its blanks with xml:space.
    return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + paragraph(text, jc(alignment)) + "</w:tc>";
}

std::string bold_cell(const std::string& text)
{
    // Unlike cell(), the run carries w:b in its properties and the cell has no w:tcPr; the
    // alignment is always left.
    return "<w:tc><w:p>" + jc("left") + "<w:r><w:rPr><w:b/></w:rPr><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
}

std::string row(const std::string& cells, const std::string& properties = "")
{
    // w:trPr is left out when there are no properties, so plain rows carry no empty property
    // element.
    return "<w:tr>" + (properties.empty() ? "" : "<w:trPr>" + properties + "</w:trPr>") + cells + "</w:tr>";
}

// Columns of 6 characters at the default size: a mark of 6 columns.
std::string table(const std::string& rows, int columns = 2, const std::string& properties = "")
{
    // Every grid column is 1080 wide, which is why each expected configuration mark reads
    // ":-----", a colon and five dashes.
    std::string grid;
    for (int column = 0; column < columns; ++column)
        grid += "<w:gridCol w:w=\"1080\"/>";
    return "<w:tbl><w:tblPr>" + properties + "</w:tblPr><w:tblGrid>" + grid + "</w:tblGrid>" + rows + "</w:tbl>";
}

std::u32string converted(const std::string& body)
{
    // Only the body is set, so the package has no styles, header, footer or core part; EXPECT
    // rather than ASSERT lets the text still be returned and checked.
    const ConvertedMd md = convert_package(WordPackage{.body = body}.bytes());
    EXPECT_EQ(md.messages, "");
    return md.text;
}

struct WordTableCase {
    const char* name;
    std::string body;
    std::u32string table_text; // with the lines around it
};

class WordTables : public testing::TestWithParam<WordTableCase> {};

// Each case builds a body, converts it with no messages expected and looks for the table's text in
// the result.
TEST_P(WordTables, ReadAsTheDialectsTable)
{
    const std::u32string text = converted(GetParam().body);
    // The expected text is a substring of the whole output; most cases begin and end it with line
    // feeds so the rows must match whole lines.
    EXPECT_NE(text.find(GetParam().table_text), std::u32string::npos) << zelto::common::to_utf8(text);
}

// Two rows of left-aligned cells, a|b and c|d, used wherever a case needs ordinary rows around the
// row under test.
const std::string LEFT_ROWS = row(cell("a") + cell("b")) + row(cell("c") + cell("d"));

// A first row of centred cells becomes a head row above the configuration row; a cell aligned
// otherwise than its column gets colons inside its bars, as "|: e :|f :|"; a height of 480 adds a
// mark after the row (bottom "---:", top ":---", centre ":--:") while 360 with centring adds none;
// a nil border gives "^" and a double one "=".
INSTANTIATE_TEST_SUITE_P(Cases, WordTables, testing::ValuesIn(std::vector<WordTableCase>{
    {"left_cells_widths_in_the_configuration_row", table(LEFT_ROWS), U"\n|:-----|:-----|\n|a|b|\n|c|d|\n"},
    {"table_aligned_left", table(LEFT_ROWS, 2, "<w:jc w:val=\"left\"/>"), U"\n: |:-----|:-----|\n|a|b|\n"},
    {"table_aligned_right", table(LEFT_ROWS, 2, "<w:jc w:val=\"right\"/>"), U"\n|:-----|:-----| :\n|a|b|\n"},
    {"centred_head_row_before_the_configuration_row",
     table(row(cell("x", "", "center") + cell("y", "", "center")) + LEFT_ROWS),
     U"\n|x|y|\n|:-----|:-----|\n|a|b|\n|c|d|\n"},
    {"cell_aligned_against_its_column",
     table(LEFT_ROWS + row(cell("e", "", "center") + cell("f", "", "right")) + LEFT_ROWS),
     U"\n|: e :|f :|\n"},
    {"merged_cell_followed_by_an_extra_bar",
     table(row(cell("ab", "<w:gridSpan w:val=\"2\"/>")) + LEFT_ROWS), U"\n|: ab||\n|:-----|:-----|\n|a|b|\n"},
    {"vertically_merged_cell_is_empty",
     table(row(cell("a", "<w:vMerge w:val=\"restart\"/>") + cell("b"))
           + row("<w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p>" + jc("left") + "</w:p></w:tc>" + cell("d"))),
     U"\n|a|b|\n||d|\n"},
    {"two_paragraphs_joined_by_a_break",
     table(row("<w:tc>" + paragraph("一", jc("left")) + paragraph("二", jc("left")) + "</w:tc>" + cell("b"))
           + LEFT_ROWS),
     U"|一<br>二|"},
    {"row_height_and_bottom_alignment",
     table(row(cell("a") + cell("b", "<w:vAlign w:val=\"bottom\"/>"), "<w:trHeight w:val=\"480\"/>")
           + row(cell("c") + cell("d"))),
     U"\n|a|b|---:\n|c|d|\n"},
    {"row_height_and_top_alignment",
     table(row(cell("a") + cell("b", "<w:vAlign w:val=\"top\"/>"), "<w:trHeight w:val=\"480\"/>")
           + row(cell("c") + cell("d"))),
     U"\n|a|b|:---\n"},
    {"row_height_and_centre_alignment",
     table(row(cell("a") + cell("b", "<w:vAlign w:val=\"center\"/>"), "<w:trHeight w:val=\"480\"/>")
           + row(cell("c") + cell("d"))),
     U"\n|a|b|:--:\n"},
    {"default_height_centred_needs_no_mark",
     table(row(cell("a") + cell("b", "<w:vAlign w:val=\"center\"/>"), "<w:trHeight w:val=\"360\"/>")
           + row(cell("c") + cell("d"))),
     U"\n|a|b|\n"},
    {"hidden_and_doubled_rules",
     table(row(cell("a") + cell("b", "<w:tcBorders><w:bottom w:val=\"double\"/></w:tcBorders>"))
           + row(cell("c", "<w:tcBorders><w:right w:val=\"nil\"/></w:tcBorders>")
                 + cell("d", "<w:tcBorders><w:bottom w:val=\"nil\"/></w:tcBorders>"))),
     U"\n|:-----^|:-----|\n|a|b|=\n|c|d|^\n"},
    {"deleted_row_in_deletion_markers",
     table(LEFT_ROWS + row(cell("e") + cell("f"), "<w:del w:id=\"1\" w:author=\"x\"/>")),
     U"\n|->e|f<-|\n"},
    {"inserted_row_in_insertion_markers",
     table(LEFT_ROWS + row(cell("e") + cell("f"), "<w:ins w:id=\"1\" w:author=\"x\"/>")),
     U"\n|+>e|f<+|\n"},
    {"nested_table_flattened_into_its_cell",
     table(row("<w:tc>" + table(row(cell("x") + cell("y"))) + "<w:p>" + jc("left") + "</w:p></w:tc>" + cell("b"))
           + LEFT_ROWS),
     U"\n|x<br>y|b|\n"},
    {"bold_cells_give_the_table_font_revisers",
     table(row(bold_cell("a") + bold_cell("b")) + row(bold_cell("c") + bold_cell("d"))),
     U"\n**\n|:-----|:-----|\n|a|b|\n|c|d|\n**\n"},
    {"bold_running_across_cells_is_not_closed_at_the_border",
     table(row(cell("a") + bold_cell("b")) + row(bold_cell("c") + cell("d"))), U"\n|a|**b|\n|c**|d|\n"},
}), [](const testing::TestParamInfo<WordTableCase>& info) { return std::string(info.param.name); });

} // namespace
