/*
 * Conversions between UTF-8 bytes, UTF-16 bytes and UTF-32 text. One decoder serves both the
 * strict form, which yields nothing on any ill-formed sequence, and the replacing form, which puts
 * U+FFFD there; to_u32 turns the strict failure into an exception. is_utf8 checks validity without
 * building text, by lead-byte and second-byte ranges. Encoding to UTF-8 measures the output first,
 * then writes into the resized string.
 */
#include "common/utf.hpp"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zelto::common {

namespace {

// With `replacing`, each ill-formed sequence becomes U+FFFD (one per byte
// that cannot start a character); otherwise the decoding fails. A byte gives
// at most one character: written through a pointer, then cut.
std::optional<std::u32string> decode(std::string_view bytes, bool replacing)
{
    std::u32string out(bytes.size(), U'\0');
    char32_t* next = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        unsigned char b = *p;
        if (b < 0x80) {
            *next++ = b;
            ++p;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        // The lead byte's high bits give the length and its payload bits, and minimum is the
        // smallest code point that length may carry. The overlong C0 80 decodes to 0, which is
        // below 0x80, so it is rejected.
        if ((b & 0xE0) == 0xC0) {
            length = 2; cp = b & 0x1F; minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3; cp = b & 0x0F; minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4; cp = b & 0x07; minimum = 0x10000;
        } else {
            length = 0;
        }
        // A sequence cut short by the end of the bytes is ill-formed before any continuation byte
        // is read.
        bool well_formed = length > 0 && end - p >= length;
        for (int i = 1; well_formed && i < length; ++i) {
            well_formed = (p[i] & 0xC0) == 0x80;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        well_formed = well_formed && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!well_formed) {
            if (!replacing)
                return std::nullopt;
            *next++ = 0xFFFD;
            // Only the lead byte is consumed, and each following continuation byte has no length
            // of its own, so it becomes a further U+FFFD. A truncated E3 81 therefore gives two
            // replacement characters.
            ++p;
            continue;
        }
        *next++ = cp;
        p += length;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

} // namespace

std::optional<std::u32string> decode_utf8(std::string_view bytes)
{
    return decode(bytes, false);
}

bool is_utf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Markup is mostly ASCII: eight bytes at a time while it lasts.
        if (end - p >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, p, 8);
            // No byte has its high bit set, so all eight are ASCII.
            if (!(eight & 0x8080808080808080ull)) {
                p += 8;
                continue;
            }
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The second byte's range rules out the overlong forms, the
        // surrogates and what lies beyond U+10FFFF.
        std::ptrdiff_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // The bytes C0, C1 and F5 to FF never start a well-formed sequence and fall to the
        // rejecting branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 the second byte must be A0 or above, which excludes overlong three-byte
            // forms. After ED it must be 9F at most, which excludes the surrogates.
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 the second byte must be at least 90, which excludes overlong four-byte
            // forms. After F4 it must be at most 8F, which excludes everything beyond U+10FFFF.
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (std::ptrdiff_t k = 2; k < length; ++k)
            if ((p[k] & 0xC0) != 0x80)
                return false;
        p += length;
    }
    return true;
}

std::u32string decode_utf8_replacing(std::string_view bytes)
{
    // The replacing decoder never returns nothing, so the dereference always has a value.
    return *decode(bytes, true);
}

std::u32string decode_utf16_replacing(std::string_view bytes, bool big_endian)
{
    const auto unit_at = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (first << 8 | second) : (second << 8 | first);
    };
    std::u32string text;
    text.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unit_at(i);
        // A high surrogate pairs only when a full second unit follows it. For example, D83D then
        // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit_at(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                text += 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
                continue;
            }
        }
        text += unit >= 0xD800 && unit <= 0xDFFF ? U'\uFFFD' : unit;
    }
    // An odd byte left over by the two-byte steps becomes one U+FFFD.
    if (i < bytes.size())
        text += U'\uFFFD';
    return text;
}

std::u32string to_u32(std::string_view utf8)
{
    auto decoded = decode_utf8(utf8);
    if (!decoded)
        throw std::invalid_argument("invalid UTF-8 text");
    return std::move(*decoded);
}

std::string to_utf8(std::u32string_view text)
{
    std::string out;
    append_utf8(out, text);
    return out;
}

// Sized first and written through a pointer: converting whole documents
// byte by byte with push_back was a visible part of the time.
void append_utf8(std::string& out, std::u32string_view text)
{
    std::size_t length = 0;
    // Surrogates and values beyond U+10FFFF count three bytes because they are written as U+FFFD.
    // This count must match the writing loop exactly, or the resized buffer is over- or
    // under-filled.
    for (char32_t c : text)
        length += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 || c > 0x10FFFF ? 3 : 4;
    const std::size_t start = out.size();
    out.resize(start + length);
    char* p = out.data() + start;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

} // namespace zelto::common
