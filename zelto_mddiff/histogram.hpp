#pragma once
// A coarse character histogram of a text, giving a lower bound of the
// Levenshtein distance that costs a few vector instructions: every edit
// removes at most one character from the surplus of either side.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelto::mddiff {

class CharacterHistogram {
public:
    explicit CharacterHistogram(std::u32string_view text);

    // Never more than the Levenshtein distance of the two texts. Characters
    // share buckets and counts saturate, which can only lower the surplus.
    friend std::size_t distance_lower_bound(const CharacterHistogram& a, const CharacterHistogram& b);

private:
    static constexpr std::size_t BUCKETS = 128;
    std::array<std::uint8_t, BUCKETS> counts_{};
};

} // namespace zelto::mddiff
