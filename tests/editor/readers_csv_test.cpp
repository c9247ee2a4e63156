/*
 * Checks csv_to_table, which turns CSV text into table lines framed by bars. CRLF and a missing
 * final newline give the same lines, and quotes allow commas and doubled quotes. A newline inside
 * a quoted field becomes <br>, and empty input gives a lone bar line.
 */
#include "editor/files/csv_table.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::files {
namespace {

TEST(CsvReader, RowsBecomeTableLines)
{
    struct Case {
        std::u32string csv;
        std::u32string table;
    } cases[]{
        {U"a,b\nc,d\n", U"|a|b|\n|c|d|\n"},
        {U"a,b\nc,d", U"|a|b|\n|c|d|\n"},
        {U"a,b\r\nc,d\r\n", U"|a|b|\n|c|d|\n"},
        {U"\"x,y\",z\n", U"|x,y|z|\n"},
        {U"\"say \"\"hi\"\"\",z\n", U"|say \"hi\"|z|\n"},
        {U"\"one\ntwo\",z\n", U"|one<br>two|z|\n"},
        {U"a,,c\n", U"|a||c|\n"},
        {U"\"\",b\n", U"||b|\n"},
        {U"a,\n", U"|a||\n"},
        {U"", U"|\n"},
        {U"甲,乙\n", U"|甲|乙|\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csv_to_table(c.csv), c.table);
}

} // namespace
} // namespace zelto::editor::files
