/*
 * Reads the form's numbers. A text is first checked against the number pattern and only then
 * converted through UTF-8. A list is checked as a whole before it is split at commas into places.
 */
#include "dialect/form_numbers.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace zelto::dialect {

std::optional<double> parse_number(std::u32string_view text)
{
    static const common::Regex number(U"[-+]?([0-9]*\\.)?[0-9]+");
    if (!number.full_match(text))
        return std::nullopt;
    std::string digits = common::to_utf8(text);
    // from_chars takes no leading "+", so it is stepped over; the pattern ensures the text is not
    // empty.
    const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
    const char* last = digits.data() + digits.size();
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // A value too large for a double is an error here, so it gives none.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

bool is_number_list(std::u32string_view text)
{
    static const common::Regex list(U"([-+]?([0-9]*\\.)?[0-9]+)?(,([-+]?([0-9]*\\.)?[0-9]+)?){0,5},?");
    return list.full_match(text).has_value();
}

std::vector<std::optional<double>> list_numbers(std::u32string_view list)
{
    std::vector<std::optional<double>> places;
    for (size_t start = 0;;) {
        // A missing comma counts as the end: "1,,0.5" gives 1, none, 0.5; a trailing comma adds an
        // empty last place, and "" gives one empty place.
        const size_t comma = std::min(list.find(U',', start), list.size());
        places.push_back(parse_number(list.substr(start, comma - start)));
        if (comma == list.size())
            return places;
        start = comma + 1;
    }
}

} // namespace zelto::dialect
