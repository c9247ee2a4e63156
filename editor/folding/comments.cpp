/*
 * Finds the dialect's comment markers while passing over escaped ones, and uses them in two ways:
 * to tell where a comment left open at the end of a text begins, and to strip comments from one
 * line at a time. A caller-held flag carries the open state from one line to the next.
 */
#include "editor/folding/comments.hpp"

#include "common/text.hpp"

namespace zelto::editor::folding {

namespace {

constexpr std::u32string_view OPENER = U"<!--";
constexpr std::u32string_view CLOSER = U"-->";

size_t find_unescaped(std::u32string_view text, std::u32string_view marker, size_t from)
{
    // Each hit is checked with common::is_unescaped, and searching again from pos + 1 lets an
    // escaped marker be skipped without missing an unescaped one right after it.
    for (size_t pos = text.find(marker, from); pos != std::u32string_view::npos; pos = text.find(marker, pos + 1))
        if (common::is_unescaped(text, pos))
            return pos;
    return std::u32string_view::npos;
}

} // namespace

std::optional<size_t> open_comment_start(std::u32string_view text)
{
    size_t pos = 0;
    while (true) {
        size_t opener = find_unescaped(text, OPENER, pos);
        if (opener == std::u32string_view::npos)
            return std::nullopt;
        // The closer is sought only after the whole opener, so "<!-->" does not close itself.
        size_t closer = find_unescaped(text, CLOSER, opener + OPENER.size());
        if (closer == std::u32string_view::npos)
            return opener;
        pos = closer + CLOSER.size();
    }
}

std::u32string without_comments(std::u32string_view line, bool& open)
{
    std::u32string kept;
    size_t pos = 0;
    while (pos <= line.size()) {
        std::u32string_view marker = open ? CLOSER : OPENER;
        size_t found = find_unescaped(line, marker, pos);
        if (found == std::u32string_view::npos) {
            if (!open)
                kept += line.substr(pos);
            break;
        }
        if (!open)
            kept += line.substr(pos, found - pos);
        open = !open;
        pos = found + marker.size();
    }
    return kept;
}

} // namespace zelto::editor::folding
