#pragma once
// UTF-8 at the edges, UTF-32 inside: conversions that never alter text silently.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::common {

// Nothing when the bytes are not well-formed UTF-8 (truncated sequences,
// overlong forms, surrogates, values beyond U+10FFFF).
std::optional<std::u32string> decode_utf8(std::string_view bytes);
// Whether the bytes are well-formed UTF-8, decoded or not.
bool is_utf8(std::string_view bytes);
// For bytes from outside that ought to be UTF-8: each byte that does not
// begin a well-formed character becomes U+FFFD.
std::u32string decode_utf8_replacing(std::string_view bytes);

// UTF-16 in the given byte order, each unpaired surrogate and an odd last
// byte read as U+FFFD.
std::u32string decode_utf16_replacing(std::string_view bytes, bool big_endian);

// For text known to be UTF-8 (our own literals and output); throws
// std::invalid_argument otherwise.
std::u32string to_u32(std::string_view utf8);

// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) become U+FFFD.
std::string to_utf8(std::u32string_view text);
// The same, appended to `out`.
void append_utf8(std::string& out, std::u32string_view text);

} // namespace zelto::common
