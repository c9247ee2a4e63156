// The plain reading of a header or footer part: its texts, tabs and line
// breaks, field instructions instead of their results, and in a footer the
// page fields as the letters of the page-number format.
#include "zelto_docx2md/runs/part_text.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"

namespace zelto::docx2md {

namespace {

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "PAGE", "SECTIONPAGES" or "NUMPAGES" (any case, optionally with the
// MERGEFORMAT switch) as the page-number letter.
std::u32string page_field_letter(std::string_view instruction)
{
    std::string word = trimmed(instruction);
    const std::size_t blank = word.find(' ');
    if (blank != std::string::npos && trimmed(word.substr(blank)) == "\\* MERGEFORMAT")
        word = word.substr(0, blank);
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (word == "PAGE")
        return U"n";
    if (word == "SECTIONPAGES")
        return U"N";
    if (word == "NUMPAGES")
        return U"M";
    return common::to_u32(instruction);
}

std::u32string with_page_letters_escaped(std::u32string_view text)
{
    std::u32string out;
    for (char32_t c : text) {
        if (c == U'n' || c == U'N' || c == U'M')
            out += U'\\';
        out += c;
    }
    return out;
}

} // namespace

std::u32string part_raw_text(const XmlLines& part, RunVariant variant, const Form&)
{
    enum class Field { none, begin, separate } field = Field::none;
    std::u32string text;
    for (const XmlLine& line : part) {
        if (line.is_empty_element("w:fldChar") || line.opens("w:fldChar")) {
            const std::string* type = line.attribute("w:fldCharType");
            if (type && *type == "begin")
                field = Field::begin;
            else if (type && *type == "separate")
                field = Field::separate;
            else if (type && *type == "end")
                field = Field::none;
        } else if (field == Field::separate) {
            continue;
        } else if (!line.is_tag()) {
            const std::u32string piece = common::to_u32(unescape(line.text));
            if (variant == RunVariant::footer)
                text += field == Field::begin ? page_field_letter(unescape(line.text)) : with_page_letters_escaped(piece);
            else
                text += piece;
        } else if (line.starts("w:tab") && line.attributes.empty()) {
            text += U'\t';
        } else if (line.starts("w:br") && line.attributes.empty()) {
            text += U'\n';
        }
    }
    return text;
}

} // namespace zelto::docx2md
