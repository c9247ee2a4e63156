/*
 * Checks that distance_lower_bound of two CharacterHistogram values never exceeds the levenshtein
 * distance, for both template sizes, on random pairs and on pairs with known bounds.
 */
#include "zelto_mddiff/histogram.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include <gtest/gtest.h>

#include <random>

namespace zelto::mddiff {
namespace {

// Builds a histogram of size N for each text and returns their lower bound.
template <std::size_t N>
std::size_t bound(std::u32string_view a, std::u32string_view b)
{
    return distance_lower_bound(CharacterHistogram<N>(a), CharacterHistogram<N>(b));
}

TEST(CharacterHistogram, NeverExceedsTheDistance)
{
    std::mt19937 random(5);
    const std::u32string alphabet = U"甲乙丙丁のはをにabc、。";
    for (int round = 0; round < 3000; ++round) {
        std::u32string a, b;
        // Long runs of one character make the counts saturate.
        const std::size_t length_a = std::uniform_int_distribution<std::size_t>(0, round % 10 == 0 ? 700 : 80)(random);
        const std::size_t length_b = std::uniform_int_distribution<std::size_t>(0, round % 10 == 0 ? 700 : 80)(random);
        // Every third round draws from only the first two letters, which piles up large counts of
        // one character.
        const std::size_t letters = round % 3 == 0 ? 2 : alphabet.size();
        std::uniform_int_distribution<std::size_t> pick(0, letters - 1);
        for (std::size_t k = 0; k < length_a; ++k)
            a.push_back(alphabet[pick(random)]);
        for (std::size_t k = 0; k < length_b; ++k)
            b.push_back(alphabet[pick(random)]);
        const std::size_t distance = levenshtein(a, b);
        ASSERT_LE(bound<16>(a, b), distance) << "round " << round;
        ASSERT_LE(bound<128>(a, b), distance) << "round " << round;
    }
}

TEST(CharacterHistogram, BoundsOfKnownPairs)
{
    EXPECT_EQ(bound<128>(U"", U""), 0u);
    EXPECT_EQ(bound<128>(U"", U"あいう"), 3u);
    // A reordering costs edits the histogram cannot see.
    EXPECT_EQ(bound<128>(U"甲乙", U"乙甲"), 0u);
    // Adding two characters costs two, and the histogram sees both.
    EXPECT_EQ(bound<128>(U"甲は乙に", U"甲は乙に対し"), 2u);
    // The bound stops at 255 rather than 300, which stays below the true distance of 300.
    EXPECT_EQ(bound<16>(std::u32string(300, U'a'), U""), 255u);
}

} // namespace
} // namespace zelto::mddiff
