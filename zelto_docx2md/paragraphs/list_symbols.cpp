/*
 * Holds, for each list depth, the bullet and circled-number character classes, and reads a circled
 * symbol back to its number with the common notation readers.
 */
#include "zelto_docx2md/paragraphs/list_symbols.hpp"

#include "common/notation.hpp"

#include <array>

namespace zelto::docx2md {

std::u32string bullet_pattern(int depth)
{
    static constexpr std::array<const char32_t*, LIST_DEPTHS> BULLETS = {U"・", U"○", U"△", U"◇"};
    // The at() call throws std::out_of_range for a depth outside 1 to LIST_DEPTHS.
    return BULLETS.at(static_cast<std::size_t>(depth - 1));
}

std::u32string numbered_symbol_pattern(int depth)
{
    static constexpr std::array<const char32_t*, LIST_DEPTHS> SYMBOLS = {
        U"[\\x{24EA}\\x{2460}-\\x{2473}\\x{3251}-\\x{325F}\\x{32B1}-\\x{32BF}\\x{1F10B}\\x{2780}-\\x{2789}]",
        U"[\\x{32D0}-\\x{32FE}]",
        U"[\\x{24D0}-\\x{24E9}]",
        U"[\\x{3280}-\\x{3289}]",
    };
    return SYMBOLS.at(static_cast<std::size_t>(depth - 1));
}

long long read_numbered_symbol(int depth, std::u32string_view symbol)
{
    // Each depth has its own reader; depth 4 and any depth not listed use c2n_c_kanj.
    switch (depth) {
    case 1:
        return common::c2n_c_arab(symbol);
    case 2:
        return common::c2n_c_kata(symbol);
    case 3:
        return common::c2n_c_alph(symbol);
    default:
        return common::c2n_c_kanj(symbol);
    }
}

} // namespace zelto::docx2md
