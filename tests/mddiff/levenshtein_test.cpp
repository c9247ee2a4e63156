/*
 * Tests the fast levenshtein and LevenshteinPattern against plain_levenshtein on random pairs over
 * several alphabets and lengths. It also checks that a distance limit gives the exact distance or
 * nothing, and that without_common_ends removes shared starts and ends. mutate produces close
 * pairs, and random_text produces unrelated ones.
 */
#include "plain_levenshtein.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace zelto::mddiff {
namespace {

// Draws each character uniformly from the alphabet. The alphabet must not be empty.
std::u32string random_text(std::mt19937& random, std::size_t length, const std::u32string& alphabet)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::u32string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[pick(random)]);
    return text;
}

// A copy of `text` with a few random edits, so that pairs are also close.
std::u32string mutate(std::mt19937& random, std::u32string text, const std::u32string& alphabet)
{
    // Zero to six edits. Zero returns an unchanged copy, so equal pairs are tested too.
    std::uniform_int_distribution<int> edits(0, 6);
    for (int e = edits(random); e > 0; --e) {
        // pos may equal the size, so an insertion can append. Erase and replace then skip, because
        // no character is there.
        std::size_t pos = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        char32_t c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        switch (std::uniform_int_distribution<int>(0, 2)(random)) {
        case 0: text.insert(text.begin() + static_cast<std::ptrdiff_t>(pos), c); break;
        case 1: if (pos < text.size()) text.erase(pos, 1); break;
        default: if (pos < text.size()) text[pos] = c; break;
        }
    }
    return text;
}

// Includes a two-letter alphabet for many matches, and characters outside the Basic Multilingual
// Plane so that whole code points are compared.
const std::vector<std::u32string> ALPHABETS = {
    U"ab",
    U"あいうえお、。",
    U"第一条甲乙丙丁は本契約に基づき支払うものとする（）１２３",
    U"abcdefghijklmnopqrstuvwxyz0123456789 .,;:!?\U0001F600\U00020B9F",
};

// Lengths around the block boundaries of the bit-parallel form.
const std::vector<std::size_t> LENGTHS = {0, 1, 2, 5, 63, 64, 65, 127, 128, 129, 200, 700};

// Each pair is measured in both orders, since the distance must be symmetric.
TEST(Levenshtein, AgreesWithPlainProgrammeOnRandomPairs)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> length_index(0, LENGTHS.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        // The alphabet cycles with the round, so each one is used equally often.
        const std::u32string& alphabet = ALPHABETS[static_cast<std::size_t>(round) % ALPHABETS.size()];
        std::u32string a = random_text(random, LENGTHS[length_index(random)], alphabet);
        // Even rounds compare a text with a lightly edited copy. Odd rounds compare two
        // independent texts.
        std::u32string b = round % 2 == 0 ? mutate(random, a, alphabet)
                                          : random_text(random, LENGTHS[length_index(random)], alphabet);
        std::size_t expected = plain_levenshtein(a, b);
        ASSERT_EQ(levenshtein(a, b), expected) << "round " << round;
        ASSERT_EQ(levenshtein(b, a), expected) << "round " << round;
    }
}

TEST(Levenshtein, LimitGivesTheDistanceExactlyWhenWithinIt)
{
    std::mt19937 random(7);
    for (int round = 0; round < 1000; ++round) {
        const std::u32string& alphabet = ALPHABETS[static_cast<std::size_t>(round) % ALPHABETS.size()];
        std::u32string a = random_text(random, std::uniform_int_distribution<std::size_t>(0, 300)(random), alphabet);
        std::u32string b = mutate(random, a, alphabet);
        if (round % 3 == 0)
            b = random_text(random, std::uniform_int_distribution<std::size_t>(0, 300)(random), alphabet);
        std::size_t expected = plain_levenshtein(a, b);
        // One pattern built from a is reused for every limit below.
        LevenshteinPattern pattern(a);
        // The limits surround the true distance. expected - (expected > 0) avoids wrapping below
        // zero: with expected 0 the limits are 0, 0, 0, 0, 1 and 50, and all must give 0.
        for (std::size_t limit : {std::size_t{0}, expected / 2, expected - (expected > 0), expected, expected + 1,
                                  expected + 50}) {
            auto result = pattern.distance(b, limit);
            // A value must be returned exactly when the distance is within the limit, and it must
            // equal the distance.
            if (expected <= limit) {
                ASSERT_TRUE(result.has_value()) << "round " << round << " limit " << limit;
                ASSERT_EQ(*result, expected) << "round " << round;
            } else {
                ASSERT_FALSE(result.has_value()) << "round " << round << " limit " << limit;
            }
        }
    }
}

// Texts of 2000 to 3665 characters, well past the short lengths of LENGTHS.
TEST(Levenshtein, LongTexts)
{
    std::mt19937 random(99);
    const std::u32string& alphabet = ALPHABETS[2];
    for (int round = 0; round < 6; ++round) {
        std::u32string a = random_text(random, 2000 + static_cast<std::size_t>(round) * 333, alphabet);
        std::u32string b = round % 2 ? mutate(random, a, alphabet) : random_text(random, 1500, alphabet);
        ASSERT_EQ(levenshtein(a, b), plain_levenshtein(a, b)) << "round " << round;
    }
}

TEST(Levenshtein, SmallCases)
{
    struct Case {
        std::u32string a, b;
        std::size_t distance;
    };
    const std::vector<Case> cases = {
        {U"", U"", 0},
        {U"", U"あいう", 3},
        {U"あいう", U"", 3},
        {U"kitten", U"sitting", 3},
        {U"甲は乙に対し", U"甲は丙に対し", 1},
        {U"\U0001F600", U"\U0001F601", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levenshtein(c.a, c.b), c.distance);
}

TEST(Levenshtein, CommonEndsComeOffBeforeMeasuring)
{
    struct Case {
        std::u32string a, b;
        std::u32string a_rest, b_rest;
    };
    const std::vector<Case> cases = {
        {U"甲は乙に対し", U"甲は丙に対し", U"乙", U"丙"},
        {U"abc", U"abc", U"", U""},
        {U"abc", U"abXc", U"", U"X"},
        // The start is taken first, so an overlap stays with the end.
        {U"aa", U"aaa", U"", U"a"},
        {U"ab", U"cd", U"ab", U"cd"},
        {U"", U"x", U"", U"x"},
    };
    for (const Case& c : cases) {
        // Trace for "aa" and "aaa": the common start "aa" comes off first, leaving "" and "a", so
        // no common end remains.
        const auto [a_rest, b_rest] = without_common_ends(c.a, c.b);
        EXPECT_EQ(a_rest, c.a_rest);
        EXPECT_EQ(b_rest, c.b_rest);
    }
}

// Quadratic in the length without the common ends taken off: about 10^10 word
// steps here.
TEST(Levenshtein, LongTextsWithOneChange)
{
    // Every seventh character differs, so the text is not a single repeated character.
    std::u32string a(5'000'000, U'あ');
    for (std::size_t k = 0; k < a.size(); k += 7)
        a[k] = U'い';
    std::u32string b = a;
    // One substitution in the middle gives distance 1.
    b[2'345'678] = U'う';
    EXPECT_EQ(levenshtein(a, b), 1u);
    // Two inserted characters plus the earlier substitution give 3.
    b.insert(2'345'600, U"追加");
    EXPECT_EQ(levenshtein(a, b), 3u);
}

} // namespace
} // namespace zelto::mddiff
