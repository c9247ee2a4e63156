/*
 * Converts list numbers to marker text and back in four kinds (Arabic digits, katakana, alphabet,
 * kanji), each plain, in parentheses or circled. The n2c_ functions build a marker from a number.
 * When the number has no marker they warn, through the given WarningTarget or else on the message
 * stream, and return the 〓 mark. The c2n_ functions read a marker, accepting ASCII, full-width and
 * half-width variants, and return its number, or -1 when the text is no marker of that kind.
 */
#include "common/notation.hpp"

#include "common/messages.hpp"
#include "common/regex.hpp"

#include <array>
#include <tuple>
#include <string>

namespace zelto::common {

void warn(WarningTarget* target, const std::u32string& message)
{
    // With no target the warning goes straight to the message stream.
    if (target)
        target->append_warning_message(message);
    else
        print_message(message);
}

namespace {

constexpr char32_t out_of_range_mark = U'〓';

// The traditional order, with ヰ 45, ヱ 46, ヲ 47 and ン 48.
constexpr std::u32string_view katakana_order =
    U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲン";

// Characters that read as each number, 1 to 49.
constexpr std::array<std::u32string_view, 49> katakana_readings = {
    U"アィｱ", U"イゥｲ", U"ウェｳ", U"エォｴ", U"オｵ", U"カガｶ", U"キギｷ", U"クグｸ", U"ケゲｹ", U"コゴｺ",
    U"サザｻ", U"シジｼ", U"スズｽ", U"セゼｾ", U"ソゾｿ", U"タダﾀ", U"チﾁ", U"ツヅﾂ", U"テデﾃ", U"トﾄ",
    U"ナﾅ", U"ニﾆ", U"ヌﾇ", U"ネﾈ", U"ノﾉ", U"ハバパﾊ", U"ヒビピﾋ", U"フブプﾌ", U"ヘベペﾍ", U"ホﾎ",
    U"マﾏ", U"ミﾐ", U"ムﾑ", U"メﾒ", U"モﾓ", U"ヤュﾔ", U"ユョﾕ", U"ヨﾖ", U"ラﾗ", U"リﾘ",
    U"ルﾙ", U"レﾚ", U"ロﾛ", U"ワﾜ", U"ヰｦ", U"ヱﾝ", U"ヲ", U"ン", U"ヴ",
};

// The result stands in the text where the marker would have gone.
std::u32string out_of_range(WarningTarget* md_line, const char32_t* message)
{
    warn(md_line, message);
    return std::u32string(1, out_of_range_mark);
}

std::u32string ascii_digits(long long n)
{
    std::string text = std::to_string(n);
    return std::u32string(text.begin(), text.end());
}

std::u32string one(char32_t c)
{
    return std::u32string(1, c);
}

// "(" inner ")", built by appending: GCC 12 warns falsely on "(" + temporary.
std::u32string in_parentheses(std::u32string_view inner)
{
    std::u32string text(1, U'(');
    text += inner;
    text += U')';
    return text;
}

bool is_digit(char32_t c)
{
    // Accepts both ASCII and full-width digits.
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

int digit_value(char32_t c)
{
    return c <= U'9' ? static_cast<int>(c - U'0') : static_cast<int>(c - U'０');
}

// Decimal value of a text of ASCII and full-width digits; -1 for anything
// else or a value too large to hold.
long long read_digits(std::u32string_view text)
{
    long long value = 0;
    for (char32_t c : text) {
        if (!is_digit(c))
            return -1;
        // Stops before value * 10 + 9 could pass 9 * 10^18, which stays below the largest long
        // long.
        if (value > (9'000'000'000'000'000'000LL - 9) / 10)
            return -1;
        value = value * 10 + digit_value(c);
    }
    return value;
}

bool is_open_paren(char32_t c) { return c == U'(' || c == U'（'; }
bool is_close_paren(char32_t c) { return c == U')' || c == U'）'; }

// The character between "(" and ")" of a parenthesised one-character number.
std::u32string_view parenthesised(std::u32string_view text)
{
    // Needs at least one character between the parentheses, in either width; the empty result
    // tells callers it failed.
    if (text.size() < 3 || !is_open_paren(text.front()) || !is_close_paren(text.back()))
        return {};
    return text.substr(1, text.size() - 2);
}

// The number of a single character within [first, last] counted from `base`.
long long in_range(std::u32string_view text, char32_t first, char32_t last, long long base)
{
    // For text "③" with first ① and base 1 the result is 3.
    if (text.size() != 1 || text[0] < first || text[0] > last)
        return -1;
    return static_cast<long long>(text[0] - first) + base;
}

} // namespace

std::u32string n2c_n_arab(long long n, WarningTarget* md_line)
{
    if (n < 0)
        return out_of_range(md_line, U"※ 警告: 数字番号は範囲を超えています");
    // 7 gives the single full-width "７"; 12 gives the ASCII "12".
    if (n <= 9)
        return one(U'０' + static_cast<char32_t>(n));
    return ascii_digits(n);
}

std::u32string n2c_p_arab(long long n, WarningTarget* md_line)
{
    if (n < 0)
        return out_of_range(md_line, U"※ 警告: 括弧付き数字番号は範囲を超えています");
    // ⑴ to ⒇ cover 1 to 20; larger numbers are written as digits in ASCII parentheses.
    if (n >= 1 && n <= 20)
        return one(U'⑴' + static_cast<char32_t>(n - 1));
    return in_parentheses(ascii_digits(n));
}

std::u32string n2c_c_arab(long long n, WarningTarget* md_line)
{
    // Three separate blocks of circled numbers cover 1–20, 21–35 and 36–50.
    if (n == 0)
        return U"⓪";
    if (n >= 1 && n <= 20)
        return one(U'①' + static_cast<char32_t>(n - 1));
    if (n >= 21 && n <= 35)
        return one(U'㉑' + static_cast<char32_t>(n - 21));
    if (n >= 36 && n <= 50)
        return one(U'㊱' + static_cast<char32_t>(n - 36));
    return out_of_range(md_line, U"※ 警告: 丸付き数字番号は範囲を超えています");
}

std::u32string n2c_n_kata(long long n, WarningTarget* md_line)
{
    // 1 is ア, 45 ヰ, 48 ン.
    if (n >= 1 && n <= 48)
        return one(katakana_order[static_cast<size_t>(n - 1)]);
    return out_of_range(md_line, U"※ 警告: カタカナ番号は範囲を超えています");
}

std::u32string n2c_p_kata(long long n, WarningTarget* md_line)
{
    // Half-width katakana from ｱ (U+FF71) for 1; 45 and 46 use ｦ and ﾝ, which c2n_n_kata reads
    // back as 45 and 46.
    if (n >= 1 && n <= 44)
        return in_parentheses(one(U'\uFF70' + static_cast<char32_t>(n)));
    if (n == 45)
        return U"(ｦ)";
    if (n == 46)
        return U"(ﾝ)";
    return out_of_range(md_line, U"※ 警告: 括弧付きカタカナ番号は範囲を超えています");
}

std::u32string n2c_c_kata(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 47)
        return one(U'㋐' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: 丸付きカタカナ番号は範囲を超えています");
}

std::u32string n2c_n_alph(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 26)
        return one(U'ａ' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: アルファベット番号は範囲を超えています");
}

std::u32string n2c_p_alph(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 26)
        return one(U'⒜' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: 括弧付きアルファベット番号は範囲を超えています");
}

std::u32string n2c_c_alph(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 26)
        return one(U'ⓐ' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: 丸付きアルファベット番号は範囲を超えています");
}

std::u32string n2c_n_kanj(long long n, WarningTarget* md_line)
{
    if (n < 0)
        return out_of_range(md_line, U"※ 警告: 漢数字番号は範囲を超えています");
    std::u32string text = ascii_digits(n);
    // Each marker goes in counting from the end of the text as it stands.
    const std::pair<long long, char32_t> markers[] = {{10000, U'万'}, {1000, U'千'}, {100, U'百'}, {10, U'十'}};
    // Markers are inserted from the largest down. Each later insertion counts from the end and
    // lands to the right of the earlier ones, so the earlier positions stay valid: 1050 becomes
    // "1千0百5十0".
    size_t from_end = 4;
    for (const auto& [threshold, marker] : markers) {
        // A marker is put only when n has a digit at that place; 7 stays "7".
        if (n >= threshold)
            text.insert(text.size() - from_end, 1, marker);
        --from_end;
    }
    constexpr std::u32string_view kanji_digits = U"〇一二三四五六七八九";
    for (char32_t& c : text)
        if (c >= U'0' && c <= U'9')
            c = kanji_digits[c - U'0'];
    // A trailing 〇 is dropped: 一千〇百五十〇 becomes 一千〇百五十, while 0 alone stays 〇.
    if (text.size() > 1 && text.back() == U'〇')
        text.pop_back();
    // A zero digit disappears together with its unit: 一千〇百五十 becomes 一千五十.
    for (std::u32string_view zero : {U"〇十", U"〇百", U"〇千"})
        for (size_t at; (at = text.find(zero)) != std::u32string::npos;)
            text.erase(at, 2);
    // A leading one is not written before 十, 百 or 千: 一千五十 becomes 千五十, and 10 becomes 十.
    for (std::u32string_view unit : {U"一十", U"一百", U"一千"})
        for (size_t at; (at = text.find(unit)) != std::u32string::npos;)
            text.erase(at, 1);
    return text;
}

std::u32string n2c_p_kanj(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 10)
        return one(U'㈠' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: 括弧付き漢数字番号は範囲を超えています");
}

std::u32string n2c_c_kanj(long long n, WarningTarget* md_line)
{
    if (n >= 1 && n <= 10)
        return one(U'㊀' + static_cast<char32_t>(n - 1));
    return out_of_range(md_line, U"※ 警告: 丸付き漢数字番号は範囲を超えています");
}

long long c2n_n_arab(std::u32string_view text)
{
    return read_digits(text);
}

long long c2n_p_arab(std::u32string_view text)
{
    // The single characters ⑴ to ⒇ come first, then a parenthesised run of digits such as "(21)".
    if (long long n = in_range(text, U'⑴', U'⒇', 1); n >= 0)
        return n;
    std::u32string_view inner = parenthesised(text);
    if (inner.empty())
        return -1;
    return read_digits(inner);
}

long long c2n_c_arab(std::u32string_view text)
{
    // Both ⓪ and 🄋 read as zero; the dingbat circles ➀ to ➉ read as 1 to 10, like ① to ⑩.
    if (text == U"⓪" || text == U"🄋")
        return 0;
    for (auto [first, last, base] : {std::tuple{U'①', U'⑳', 1}, std::tuple{U'㉑', U'㉟', 21},
                                     std::tuple{U'㊱', U'㊿', 36}, std::tuple{U'➀', U'➉', 1}})
        if (long long n = in_range(text, first, last, base); n >= 0)
            return n;
    return -1;
}

long long c2n_n_kata(std::u32string_view text)
{
    if (text.size() != 1)
        return -1;
    // A character may read as a number through any form listed for it, so ガ and ｶ both give 6.
    for (size_t i = 0; i < katakana_readings.size(); ++i)
        if (katakana_readings[i].find(text[0]) != std::u32string_view::npos)
            return static_cast<long long>(i) + 1;
    return -1;
}

long long c2n_p_kata(std::u32string_view text)
{
    std::u32string_view inner = parenthesised(text);
    if (inner.size() != 1)
        return -1;
    char32_t c = inner[0];
    // Only full-width katakana from the traditional order and half-width ｱ to ﾝ or ｦ pass inside
    // parentheses.
    bool accepted = c == U'ｦ' || (c >= U'ｱ' && c <= U'ﾝ') || katakana_order.find(c) != std::u32string_view::npos;
    return accepted ? c2n_n_kata(inner) : -1;
}

long long c2n_c_kata(std::u32string_view text)
{
    return in_range(text, U'㋐', U'㋾', 1);
}

long long c2n_n_alph(std::u32string_view text)
{
    // Both ASCII and full-width letters, in lower case only.
    if (long long n = in_range(text, U'a', U'z', 1); n >= 0)
        return n;
    return in_range(text, U'ａ', U'ｚ', 1);
}

long long c2n_p_alph(std::u32string_view text)
{
    if (long long n = in_range(text, U'⒜', U'⒵', 1); n >= 0)
        return n;
    std::u32string_view inner = parenthesised(text);
    return inner.size() == 1 ? c2n_n_alph(inner) : -1;
}

long long c2n_c_alph(std::u32string_view text)
{
    return in_range(text, U'ⓐ', U'ⓩ', 1);
}

long long c2n_n_kanj(std::u32string_view text)
{
    // Digits of any form become ASCII digits, and old-style units become 十, 百, 千 and 万; any other
    // character is kept and makes the final check fail.
    std::u32string s;
    for (char32_t c : text) {
        switch (c) {
        case U'０': case U'〇': case U'零': s += U'0'; break;
        case U'１': case U'一': case U'壱': s += U'1'; break;
        case U'２': case U'二': case U'弐': s += U'2'; break;
        case U'３': case U'三': case U'参': s += U'3'; break;
        case U'４': case U'四': s += U'4'; break;
        case U'５': case U'五': case U'伍': s += U'5'; break;
        case U'６': case U'六': s += U'6'; break;
        case U'７': case U'七': s += U'7'; break;
        case U'８': case U'八': s += U'8'; break;
        case U'９': case U'九': s += U'9'; break;
        case U'拾': s += U'十'; break;
        case U'佰': case U'陌': s += U'百'; break;
        case U'仟': case U'阡': s += U'千'; break;
        case U'萬': s += U'万'; break;
        default: s += c;
        }
    }
    // A unit without a digit before it counts one of itself.
    static const Regex leading_unit(U"^([千百十])");
    static const Regex bare_unit(U"(?<=[^0-9])([千百十])");
    // A unit with no digit before it gets a 1; a space separates the inserted digit. 千五十 becomes
    // 千5十 and then 1千5十.
    s = leading_unit.replace(s, U"1$1");
    s = bare_unit.replace(s, U" 1$1");
    // A missing lower unit counts zero.
    static const Regex no_thousands(U"万(?!.*千)");
    static const Regex no_hundreds(U"千(?!.*百)");
    static const Regex no_tens(U"百(?!.*十)");
    // A missing lower unit gets a zero digit: 1千5十 gains 0百 and becomes 1千 0百5十.
    s = no_thousands.replace(s, U"万 0千");
    s = no_hundreds.replace(s, U"千 0百");
    s = no_tens.replace(s, U"百 0十");
    // Ones after a final 十 count zero: "1千 0百5十 0" leaves the digits 1050.
    if (!s.empty() && s.back() == U'十')
        s += U" 0";
    std::u32string digits;
    for (char32_t c : s)
        if (c != U'万' && c != U'千' && c != U'百' && c != U'十' && c != U' ')
            digits += c;
    // Nothing but units and spaces, or any character not mapped to a digit, is no number.
    if (digits.empty())
        return -1;
    for (char32_t c : digits)
        if (c < U'0' || c > U'9')
            return -1;
    return read_digits(digits);
}

long long c2n_p_kanj(std::u32string_view text)
{
    return in_range(text, U'㈠', U'㈩', 1);
}

long long c2n_c_kanj(std::u32string_view text)
{
    return in_range(text, U'㊀', U'㊉', 1);
}

} // namespace zelto::common
