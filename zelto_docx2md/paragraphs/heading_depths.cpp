/*
 * Measures how deep a paragraph's text sits by matching regexes against its start. Section depths
 * come from the section symbols, list depths from bullets and circled numbers, and chapter depth
 * from the unit after the chapter number. The patterns are built from the heading_patterns and
 * list_symbols pieces and compiled once, on first use. Full-width parenthesised numbers are
 * rewritten half-width before section matching, so "（１）" becomes "(１) " and reads as a depth-4
 * symbol.
 */
#include "zelto_docx2md/paragraphs/heading_depths.hpp"

#include "common/regex.hpp"
#include "zelto_docx2md/paragraphs/heading_patterns.hpp"
#include "zelto_docx2md/paragraphs/list_symbols.hpp"

#include <vector>

namespace zelto::docx2md {

namespace {

// A leading backslash keeps md2docx from reading a typed number as its own.
const std::u32string& head_pattern()
{
    // An optional backslash and blanks, then any run of decorators, then blanks, all ahead of the
    // heading number.
    static const std::u32string pattern = U"^(?:\\\\?\\s*)" + decorators_pattern() + U"\\s*";
    return pattern;
}

// Heads ask only that some text follows the symbol: the first character
// found will do (a lazy ".*?", not the whole text scanned and given back).
const std::vector<common::Regex>& section_depth_regexes()
{
    // Index i holds depth i + 2. From depth 4 on, optional shallower symbols from depth 3 up may
    // come first, and optional deeper symbols may follow. A compound number such as "1(2)ア " is
    // therefore matched by the regex of each of its depths: 3, 4 and 5.
    static const std::vector<common::Regex> regexes = [] {
        std::vector<common::Regex> compiled;
        for (int depth = MIN_SYMBOL_DEPTH; depth <= MAX_SYMBOL_DEPTH; ++depth) {
            std::u32string shallower;
            if (depth >= 4)
                for (int d = 3; d < depth; ++d)
                    shallower += U"(?:" + section_symbol_pattern(d) + BRANCHES_PATTERN + U")?";
            compiled.emplace_back(head_pattern() + shallower + section_symbol_pattern(depth) + BRANCHES_PATTERN
                                  + deeper_symbols_pattern(depth + 1) + SECTION_SEPARATOR_PATTERN
                                  + U"(?s:.*?)\\S");
        }
        return compiled;
    }();
    return regexes;
}

const common::Regex& full_width_parenthesised()
{
    static const common::Regex regex(U"（([0-9０-９]+|" + std::u32string(KATAKANA_PATTERN) + U"|[a-zａ-ｚ])）");
    return regex;
}

} // namespace

std::u32string parenthesise_half_width(std::u32string_view text)
{
    return full_width_parenthesised().replace(text, U"($1) ");
}

std::u32string parenthesise_half_width_at_start(std::u32string_view text)
{
    // The replacement is limited to one occurrence and is made only when this check succeeds;
    // otherwise the text comes back as is.
    if (!full_width_parenthesised().match_at(text))
        return std::u32string(text);
    return full_width_parenthesised().replace(text, U"($1) ", 1);
}

HeadAndTail get_section_depths(std::u32string_view raw)
{
    // A decimal such as "1.5" or "1,000" at the start is a plain number, not a heading, so the
    // section regexes are skipped; only the title check can still apply.
    static const common::Regex decimal_number(U"^[0-9０-９]+(?:, |,|\\. |\\.|，|．)[0-9０-９]");
    static const common::Regex title(head_pattern() + U"\\+\\+\\+(?s:.*)\\+\\+\\+" + decorators_pattern() + U"$");
    const std::u32string text = parenthesise_half_width(raw);
    HeadAndTail depths;
    // Every depth regex is tried. Head keeps the first, shallowest match and tail the last one.
    // For "1(2)ア text", head is 3 and tail is 5.
    if (!decimal_number.match_at(text)) {
        const auto& regexes = section_depth_regexes();
        for (std::size_t i = 0; i < regexes.size(); ++i)
            if (regexes[i].match_at(text)) {
                const int depth = MIN_SYMBOL_DEPTH + static_cast<int>(i);
                if (depths.head == 0)
                    depths.head = depth;
                depths.tail = depth;
            }
    }
    // A "+++" title counts only when no section number was found.
    if (depths.head == 0 && title.match_at(text))
        depths = {1, 1};
    return depths;
}

int get_list_depth(std::u32string_view text)
{
    // Eight regexes: the bullets of depths 1 to 4, then the circled numbers of depths 1 to 4. The
    // expression i % LIST_DEPTHS + 1 maps both index 1 and index 5 to depth 2.
    static const std::vector<common::Regex> regexes = [] {
        std::vector<common::Regex> compiled;
        for (const auto symbol : {bullet_pattern, numbered_symbol_pattern})
            for (int depth = 1; depth <= LIST_DEPTHS; ++depth)
                compiled.emplace_back(U"^" + decorators_pattern() + symbol(depth) + SEPARATOR_PATTERN
                                      + U"(?s:.*?)\\S");
        return compiled;
    }();
    for (std::size_t i = 0; i < regexes.size(); ++i)
        if (regexes[i].match_at(text))
            return static_cast<int>(i % LIST_DEPTHS) + 1;
    return 0;
}

bool is_chapter_text(std::u32string_view text)
{
    // Takes only digits, one of the units and branches, then a chapter separator, which unlike the
    // section separator has no point.
    static const common::Regex chapter(head_pattern() + U"第[0-9０-９]+[" + CHAPTER_UNITS + U"]" + BRANCHES_PATTERN
                                       + SEPARATOR_PATTERN + U"(?s:.*?)\\S");
    return chapter.match_at(text).has_value();
}

int get_chapter_depth(std::u32string_view text)
{
    static const common::Regex unit(U"^第[0-9０-９]+([" + std::u32string(CHAPTER_UNITS) + U"])");
    // The unit's position in CHAPTER_UNITS gives the depth: "第3章" finds 章 at position 1, so depth
    // 2.
    if (const auto match = unit.match_at(text))
        return static_cast<int>(std::u32string_view(CHAPTER_UNITS).find(text[match->begin(1)])) + 1;
    return 1;
}

} // namespace zelto::docx2md
