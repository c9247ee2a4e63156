#pragma once
// Decoding the bytes of an input text file: the detector's guess, the
// encodings we accept, and strict decoding that never alters text silently.

#include <optional>
#include <string>
#include <string_view>

namespace zelto::common {

// The detector's name for the encoding of the bytes, empty when it has none.
std::string guess_encoding(std::string_view bytes);

// Whether a detector's answer names an encoding we read: UTF-*, Shift_JIS,
// CP932, EUC-JP/EUC-JIS, ISO-2022-JP or ASCII (case and separators free).
bool is_accepted_encoding(std::string_view name);

// Strict decoding; nothing when a byte sequence is invalid in that encoding
// or the encoding is unknown. Shift_JIS is read as CP932, its superset, with
// 0x5C a backslash.
std::optional<std::u32string> decode_as(std::string_view bytes, std::string_view encoding);

struct DecodedText {
    std::u32string text;
    std::string encoding;
};

// Chooses the encoding and decodes: valid UTF-8 is UTF-8 whatever the guess;
// an empty text or no guess means Shift_JIS; a guess we do not accept becomes
// Shift_JIS with the warning printed to the message stream; when the chosen
// encoding fails, UTF-8 is tried. Nothing when no decoding succeeds.
std::optional<DecodedText> decode_input(std::string_view bytes);

} // namespace zelto::common
