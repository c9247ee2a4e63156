/*
 * Turns a length written with a two-letter unit into the unitless whole number the reading
 * expects: twentieths of a point, or half-points for the font-size elements. The unit is matched
 * against a table of points per unit, and the number before it is read in plain fixed notation.
 * The rounded product is printed as a decimal integer.
 */
#include "zelto_docx2md/xml/measure.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace zelto::docx2md {

std::optional<std::string> measure_without_unit(std::string_view element, std::string_view value)
{
    // There must be at least one character before a two-letter unit, and the last character must
    // be a lowercase letter, so a bare number such as "240" is refused at once.
    if (value.size() < 3 || value.back() < 'a' || value.back() > 'z')
        return std::nullopt;
    static constexpr std::pair<std::string_view, double> POINTS_PER_UNIT[] = {
        {"pt", 1.0}, {"mm", 72.0 / 25.4}, {"cm", 72.0 / 2.54}, {"in", 72.0}, {"pc", 12.0}, {"pi", 12.0}};
    const std::string_view unit = value.substr(value.size() - 2);
    for (const auto& [known, points] : POINTS_PER_UNIT) {
        if (unit != known)
            continue;
        double number = 0;
        const char* first = value.data();
        const char* last = value.data() + value.size() - 2;
        // from_chars does not accept a leading plus, so it is skipped; a minus stays and gives a
        // negative result.
        if (first != last && *first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, last, number, std::chars_format::fixed);
        if (error != std::errc() || end != last || !std::isfinite(number))
            return std::nullopt;
        const bool half_points = element == "w:sz" || element == "w:szCs" || element == "w:kern";
        // Example: "2.5cm" on w:ind gives 2.5 × 72/2.54 × 20 = 1417.32…, which rounds to 1417;
        // "12pt" on w:sz gives 12 × 1 × 2 = 24.
        const double converted = std::round(number * points * (half_points ? 2.0 : 20.0));
        // Bounding the result keeps the cast to long long within range.
        if (std::fabs(converted) > 1e15)
            return std::nullopt;
        return std::to_string(static_cast<long long>(converted));
    }
    return std::nullopt;
}

} // namespace zelto::docx2md
