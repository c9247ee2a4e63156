// Numbers from the text that would take a length out of what a word
// processor accepts: they are refused, and what is written stays in range.
#include "converted.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;

namespace {

// Each reviser is put before 本文. When it is taken, it is counted in length_revisers and removed
// from the line. When it is refused, the whole line, prefix included, stays as text. The cases
// mark the bound: 1000 is taken, 1000.01 is not, and very long numbers are refused rather than
// overflowing.
TEST(ValueRanges, LengthReviserBeyondAnyPageStaysText)
{
    const std::u32string ninety_digits(90, U'9');
    const struct {
        std::u32string reviser;
        bool taken;
    } cases[] = {
        {U"v=1000", true},
        {U"<=-1000", true},
        {U"X=.5", true},
        {U"v=1000.01", false},
        {U"X=99999999999", false},
        {U"<=99999999999", false},
        {U"<=" + ninety_digits, false},
        {U">=-" + ninety_digits, false},
    };
    for (const auto& c : cases) {
        const auto raw = get_raw_paragraphs(lines_of(c.reviser + U" 本文"));
        ASSERT_EQ(raw.size(), 1u);
        EXPECT_EQ(raw[0].length_revisers.size(), c.taken ? 1u : 0u) << zelto::common::to_utf8(c.reviser);
        EXPECT_EQ(raw[0].md_lines[0].text, c.taken ? U"本文" : c.reviser + U" 本文")
            << zelto::common::to_utf8(c.reviser);
    }
}

// The refused 90-digit indent leaves its line as text, so the first block starts with it. <=1000
// is taken, and the last block is a table indented -240000 twips, that is -240 twips for each
// unit.
TEST(ValueRanges, TableUnderARefusedIndentIsText)
{
    const std::u32string reviser = U"<=" + std::u32string(90, U'9');
    const Converted converted(reviser + U"\n|a|b|\n\n<=1000\n|c|d|\n");
    const auto& blocks = converted.document->body().blocks();
    ASSERT_GE(blocks.size(), 2u);
    const auto* text = std::get_if<std::unique_ptr<zelto::ooxml::Paragraph>>(&blocks[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(element_text((*text)->content()).substr(0, reviser.size()), reviser);
    const auto* table = std::get_if<std::unique_ptr<zelto::ooxml::Table>>(&blocks.back());
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)->properties().indent, zelto::ooxml::Length::twips(-240000));
}

} // namespace
