#pragma once
// Reshaping of a formula's braces: arguments that Word keeps outside a styled
// command moved inside its braces, and doubled braces removed. Escaped
// braces ("\{", "\}") are text, not braces.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

// The position of the brace that closes the one at `open`; npos when none.
size_t closing_brace(std::u32string_view text, size_t open);

// One unit of an argument pattern: a given character, a brace group (that
// holds `text` when not empty) or anything.
struct UnitPattern {
    enum class Kind { character, group, any };
    Kind kind = Kind::any;
    std::u32string_view text;
};

using ArgumentPattern = std::vector<UnitPattern>;

// Where `command` is followed by closing braces, the `count` units after
// them (a count of -1: as many as the pattern has) that begin with the
// pattern are moved to directly after the command; the styles wrapping the
// command are not repeated inside what is moved.
std::u32string shift_paren(std::u32string_view command, int count, const ArgumentPattern& pattern,
                           std::u32string_view text);

// "{{x}}" becomes "{x}" wherever the inner pair spans the outer one.
std::u32string cancel_multi_paren(std::u32string_view text);

} // namespace zelto::docx2md
