/*
 * Tracks the decoration state the painter carries through text and turns it, with a run's kind,
 * into a tag name of the form c-hue-lightness-font-underline. The painter calls the set and toggle
 * methods as it meets marks, and get_key each time it closes a run. The hue comes from the first
 * rule that applies in a fixed priority order, the lightness from an open deletion or insertion,
 * and the underline flag from any active decoration.
 */
#include "editor/painting/chars_state.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zelto::editor::painting {

namespace {

// Each opener is listed with its own closer, so apply_parenthesis can pop only on the matching
// pair.
constexpr std::array<std::pair<char32_t, char32_t>, 7> BRACKET_PAIRS{{
    {U'「', U'」'}, {U'『', U'』'}, {U'[', U']'}, {U'｛', U'｝'}, {U'{', U'}'}, {U'（', U'）'}, {U'(', U')'},
}};

struct ColorHue {
    std::string_view names[3];
    int hue;
};

// Each colour answers to three names, a letter, a word and a D-prefixed letter, all with one hue.
constexpr std::array<ColorHue, 6> COLOR_HUES{{
    {{"R", "red", "DR"}, 0},
    {{"Y", "yellow", "DY"}, 60},
    {{"G", "green", "DG"}, 120},
    {{"C", "cyan", "DC"}, 180},
    {{"B", "blue", "DB"}, 240},
    {{"M", "magenta", "DM"}, 300},
}};

constexpr std::string_view HORIZONTAL_LINE = "horizontalline";

// Hue of a bracket depth d >= 1; an image mark uses d + 1 for its depth d.
int bracket_hue(size_t depth)
{
    constexpr std::array<int, 9> hues{120, 160, 180, 200, 220, 240, 260, 280, 290};
    // Depths past nine share the last hue: depth 1 gives 120, depth 12 reads hues[8], 290.
    return hues[std::min(depth, hues.size()) - 1];
}

// -1 when the kind names no colour.
int color_hue(std::string_view kind)
{
    for (const ColorHue& color : COLOR_HUES)
        for (std::string_view name : color.names)
            if (kind == name)
                return color.hue;
    return -1;
}

} // namespace

bool is_opening_bracket(char32_t character)
{
    return std::any_of(BRACKET_PAIRS.begin(), BRACKET_PAIRS.end(),
                       [character](const auto& pair) { return pair.first == character; });
}

bool is_closing_bracket(char32_t character)
{
    return std::any_of(BRACKET_PAIRS.begin(), BRACKET_PAIRS.end(),
                       [character](const auto& pair) { return pair.second == character; });
}

void CharsState::reset_partially()
{
    is_length_reviser = false;
    chapter_depth = 0;
    section_depth = 0;
}

void CharsState::set_del_or_ins(const std::string& mark)
{
    // The same mark again clears the state; a different one replaces it, so "del" then "ins"
    // leaves "ins".
    del_or_ins = del_or_ins == mark ? std::string() : mark;
}

void CharsState::attach_or_remove_frame(std::u32string_view mark)
{
    if (mark == U"[|")
        has_frame = true;
    else if (mark == U"|]")
        has_frame = false;
}

void CharsState::set_is_resized(std::u32string_view mark)
{
    is_resized = is_resized == mark ? std::u32string() : std::u32string(mark);
}

void CharsState::set_is_stretched(std::u32string_view mark)
{
    // A stretch is cleared only by its closing mark: ">>" then "<<" clears, while ">>" then ">>"
    // keeps ">>".
    std::u32string_view closes = mark == U">>>" ? U"<<<" : mark == U">>" ? U"<<" : mark == U"<<" ? U">>" : U">>>";
    is_stretched = is_stretched == closes ? std::u32string() : std::u32string(mark);
}

void CharsState::apply_parenthesis(char32_t character)
{
    if (is_opening_bracket(character)) {
        parentheses.push_back(character);
        return;
    }
    // A closer that does not match the innermost opener is ignored, so "(」" leaves "(" open.
    for (const auto& [opener, closer] : BRACKET_PAIRS)
        if (closer == character && !parentheses.empty() && parentheses.back() == opener)
            parentheses.pop_back();
}

std::string CharsState::get_key(std::string_view kind) const
{
    if (kind == " ")
        return "hsp_tag";
    if (kind == "\u3000")
        return "fsp_tag";
    if (kind == "\t")
        return "tab_tag";

    // Comments, escapes, decorators and tables outrank open brackets; inside brackets the depth
    // colour outranks space marks, breaks, ruby and colour names.
    const size_t depth = parentheses.size();
    int hue = -1;
    if (is_in_comment)
        hue = 0;
    else if (kind == "escape")
        hue = 340;
    else if (kind == "font decorator")
        hue = 120;
    else if (kind == "table")
        hue = 190;
    else if (is_length_reviser)
        hue = 150;
    else if (kind == "half number")
        hue = 30;
    else if (kind == "full number" || kind == "list")
        hue = 330;
    else if (kind == "alignment")
        hue = 180;
    else if (kind.starts_with(HORIZONTAL_LINE))
        hue = std::stoi(std::string(kind.substr(HORIZONTAL_LINE.size())));
    else if (kind == "image")
        hue = bracket_hue(depth + 1);
    else if (depth >= 1)
        hue = bracket_hue(depth);
    else if (kind == "<sp>")
        hue = 140;
    else if (kind == "<br>" || kind == "<pgbr>" || kind == "hline")
        hue = 310;
    else if (kind == "ruby")
        hue = 110;
    else if (int color = color_hue(kind); color >= 0)
        hue = color;
    else if (kind == "gray")
        hue = 360;
    else if (kind == "fold")
        hue = 170;
    else if (chapter_depth > 0)
        hue = 210 + 10 * (chapter_depth - 1);
    else if (section_depth > 0)
        hue = 30 + 10 * (section_depth - 1);

    const char* lightness = del_or_ins == "del" ? "0" : del_or_ins == "ins" ? "2" : "1";
    const char* font = kind == "mincho" ? "m" : "g";
    bool underlined = false;
    // Decorator, table and comment runs are never underlined; other runs are whenever a
    // decoration, a size other than the table's standard, a stretch or preformatting is in force.
    if (kind != "font decorator" && kind != "table" && !is_in_comment)
        underlined = has_underline || has_specific_font || has_frame || has_ruby || is_resized != standard_size ||
                     !is_stretched.empty() || is_in_preformatted;
    // With no rule matching and no state, a plain run gets "c-XXX-1-g-x".
    return "c-" + (hue < 0 ? std::string("XXX") : std::to_string(hue)) + "-" + lightness + "-" + font + "-" +
           (underlined ? "u" : "x");
}

} // namespace zelto::editor::painting
