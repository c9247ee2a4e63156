#include "common/text.hpp"

#include "common/unicode.hpp"

namespace zelto::common {

bool is_unescaped(std::u32string_view text, size_t pos)
{
    size_t backslashes = 0;
    while (pos > 0 && text[pos - 1] == U'\\') {
        ++backslashes;
        --pos;
    }
    return backslashes % 2 == 0;
}

size_t leading_white_space(std::u32string_view text)
{
    size_t n = 0;
    while (n < text.size() && is_white_space(text[n]))
        ++n;
    return n;
}

size_t trailing_white_space(std::u32string_view text)
{
    size_t n = 0;
    while (n < text.size() && is_white_space(text[text.size() - 1 - n]))
        ++n;
    return n;
}

std::u32string_view strip_white_space(std::u32string_view text)
{
    size_t head = leading_white_space(text);
    text.remove_prefix(head);
    text.remove_suffix(trailing_white_space(text));
    return text;
}

} // namespace zelto::common
