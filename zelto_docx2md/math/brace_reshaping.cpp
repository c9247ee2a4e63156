/*
 * Pairs a formula's braces and moves brace groups around them. closing_brace and opening_brace
 * match braces forward and backward. unit_end and stretch_end measure a run of units against an
 * ArgumentPattern. shift_paren uses these to pull the units that follow a command's closing braces
 * back inside them, and strips out the wrapping styles that wrapping_commands finds.
 * cancel_multi_paren removes a pair of braces that only doubles the pair inside it.
 */
#include "zelto_docx2md/math/brace_reshaping.hpp"

#include "common/text.hpp"
#include "common/unicode.hpp"

namespace zelto::docx2md {

namespace {

bool is_brace(std::u32string_view text, size_t pos, char32_t brace)
{
    return text[pos] == brace && common::is_unescaped(text, pos);
}

// The end of the unit at `pos`: a brace group, an escaped character or one
// character; npos at a closing brace or an unclosed group.
size_t unit_end(std::u32string_view text, size_t pos)
{
    // In "{a}b" the unit at 0 ends at 3 and the one at 3 ends at 4; an unclosed "{" gives npos.
    if (text[pos] == U'{') {
        size_t close = closing_brace(text, pos);
        return close == std::u32string_view::npos ? close : close + 1;
    }
    if (text[pos] == U'}')
        return std::u32string_view::npos;
    if (text[pos] == U'\\' && pos + 1 < text.size())
        return pos + 2;
    return pos + 1;
}

bool unit_fits(std::u32string_view unit, const UnitPattern& pattern)
{
    switch (pattern.kind) {
    case UnitPattern::Kind::character:
        return unit == pattern.text;
    case UnitPattern::Kind::group:
        // The pattern text may appear anywhere in the group. An empty text is found in every
        // group, so any group fits.
        return unit.starts_with(U'{') && unit.find(pattern.text) != std::u32string_view::npos;
    case UnitPattern::Kind::any:
        break;
    }
    return true;
}

// The end of the `count` units from `begin` that start with the pattern;
// npos when they are not there.
size_t stretch_end(std::u32string_view text, size_t begin, int count, const ArgumentPattern& pattern)
{
    // A count of -1 takes the pattern's size. Units past the end of the pattern are accepted
    // without a check.
    size_t wanted = count < 0 ? pattern.size() : static_cast<size_t>(count);
    size_t pos = begin;
    for (size_t unit = 0; unit < wanted; ++unit) {
        if (pos >= text.size())
            return std::u32string_view::npos;
        size_t end = unit_end(text, pos);
        if (end == std::u32string_view::npos)
            return end;
        if (unit < pattern.size() && !unit_fits(text.substr(pos, end - pos), pattern[unit]))
            return std::u32string_view::npos;
        pos = end;
    }
    // A count of 0 yields npos, so an empty run is never moved.
    return wanted == 0 ? std::u32string_view::npos : pos;
}

size_t opening_brace(std::u32string_view text, size_t close)
{
    int depth = 0;
    // Post-decrement in the condition visits close down to 0 without wrapping below zero. Closing
    // braces deepen and opening ones lift, so the first brace that brings the depth to zero is the
    // match.
    for (size_t pos = close + 1; pos-- > 0;) {
        if (is_brace(text, pos, U'}'))
            ++depth;
        else if (is_brace(text, pos, U'{') && --depth == 0)
            return pos;
    }
    return std::u32string_view::npos;
}

// The styles written between the group's brace and the command, each with
// the arguments it has there: "\textcolor{red}", "\scalebox{0.8}[1]".
std::vector<std::u32string> wrapping_commands(std::u32string_view text)
{
    std::vector<std::u32string> commands;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        // A command is a backslash and ASCII letters. It is followed by any number of directly
        // attached "{…}" or "[…]" arguments. A "[" ends at the first "]", with no nesting.
        if (text[pos] != U'\\' || pos + 1 >= text.size() || !common::is_ascii_letter(text[pos + 1]))
            continue;
        size_t end = pos + 1;
        while (end < text.size() && common::is_ascii_letter(text[end]))
            ++end;
        for (;;) {
            size_t close = std::u32string_view::npos;
            if (end < text.size() && text[end] == U'{')
                close = closing_brace(text, end);
            else if (end < text.size() && text[end] == U'[')
                close = text.find(U']', end);
            // An argument whose brace does not close inside the text ends the command, so an open
            // "\mathbf{" gives just "\mathbf".
            if (close == std::u32string_view::npos)
                break;
            end = close + 1;
        }
        commands.emplace_back(text.substr(pos, end - pos));
        // The loop's increment then resumes right after the command.
        pos = end - 1;
    }
    return commands;
}

void remove_all(std::u32string& text, std::u32string_view part)
{
    // Searching again from the same place catches an occurrence that the erase brought together.
    for (size_t pos = text.find(part); pos != std::u32string::npos; pos = text.find(part, pos))
        text.erase(pos, part.size());
}

} // namespace

