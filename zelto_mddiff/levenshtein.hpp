#pragma once
// Levenshtein distance on code points (insertion, deletion and substitution
// of one character, each costing 1), computed bit-parallel after Myers and
// Hyyrö: one machine word covers 64 characters of the pattern, longer
// patterns are split into blocks whose horizontal differences are carried
// from one block to the next.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zelto::mddiff {

// One text prepared as the pattern, to be measured against many others.
class LevenshteinPattern {
public:
    explicit LevenshteinPattern(std::u32string_view pattern);

    // The distance to `text`, or nothing as soon as it is certain to exceed
    // `limit`.
    std::optional<std::size_t> distance(std::u32string_view text, std::size_t limit) const;
    std::size_t distance(std::u32string_view text) const;

    // Machine words a pattern of `length` characters takes per character of a text.
    static std::size_t blocks_for(std::size_t length) { return (length + WORD - 1) / WORD; }


private:
    static constexpr std::size_t WORD = 64;

    // For each block, the pattern positions of one character as a bit mask,
    // in an open-addressing table: a block holds at most 64 characters, so a
    // table of 128 slots is never more than half full.
    static constexpr std::size_t SLOTS = 128;
    struct Slot {
        char32_t character = 0;
        std::uint64_t mask = 0; // 0 marks an empty slot
    };

    std::uint64_t match_mask(std::size_t block, char32_t character) const;

    std::size_t length_;
    std::size_t blocks_;
    std::vector<Slot> slots_;
};

// What is left of two texts when their common start and then their common end
// are taken off. The distance is the same, and a long paragraph with a small
// change leaves little to measure.
std::pair<std::u32string_view, std::u32string_view> without_common_ends(std::u32string_view a,
                                                                         std::u32string_view b);

std::size_t levenshtein(std::u32string_view a, std::u32string_view b);

} // namespace zelto::mddiff
