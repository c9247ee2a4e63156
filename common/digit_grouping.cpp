/*
 * Copies a string of ASCII digits into UTF-32 text with separators put in between. Each grouping
 * style is a rule that maps a place, counted in digits from the end, to the text put before it.
 */
#include "common/digit_grouping.hpp"

#include <array>

namespace zelto::common {

namespace {

// Digits copied with `separator(place)` put before each place (counted in
// digits from the end) that `separator` names.
template <typename Separator>
std::u32string grouped(std::string_view digits, Separator separator)
{
    std::u32string out;
    out.reserve(digits.size() * 2);
    for (size_t i = 0; i < digits.size(); ++i) {
        // place is the number of digits still to come; for "1234567" it is 6 at i = 1 and 3 at i =
        // 4, which is where the commas go.
        if (i > 0)
            out += separator(digits.size() - i);
        out.push_back(static_cast<char32_t>(static_cast<unsigned char>(digits[i])));
    }
    return out;
}

} // namespace

std::u32string group_by_three(std::string_view digits, size_t grouped_digits)
{
    return grouped(digits, [grouped_digits](size_t place) -> std::u32string_view {
        // With grouped_digits = 3, "1234567" gets only the comma at place 3: "1234,567".
        return place % 3 == 0 && place <= grouped_digits ? U"," : U"";
    });
}

std::u32string group_by_myriads(std::string_view digits)
{
    static constexpr std::array<std::u32string_view, 5> units = {U"", U"万", U"億", U"兆", U"京"};
    return grouped(digits, [](size_t place) -> std::u32string_view {
        // Places 4, 8, 12 and 16 get a unit; from place 20 on, place / 4 runs past the table and
        // nothing is put.
        return place % 4 == 0 && place / 4 < units.size() ? units[place / 4] : U"";
    });
}

} // namespace zelto::common
