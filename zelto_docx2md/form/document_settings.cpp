/*
 * Reads the document part once for the sheet size, the margins and line numbering. In the same
 * pass a RunPropertyTallies counts the fonts and font size of each run-property block. After the
 * pass these become the form's paper name, margins in cm, fonts and size. A second walk over the
 * body's blocks checks how each block begins, and sets the style when a block starts like a first
 * article. Values the part does not give leave the form's values unchanged.
 */
#include "zelto_docx2md/form/document_settings.hpp"

#include "common/number_text.hpp"
#include "common/unicode.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <string>

namespace zelto::docx2md {

namespace {

// There are 1440 twips per inch, and 1440 / 2.54 is about 566.9, rounded here to 567.
constexpr double TWIPS_PER_CM = 567.0;

bool within(double value, double low, double high)
{
    return low <= value && value <= high;
}

// The sheet is named only when both sides lie within a millimetre of an A3 or A4 size in one of
// the four matched pairs. A missing size (-1) or any other size leaves paper_size unchanged. For
// example, 11906 x 16838 twips gives 21.0 x 29.7 cm, which is A4.
void read_paper(Form& frm, double width_twips, double height_twips)
{
    const double width = width_twips / TWIPS_PER_CM;
    const double height = height_twips / TWIPS_PER_CM;
    if (within(width, 41.9, 42.1) && within(height, 29.6, 29.8))
        frm.paper_size = U"A3";
    else if (within(width, 29.6, 29.8) && within(height, 41.9, 42.1))
        frm.paper_size = U"A3P";
    else if (within(width, 20.9, 21.1) && within(height, 29.6, 29.8))
        frm.paper_size = U"A4";
    else if (within(width, 29.6, 29.8) && within(height, 20.9, 21.1))
        frm.paper_size = U"A4L";
}

// Only a positive measure is taken, so a missing margin (-1) or zero keeps the form's value. 1701
// twips gives 3.0 cm.
void read_margin(double& margin, double twips)
{
    if (twips > 0)
        margin = common::round_half_even(twips / TWIPS_PER_CM, 1);
}

// The fonts and size the most runs use, counted once per run-property block.
class RunPropertyTallies {
public:
    RunPropertyTallies()
    {
        ascii_.hold("");
        kanji_.hold("");
        size_.hold("");
    }

    // Line pointers are gathered inside a w:rPr block and read only when it closes, so each block
    // counts once whatever the order of its children. A block without fonts or size counts an
    // empty string.
    void read(const XmlLine& line)
    {
        if (line.opens("w:rPr")) {
            inside_ = true;
            ascii_source_ = kanji_source_ = size_line_ = size_cs_line_ = nullptr;
        } else if (line.closes("w:rPr") && inside_) {
            inside_ = false;
            // The ASCII font takes w:ascii first and falls back to w:cs. The kanji font takes
            // w:eastAsia first, then w:cs.
            ascii_.count(first_of(ascii_source_, "w:ascii", "w:cs"));
            kanji_.count(first_of(kanji_source_, "w:eastAsia", "w:cs"));
            // w:sz wins over w:szCs when both are present.
            size_.count(size_line_ ? first_of(size_line_, "w:val", "") : first_of(size_cs_line_, "w:val", ""));
        } else if (inside_ && line.is_empty_element("w:rFonts")) {
            // A later w:rFonts in the same block replaces an earlier one, but only when it names
            // an attribute the tally reads.
            if (line.attribute("w:ascii") || line.attribute("w:cs"))
                ascii_source_ = &line;
            if (line.attribute("w:eastAsia") || line.attribute("w:cs"))
                kanji_source_ = &line;
        } else if (inside_ && line.is_empty_element("w:sz")) {
            size_line_ = &line;
        } else if (inside_ && line.is_empty_element("w:szCs")) {
            size_cs_line_ = &line;
        }
    }

    // mincho_font becomes "= / kanji" when the ASCII font is missing or the same as the kanji
    // font, and "ascii / kanji" otherwise. Nothing is set without a kanji font. The size must be
    // all digits: 21 half-points give 10.5.
    void settle(Form& frm) const
    {
        const std::u32string ascii = common::to_u32(ascii_.most_frequent());
        const std::u32string kanji = common::to_u32(kanji_.most_frequent());
        if (!kanji.empty())
            frm.mincho_font = ascii.empty() || ascii == kanji ? U"= / " + kanji : ascii + U" / " + kanji;
        const std::string& size = size_.most_frequent();
        double half_points = 0;
        if (!size.empty() && size.find_first_not_of("0123456789") == std::string::npos
            && read_decimal(size, half_points))
            frm.font_size = common::round_half_even(half_points / 2, 1);
    }

private:
    static std::string first_of(const XmlLine* line, const char* name, const char* other)
    {
        if (!line)
            return {};
        if (const std::string_view* value = line->attribute(name))
            return std::string(*value);
        // An empty `other` means there is no fallback attribute.
        if (const std::string_view* value = *other ? line->attribute(other) : nullptr)
            return std::string(*value);
        return {};
    }

