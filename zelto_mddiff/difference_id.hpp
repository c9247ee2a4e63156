#pragma once
// Difference IDs: an MD5 digest of a step's position and texts, so that the
// same two files always give the same IDs, in any run and in the editor.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::mddiff {

// A fixed text of 40 characters mixed into every digest.
inline constexpr std::string_view SALT = "zelto-mddiff:difference-id:salt:2f1c9a7e";

// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

// `position` is the main position of the step, `counter` its ordinal within
// a run of additions (or deletions, for a reverse ID); the texts are
// digested in UTF-8, and the side a deletion or an addition lacks is taken
// as empty.
std::string make_difference_id(std::size_t position, std::size_t counter, char symbol,
                               std::u32string_view main_text, std::u32string_view sub_text);

} // namespace zelto::mddiff
