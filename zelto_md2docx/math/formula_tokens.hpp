#pragma once
// The tokens of a formula's source, with the pairs they form settled before
// the formula is read: braces balanced, brackets paired inside their brace
// group, tracked-change markers taken as markers only where they pair.

#include "zelto_md2docx/inline/track_change.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

enum class TokenKind {
    ordinary,     // one character
    command,      // "\name" (text: the name) or "\\" (text: "\\")
    escape,       // a backslash and one other character (text: the character)
    open_brace,   // "{"
    close_brace,  // "}"
    open_bracket, // "(", "[" or "\{" (text: the character)
    close_bracket,
    subscript,    // "_"
    superscript,  // "^"
    ampersand,    // "&", a matrix's cell separator
    change,       // "->", "<-", "+>", "<+" where they pair
};

struct FormulaToken {
    TokenKind kind;
    std::u32string_view text; // into the tokens' own buffer
    // Braces and paired brackets: the index of the other one; else npos.
    std::size_t partner = std::u32string::npos;
    TrackChange change = TrackChange::none; // a change marker opens this (none: it closes)
};

class FormulaTokens {
public:
    // `change` is the tracked change the formula starts in.
    FormulaTokens(std::u32string_view source, TrackChange change);
    FormulaTokens(const FormulaTokens&) = delete;
    FormulaTokens& operator=(const FormulaTokens&) = delete;

    const std::vector<FormulaToken>& tokens() const { return tokens_; }

private:
    void split(std::u32string_view source);
    void balance_braces();
    void pair_brackets();
    void settle_changes(TrackChange change);

    std::u32string buffer_; // the source without blanks, braces balanced
    std::vector<FormulaToken> tokens_;
};

} // namespace zelto::md2docx
