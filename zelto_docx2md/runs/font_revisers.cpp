#include "zelto_docx2md/runs/font_revisers.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "dialect/font_decorators.hpp"

namespace zelto::docx2md {

namespace {

// Each marker pattern anchored at the end of the text, in list order.
const std::vector<common::Regex>& tail_patterns()
{
    static const std::vector<common::Regex> patterns = [] {
        std::vector<common::Regex> compiled;
        for (const auto& pattern : dialect::font_decorator_patterns())
            compiled.emplace_back(U"(?:" + pattern + U")$");
        return compiled;
    }();
    return patterns;
}

// Length of the first marker, in list order, that ends the text; 0 when none.
size_t match_font_decorator_at_end(std::u32string_view text)
{
    // Every marker ends with one of these; other text needs no regex.
    static constexpr std::u32string_view last_characters = U"*/^-<>+~|]_`@";
    if (text.empty() || last_characters.find(text.back()) == std::u32string_view::npos)
        return 0;
    for (const auto& pattern : tail_patterns())
        if (auto match = pattern.search(text); match && match->end() == text.size()
                                               && common::is_unescaped(text, match->begin()))
            return match->end() - match->begin();
    return 0;
}

} // namespace

FontRevisers get_font_revisers_and_md_text(std::u32string_view text)
{
    FontRevisers revisers;
    size_t begin = 0;
    while (const size_t length = dialect::match_font_decorator_at(text, begin)) {
        revisers.head.emplace_back(text.substr(begin, length));
        begin += length;
    }
    size_t end = text.size();
    while (end > begin) {
        const size_t length = match_font_decorator_at_end(text.substr(begin, end - begin));
        if (length == 0)
            break;
        revisers.tail.emplace_back(text.substr(end - length, length));
        end -= length;
    }
    revisers.md_text = text.substr(begin, end - begin);
    return revisers;
}

} // namespace zelto::docx2md
