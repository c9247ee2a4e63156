/*
 * Turns a display-formula paragraph into Word math. get_alignment reads the colons inside the
 * fences, edit_data strips fences, alignment colons and "%" comments and marks thin spaces, and
 * get_text_to_write joins the lines. write_paragraph then parses that text into a formula tree and
 * writes it as m:oMathPara, or as italic plain text when parsing fails.
 */
#include "zelto_md2docx/kinds/math.hpp"

#include "common/ooxml/document.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/math/formula_reader.hpp"
#include "zelto_md2docx/math/formula_writer.hpp"

namespace zelto::md2docx {

namespace {

// True for ":" followed by white space; a lone ":" is too short and gives false.
bool starts_with_colon(std::u32string_view text)
{
    return text.size() >= 2 && text[0] == U':' && common::is_white_space(text[1]);
}

bool ends_with_colon(std::u32string_view text)
{
    return text.size() >= 2 && text.back() == U':' && common::is_white_space(text[text.size() - 2]);
}

void strip_end(std::u32string& text)
{
    text.erase(text.size() - common::trailing_white_space(text));
}

// No alignment gives "center", the same as an explicit centre.
std::u32string_view math_alignment_value(std::optional<ooxml::Alignment> alignment)
{
    if (alignment == ooxml::Alignment::left)
        return U"left";
    if (alignment == ooxml::Alignment::right)
        return U"right";
    return U"center";
}

} // namespace

void apply_math_reviser(CharsState& state, std::u32string_view marker)
{
    // A size marker sets the scale and returns, so it never also reaches apply_font_decorator.
    for (const auto& size : dialect::SIZE_MARKERS) {
        if (size.marker == marker) {
            state.font_scale = size.scale;
            return;
        }
    }
    // A marker enclosed in "_" or "^" pairs counts from two characters, so "__" and "^^" qualify.
    const bool enclosed = marker.size() >= 2 && ((marker.front() == U'_' && marker.back() == U'_') ||
                                                 (marker.front() == U'^' && marker.back() == U'^'));
    // Tracked changes count too: a deleted formula must come back deleted.
    if (enclosed || marker == U"**" || marker == U"~~" || marker == U"[|" || marker == U"|]" || marker == U"->" ||
        marker == U"<-" || marker == U"+>" || marker == U"<+")
        state.apply_font_decorator(marker);
}

void ParagraphMath::get_alignment()
{
    std::u32string_view inside = examined_text();
    // Drops the first two and last two characters, the fences. Example: "\[: x :\]" gives ": x :",
    // both tests hold and the result is center; "\[: x \]" gives ": x ", which is left.
    inside = inside.substr(2, inside.size() - 4);
    const bool left = starts_with_colon(inside);
    const bool right = ends_with_colon(inside);
    alignment = left && !right ? ooxml::Alignment::left : right && !left ? ooxml::Alignment::right
                                                                         : ooxml::Alignment::center;
}

void ParagraphMath::edit_data(ParagraphContext&)
{
    bool opening_found = false;
    bool closing_found = false;
    // Fences are removed before the colons so that a colon next to a fence sits at the line's
    // edge. The closing fence is sought before the comment cut, so a "\]" after a "%" still
    // closes.
    for (auto& line : md_lines) {
        std::u32string& text = line.text;
        if (!opening_found) {
            const std::size_t start = common::leading_white_space(text);
            if (std::u32string_view(text).substr(start).starts_with(U"\\[")) {
                text.erase(0, start + 2);
                opening_found = true;
            }
        }
        if (!closing_found) {
            strip_end(text);
            if (text.ends_with(U"\\]") && common::is_unescaped(text, text.size() - 2)) {
                text.erase(text.size() - 2);
                closing_found = true;
            }
        }
        // Center also opens and closes, so with both colons each is removed; the test runs on
        // every line, not only the one that held the fence.
        if (opens() && starts_with_colon(common::strip_white_space(text)))
            text.erase(0, common::leading_white_space(text) + 2);
        if (closes() && ends_with_colon(common::strip_white_space(text))) {
            strip_end(text);
            // After strip_end the text ends in white space and ":", so two characters go.
            text.erase(text.size() - 2);
        }
        // A lone colon, such as "\[:" left as ":" after the fence went, is too short for the colon
        // tests and is emptied here.
        if (common::strip_white_space(text) == U":")
            text.clear();
        // The first unescaped "%" cuts off the rest of the line.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U'%' && common::is_unescaped(text, i)) {
                text.erase(i);
                break;
            }
        }
        strip_end(text);
    }
    // A line end between two letters or digits stands for a thin space.
    MdLine* before = nullptr;
    for (auto& line : md_lines) {
        if (line.text.empty())
            continue;
        // before is the last non-empty line, so empty lines between do not break the pair: "ab",
        // "", "cd" give "ab\," and "cd".
        if (before && common::is_ascii_alphanumeric(before->text.back()) &&
            common::is_ascii_alphanumeric(line.text.front()))
            before->text += U"\\,";
        before = &line;
    }
}

void ParagraphMath::get_text_to_write()
{
    text_to_write.clear();
    for (const auto& line : md_lines) {
        if (line.text.empty())
            continue;
        // Lines emptied by edit_data leave no blank rows, and no newline trails the text.
        if (!text_to_write.empty())
            text_to_write += U'\n';
        text_to_write += line.text;
    }
}

void ParagraphMath::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    // A formula paragraph starts from the form's state, whatever the
    // paragraphs before it left open, and leaves that open for the next.
    beg_chars_state = context.bridge_chars_state;
    CharsState state(context.form);
    for (const auto& marker : head_font_revisers)
        apply_math_reviser(state, marker);

    // Auto-spacing is dropped from the form's properties, and the alignment is this paragraph's
    // own.
    ooxml::ParagraphProperties frame = get_ms_par(context.form);
    frame.auto_space_de.reset();
    frame.auto_space_dn.reset();
    frame.alignment = alignment;
    ooxml::Paragraph& paragraph = document.body().add_paragraph(frame);
    // The paragraph is added before parsing, so the fallback writes into the same paragraph.
    try {
        const FormulaList formula = read_formula(text_to_write, state.track_changes);
        ooxml::Element& display = paragraph.add_element("m:oMathPara");
        display.append_child("m:oMathParaPr")
            .append_child("m:jc")
            .set_attribute("m:val", math_alignment_value(alignment));
        write_formula(display.append_child("m:oMath"), formula, state, context.form);
    } catch (const FormulaError&) {
        first_line().append_warning_message(U"※ 警告: 数式を解釈できません");
        // A copy, so the fallback's italic never reaches chars_state or end_chars_state.
        CharsState source_state = state;
        source_state.is_italic = true;
        write_plain_chars(paragraph, source_state, context.form, text_to_write);
    }

    // Tail markers are applied only after writing: they leave this formula as it is but are
    // carried out in the end state.
    for (const auto& marker : tail_font_revisers)
        apply_math_reviser(state, marker);
    chars_state = state;
    end_chars_state = state;
}

} // namespace zelto::md2docx