    bool inside_ = false;
    const XmlLine* ascii_source_ = nullptr;
    const XmlLine* kanji_source_ = nullptr;
    const XmlLine* size_line_ = nullptr;
    const XmlLine* size_cs_line_ = nullptr;
    Tally ascii_, kanji_, size_;
};

// The ASCII one and the full-width one both count.
bool is_one(char32_t c)
{
    return c == U'1' || c == U'１';
}

// "第1条 ": numbering of articles.
bool begins_with_first_article(std::u32string_view text)
{
    // A run of ones passes, so "第11条" counts as well as "第1条". A white space must follow "条".
    if (!text.starts_with(U'第'))
        return false;
    std::size_t i = 1;
    while (i < text.size() && is_one(text[i]))
        ++i;
    return i > 1 && i + 1 < text.size() && text[i] == U'条' && common::is_white_space(text[i + 1]);
}

// "1 ": numbering of paragraphs.
bool begins_with_first_paragraph(std::u32string_view text)
{
    return text.size() >= 2 && is_one(text[0]) && common::is_white_space(text[1]);
}

// As much of the start of a text as the tests above read: "第" and its
// run of ones, then two characters more.
std::string_view deciding_start(std::string_view text)
{
    // Works on UTF-8 bytes. After "第" and its ones, each of the two further steps passes one lead
    // byte and its continuation bytes (top bits 10), so no character is cut before the text
    // becomes UTF-32. "第1条 本文" gives "第1条 ".
    std::size_t i = 0;
    const auto skip = [&](std::string_view part) {
        if (!text.substr(i).starts_with(part))
            return false;
        i += part.size();
        return true;
    };
    if (skip("第"))
        while (skip("1") || skip("１")) {
        }
    for (int more = 0; more < 2 && i < text.size(); ++more)
        for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;)
            ++i;
    return text.substr(0, i);
}

void read_document_style(Form& frm, const XmlLines& document)
{
    // The flags stay set once true. One first article anywhere makes the style "j", and with a "1
    // " paragraph anywhere as well it becomes "k". Without an article the style is left as it was.
    bool has_article = false;
    bool has_paragraph = false;
    for (const XmlSpan block : XML::get_blocks(XML::get_body("w:body", document))) {
        std::string text;
        // The block's text lines are joined and its tags dropped, so a number split across runs is
        // still seen.
        for (const XmlLine& line : block)
            if (!line.is_tag())
                text += line.text();
        const std::u32string characters = common::to_u32(deciding_start(text));
        has_article = has_article || begins_with_first_article(characters);
        has_paragraph = has_paragraph || begins_with_first_paragraph(characters);
    }
    if (has_article)
        frm.document_style = has_paragraph ? U"k" : U"j";
}

} // namespace

void read_document_settings(Form& frm, const XmlLines& document)
{
    // -1 marks a measure the part did not give, and read_paper and read_margin ignore it.
    double width = -1.0, height = -1.0;
    double top = -1.0, bottom = -1.0, left = -1.0, right = -1.0;
    RunPropertyTallies tallies;
    for (const XmlLine& line : document) {
        tallies.read(line);
        // Only opening and empty tags carry the attributes read below. The tally above has already
        // seen every line.
        if (line.kind() != XmlLine::Kind::empty && line.kind() != XmlLine::Kind::open)
            continue;
        if (line.name() == "w:pgSz") {
            width = XML::get_value("w:pgSz", "w:w", width, line);
            height = XML::get_value("w:pgSz", "w:h", height, line);
        } else if (line.name() == "w:pgMar") {
            top = XML::get_value("w:pgMar", "w:top", top, line);
            bottom = XML::get_value("w:pgMar", "w:bottom", bottom, line);
            left = XML::get_value("w:pgMar", "w:left", left, line);
            right = XML::get_value("w:pgMar", "w:right", right, line);
        }
        frm.line_number = XML::is_this_tag("w:lnNumType", frm.line_number, line);
    }
    read_paper(frm, width, height);
    read_margin(frm.top_margin, top);
    read_margin(frm.bottom_margin, bottom);
    read_margin(frm.left_margin, left);
    read_margin(frm.right_margin, right);
    tallies.settle(frm);
    read_document_style(frm, document);
}

} // namespace zelto::docx2md
