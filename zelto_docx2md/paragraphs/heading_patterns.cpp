/*
 * Builds regex source strings for heading numbers. The decorator alternation is built once; the
 * symbol patterns are built again on every call.
 */
#include "zelto_docx2md/paragraphs/heading_patterns.hpp"

#include "dialect/font_decorators.hpp"

namespace zelto::docx2md {

const std::u32string& decorators_pattern()
{
    static const std::u32string pattern = [] {
        std::u32string alternatives;
        // Joins the dialect's decorator patterns as alternatives; with none, the result is
        // "(?:)*", which matches only the empty string.
        for (const auto& decorator : dialect::font_decorator_patterns())
            alternatives += (alternatives.empty() ? U"" : U"|") + decorator;
        return U"(?:" + alternatives + U")*";
    }();
    return pattern;
}

std::u32string section_symbol_pattern(int depth)
{
    const std::u32string digits = U"[0-9０-９]+";
    const std::u32string katakana = KATAKANA_PATTERN;
    const std::u32string latin = U"[a-zａ-ｚ]";
    switch (depth) {
    case 2:
        return U"第" + digits + U"条?";
    case 3:
        return digits;
    case 4:
        return U"(?:[⑴-⒇]|[(（]" + digits + U"[)）])";
    case 5:
        return katakana;
    case 6:
        return U"[(（]" + katakana + U"[)）]";
    case 7:
        return latin;
    // Depth 8 and any depth outside 2 to 7 fall here: a one-character parenthesised letter, or a
    // letter in half- or full-width parentheses.
    default:
        return U"(?:[⒜-⒵]|[(（]" + latin + U"[)）])";
    }
}

std::u32string deeper_symbols_pattern(int depth)
{
    std::u32string pattern;
    // Example: depth 7 gives two optional groups, for depths 7 and 8, each with branches; a depth
    // above 8 gives an empty string.
    for (int d = depth; d <= MAX_SYMBOL_DEPTH; ++d)
        pattern += U"(?:" + section_symbol_pattern(d) + BRANCHES_PATTERN + U")?";
    return pattern;
}

} // namespace zelto::docx2md
