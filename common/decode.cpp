/*
 * Turns the bytes of an input file into UTF-32 text. Valid UTF-8 is taken at once. Other input
 * goes through the uchardet detector's guess, which is narrowed to the accepted encodings and
 * otherwise replaced by Shift_JIS. The bytes are then decoded strictly with ICU, and UTF-8 is
 * tried as the last resort. Shift_JIS names are mapped to one ICU converter before it is opened.
 */
#include "common/decode.hpp"

#include "common/messages.hpp"
#include "common/regex.hpp"
#include "common/utf.hpp"

#include <uchardet/uchardet.h>
#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <memory>
#include <vector>

namespace zelto::common {

namespace {

const std::string shift_jis = "SHIFT_JIS";

// Only ASCII letters are lowered; other bytes, including those of multibyte names, pass unchanged.
std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// ICU's converter name for an encoding name as the detector gives it.
std::string icu_name(std::string_view encoding)
{
    std::string name = lower_ascii(encoding);
    static const Regex sjis(U"(shift[-_]?jis|cp932|windows-31j|ms_kanji|sjis).*");
    if (const std::u32string subject = to_u32(name); sjis.full_match(subject))
        return "ibm-943_P15A-2003"; // CP932 with 0x5C as backslash
    return name;
}

} // namespace

std::string guess_encoding(std::string_view bytes)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                         uchardet_delete);
    // Any failure of the detector yields an empty name, which decode_input treats as no guess.
    if (!detector)
        return {};
    if (uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    return name ? std::string(name) : std::string();
}

bool is_accepted_encoding(std::string_view name)
{
    static const Regex accepted(U"(utf|shift[-_]?jis|cp932|euc[-_]?(jp|jis)|iso[-_]?2022[-_]?jp|ascii)",
                                true);
    auto text = decode_utf8(name);
    return text && accepted.match_at(*text).has_value();
}

std::optional<std::u32string> decode_as(std::string_view bytes, std::string_view encoding)
{
    // UTF-8 names skip ICU and use the project's own strict UTF-8 decoder.
    if (lower_ascii(encoding).starts_with("utf-8") || lower_ascii(encoding) == "utf8")
        return decode_utf8(bytes);

    UErrorCode status = U_ZERO_ERROR;
    std::string name = icu_name(encoding);
    UConverter* converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::unique_ptr<UConverter, void (*)(UConverter*)> guard(converter, ucnv_close);
    // The stop callback makes an invalid byte sequence fail the whole conversion instead of being
    // replaced by a substitute character.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);

    std::vector<UChar> units(2 * bytes.size() + 16);
    int32_t length = ucnv_toUChars(converter, units.data(), static_cast<int32_t>(units.size()),
                                   bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::u32string text;
    text.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // U16_NEXT joins a surrogate pair into one code point; a surrogate left unpaired comes out
        // as itself and is rejected below.
        U16_NEXT(units.data(), i, length, c);
        if (U_IS_SURROGATE(c))
            return std::nullopt; // never let a lone surrogate into the text
        text.push_back(static_cast<char32_t>(c));
    }
    return text;
}

std::optional<DecodedText> decode_input(std::string_view bytes)
{
    // Valid UTF-8 is UTF-8, whatever the detector would guess for a short
    // text; only ISO-2022-JP, all 7-bit, needs its escape bytes recognised.
    if (bytes.find('\x1b') == std::string_view::npos && !bytes.empty()) {
        if (auto utf8 = decode_utf8(bytes))
            return DecodedText{std::move(*utf8), "UTF-8"};
    }

    // Empty input never reaches the detector and is decoded as Shift_JIS, which yields empty text.
    std::string encoding = bytes.empty() ? std::string() : guess_encoding(bytes);
    if (encoding.empty()) {
        encoding = shift_jis;
    } else if (!is_accepted_encoding(encoding)) {
        encoding = shift_jis;
        print_message("※ 警告: 文字コードを「SHIFT_JIS」に修正しました");
    }
    if (auto text = decode_as(bytes, encoding))
        return DecodedText{std::move(*text), encoding};
    // A failed decoding in the chosen encoding still gets one more chance as UTF-8.
    if (auto text = decode_utf8(bytes))
        return DecodedText{std::move(*text), "UTF-8"};
    return std::nullopt;
}

} // namespace zelto::common
