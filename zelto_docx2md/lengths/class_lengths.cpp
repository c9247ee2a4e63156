/*
 * Works out the indents and spaces that md2docx gives a paragraph on its own. `get_length_clas`
 * starts from values set by the paragraph's class and its head, tail and proper depths, then takes
 * one level off deeper paragraphs that have no article, and off statute-style paragraphs within
 * one. `get_length_conf` adds the heading spaces listed in the configuration, with the head depth
 * picking the space before and the tail depth the space after.
 */
#include "zelto_docx2md/lengths/class_lengths.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <string>

namespace zelto::docx2md {

namespace {

// Entry `depth` (from 1) of a comma-separated list; absent when missing or empty.
bool list_entry(std::u32string_view list, int depth, double& value)
{
    // A depth below 1 is read as entry 1.
    const auto index = static_cast<std::size_t>(depth < 1 ? 0 : depth - 1);
    std::u32string entry;
    std::size_t at = 0; // the entry the character belongs to
    for (const char32_t c : list) {
        // The form writes its lists "0.0, 0.5, …": the blanks are no part of a number.
        if (c == U',') {
            // `at` counts the commas passed; the loop stops at the comma that closes the wanted
            // entry.
            if (at++ == index)
                break;
        } else if (c != U' ' && at == index) {
            entry += c;
        }
    }
    // For "0.0, 0.5, 1.0", depth 2 collects "0.5" and depth 3 collects "1.0". Depth 4 wants index
    // 3, but only 2 commas exist, so it fails.
    return at >= index && read_decimal(common::to_utf8(entry), value);
}

} // namespace

Lengths get_length_clas(ParagraphClass paragraph_class, const ParagraphDepths& depths, bool under_article,
                        const Form& frm)
{
    const int h = depths.head;
    const int t = depths.tail;
    Lengths lengths;
    double& first = lengths[LengthKey::first_indent];
    double& left = lengths[LengthKey::left_indent];
    switch (paragraph_class) {
    case ParagraphClass::chapter:
        // A chapter hangs its first line one character left of its proper depth.
        first = -1;
        left = depths.proper;
        break;
    case ParagraphClass::section:
        // With head 4 and tail 2, first is 1 and left is 1; with head 1, first keeps its default.
        if (h > 1)
            first = h - t - 1;
        if (t > 1)
            left = t - 1;
        break;
    case ParagraphClass::list:
        first = -1;
        // With proper 1 and tail 3, left is 3.
        left = depths.proper + (t > 0 ? t - 1 : 0);
        break;
    case ParagraphClass::table:
        lengths[LengthKey::space_before] = 0.45;
        lengths[LengthKey::space_after] = 0.2;
        break;
    case ParagraphClass::image:
        lengths[LengthKey::space_before] = 0.68;
        break;
    case ParagraphClass::preformatted:
        if (t > 0)
            left = t;
        break;
    case ParagraphClass::sentence:
        if (t > 0) {
            // A sentence at tail 3 gets first 1 and left 2, which becomes 1 when there is no
            // article.
            first = 1;
            left = t - 1;
        }
        break;
    default:
        break;
    }
    // Without an article, depth 3 is the outermost numbered depth.
    switch (paragraph_class) {
    case ParagraphClass::section:
    case ParagraphClass::list:
    case ParagraphClass::preformatted:
    case ParagraphClass::sentence:
        // Only these four classes are shifted, and only from tail 3 on.
        if (!under_article && t > 2)
            left -= 1;
        break;
    default:
        break;
    }
    // Statutes do not indent the paragraphs of an article.
    if (frm.document_style == U"j" && under_article && t > 2)
        left -= 1;
    return rounded(lengths);
}

Lengths get_length_conf(ParagraphClass paragraph_class, const ParagraphDepths& depths, const Form& frm)
{
    Lengths lengths;
    if (paragraph_class != ParagraphClass::section)
        return lengths;
    double value = 0;
    // The head depth chooses the space before and the tail depth the space after; each is added
    // only when its entry reads as a number.
    if (list_entry(frm.space_before, depths.head, value))
        lengths[LengthKey::space_before] += value;
    if (list_entry(frm.space_after, depths.tail, value))
        lengths[LengthKey::space_after] += value;
    return lengths;
}

} // namespace zelto::docx2md
