/*
 * Stores the pattern as per-block tables of character bit masks, then runs the bit-parallel
 * recurrence one text column at a time, passing each block's bottom horizontal difference into the
 * next; levenshtein trims common ends first.
 */
#include "zelto_mddiff/levenshtein.hpp"

#include <algorithm>

namespace zelto::mddiff {

namespace {

std::size_t slot_of(char32_t character, std::size_t slots)
{
    // The product's bits from 16 upward, masked, pick the home slot; slots must be a power of two.
    return (static_cast<std::uint32_t>(character) * 0x9E3779B1u >> 16) & (slots - 1);
}

} // namespace

LevenshteinPattern::LevenshteinPattern(std::u32string_view pattern)
    : length_(pattern.size()), blocks_(blocks_for(pattern.size())), slots_(blocks_ * SLOTS)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        Slot* table = slots_.data() + i / WORD * SLOTS;
        std::size_t s = slot_of(pattern[i], SLOTS);
        // Linear probing: a slot taken by another character sends the search to the next, wrapping
        // around.
        while (table[s].mask != 0 && table[s].character != pattern[i])
            s = (s + 1) & (SLOTS - 1);
        table[s].character = pattern[i];
        table[s].mask |= std::uint64_t{1} << (i % WORD);
    }
}

std::uint64_t LevenshteinPattern::match_mask(std::size_t block, char32_t character) const
{
    const Slot* table = slots_.data() + block * SLOTS;
    for (std::size_t s = slot_of(character, SLOTS);; s = (s + 1) & (SLOTS - 1)) {
        // An empty slot ends the probe: the character does not occur in this block.
        if (table[s].mask == 0)
            return 0;
        if (table[s].character == character)
            return table[s].mask;
    }
}

std::optional<std::size_t> LevenshteinPattern::distance(std::u32string_view text, std::size_t limit) const
{
    const std::size_t n = text.size();
    // The length difference alone needs that many edits: a 10-character pattern against a
    // 3-character text with limit 5 fails here.
    if ((length_ > n ? length_ - n : n - length_) > limit)
        return std::nullopt;
    if (blocks_ == 0)
        return n;

    // Vertical differences of each block: +1 (vp) or -1 (vn) bits; the first
    // column of the table counts up from 0, so all start as +1.
    std::vector<std::uint64_t> vp(blocks_, ~std::uint64_t{0});
    std::vector<std::uint64_t> vn(blocks_, 0);
    // The pattern's last row sits at this bit of the last block, e.g. bit 5 for 70 characters.
    const std::uint64_t last_bit = std::uint64_t{1} << ((length_ - 1) % WORD);
    // Against an empty text the distance is the pattern length.
    std::size_t score = length_;

    for (std::size_t j = 0; j < n; ++j) {
        // The top row counts up from 0 as well: a +1 enters the first block.
        int carry = 1;
        for (std::size_t b = 0; b < blocks_; ++b) {
            std::uint64_t eq = match_mask(b, text[j]);
            const std::uint64_t pv = vp[b];
            const std::uint64_t mv = vn[b];
            const std::uint64_t xv = eq | mv;
            if (carry < 0)
                eq |= 1;
            const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
            std::uint64_t ph = mv | ~(xh | pv);
            std::uint64_t mh = pv & xh;
            const std::uint64_t high = b + 1 == blocks_ ? last_bit : std::uint64_t{1} << (WORD - 1);
            // The horizontal difference leaving this block's bottom row enters the next block as
            // its carry.
            const int out = (ph & high) ? 1 : (mh & high) ? -1 : 0;
            ph <<= 1;
            mh <<= 1;
            if (carry < 0)
                mh |= 1;
            else if (carry > 0)
                ph |= 1;
            vp[b] = mh | ~(xv | ph);
            vn[b] = ph & xv;
            carry = out;
        }
        // After the last block the carry is how the bottom-right cell changed from the previous
        // column.
        score = carry < 0 ? score - 1 : score + static_cast<std::size_t>(carry);
        // Each further column lowers the last row by at most one.
        if (score > limit + (n - j - 1))
            return std::nullopt;
    }
    return score;
}

std::size_t LevenshteinPattern::distance(std::u32string_view text) const
{
    // The distance never exceeds the pattern length plus the text length, so this limit never cuts
    // off and a value is always present.
    return *distance(text, length_ + text.size());
}

std::pair<std::u32string_view, std::u32string_view> without_common_ends(std::u32string_view a,
                                                                         std::u32string_view b)
{
    const auto start = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    a.remove_prefix(static_cast<std::size_t>(start.first - a.begin()));
    b.remove_prefix(static_cast<std::size_t>(start.second - b.begin()));
    const auto end = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    a.remove_suffix(static_cast<std::size_t>(end.first - a.rbegin()));
    b.remove_suffix(static_cast<std::size_t>(end.second - b.rbegin()));
    return {a, b};
}

std::size_t levenshtein(std::u32string_view a, std::u32string_view b)
{
    const auto [a_rest, b_rest] = without_common_ends(a, b);
    return LevenshteinPattern(a_rest).distance(b_rest);
}

} // namespace zelto::mddiff
