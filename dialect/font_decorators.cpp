/*
 * Compiles the marker patterns once, on first use, and files each compiled regex under the ASCII
 * character it begins with. A lookup at a position then tries only the regexes that could start
 * there, still in list order. Matching at a position and the whole-text test both go through that
 * index.
 */
#include "dialect/font_decorators.hpp"

#include "common/regex.hpp"

#include <array>

namespace zelto::dialect {

namespace {

struct CompiledDecorators {
    std::vector<std::u32string> patterns{
        U"\\*\\*\\*", U"\\*\\*", U"\\*", U"//", U"\\^[0-9A-Za-z]{0,11}\\^", U"->", U"<-", U"\\+>", U"<\\+",
        U"---", U"--", U"\\+\\+\\+", U"\\+\\+", U">>>", U">>", U"<<<", U"<<", U"~~", U"\\[\\|", U"\\|\\]",
        U"_[$=.#\\-~+]{0,4}_", U"_[0-9A-Za-z]{1,11}_", U"`", U"@[-+]?(?:[0-9]*\\.)?[0-9]+@", U"@[^@]{1,66}@",
    };
    std::vector<common::Regex> regexes;
    // The regexes that can match at a character, in the order above; every
    // pattern begins with an ASCII character.
    std::array<std::vector<const common::Regex*>, 128> by_first_character;
    // All regexes are built before any pointer to them is taken, so later growth of the vector
    // cannot move what the index points at.
    CompiledDecorators()
    {
        for (const auto& pattern : patterns)
            regexes.emplace_back(pattern);
        // Every pattern begins with one literal character, escaped or not.
        for (std::size_t i = 0; i < patterns.size(); ++i)
            by_first_character[patterns[i][patterns[i][0] == U'\\' ? 1 : 0]].push_back(&regexes[i]);
    }

    const std::vector<const common::Regex*>* beginning_with(std::u32string_view text, size_t pos) const
    {
        // A character of 128 or above begins no marker; the check also keeps the table index in
        // range.
        if (pos >= text.size() || text[pos] >= by_first_character.size())
            return nullptr;
        const auto& regexes = by_first_character[text[pos]];
        return regexes.empty() ? nullptr : &regexes;
    }
};

const CompiledDecorators& decorators()
{
    static const CompiledDecorators compiled;
    return compiled;
}

} // namespace

const std::vector<std::u32string>& font_decorator_patterns()
{
    return decorators().patterns;
}

size_t match_font_decorator_at(std::u32string_view text, size_t pos)
{
    if (const auto* regexes = decorators().beginning_with(text, pos))
        for (const common::Regex* regex : *regexes)
            if (auto match = regex->match_at(text, pos))
                return match->end() - match->begin();
    return 0;
}

bool is_font_decorator(std::u32string_view text)
{
    if (const auto* regexes = decorators().beginning_with(text, 0))
        for (const common::Regex* regex : *regexes)
            if (regex->full_match(text))
                return true;
    return false;
}

} // namespace zelto::dialect
