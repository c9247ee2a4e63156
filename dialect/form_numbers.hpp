#pragma once
// The numbers of the form: a number is an optional sign, optional digits and
// a point, and digits ("1", "-0.5", ".5", "+2"; not "1." or "1e3"); a list
// text holds up to six of them, each may be missing, separated by commas,
// with an optional comma at the end.

#include <optional>
#include <string_view>
#include <vector>

namespace zelto::dialect {

// The number, or none for any other text or one too large for a double.
std::optional<double> parse_number(std::u32string_view text);

bool is_number_list(std::u32string_view text);

// The numbers of a list text such as "1,,0.5", by place; an empty place, or
// one that is no number, holds none.
std::vector<std::optional<double>> list_numbers(std::u32string_view list);

} // namespace zelto::dialect
