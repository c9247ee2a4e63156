/*
 * Character data from ICU: East Asian Width mapped to the local enum, the White_Space property,
 * and NFKC normalisation through ICU's UTF-16 strings. Widths in the basic plane come from a table
 * filled once on first use, while other planes ask ICU on every call.
 */
#include "common/unicode.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <stdexcept>

namespace zelto::common {

namespace {

EastAsianWidth east_asian_width_from_icu(char32_t c)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH)) {
    case U_EA_AMBIGUOUS: return EastAsianWidth::ambiguous;
    case U_EA_HALFWIDTH: return EastAsianWidth::halfwidth;
    case U_EA_FULLWIDTH: return EastAsianWidth::fullwidth;
    case U_EA_NARROW: return EastAsianWidth::narrow;
    case U_EA_WIDE: return EastAsianWidth::wide;
    // U_EA_NEUTRAL and any value not listed above fall to neutral.
    default: return EastAsianWidth::neutral;
    }
}

} // namespace

EastAsianWidth east_asian_width(char32_t c)
{
    // Widths are asked for every character of every line: the basic plane
    // is looked up once.
    static const auto basic_plane = [] {
        std::array<unsigned char, 0x10000> table{};
        for (char32_t each = 0; each < table.size(); ++each)
            table[each] = static_cast<unsigned char>(east_asian_width_from_icu(each));
        return table;
    }();
    return c < basic_plane.size() ? static_cast<EastAsianWidth>(basic_plane[c]) : east_asian_width_from_icu(c);
}

bool is_white_space(char32_t c)
{
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

std::u32string nfkc(std::u32string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU NFKC data missing");
    icu::UnicodeString source = icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::UnicodeString normal = normalizer->normalize(source, status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU NFKC failed");
    // The output is sized by the code-point count of the normalised UTF-16 text, so each surrogate
    // pair fills a single char32_t.
    std::u32string out(static_cast<size_t>(normal.countChar32()), U'\0');
    UErrorCode copy_status = U_ZERO_ERROR;
    normal.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), copy_status);
    return out;
}

} // namespace zelto::common
