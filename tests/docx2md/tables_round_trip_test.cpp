// Markdown tables written by md2docx read back as table text that md2docx
// turns into the same Word table, and that reads back unchanged.
#include "../support/run_program.hpp"
#include "converted_md.hpp"

#include "comparable_body.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The path joins ZELTO_BINARY_DIR with the literal after it by literal concatenation, so the macro
// must expand to a string literal.
const std::string MD2DOCX = ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx";

struct TableCase {
    const char* name;
    std::string markdown;
    std::u32string read_back; // the table's lines read back
};

class TableRoundTrip : public testing::TestWithParam<TableCase> {};

TEST_P(TableRoundTrip, SameTableAfterMarkdownAgain)
{
    TempDir folder;
    write_file(folder / "in.md", GetParam().markdown);
    // ASSERT ends the case when md2docx fails, because in.docx is read right after and would not
    // exist.
    ASSERT_EQ(run_program(MD2DOCX, {folder / "in.md", folder / "in.docx"}, {}).exit_status, 0);
    const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
    EXPECT_EQ(md.messages, "");
    // The expected lines are wrapped in line feeds, so they must stand as whole lines of the
    // output; on failure the whole text is printed as UTF-8.
    EXPECT_NE(md.text.find(U"\n" + GetParam().read_back + U"\n"), std::u32string::npos)
        << zelto::common::to_utf8(md.text);

    // Second round: the read-back Markdown must give a Word body equal to the first under
    // comparable_body and must read back to the same text, so one round already reaches a fixed
    // point.
    write_file(folder / "back.md", zelto::common::to_utf8(md.text));
    ASSERT_EQ(run_program(MD2DOCX, {folder / "back.md", folder / "back.docx"}, {}).exit_status, 0);
    EXPECT_EQ(comparable_body(folder / "back.docx"), comparable_body(folder / "in.docx"));
    const ConvertedMd again = convert_package(read_file(folder / "back.docx"));
    EXPECT_EQ(zelto::common::to_utf8(again.text), zelto::common::to_utf8(md.text));
}

// Inputs without a configuration row read back with one added, as "|a|b|\n|c|d|\n" gaining "|-|-|"
// above its rows, and the wide case puts each cell on a line of its own with the continuation
// indented; the lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(Cases, TableRoundTrip, testing::ValuesIn(std::vector<TableCase>{
    {"automatic_widths_written_out", "|a|b|\n|c|d|\n", U"|-|-|\n|a|b|\n|c|d|"},
    {"head_row_and_column_alignments", "|甲|乙|\n|:-:|--:|\n|a|b|\n|c|d|\n", U"|甲|乙|\n|:-:|--:|\n|a|b|\n|c|d|"},
    {"cell_of_two_lines", "|一<br>二|b|\n|c|d|\n", U"|:-|-|\n|一<br>二|b|\n|c|d|"},
    {"bold_table", "**\n|a|b|\n|c|d|\n**\n", U"**\n|-|-|\n|a|b|\n|c|d|\n**"},
    {"bold_across_cells", "|**a|b**|\n|c|d|\n", U"|-|-|\n|**a|b**|\n|c|d|"},
    {"deletion_in_a_cell", "|->a<-|b|\n|c|d|\n", U"|-|-|\n|->a<-|b|\n|c|d|"},
    {"row_height_and_alignment", "|a|b|-:\n|c|d|\n", U"|-|-|\n|a|b|-:\n|c|d|"},
    {"hidden_rules", "|a|b|^\n|-^|-|\n|c|d|\n", U"|a|b|^\n|-^|-|\n|c|d|"},
    {"table_aligned_left", ": |:-|:-|\n|a|b|\n", U": |:-|:-|\n|a|b|"},
    {"table_aligned_right", "|:-|:-| :\n|a|b|\n", U"|:-|:-| :\n|a|b|"},
    {"escaped_bar", "|a\\|b|c|\n|d|e|\n", U"|:--|-|\n|a\\|b|c|\n|d|e|"},
    {"blanks_at_the_cell_edges", "|\\ a|b \\ |\n|c|d|\n", U"|:--|:--|\n|\\ a|b \\ |\n|c|d|"},
    {"wide_rows_one_cell_per_line",
     "|あいうえおかきくけこさしすせそたちつてとなにぬねの|はひふへほまみむめもやゆよらりるれろ|\n"
     "|甲\\|乙|丙<br> 丁|\n",
     U"|:-------------------------------------------------\n  |:-----------------------------------|\n"
     U"|あいうえおかきくけこさしすせそたちつてとなにぬねの\n  |はひふへほまみむめもやゆよらりるれろ|\n"
     U"|甲\\|乙\n  |丙<br>\n    \\ 丁|"},
}), [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

} // namespace
