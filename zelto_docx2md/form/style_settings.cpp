/*
 * Reads the styles part in two passes. The first takes the document-default fonts. The second
 * reads each style block and, by its name, sets the body font, size, line pitch and character
 * spacing, the gothic or IVS font, or the space before and after headings of depths 1 to 6.
 * Heading spaces are measured with the size and pitch settled so far, so a body style met after a
 * heading style does not change them.
 */
#include "zelto_docx2md/form/style_settings.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"
#include "dialect/style_names.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <array>
#include <optional>

namespace zelto::docx2md {

namespace {

constexpr int HEADING_DEPTHS = 6;

// The font of a pair of names: one name when only one is given or both
// agree, else "ASCII / kanji"; none when neither is given.
std::optional<std::u32string> font_of(const std::string& ascii, const std::string& kanji)
{
    // Unlike the run tally, an ASCII font alone is used as it is. ASCII "A" with kanji "B" gives
    // "A / B".
    if (ascii.empty() && kanji.empty())
        return std::nullopt;
    if (ascii.empty() || ascii == kanji)
        return common::to_u32(kanji);
    if (kanji.empty())
        return common::to_u32(ascii);
    return common::to_u32(ascii) + U" / " + common::to_u32(kanji);
}

void set_font(std::u32string& font, const std::string& ascii, const std::string& kanji)
{
    if (const auto pair = font_of(ascii, kanji))
        font = *pair;
}

struct StyleBlock {
    std::string name;
    std::string ascii, kanji;
    // -1 and empty strings mark properties the block does not set.
    double size = -1.0;
    double line = -1.0;
    long long auto_space_de = -1;
    long long auto_space_dn = -1;
    std::string before, after;

    explicit StyleBlock(XmlSpan block)
    {
        // Every line is offered to each reader in turn, with the value so far as its fallback.
        for (const XmlLine& line_of_block : block) {
            name = XML::get_value("w:name", "w:val", name, line_of_block);
            ascii = XML::get_value("w:rFonts", "w:ascii", ascii, line_of_block);
            kanji = XML::get_value("w:rFonts", "w:eastAsia", kanji, line_of_block);
            size = XML::get_value("w:sz", "w:val", size, line_of_block);
            line = XML::get_value("w:spacing", "w:line", line, line_of_block);
            auto_space_de = XML::get_value("w:autoSpaceDE", "w:val", auto_space_de, line_of_block);
            auto_space_dn = XML::get_value("w:autoSpaceDN", "w:val", auto_space_dn, line_of_block);
            before = XML::get_value("w:spacing", "w:before", before, line_of_block);
            after = XML::get_value("w:spacing", "w:after", after, line_of_block);
        }
    }
};

// A heading space in twips as lines of the settled pitch.
double in_lines(const std::string& twips, const Form& frm)
{
    double value = 0;
    if (twips.empty() || !read_decimal(twips, value))
        return 0.0;
    // Twips over 20 give points, and points over size times pitch give lines. 240 twips at 10.5 pt
    // and pitch 1.5 give 12 / 15.75, which rounds to 0.76. A missing or unreadable value gives 0.
    return common::round_half_even(value / 20 / frm.font_size / frm.line_spacing, 2);
}

std::u32string joined(const std::array<double, HEADING_DEPTHS>& spaces)
{
    std::u32string text;
    for (double space : spaces) {
        if (!text.empty())
            text += U", ";
        text += common::to_u32(common::format_number(space));
    }
    return text;
}

} // namespace

void read_style_settings(Form& frm, const XmlLines& styles)
{
    std::string default_ascii, default_kanji;
    bool in_defaults = false;
    for (const XmlLine& line : styles) {
        // Only a w:docDefaults opening tag without attributes starts the defaults. Fonts are then
        // read from any line until it closes.
        if (line.opens("w:docDefaults") && line.attributes().empty())
            in_defaults = true;
        else if (line.closes("w:docDefaults"))
            in_defaults = false;
        else if (in_defaults) {
            default_ascii = XML::get_value("w:rFonts", "w:ascii", default_ascii, line);
            default_kanji = XML::get_value("w:rFonts", "w:eastAsia", default_kanji, line);
        }
    }
    // The defaults are set first so that the body style's own fonts, set below, replace them.
    set_font(frm.mincho_font, default_ascii, default_kanji);

    // Depths without a style keep 0 in both lists.
    std::array<double, HEADING_DEPTHS> before{}, after{};
    for (const XmlSpan lines : XML::get_blocks(XML::get_body("w:styles", styles))) {
        const StyleBlock style(lines);
        const std::u32string name = common::to_u32(style.name);
        if (name == dialect::BODY_STYLE) {
            set_font(frm.mincho_font, style.ascii, style.kanji);
            if (style.size > 0)
                frm.font_size = common::round_half_even(style.size / 2, 1);
            if (style.line > 0)
                frm.line_spacing = common::round_half_even(style.line / 20 / frm.font_size, 2);
            // Spacing is off only when both values are explicitly 0. Missing values (-1) count as
            // on.
            frm.auto_space = !(style.auto_space_de == 0 && style.auto_space_dn == 0);
        } else if (name == dialect::GOTHIC_STYLE) {
            set_font(frm.gothic_font, style.ascii, style.kanji);
        } else if (name == dialect::IVS_STYLE) {
            // Only one name is kept: the kanji font if given, otherwise the ASCII one.
            if (!style.kanji.empty() || !style.ascii.empty())
                frm.ivs_font = common::to_u32(style.kanji.empty() ? style.ascii : style.kanji);
        } else {
            for (int depth = 1; depth <= HEADING_DEPTHS; ++depth)
                if (name == dialect::section_style(depth)) {
                    before[depth - 1] = in_lines(style.before, frm);
                    after[depth - 1] = in_lines(style.after, frm);
                }
        }
    }
    // Each list always holds six values, one per depth.
    frm.space_before = joined(before);
    frm.space_after = joined(after);
}

} // namespace zelto::docx2md
