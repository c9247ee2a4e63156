#pragma once
// A character histogram of a text in N buckets, giving a lower bound of the
// Levenshtein distance that costs a few vector instructions: every edit
// removes at most one character from the surplus of either side.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelto::mddiff {

template <std::size_t N>
class CharacterHistogram {
    static_assert(std::has_single_bit(N) && N >= 16 && N <= 256);

public:
    explicit CharacterHistogram(std::u32string_view text)
    {
        for (char32_t c : text) {
            std::uint8_t& count = counts_[(static_cast<std::uint32_t>(c) * 0x9E3779B1u) >> (32 - std::bit_width(N - 1))];
            if (count < UINT8_MAX) {
                ++count;
                ++total_;
            }
        }
    }

    // Characters share buckets and counts saturate, which can only lower
    // the surplus: so the bound never exceeds the distance. The larger
    // surplus is half of the summed differences plus the difference of the
    // totals; summing absolute byte differences is what vector units do
    // fastest.
    friend std::size_t distance_lower_bound(const CharacterHistogram& a, const CharacterHistogram& b)
    {
        int differences = 0;
#if defined(__SSE2__)
        for (std::size_t k = 0; k < N; k += 16) {
            const __m128i sums = _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&a.counts_[k])),
                                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b.counts_[k])));
            differences += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        }
#else
        for (std::size_t k = 0; k < N; ++k)
            differences += std::abs(int{a.counts_[k]} - int{b.counts_[k]});
#endif
        return static_cast<std::size_t>((differences + std::abs(a.total_ - b.total_)) / 2);
    }

private:
    std::array<std::uint8_t, N> counts_{};
    int total_ = 0; // of the saturated counts
};

} // namespace zelto::mddiff