size_t closing_brace(std::u32string_view text, size_t open)
{
    int depth = 0;
    for (size_t pos = open; pos < text.size(); ++pos) {
        // The character after a backslash is skipped, so "\{" and "\}" never change the depth.
        if (text[pos] == U'\\') {
            ++pos;
        } else if (text[pos] == U'{') {
            ++depth;
        } else if (text[pos] == U'}' && --depth == 0) {
            return pos;
        }
    }
    return std::u32string_view::npos;
}

std::u32string shift_paren(std::u32string_view command, int count, const ArgumentPattern& pattern,
                           std::u32string_view text)
{
    std::u32string result(text);
    if (command.empty())
        return result;
    // Each move puts an argument right after a command, so no place is
    // taken twice; the bound only guards against a fault of that reasoning.
    for (size_t moves = 0; moves <= text.size(); ++moves) {
        bool moved_one = false;
        for (size_t at = result.find(command); at != std::u32string::npos && !moved_one;
             at = result.find(command, at + 1)) {
            if (!common::is_unescaped(result, at))
                continue;
            size_t braces = at + command.size();
            size_t begin = braces;
            while (begin < result.size() && result[begin] == U'}')
                ++begin;
            // The command must be followed by at least one closing brace and by something after
            // them.
            if (begin == braces || begin >= result.size())
                continue;
            size_t end = stretch_end(result, begin, count, pattern);
            size_t outer = opening_brace(result, begin - 1);
            // The group being closed must open before the command; otherwise the braces do not
            // wrap it.
            if (end == std::u32string::npos || outer == std::u32string::npos || outer > at)
                continue;
            std::u32string moved = result.substr(begin, end - begin);
            for (const auto& wrapping :
                 wrapping_commands(std::u32string_view(result).substr(outer + 1, at - outer - 1)))
                remove_all(moved, wrapping);
            // The prefix through the command, then the moved units, then the closing braces, then
            // the rest.
            result = result.substr(0, braces) + moved + result.substr(braces, begin - braces) + result.substr(end);
            moved_one = true;
        }
        if (!moved_one)
            break;
    }
    return result;
}

std::u32string cancel_multi_paren(std::u32string_view text)
{
    std::u32string result(text);
    // A position counts only where an unescaped "{" opens and another "{" follows at once.
    for (size_t pos = 0; pos + 1 < result.size(); ++pos) {
        if (!is_brace(result, pos, U'{') || result[pos + 1] != U'{')
            continue;
        size_t outer_close = closing_brace(result, pos);
        size_t inner_close = closing_brace(result, pos + 1);
        // "{{a}{b}}" is kept: the inner pair closes at 3, not right before the outer close at 7.
        if (outer_close == std::u32string::npos || inner_close + 1 != outer_close)
            continue;
        // The later brace is erased first, so pos still points at the opening brace.
        result.erase(outer_close, 1);
        result.erase(pos, 1);
        // "{{{x}}}" needs the same place looked at again.
        pos = pos == 0 ? std::u32string::npos : pos - 1;
    }
    return result;
}

} // namespace zelto::docx2md
