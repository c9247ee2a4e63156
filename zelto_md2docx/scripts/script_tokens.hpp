#pragma once
// The tokens of a script expression, each with its place in the text.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

enum class TokenKind {
    number,  // digits with an optional point; `text` holds them without commas
    name,
    string,  // `text` holds the content, "\n" already a line feed
    plus, minus, times, divide, floor_divide, modulo, power,
    open, close,
    unknown, // any other character, or a string without its closing quote
};

struct ScriptToken {
    TokenKind kind;
    std::u32string text;
    size_t begin;
    size_t end;
};

bool is_name_start(char32_t c);
bool is_name_part(char32_t c);

// White space between tokens is skipped; the places keep it recoverable.
std::vector<ScriptToken> tokenize_expression(std::u32string_view text);

} // namespace zelto::md2docx
