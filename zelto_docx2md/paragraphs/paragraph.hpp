#pragma once
// Paragraph: a raw paragraph in the dialect's form: its heading or list
// mark and depths, the revisers of numbers, fonts and lengths, and the text
// it contributes to the Markdown file. Every derived text is recomputed from
// the fields as they stand, so the document's passes can change fields and
// ask again.

#include "zelto_docx2md/lengths/class_lengths.hpp"
#include "zelto_docx2md/lengths/lengths.hpp"
#include "zelto_docx2md/paragraphs/heading_counters.hpp"
#include "zelto_docx2md/paragraphs/kind_texts.hpp"
#include "zelto_docx2md/paragraphs/raw_paragraph.hpp"

#include <string>
#include <vector>

namespace zelto::docx2md {

struct ConversionContext;

class Paragraph : public RawParagraph {
public:
    // Advances the conversion's counters and depths.
    Paragraph(RawParagraph&& raw, int number, ConversionContext& ctx);

    int paragraph_number = 0;
    int head_section_depth = 0;
    int tail_section_depth = 0;
    int proper_depth = 0;
    std::vector<std::u32string> numbering_revisers;
    std::vector<std::u32string> head_font_revisers;
    std::vector<std::u32string> tail_font_revisers;
    std::u32string md_text;
    SectionPosition section_position{};
    Lengths length_docx;
    Lengths length_clas;
    Lengths length_conf;
    Lengths length_supp;
    Lengths length_revi;
    std::vector<std::u32string> length_revisers;
    double char_spacing = 0;
    std::u32string md_lines_text;
    std::u32string pre_text_to_write;
    std::u32string post_text_to_write;
    std::u32string text_to_write;
    std::u32string text_to_write_with_reviser;
    // The page's text area, which pictures are fitted to.
    TextArea text_area{};

    ParagraphDepths depths() const { return {head_section_depth, tail_section_depth, proper_depth}; }

    // The head and tail depths by the paragraph's kind; a section records
    // its own as the previous ones unless `record` is false.
    void update_section_depths(HeadingCounters& counters, bool record);
    // Part of the lengths: of the document, of the kind, of the header;
    // then the revised lengths and their revisers.
    Lengths get_length_docx(const ConversionContext& ctx) const;
    Lengths get_length_clas(const ConversionContext& ctx) const;
    Lengths get_length_conf(const ConversionContext& ctx) const;
    void update_length_revisers();

    std::u32string get_md_lines_text(ConversionContext& ctx) const;
    std::u32string get_text_to_write() const;
    std::u32string get_text_to_write_with_reviser() const;

    // What the paragraph adds to the Markdown file: its remarks, its output
    // and a line feed; nothing for an empty paragraph.
    std::u32string get_document() const;

private:
    // The text with the paragraph's revisers, marks and notes around it.
    std::u32string get_output(std::u32string_view text) const;
    void set_revisers_and_md_text(std::u32string_view text, ConversionContext& ctx);
    void set_chapter(std::u32string_view text, ConversionContext& ctx);
    void set_section(std::u32string_view text, ConversionContext& ctx);
    void set_list(std::u32string_view text, ConversionContext& ctx);
    void set_system_list(std::u32string_view text);
    std::u32string depth_one_size_reviser(const ConversionContext& ctx) const;
    void adjust_first_paragraph_of_article(HeadingCounters& counters);
};

} // namespace zelto::docx2md
