// Tables one after another stay apart in the document: word processors join
// tables with nothing between them.
#include "converted.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <variant>

using namespace zelto;

namespace {

// "T" for a table, "P" for a paragraph, in body order.
std::string block_kinds(const ooxml::BlockContainer& body)
{
    std::string kinds;
    for (const auto& block : body.blocks())
        kinds += std::holds_alternative<std::unique_ptr<ooxml::Table>>(block) ? 'T' : 'P';
    return kinds;
}

TEST(AdjacentTables, ALeastParagraphGoesBetweenTwoTables)
{
    struct Case {
        std::u32string text;
        std::string kinds;
    };
    const Case cases[] = {
        {U"|a|b|\n\n|c|d|", "TPT"},
        {U"|a|b|\n\n|c|d|\n\n|e|f|", "TPTPT"},
        {U"|a|b|\n\n本文\n\n|c|d|", "TPT"},
        {U"本文\n\n|a|b|", "PT"},
    };
    for (const Case& c : cases) {
        const Converted converted(c.text);
        EXPECT_EQ(block_kinds(converted.document->body()), c.kinds) << common::to_utf8(c.text);
    }

    const Converted two(U"|a|b|\n\n|c|d|");
    const auto& separator = *std::get<std::unique_ptr<ooxml::Paragraph>>(two.document->body().blocks()[1]);
    EXPECT_EQ(separator.properties().space_before, ooxml::Length::twips(0));
    EXPECT_EQ(separator.properties().space_after, ooxml::Length::twips(0));
    ASSERT_TRUE(separator.properties().line_spacing);
    EXPECT_EQ(separator.properties().line_spacing->rule(), ooxml::LineRule::exact);
    EXPECT_EQ(separator.properties().line_spacing->value(), 20);
}

} // namespace
