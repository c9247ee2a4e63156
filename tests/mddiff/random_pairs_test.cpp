/*
 * Builds small random Markdown texts and checks two properties of the Comparison returned by
 * compare_texts. First, repeatedly applying the first difference turns the text into the second
 * file's current text. Second, the reverse id printed for a difference applies without error to
 * the comparison of the swapped files.
 */
#include "compare_texts.hpp"
#include "zelto_mddiff/compare_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace zelto::mddiff {
namespace {

// Small files from a stock of paragraphs that are equal, similar or unrelated,
// with comments that may or may not come first, and uneven empty lines.
std::u32string random_text(std::mt19937& random)
{
    // Heads: none, one blank line, and comment heads followed by one or by several line feeds.
    static const std::u32string HEADS[] = {U"", U"\n", U"<!--\nh\n-->\n", U"<!--\nh2\n-->\n\n\n"};
    static const std::u32string STOCK[] = {
        U"<!-- c -->", U"<!--\nx\n-->", U"a", U"ab", U"abc", U"aab", U"b", U"ba",
        U"甲は乙に対し", U"甲は丙に対し", U"一行目\n二行目", U"一行目\n三行目\n二行目",
    };
    auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    std::u32string text = HEADS[pick(std::size(HEADS))];
    // Zero to five stock paragraphs, each followed by one to three line feeds.
    for (std::size_t k = pick(6); k > 0; --k) {
        text += STOCK[pick(std::size(STOCK))];
        text += std::u32string(1 + pick(3), U'\n');
    }
    return text;
}

// Returns the diff_id of the first paragraph whose ses_symbol is not '.', or "" when every
// paragraph is equal.
std::string first_difference(const Comparison& comparison)
{
    for (const Paragraph& paragraph : comparison.paragraphs)
        if (paragraph.ses_symbol != '.')
            return paragraph.diff_id;
    return "";
}

TEST(RandomPairs, ApplyingTheFirstDifferenceConverges)
{
    std::mt19937 random(2026);
    for (int round = 0; round < 300; ++round) {
        std::u32string text = random_text(random);
        const std::u32string sub_text = random_text(random);
        // Each difference applied removes one; a loop would go on.
        for (int step = 0; step < 40; ++step) {
            Comparison comparison = compare_texts(text, sub_text);
            const std::string id = first_difference(comparison);
            if (id.empty())
                break;
            // apply_difference returns 0 when the step was applied.
            ASSERT_EQ(comparison.apply_difference(id), 0);
            // The edited text becomes the main side of the next comparison.
            text = comparison.get_current_text();
        }
        // Comparing sub_text with itself gives its form after reading, which the converged text
        // must equal.
        EXPECT_EQ(text, compare_texts(sub_text, sub_text).get_current_text()) << "round " << round;
    }
}

TEST(RandomPairs, ReverseIdsApplyToTheSwappedFiles)
{
    std::mt19937 random(4711);
    std::size_t printed = 0;
    std::size_t records = 0;
    for (int round = 0; round < 300; ++round) {
        const std::u32string first = random_text(random);
        const std::u32string second = random_text(random);
        const Comparison forward = compare_texts(first, second);
        Comparison backward = compare_texts(second, first);
        for (const Paragraph& paragraph : forward.paragraphs) {
            ++records;
            std::ostringstream out;
            // A nonzero return means no reverse id exists, and then nothing may be printed.
            if (forward.print_reverse_id(paragraph.diff_id, out) != 0) {
                EXPECT_EQ(out.str(), "");
                continue;
            }
            ++printed;
            // Drops the line feed that follows the printed id.
            const std::string reverse_id = out.str().substr(0, out.str().size() - 1);
            EXPECT_EQ(backward.apply_difference(reverse_id), 0) << "round " << round;
        }
    }
    // Most differences are undone by the mirrored step.
    EXPECT_GT(printed, records * 3 / 4);
}

} // namespace
} // namespace zelto::mddiff
