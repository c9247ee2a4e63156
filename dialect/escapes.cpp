/*
 * Undoes the escapes in one pass: a backslash keeps whatever follows it, and an unescaped "<>"
 * pair is skipped whole.
 */
#include "dialect/escapes.hpp"

namespace zelto::dialect {

std::u32string unescape_text(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\\') {
            // A backslash at the very end has nothing to keep and vanishes.
            if (i + 1 < text.size())
                out.push_back(text[++i]);
        } else if (c == U'<' && i + 1 < text.size() && text[i + 1] == U'>') {
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace zelto::dialect
