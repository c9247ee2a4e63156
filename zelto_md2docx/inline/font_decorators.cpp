/*
 * Recognises the dialect's inline markers and turns the insides of colour and underline markers
 * into Word values. The patterns are compiled once, on first use, into a function-local static.
 * Matching tries them in list order and takes the first that fits, not the longest, so "***" and
 * "---" come before their prefixes and the numeric "@12@" before the font-name "@...@". Colours
 * come from one table of long and short names, from hexadecimal codes, and from a table of hues.
 */
#include "zelto_md2docx/inline/font_decorators.hpp"

#include <map>

namespace zelto::md2docx {

namespace {

struct CompiledDecorators {
    // The colour pattern allows an empty inside, so "^^" is a marker, which font_color_of turns
    // into white.
    std::vector<std::u32string> patterns{
        U"\\*\\*\\*", U"\\*\\*", U"\\*", U"//", U"\\^[0-9A-Za-z]{0,11}\\^", U"->", U"<-", U"\\+>", U"<\\+",
        U"---", U"--", U"\\+\\+\\+", U"\\+\\+", U">>>", U">>", U"<<<", U"<<", U"~~", U"\\[\\|", U"\\|\\]",
        U"_[$=.#\\-~+]{0,4}_", U"_[0-9A-Za-z]{1,11}_", U"`", U"@[-+]?(?:[0-9]*\\.)?[0-9]+@", U"@[^@]{1,66}@",
    };
    std::vector<common::Regex> regexes;
    CompiledDecorators()
    {
        for (const auto& pattern : patterns)
            regexes.emplace_back(pattern);
    }
};

const CompiledDecorators& decorators()
{
    static const CompiledDecorators compiled;
    return compiled;
}

struct NamedColor {
    std::u32string_view long_name;
    std::u32string_view short_name;
    std::u32string_view value;
};

constexpr NamedColor named_colors[] = {
    {U"red", U"R", U"FF0000"},         {U"darkRed", U"DR", U"7F0000"},   {U"yellow", U"Y", U"FFFF00"},
    {U"darkYellow", U"DY", U"7F7F00"}, {U"green", U"G", U"00FF00"},      {U"darkGreen", U"DG", U"007F00"},
    {U"cyan", U"C", U"00FFFF"},        {U"darkCyan", U"DC", U"007F7F"},  {U"blue", U"B", U"0000FF"},
    {U"darkBlue", U"DB", U"00007F"},   {U"magenta", U"M", U"FF00FF"},    {U"darkMagenta", U"DM", U"7F007F"},
    {U"lightGray", U"G1", U"BFBFBF"},  {U"darkGray", U"G2", U"7F7F7F"},  {U"black", U"BK", U"000000"},
};

// Hues every 10 degrees, "a000" to "a350".
constexpr std::u32string_view hue_colors[] = {
    U"FF5D5D", U"FF603C", U"FF6512", U"E07000", U"BC7A00", U"A08300", U"898900", U"758F00", U"619500",
    U"4E9B00", U"38A200", U"1FA900", U"00B200", U"00AF20", U"00AC3C", U"00AA55", U"00A76D", U"00A586",
    U"00A2A2", U"009FC3", U"009AED", U"1F8FFF", U"4385FF", U"5F7CFF", U"7676FF", U"8A70FF", U"9E6AFF",
    U"B164FF", U"C75DFF", U"E056FF", U"FF4DFF", U"FF50DF", U"FF53C3", U"FF55AA", U"FF5892", U"FF5A79",
};

// Only upper-case digits count, so "^ff0000^" is not taken as hexadecimal and names no colour.
bool is_upper_hex(std::u32string_view text)
{
    for (char32_t c : text)
        if (!((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F')))
            return false;
    return true;
}

} // namespace

const std::vector<std::u32string>& font_decorator_patterns()
{
    return decorators().patterns;
}

namespace {

// Every marker begins with one of these; other text needs no regex.
bool may_begin_decorator(std::u32string_view text, size_t pos)
{
    // Each pattern's first character is in this set, so a miss here skips every regex.
    static constexpr std::u32string_view first_characters = U"*/^-<+>~[|_`@";
    return pos < text.size() && first_characters.find(text[pos]) != std::u32string_view::npos;
}

} // namespace

size_t match_font_decorator_at(std::u32string_view text, size_t pos)
{
    if (!may_begin_decorator(text, pos))
        return 0;
    // Every pattern needs at least one character, so a returned 0 can only mean no marker.
    for (const auto& regex : decorators().regexes)
        if (auto match = regex.match_at(text, pos))
            return match->end() - match->begin();
    return 0;
}

bool is_font_decorator(std::u32string_view text)
{
    if (!may_begin_decorator(text, 0))
        return false;
    for (const auto& regex : decorators().regexes)
        if (regex.full_match(text))
            return true;
    return false;
}

std::u32string underline_of(std::u32string_view inside)
{
    // Keys are the inside without the underscores, e.g. "_.-_" gives dotDash; an unknown inside
    // such as "R" gives empty, so the caller tries a highlight.
    static const std::map<std::u32string_view, std::u32string_view> underlines = {
        {U"", U"single"},      {U"$", U"words"},         {U"=", U"double"},           {U".", U"dotted"},
        {U"#", U"thick"},      {U"-", U"dash"},          {U".-", U"dotDash"},         {U"..-", U"dotDotDash"},
        {U"~", U"wave"},       {U".#", U"dottedHeavy"},  {U"-#", U"dashedHeavy"},     {U".-#", U"dashDotHeavy"},
        {U"..-#", U"dashDotDotHeavy"}, {U"~#", U"wavyHeavy"}, {U"-+", U"dashLong"},   {U"~=", U"wavyDouble"},
        {U"-+#", U"dashLongHeavy"},
    };
    auto it = underlines.find(inside);
    return it == underlines.end() ? std::u32string() : std::u32string(it->second);
}

std::u32string font_color_of(std::u32string_view inside)
{
    if (inside.empty())
        return U"FFFFFF";
    // Three digits are doubled: "F0A" becomes "FF00AA".
    if (inside.size() == 3 && is_upper_hex(inside))
        return {inside[0], inside[0], inside[1], inside[1], inside[2], inside[2]};
    if (inside.size() == 6 && is_upper_hex(inside))
        return std::u32string(inside);
    // Names are checked only after the hexadecimal forms, in long or short form: "R" and "red"
    // both give FF0000.
    for (const auto& color : named_colors)
        if (inside == color.long_name || inside == color.short_name)
            return std::u32string(color.value);
    // "a120" gives tens 12 and so the thirteenth hue; "a360" gives tens 36 and falls through to
    // empty, as does a non-digit in the middle.
    if (inside.size() == 4 && inside[0] == U'a' && inside[3] == U'0') {
        int tens = 0;
        for (size_t i = 1; i < 3; ++i) {
            if (inside[i] < U'0' || inside[i] > U'9')
                return {};
            tens = tens * 10 + static_cast<int>(inside[i] - U'0');
        }
        if (tens < 36)
            return std::u32string(hue_colors[tens]);
    }
    return {};
}

std::u32string highlight_of(std::u32string_view inside)
{
    // The long name is returned whichever form was given, e.g. "DR" gives "darkRed".
    for (const auto& color : named_colors)
        if (inside == color.long_name || inside == color.short_name)
            return std::u32string(color.long_name);
    return {};
}

} // namespace zelto::md2docx
