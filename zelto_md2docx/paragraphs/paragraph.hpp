#pragma once
// The paragraph object that every kind derives from: made from a raw
// paragraph in document order, it settles its numbers, spacing and texts
// from the state that the paragraphs before it left, and writes itself.

#include "common/ooxml/properties.hpp"
#include "dialect/style_names.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/paragraphs/lengths.hpp"
#include "zelto_md2docx/paragraphs/numbering.hpp"
#include "zelto_md2docx/paragraphs/raw_paragraph.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelto::ooxml {
class Document;
} // namespace zelto::ooxml

namespace zelto::md2docx {

class Form;

// What one conversion carries from paragraph to paragraph.
struct ParagraphContext {
    ParagraphContext(const Form& form, FootnoteNumbers& footnote_numbers, std::filesystem::path md_folder = {})
        : form(form), footnote_numbers(footnote_numbers), md_folder(std::move(md_folder)), bridge_chars_state(form)
    {
    }

    const Form& form;
    FootnoteNumbers& footnote_numbers;
    std::filesystem::path md_folder; // empty for standard input
    Numbering numbering;
    int paragraph_count = 0;
    int bridge_head_depth = 0;
    int bridge_tail_depth = 0;
    CharsState bridge_chars_state;
};

class Paragraph : public RawParagraph {
public:
    virtual ~Paragraph() = default;

    // Settles the numbers, spacing and texts in the context; called once,
    // right after the object of the kind is made.
    void build(ParagraphContext& context);

    // Writes the paragraph into the document; the context's bridge state
    // follows the characters written.
    virtual void write_paragraph(ooxml::Document& document, ParagraphContext& context);
    // The warnings go to the first line of the paragraph.
    MdLine& first_line() { return md_lines.front(); }
    // A negative space before (after) the paragraph becomes 0, with a warning.
    void clamp_space_before();
    void clamp_space_after();

    int paragraph_number = 0;
    int head_section_depth = 0;
    int tail_section_depth = 0;
    int proper_depth = 0;
    std::optional<ooxml::Alignment> alignment; // left, center or right; none: the document's default
    Lengths length_revi;
    Lengths length_conf;
    Lengths length_clas;
    Lengths length_docx;
    double char_spacing = 0.0;
    std::u32string text_to_write;
    std::u32string text_to_write_with_reviser;
    std::optional<CharsState> beg_chars_state;
    std::optional<CharsState> chars_state;
    std::optional<CharsState> end_chars_state;

protected:
    explicit Paragraph(RawParagraph raw) : RawParagraph(std::move(raw)) {}

    virtual void get_section_depths(const ParagraphContext& context);
    virtual void get_proper_depth() {}
    virtual void get_alignment() {}
    virtual void check_format();
    virtual void edit_data(ParagraphContext& context);
    virtual void get_text_to_write();
    // Whether the paragraph is written justified (both edges).
    virtual bool is_justified() const { return false; }
    // Whether the paragraph stays on one page with the next one.
    virtual bool keeps_with_next() const { return false; }
    virtual std::u32string style_name() const { return std::u32string(dialect::BODY_STYLE); }

    // The paragraph's frame: spacing, indents and line spacing (warnings on the first line).
    ooxml::ParagraphProperties get_ms_par(const Form& form);
    // `base` lines widened by the "X=" revisers, in lines; at least one line,
    // raised with a warning.
    double checked_line_spacing(double base);

    // Kinds that do not read their text still pass their font markers on:
    // the bridge state with the head markers applied, then the end of the
    // paragraph with the tail markers, which becomes the bridge state.
    CharsState state_after_head(const ParagraphContext& context);
    void end_with_tail(CharsState state, ParagraphContext& context);
    void pass_font_revisers(ParagraphContext& context) { end_with_tail(state_after_head(context), context); }

private:
    void apply_revisers(ParagraphContext& context);
    void get_lengths(const ParagraphContext& context);
    MdLine* line_of_reviser(std::u32string_view reviser);
};

} // namespace zelto::md2docx
