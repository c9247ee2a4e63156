/*
 * Picks, for each style, the first candidate name that an installed family begins with. When the
 * mincho search finds no match, it falls back to Yu and Hiragino fonts in an order set by the
 * platform.
 */
#include "editor/fonts.hpp"

namespace zelto::editor {

namespace {

std::optional<std::string> first_match(const std::vector<std::string>& families,
                                       const std::vector<std::string>& candidates)
{
    for (const std::string& family : families)
        for (const std::string& candidate : candidates)
            if (family.starts_with(candidate))
                return candidate;
    return std::nullopt;
}

} // namespace

FontChoice choose_fonts(const std::vector<std::string>& families, bool is_macos)
{
    FontChoice choice;
    choice.gothic = first_match(families, {"BIZ UDゴシック", "BIZ UDGothic"});
    choice.mincho = first_match(families, {"BIZ UD明朝", "BIZ UDMincho"});
    if (!choice.mincho) {
        std::vector<std::string> yu{"游明朝", "Yu Mincho"};
        std::vector<std::string> hiragino{"ヒラギノ明朝 ProN", "Hiragino Mincho ProN"};
        // On macOS Hiragino comes before Yu, elsewhere Yu comes first; both lists are joined, so
        // either can still match.
        std::vector<std::string> candidates = is_macos ? hiragino : yu;
        const auto& rest = is_macos ? yu : hiragino;
        candidates.insert(candidates.end(), rest.begin(), rest.end());
        choice.mincho = first_match(families, candidates);
    }
    return choice;
}

} // namespace zelto::editor
