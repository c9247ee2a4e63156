#include "dialect/font_decorators.hpp"

#include "common/regex.hpp"

namespace zelto::dialect {

namespace {

struct CompiledDecorators {
    std::vector<std::u32string> patterns{
        U"\\*\\*\\*", U"\\*\\*", U"\\*", U"//", U"\\^[0-9A-Za-z]{0,11}\\^", U"->", U"<-", U"\\+>", U"<\\+",
        U"---", U"--", U"\\+\\+\\+", U"\\+\\+", U">>>", U">>", U"<<<", U"<<", U"~~", U"\\[\\|", U"\\|\\]",
        U"_[$=.#\\-~+]{0,4}_", U"_[0-9A-Za-z]{1,11}_", U"`", U"@[-+]?(?:[0-9]*\\.)?[0-9]+@", U"@[^@]{1,66}@",
    };
    std::vector<common::Regex> regexes;
    CompiledDecorators()
    {
        for (const auto& pattern : patterns)
            regexes.emplace_back(pattern);
    }
};

const CompiledDecorators& decorators()
{
    static const CompiledDecorators compiled;
    return compiled;
}

// Every marker begins with one of these; other text needs no regex.
bool may_begin_decorator(std::u32string_view text, size_t pos)
{
    static constexpr std::u32string_view first_characters = U"*/^-<+>~[|_`@";
    return pos < text.size() && first_characters.find(text[pos]) != std::u32string_view::npos;
}

} // namespace

const std::vector<std::u32string>& font_decorator_patterns()
{
    return decorators().patterns;
}

size_t match_font_decorator_at(std::u32string_view text, size_t pos)
{
    if (!may_begin_decorator(text, pos))
        return 0;
    for (const auto& regex : decorators().regexes)
        if (auto match = regex.match_at(text, pos))
            return match->end() - match->begin();
    return 0;
}

bool is_font_decorator(std::u32string_view text)
{
    if (!may_begin_decorator(text, 0))
        return false;
    for (const auto& regex : decorators().regexes)
        if (regex.full_match(text))
            return true;
    return false;
}

} // namespace zelto::dialect
