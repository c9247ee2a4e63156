#pragma once
// Grouping the digits of a whole part: by three with commas, or by myriads
// with the units 万, 億, 兆 and 京.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::common {

// A comma before the last 3, 6, 9, ... digits wherever a digit stands before
// that place, for places up to `grouped_digits` from the end; the digits
// further left form one group. "1234567" gives "1,234,567".
std::u32string group_by_three(std::string_view digits, size_t grouped_digits = std::u32string::npos);

// 万, 億, 兆 and 京 before the last 4, 8, 12 and 16 digits wherever a digit
// stands before that place; groups of zeros stay written ("1億0000万0000").
std::u32string group_by_myriads(std::string_view digits);

} // namespace zelto::common
