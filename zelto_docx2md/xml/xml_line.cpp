/*
 * Reads a line's attributes and decodes references in text. attribute() scans the tag's attribute
 * array in order and returns the first match. unescape() copies the text between ampersands,
 * replaces each reference it can decode with its UTF-8 form, and copies any other ampersand as it
 * stands.
 */
#include "zelto_docx2md/xml/xml_line.hpp"

#include "common/utf.hpp"

#include <charconv>

namespace zelto::docx2md {

const std::string_view* XmlLine::attribute(std::string_view attribute_name) const
{
    for (const XmlAttribute& attribute : attributes())
        if (attribute.name == attribute_name)
            return &attribute.value;
    return nullptr;
}

namespace {

// The character a reference names, or none for an unknown or invalid one.
bool decode_reference(std::string_view name, char32_t& c)
{
    static constexpr std::pair<std::string_view, char32_t> PREDEFINED[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
    for (const auto& [entity, character] : PREDEFINED)
        if (name == entity) {
            c = character;
            return true;
        }
    // A numeric reference needs "#" and decimal digits, or "#x"/"#X" and hex digits: "#65" and
    // "#x41" both give A.
    if (name.size() < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return false;
    // NUL, values past the last code point and surrogate halves are not characters, so such
    // references stay undecoded.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    c = static_cast<char32_t>(value);
    return true;
}

} // namespace

std::string unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos)
            break;
        out.append(text, i, amp - i);
        const std::size_t semicolon = text.find(';', amp);
        char32_t c;
        // Only a semicolon within twelve characters of the ampersand can close a reference.
        // Otherwise, or when the name does not decode, the ampersand is kept and scanning resumes
        // after it, so "&unknown;" stays as written.
        if (semicolon != std::string_view::npos && semicolon - amp <= 12
            && decode_reference(text.substr(amp + 1, semicolon - amp - 1), c)) {
            common::append_utf8(out, std::u32string_view(&c, 1));
            i = semicolon + 1;
        } else {
            out += '&';
            i = amp + 1;
        }
    }
    out.append(text, i);
    return out;
}

} // namespace zelto::docx2md
