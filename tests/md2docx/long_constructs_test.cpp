// Constructs repeated far more often than a writer would: rows of a thousand
// cells, column markers of thousands of groups, paragraphs of a thousand
// pictures, rows followed by many thousands of lines. They convert like short
// ones, and their reading stays linear in their length.
#include "converted.hpp"

#include "common/ooxml/blocks.hpp"
#include "zelto_md2docx/tables/table_data.hpp"
#include "zelto_md2docx/tables/table_lines.hpp"

#include <gtest/gtest.h>

using namespace zelto;
using namespace zelto::md2docx;

namespace {

std::u32string repeated(std::u32string_view piece, size_t times)
{
    std::u32string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const ooxml::Table* only_table(const Converted& converted)
{
    const ooxml::Table* found = nullptr;
    for (const auto& block : converted.document->body().blocks())
        if (auto* table = std::get_if<std::unique_ptr<ooxml::Table>>(&block)) {
            EXPECT_EQ(found, nullptr);
            found = table->get();
        }
    return found;
}

TEST(LongConstructs, ConfigurationRowOfManyCells)
{
    const size_t cells = 1'100;
    const std::u32string configuration = U": " + repeated(U"|:-:", cells) + U"|^ :";
    const auto read = read_configuration_row(configuration);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->cells.size(), cells);
    EXPECT_EQ(read->cells.back().marks, U":-:");
    EXPECT_EQ(read->rule_above, TableRule::hidden);
    EXPECT_TRUE(read->left_mark && read->right_mark);

    Converted converted(U"|a|b|\n" + configuration + U"\n|c|d|\n");
    const ooxml::Table* written = only_table(converted);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->rows().size(), 2u);
}

TEST(LongConstructs, ConfigurationRowContinuedOverManyLines)
{
    const size_t lines = 5'000;
    std::vector<std::u32string> texts(lines, U"|:-:");
    texts.push_back(U"|");
    texts.push_back(U"|a|b|");
    const std::vector<std::u32string> rows = get_tab_lines(texts);
    ASSERT_EQ(rows.size(), 2u);
    const auto read = read_configuration_row(rows.front());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cells.size(), lines);

    Converted converted(repeated(U"|:-:\n", lines) + U"|\n|a|b|\n");
    const ooxml::Table* written = only_table(converted);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->rows().size(), 1u);
}

TEST(LongConstructs, ColumnMarkerOfManyGroups)
{
    Converted converted(U"前\n\n|" + repeated(U"-|", 5'000) + U"\n\n後\n");
    const auto warnings = converted.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front(), std::make_pair(3, std::u32string(U"※ 警告: 段組みの列が多すぎます")));
}

TEST(LongConstructs, ParagraphOfManyPictures)
{
    const size_t pictures = 1'400;
    const std::u32string picture = U"![無](/nonexistent/none.png)";
    Converted converted(repeated(picture + U" ", pictures - 1) + picture + U"\n");
    const auto body = converted.body();
    ASSERT_EQ(body.size(), pictures);
    EXPECT_EQ(element_text(body.back()->content()), picture);
    EXPECT_EQ(converted.warnings(), (std::vector<std::pair<int, std::u32string>>{
                                        {1, U"※ 警告: 画像「/nonexistent/none.png」が読み込めません"}}));
}

TEST(LongConstructs, RowFollowedByManyFormatLines)
{
    // Every line of hyphens goes on with the row: they make its height.
    const size_t lines = 20'000;
    std::vector<std::u32string> texts{U"|a|b|"};
    texts.insert(texts.end(), lines, U"-");
    const std::vector<std::u32string> rows = get_tab_lines(texts);
    ASSERT_EQ(rows.size(), 1u);
    const TableData table = get_tab_data(rows);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows.front().height, lines / 2.0);
    EXPECT_EQ(table.rows.front().alignment, ooxml::VerticalAlignment::top);

    // A character that is no format ends the row's format: the row is then
    // incomplete until a bar closes it again.
    texts.push_back(U"x");
    EXPECT_TRUE(get_tab_lines(texts).empty());
    texts.push_back(U"|");
    EXPECT_EQ(get_tab_lines(texts).size(), 1u);
}

} // namespace
