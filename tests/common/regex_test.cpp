/*
 * Tests Regex, a matcher over UTF-32 text whose positions count code points. match_at anchors at a
 * given position, full_match must cover the whole text, and search and contains look anywhere.
 * replace, split and find_all work over successive matches, and match results give group positions
 * and texts. The later tests use long or repeated inputs: deep repetition must not run out of
 * matcher stack, repeated calls on one pattern must agree, and runaway backtracking throws
 * MatchLimitError instead of running on.
 */
#include "common/regex.hpp"

#include <gtest/gtest.h>

using namespace zelto::common;

TEST(Regex, MatchAtIsAnchoredAtThePosition)
{
    Regex number(U"[0-9]+");
    EXPECT_FALSE(number.match_at(U"ab12", 0));
    auto m = number.match_at(U"ab12", 2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->begin(), 2u);
    EXPECT_EQ(m->str(), U"12");
}

TEST(Regex, WorksOnCodePointsBeyondTheBasicPlane)
{
    Regex kanji(U"(.)(𠮷+)");
    auto m = kanji.search(U"野𠮷𠮷家");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->begin(), 0u);
    // 𠮷 lies beyond the basic plane yet is one position, so group 2, two of them starting at 1,
    // ends at 3.
    EXPECT_EQ(m->end(2), 3u);
    EXPECT_EQ(m->str(2), U"𠮷𠮷");
}

TEST(Regex, DigitClassesDiffer)
{
    // \d takes the fullwidth digit as a Unicode digit while [0-9] stays ASCII, and \s includes the
    // ideographic space U+3000.
    EXPECT_TRUE(Regex(U"\\d").contains(U"１"));  // Unicode digits
    EXPECT_FALSE(Regex(U"[0-9]").contains(U"１"));
    EXPECT_TRUE(Regex(U"\\s").contains(U"\u3000"));
}

TEST(Regex, FullMatchAndGroups)
{
    Regex key(U"([^:：]*)[:：](.*)");
    auto m = key.full_match(U"文字サ：12");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->str(1), U"文字サ");
    EXPECT_EQ(m->str(2), U"12");
    Regex optional(U"a(b)?c");
    auto o = optional.full_match(U"ac");
    ASSERT_TRUE(o);
    // An optional group that took no part reports unmatched and gives empty text.
    EXPECT_FALSE(o->matched(1));
    EXPECT_EQ(o->str(1), U"");
    EXPECT_FALSE(key.full_match(U"no colon"));
}

TEST(Regex, ReplaceWithGroupsAndCount)
{
    Regex pair(U"(a)(b)");
    EXPECT_EQ(pair.replace(U"abab", U"$2$1"), U"baba");
    // ${2} names a group next to other text, $$ writes one dollar sign, and a count of 1 stops
    // after the first match, leaving the second ab as it was.
    EXPECT_EQ(pair.replace(U"abab", U"${2}-$$", 1), U"b-$ab");
    // Empty matches next to others behave as in Python's re.sub.
    EXPECT_EQ(Regex(U"x*").replace(U"abxd", U"-"), U"-a-b--d-");
}

TEST(Regex, SplitAndFindAll)
{
    Regex comma(U"[,、]");
    std::vector<std::u32string> pieces{U"1", U"", U"2", U""};
    // Adjacent separators and a trailing one each leave an empty piece: 1,、2, gives 1, empty, 2,
    // empty.
    EXPECT_EQ(comma.split(U"1,、2,"), pieces);
    EXPECT_EQ(Regex(U"[0-9]+").find_all(U"a1b22c333").size(), 3u);
}

TEST(Regex, BadPatternThrows)
{
    // A malformed pattern is refused as soon as the Regex is built.
    EXPECT_THROW(Regex(U"(unclosed"), std::invalid_argument);
}

TEST(Regex, CaselessOption)
{
    // The second constructor argument makes matching ignore case, and match_at with no position
    // starts at 0.
    EXPECT_TRUE(Regex(U"utf", true).match_at(U"UTF-8"));
}

TEST(Regex, LongRepetitionsMatchWhateverTheirLength)
{
    // Each round of a repeated group takes JIT stack: 1,100 rounds went past
    // the stack a matcher gets by default, 300,000 take over 16 MiB.
    const Regex cells(U"((?:\\|[-:]*(?:\\^+|=+)?)*)\\|");
    for (size_t rounds : {1'100u, 300'000u}) {
        std::u32string row;
        for (size_t i = 0; i < rounds; ++i)
            row += U"|-^";
        row += U"|";
        auto m = cells.full_match(row);
        ASSERT_TRUE(m) << rounds;
        // Group 1 takes every round and stops just before the closing bar, and one more character
        // after that bar makes the full match fail.
        EXPECT_EQ(m->end(1), row.size() - 1) << rounds;
        const std::u32string longer = row + U"x";
        EXPECT_FALSE(cells.full_match(longer)) << rounds;
    }
}

TEST(Regex, EveryMatchOfAFormAgreesWhetherInterpretedOrCompiled)
{
    // A pattern's first matches are interpreted, the later ones run compiled
    // code: the same question asked many times has one answer.
    const Regex heading(U"(第([0-9０-９]+)条)(の[0-9]+)?\\s");
    const std::u32string text = U"前文 第１２条の3 本文";
    for (int round = 0; round < 12; ++round) {
        const auto found = heading.search(text);
        ASSERT_TRUE(found) << round;
        EXPECT_EQ(found->begin(), 3u) << round;
        EXPECT_EQ(found->str(2), U"１２") << round;
        EXPECT_EQ(found->str(3), U"の3") << round;
        EXPECT_FALSE(heading.match_at(text, 0)) << round;
        EXPECT_TRUE(heading.match_at(text, 3)) << round;
        EXPECT_FALSE(heading.full_match(text)) << round;
        EXPECT_EQ(heading.replace(text, U"<$2>"), U"前文 <１２>本文") << round;
    }
}

TEST(Regex, AFirstMatchBeyondTheInterpretersNarrowLimitsIsStillDecided)
{
    // The c sits after 300,000 characters. Without it, search must still answer no rather than
    // fail.
    const Regex run(U"(?:a|b)*c");
    const std::u32string text = std::u32string(300'000, U'a') + U"c";
    const auto found = run.search(text);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->end(), text.size());
    const std::u32string without_end(300'000, U'a');
    EXPECT_FALSE(run.search(without_end));
}

TEST(Regex, AMatchThatBacktracksWithoutEndGivesUpWithItsOwnError)
{
    // Each "a" matches both alternatives: 2^40 ways to fail at the "c".
    const Regex ambiguous(U"(?:a|a)*b");
    const std::u32string text = std::u32string(40, U'a') + U"cb";
    // After the throw the same Regex still matches a short input.
    EXPECT_THROW(ambiguous.search(text), MatchLimitError);
    EXPECT_TRUE(ambiguous.search(U"aab"));
}
