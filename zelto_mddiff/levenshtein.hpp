#pragma once
// Levenshtein distance on code points (insertion, deletion and substitution
// of one character, each costing 1), computed bit-parallel after Myers and
// Hyyrö: one machine word covers 64 characters of the pattern, longer
// patterns are split into blocks whose horizontal differences are carried
// from one block to the next.

#include <cstdint>
#include <optional>
#include <string_view>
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

private:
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

std::size_t levenshtein(std::u32string_view a, std::u32string_view b);

} // namespace zelto::mddiff
