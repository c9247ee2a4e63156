/*
 * Splits an expression into tokens in one left-to-right scan. Blanks are skipped, and the first
 * character of each token picks whether it is a number, a name, a quoted string or an operator of
 * one or two characters. Every token records its begin and end offsets in the text. A character
 * that fits no class becomes an unknown token of one character. A string without its closing quote
 * becomes one unknown token that runs to the end.
 */
#include "zelto_md2docx/scripts/script_tokens.hpp"

#include <unicode/uchar.h>

namespace zelto::md2docx {

namespace {

bool is_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\n';
}

// Digits, at most one point, and commas that stand between two digits.
size_t number_end(std::u32string_view text, size_t i, std::u32string& digits)
{
    bool point = false;
    for (; i < text.size(); ++i) {
        const char32_t c = text[i];
        // For example, "1,234.5" collects "1234.5". In "1.2.3" the second point stops the number,
        // and ".3" becomes the next number. A comma that is not between two digits ends the number
        // and is left for the next token.
        if (is_digit(c))
            digits.push_back(c);
        else if (c == U'.' && !point)
            point = true, digits.push_back(c);
        else if (c == U',' && !digits.empty() && is_digit(digits.back()) && i + 1 < text.size() &&
                 is_digit(text[i + 1]))
            continue;
        else
            break;
    }
    return i;
}

// The content of a string opened by the quote at `i`; npos when it is not closed.
size_t string_end(std::u32string_view text, size_t i, std::u32string& content)
{
    // "\n" is the only escape. Any other backslash is kept as it is, and a quote after a backslash
    // still closes the string.
    const char32_t quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == quote)
            return i + 1;
        if (text[i] == U'\\' && i + 1 < text.size() && text[i + 1] == U'n') {
            content.push_back(U'\n');
            ++i;
        } else {
            content.push_back(text[i]);
        }
    }
    return std::u32string_view::npos;
}

TokenKind operator_kind(std::u32string_view text, size_t i, size_t& length)
{
    const char32_t c = text[i];
    // `doubled` looks only at the next character. "**" is power and "//" is floor division, each
    // of length 2; "^" is power as well.
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    length = 1;
    switch (c) {
    case U'+': return TokenKind::plus;
    case U'-': return TokenKind::minus;
    case U'%': return TokenKind::modulo;
    case U'^': return TokenKind::power;
    case U'(': return TokenKind::open;
    case U')': return TokenKind::close;
    case U'*':
        length = doubled ? 2 : 1;
        return doubled ? TokenKind::power : TokenKind::times;
    case U'/':
        length = doubled ? 2 : 1;
        return doubled ? TokenKind::floor_divide : TokenKind::divide;
    default: return TokenKind::unknown;
    }
}

} // namespace

bool is_name_start(char32_t c)
{
    // For ASCII, OR-ing with 0x20 folds "A"–"Z" onto "a"–"z" and moves no other character into
    // that range. Other characters are letters as ICU's u_isalpha decides.
    return c == U'_' || (c < 0x80 ? (c | 0x20) >= U'a' && (c | 0x20) <= U'z' : u_isalpha(static_cast<UChar32>(c)));
}

bool is_name_part(char32_t c)
{
    return is_name_start(c) || is_digit(c);
}

std::vector<ScriptToken> tokenize_expression(std::u32string_view text)
{
    std::vector<ScriptToken> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (is_blank(c)) {
            ++i;
            continue;
        }
        ScriptToken token{TokenKind::unknown, {}, i, i + 1};
        // A "." starts a number only when a digit follows it. A lone "." falls through to
        // operator_kind and becomes unknown.
        if (is_digit(c) || (c == U'.' && i + 1 < text.size() && is_digit(text[i + 1]))) {
            token.kind = TokenKind::number;
            token.end = number_end(text, i, token.text);
        } else if (is_name_start(c)) {
            token.kind = TokenKind::name;
            while (token.end < text.size() && is_name_part(text[token.end]))
                ++token.end;
            token.text = text.substr(i, token.end - i);
        } else if (c == U'\'' || c == U'"') {
            const size_t end = string_end(text, i, token.text);
            token.kind = end == std::u32string_view::npos ? TokenKind::unknown : TokenKind::string;
            token.end = end == std::u32string_view::npos ? text.size() : end;
        } else {
            size_t length = 1;
            token.kind = operator_kind(text, i, length);
            token.end = i + length;
        }
        i = token.end;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace zelto::md2docx
