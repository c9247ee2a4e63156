/*
 * Measures text in display columns three ways, sharing one tab rule and the East Asian Width
 * classes. The converter width adds the symbol set and half columns at class changes, the editor
 * width drops the half columns, and the ideal width uses classes alone. Symbols are a fixed string
 * plus code-point ranges, cached for the basic plane in a bitset built on first use.
 */
#include "common/width.hpp"

#include "common/unicode.hpp"

#include <algorithm>
#include <array>
#include <bitset>

namespace zelto::common {

namespace {

constexpr std::u32string_view listed_symbols =
    U"☐☑´¨―‐∥…‥‘’“”±×÷≠≦≧∞∴♂♀°′″℃§☆★○●◎◇◆□■△▲▽▼※→←↑↓"
    U"∈∋⊆⊇⊂⊃∪∩∧∨⇒⇔∀∃∠⊥⌒∂∇≡≒≪≫√∽∝∵∫∬\u212B‰♯♭♪†‡¶◯"
    U"№℡≒≡∫∮∑√⊥∠∟⊿∵∩∪"
    U"─│┌┐┘└├┬┤┴┼━┃┏┓┛┗┣┳┫┻╋┠┯┨┷┿┝┰┥┸╂🄋";

struct Range {
    char32_t first;
    char32_t last;
};

constexpr std::array<Range, 21> symbol_ranges = {{
    {0x0391, 0x03A1}, {0x03A3, 0x03A9}, // Greek capitals without U+03A2
    {0x03B1, 0x03C1}, {0x03C3, 0x03C9}, // Greek small letters without U+03C2
    {0x0410, 0x044F},                   // Russian А to я
    {0x2474, 0x2487},                   // ⑴ to ⒇
    {0x2460, 0x2473},                   // ① to ⑳
    {0x2488, 0x249B},                   // ⒈ to ⒛
    {0x2170, 0x217B},                   // ⅰ to ⅻ
    {0x2160, 0x216B},                   // Ⅰ to Ⅻ
    {0x249C, 0x24B5},                   // ⒜ to ⒵
    {0x24D0, 0x24E9},                   // ⓐ to ⓩ
    {0x1F110, 0x1F129},                 // 🄐 to 🄩
    {0x24B6, 0x24CF},                   // Ⓐ to Ⓩ
    {0x3251, 0x325F},                   // ㉑ to ㉟
    {0x32B1, 0x32BF},                   // ㊱ to ㊿
    {0x2780, 0x2789},                   // ➀ to ➉
    {0x32D0, 0x32FE},                   // ㋐ to ㋾
    {0x3280, 0x3289},                   // ㊀ to ㊉
    {0x0401, 0x0401},                   // Ё
    {0x0451, 0x0451},                   // ё
}};

int class_width(EastAsianWidth width)
{
    // Only Fullwidth and Wide count 2; Ambiguous counts 1 unless the symbol set says otherwise.
    return width == EastAsianWidth::fullwidth || width == EastAsianWidth::wide ? 2 : 1;
}

int symbol_aware_width(char32_t c, EastAsianWidth width)
{
    return is_full_width_symbol(c) ? 2 : class_width(width);
}

int symbol_aware_width(char32_t c)
{
    return symbol_aware_width(c, east_asian_width(c));
}

bool is_listed_symbol(char32_t c)
{
    return listed_symbols.find(c) != std::u32string_view::npos
           || std::any_of(symbol_ranges.begin(), symbol_ranges.end(),
                          [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Widths are asked of every character of every paragraph, several times.
const std::bitset<0x10000>& basic_plane_symbols()
{
    static const std::bitset<0x10000> symbols = [] {
        std::bitset<0x10000> set;
        for (const char32_t c : listed_symbols)
            if (c < 0x10000)
                set[c] = true;
        for (const Range& range : symbol_ranges)
            for (char32_t c = range.first; c <= range.last && c < 0x10000; ++c)
                set[c] = true;
        return set;
    }();
    return symbols;
}

int next_tab_stop(int width)
{
    // A tab always advances to the next multiple of TAB_WIDTH, even from a stop: width 4 gives 8,
    // and width 5 gives 8.
    return (width / TAB_WIDTH + 1) * TAB_WIDTH;
}

bool joins_with_blank(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U',' ||
           c == U'.' || c == U')' || c == U'}' || c == U']';
}

} // namespace

bool is_full_width_symbol(char32_t c)
{
    // Most characters of a document are Latin, kana or kanji, none of them listed.
    if (c < U'§' || (c >= 0x3040 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x9FFF))
        return false;
    // Characters beyond the basic plane go through the linear search on every call. A symbol added
    // inside the ranges skipped above would never be reported.
    return c < 0x10000 ? basic_plane_symbols()[c] : is_listed_symbol(c);
}

double get_real_width(std::u32string_view text, double stop_above)
{
    double width = 0;
    bool has_previous = false;
    EastAsianWidth previous = EastAsianWidth::neutral;
    for (char32_t c : text) {
        if (c == U'\t') {
            // Half columns are dropped before the tab, so width 5.5 becomes 5 and then 8. The tab
            // leaves previous unchanged, so a class change across a tab still adds half a column.
            width = next_tab_stop(static_cast<int>(width));
            continue;
        }
        const EastAsianWidth current = east_asian_width(c);
        width += symbol_aware_width(c, current);
        // For a followed by あ, a gives 1, then あ adds 2 and 0.5 for the change from narrow to
        // wide, giving 3.5.
        if (has_previous && current != previous)
            width += 0.5;
        previous = current;
        has_previous = true;
        if (width > stop_above)
            break;
    }
    return width;
}

int get_editor_width(std::u32string_view text)
{
    int width = 0;
    for (char32_t c : text)
        width = c == U'\t' ? next_tab_stop(width) : width + symbol_aware_width(c);
    return width;
}

int get_ideal_width(std::u32string_view text)
{
    int width = 0;
    for (char32_t c : text)
        width = c == U'\t' ? next_tab_stop(width) : width + get_ideal_width(c);
    return width;
}

int get_ideal_width(char32_t c)
{
    return class_width(east_asian_width(c));
}

std::u32string concatenate_text(std::u32string_view first, std::u32string_view second)
{
    std::u32string out(first);
    append_text(out, second);
    return out;
}

void append_text(std::u32string& first, std::u32string_view second)
{
    // The text "end." joined to "Next" gives "end. Next", while two Japanese texts join with
    // nothing between them.
    if (!first.empty() && !second.empty() && joins_with_blank(first.back()) && joins_with_blank(second.front()))
        first += U' ';
    first += second;
}

} // namespace zelto::common
