/*
 * Counts a text's characters in hashed byte buckets and bounds the Levenshtein distance of two
 * texts from below by comparing their counts.
 */
#include "zelto_mddiff/histogram.hpp"

#include <algorithm>

namespace zelto::mddiff {

CharacterHistogram::CharacterHistogram(std::u32string_view text)
{
    for (char32_t c : text) {
        // The top 7 bits of the product pick one of 128 buckets; counts stop at 255.
        std::uint8_t& count = counts_[(static_cast<std::uint32_t>(c) * 0x9E3779B1u) >> 25];
        if (count < UINT8_MAX)
            ++count;
    }
}

std::size_t distance_lower_bound(const CharacterHistogram& a, const CharacterHistogram& b)
{
    unsigned surplus_a = 0;
    unsigned surplus_b = 0;
    for (std::size_t k = 0; k < CharacterHistogram::BUCKETS; ++k) {
        const unsigned x = a.counts_[k];
        const unsigned y = b.counts_[k];
        surplus_a += x > y ? x - y : 0;
        surplus_b += y > x ? y - x : 0;
    }
    return std::max(surplus_a, surplus_b);
}

} // namespace zelto::mddiff
