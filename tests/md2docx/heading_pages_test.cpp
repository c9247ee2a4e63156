// Headings kept on one page with the text below them.
#include "converted.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

using zelto::common::to_utf8;

namespace {

std::vector<bool> kept_with_next(const Converted& written)
{
    std::vector<bool> kept;
    for (const auto* paragraph : written.body())
        kept.push_back(paragraph->properties().keep_next.value_or(false));
    return kept;
}

TEST(HeadingPages, AHeadingHoldingOnlyItsTitleKeepsWithTheNextParagraph)
{
    const std::pair<std::u32string, std::vector<bool>> cases[] = {
        {U"## 定義\n\n本文", {true, false}},
        {U"# 業務委託契約書\n\n本文", {true, false}},
        {U"$ 総則\n\n$$ 通則\n\n## 目的\n\n本文", {true, true, true, false}},
        {U"##\n### 細目\n\n本文", {true, false}},
        // Text of its own under the title, or no title at all.
        {U"## 甲は乙に対し\n本文の続き", {false}},
        {U"##\n本文だけ", {false}},
        {U"本文\n\n- 項目\n\n1. 番号", {false, false, false}},
    };
    for (const auto& [text, expected] : cases) {
        Converted written(text + U"\n");
        EXPECT_EQ(kept_with_next(written), expected) << to_utf8(text);
    }
}

} // namespace
