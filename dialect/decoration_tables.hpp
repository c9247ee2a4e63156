#pragma once
// The tables behind the dialect's character markers: underline codes, colour
// and highlight names, size and width markers. The colour names are read
// back from Word values by a table of their own, whose dark and grey values
// differ from the ones written: a colour written as 7F0000 comes back as
// "^7F0000^", not as "^darkRed^".

#include <array>
#include <string>
#include <string_view>

namespace zelto::dialect {

struct UnderlineKind {
    std::u32string_view code; // between the "_" of "_=_"
    std::u32string_view word_value;
};

inline constexpr std::array<UnderlineKind, 17> UNDERLINES = {{
    {U"", U"single"},          {U"$", U"words"},          {U"=", U"double"},       {U".", U"dotted"},
    {U"#", U"thick"},          {U"-", U"dash"},           {U".-", U"dotDash"},     {U"..-", U"dotDotDash"},
    {U"~", U"wave"},           {U".#", U"dottedHeavy"},   {U"-#", U"dashedHeavy"}, {U".-#", U"dashDotHeavy"},
    {U"..-#", U"dashDotDotHeavy"}, {U"~#", U"wavyHeavy"}, {U"-+", U"dashLong"},    {U"~=", U"wavyDouble"},
    {U"-+#", U"dashLongHeavy"},
}};

struct NamedColor {
    std::u32string_view name; // also the highlight colour of this name
    std::u32string_view short_name;
    std::u32string_view value; // six upper-case hexadecimal digits
};

// The colours that "^darkRed^" and the like write.
inline constexpr std::array<NamedColor, 15> WRITTEN_COLORS = {{
    {U"red", U"R", U"FF0000"},         {U"darkRed", U"DR", U"7F0000"},   {U"yellow", U"Y", U"FFFF00"},
    {U"darkYellow", U"DY", U"7F7F00"}, {U"green", U"G", U"00FF00"},      {U"darkGreen", U"DG", U"007F00"},
    {U"cyan", U"C", U"00FFFF"},        {U"darkCyan", U"DC", U"007F7F"},  {U"blue", U"B", U"0000FF"},
    {U"darkBlue", U"DB", U"00007F"},   {U"magenta", U"M", U"FF00FF"},    {U"darkMagenta", U"DM", U"7F007F"},
    {U"lightGray", U"G1", U"BFBFBF"},  {U"darkGray", U"G2", U"7F7F7F"},  {U"black", U"BK", U"000000"},
}};

// The Word colour values that are read back as these names.
inline constexpr std::array<NamedColor, 15> READ_COLORS = {{
    {U"red", U"R", U"FF0000"},         {U"darkRed", U"DR", U"770000"},   {U"yellow", U"Y", U"FFFF00"},
    {U"darkYellow", U"DY", U"777700"}, {U"green", U"G", U"00FF00"},      {U"darkGreen", U"DG", U"007700"},
    {U"cyan", U"C", U"00FFFF"},        {U"darkCyan", U"DC", U"007777"},  {U"blue", U"B", U"0000FF"},
    {U"darkBlue", U"DB", U"000077"},   {U"magenta", U"M", U"FF00FF"},    {U"darkMagenta", U"DM", U"770077"},
    {U"lightGray", U"G1", U"BBBBBB"},  {U"darkGray", U"G2", U"777777"},  {U"black", U"BK", U"000000"},
}};

// The hues "a000" to "a350", one every 10 degrees; the same both ways.
inline constexpr std::array<std::u32string_view, 36> HUE_COLORS = {
    U"FF5D5D", U"FF603C", U"FF6512", U"E07000", U"BC7A00", U"A08300", U"898900", U"758F00", U"619500",
    U"4E9B00", U"38A200", U"1FA900", U"00B200", U"00AF20", U"00AC3C", U"00AA55", U"00A76D", U"00A586",
    U"00A2A2", U"009FC3", U"009AED", U"1F8FFF", U"4385FF", U"5F7CFF", U"7676FF", U"8A70FF", U"9E6AFF",
    U"B164FF", U"C75DFF", U"E056FF", U"FF4DFF", U"FF50DF", U"FF53C3", U"FF55AA", U"FF5892", U"FF5A79",
};

// A marker that scales the characters ("--" small, "++" large ...); it
// switches back to 1.0 when the scale already is its own.
struct SizeMarker {
    std::u32string_view marker;
    double scale;
};

inline constexpr std::array<SizeMarker, 4> SIZE_MARKERS = {{
    {U"---", 0.6}, {U"--", 0.8}, {U"++", 1.2}, {U"+++", 1.4},
}};

// A marker that widens or narrows the characters; it closes the marker
// facing it ("<<wide>>", ">>narrow<<"), switching back to 1.0 from that width.
struct WidthMarker {
    std::u32string_view marker;
    double width;
    double closes_width;
};

inline constexpr std::array<WidthMarker, 4> WIDTH_MARKERS = {{
    {U"<<", 1.2, 0.8}, {U"<<<", 1.4, 0.6}, {U">>", 0.8, 1.2}, {U">>>", 0.6, 1.4},
}};

// The Word underline for the inside of "_S_" ("" for "__", "=" ...); empty
// when S is no underline code.
std::u32string underline_of(std::u32string_view code);
// The code for a Word underline value; "" (single) for any other value.
std::u32string underline_code_of(std::u32string_view word_value);

// Six upper-case hexadecimal digits for the inside of "^C^": "" white, three
// or six upper-case digits, a name or short name, a hue; empty when C names
// no colour.
std::u32string font_color_of(std::u32string_view inside);
// The inside of the "^C^" that a Word colour value is read back as: "" for
// white, the name of the reading table, else the value as it stands.
std::u32string color_marker_of(std::u32string_view word_value);

// The highlight colour for the inside of "_H_" (a name or short name of the
// colour table); empty when none.
std::u32string highlight_of(std::u32string_view inside);

} // namespace zelto::dialect
