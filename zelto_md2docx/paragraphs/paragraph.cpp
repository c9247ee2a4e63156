/*
 * Turns a classified raw paragraph into one ready to write, and writes it. build runs the shared
 * steps in a fixed order, several of them virtual hooks for the kinds: depths, revisers applied to
 * the shared numbering, lengths, format warnings, text edits, and the text to write with its font
 * markers around it. write_paragraph then turns the lengths into Word paragraph properties, hands
 * the text to an InlineReader, and leaves the character state in the context for the next
 * paragraph.
 */
#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include "common/ooxml/document.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/width.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

long long to_number(std::u32string_view digits)
{
    long long value = 0;
    for (char32_t c : digits) {
        // The digits come from a [0-9]+ match; once the value passes 100'000'000'000 further
        // digits are ignored, so value * 10 stays within long long.
        if (value > 100'000'000'000LL)
            break;
        value = value * 10 + static_cast<long long>(c - U'0');
    }
    return value;
}

} // namespace

void Paragraph::build(ParagraphContext& context)
{
    paragraph_number = ++context.paragraph_count;
    if (!section_depth_setters.empty()) {
        // A setter is a run of "#": its length becomes the depth carried on, e.g. "###" gives 3.
        int depth = static_cast<int>(section_depth_setters.back().size());
        context.bridge_head_depth = context.bridge_tail_depth = depth;
    }
    get_section_depths(context);
    // A section paragraph hands its depths on only when its head markers do not open a deletion.
    if (paragraph_class == ParagraphKind::section && !common::contains(head_font_revisers, U"->")) {
        context.bridge_head_depth = head_section_depth;
        context.bridge_tail_depth = tail_section_depth;
    }
    get_proper_depth();
    get_alignment();
    // Revisers go before get_lengths, which reads the article counter they may change.
    apply_revisers(context);
    // Any paragraph other than a list item ends the list, so the next list counts from 1.
    if (paragraph_class != ParagraphKind::list)
        context.numbering.reset_lists();
    get_lengths(context);
    check_format();
    edit_data(context);
    get_text_to_write();
    text_to_write_with_reviser = common::concatenated(head_font_revisers) + text_to_write + common::concatenated(tail_font_revisers);
    // The examined texts are freed here, so nothing after build may read examined_text().
    release_examined_texts();
}

void Paragraph::get_section_depths(const ParagraphContext&)
{
    head_section_depth = 0;
    tail_section_depth = 0;
}

MdLine* Paragraph::line_of_reviser(std::u32string_view reviser)
{
    static const common::Regex blanks(U"\\s+");
    // The reviser must be a whole blank-separated word of a raw line; otherwise the first line
    // takes the warning.
    for (auto& line : md_lines)
        for (const auto& word : blanks.split(line.raw_text))
            if (word == reviser)
                return &line;
    return &first_line();
}

void Paragraph::apply_revisers(ParagraphContext& context)
{
    static const common::Regex heading_reviser(U"([$#]+)((?:-[$#]+)*)=([0-9]+)");
    for (const auto* revisers : {&chapter_revisers, &section_revisers}) {
        // The list the reviser came from decides the kind, not its marks; the pattern accepts
        // either mark.
        HeadingKind kind = revisers == &chapter_revisers ? HeadingKind::chapter : HeadingKind::section;
        for (const auto& reviser : *revisers) {
            auto match = heading_reviser.full_match(reviser);
            if (!match)
                continue;
            std::u32string branches = match->str(2);
            // Example: "###-#=4" gives depth 2 (three marks less one), branch 1 (one mark after
            // the hyphen) and value 3, so the next head reads 4; "##-##=3" has branch 2.
            int depth = static_cast<int>(match->str(1).size()) - 1;
            int branch = static_cast<int>(std::count_if(branches.begin(), branches.end(),
                                                        [](char32_t c) { return c != U'-'; }));
            context.numbering.set_counter(kind, depth, branch, to_number(match->str(3)) - 1,
                                          line_of_reviser(reviser));
        }
    }
    static const common::Regex list_reviser(U"(\\s*)[0-9]+[.)]=([0-9]+)");
    for (const auto& reviser : list_revisers) {
        auto match = list_reviser.full_match(reviser);
        if (match)
            context.numbering.revise_list(list_depth_of_indent(match->str(1)) - 1, to_number(match->str(2)));
    }
}

void Paragraph::get_lengths(const ParagraphContext& context)
{
    const Form& form = context.form;
    length_revi = get_length_revi(length_revisers, char_spacing);
    length_conf = get_length_conf(paragraph_class, head_section_depth, tail_section_depth, form);
    KindDepths depths{paragraph_class, proper_depth, tail_section_depth, context.numbering.article_counter()};
    // The class lengths depend on the revised line spacing and on the article counter after this
    // paragraph's revisers.
    length_clas = get_length_clas(depths, head_section_depth, length_revi.line_spacing, form.document_style);
    length_docx = get_length_docx(length_revi, length_conf, length_clas);
}

void Paragraph::check_format()
{
    static const common::Regex bare_section_marker(U"#+(?:-#+)*\\s");
    bool first_with_text = true;
    for (auto& line : md_lines) {
        bool exempt = false;
        if (!line.text.empty() && first_with_text) {
            first_with_text = false;
            // "## " alone: the blank belongs to the marker.
            const std::u32string whole_line = line.text + line.end_space;
            // Example: "##" with one trailing blank passes; with two blanks, or with text after
            // the marker, the blank is warned about.
            exempt = bare_section_marker.full_match(whole_line) && line.end_space.size() == 1;
        }
        if (!line.end_space.empty() && !exempt)
            line.append_warning_message(U"※ 警告: 行末に無意味な空白があります");
    }
    MdLine& last = md_lines.back();
    if (last.text.ends_with(U"<br>"))
        last.append_warning_message(U"※ 警告: 最終行に無意味な改行があります");
}

void Paragraph::edit_data(ParagraphContext&)
{
    // An escaped blank keeps white space at the edge of a line.
    for (auto& line : md_lines) {
        std::u32string& text = line.text;
        if (text.size() >= 2 && text[0] == U'\\' && common::is_white_space(text[1]))
            text.erase(0, 1);
        if (text.size() >= 2 && text.back() == U'\\' && common::is_white_space(text[text.size() - 2]))
            text.pop_back();
    }
}

void Paragraph::get_text_to_write()
{
    text_to_write.clear();
    for (const auto& line : md_lines)
        if (!line.text.empty())
            common::append_text(text_to_write, line.text);
}

void Paragraph::clamp_space_before()
{
    if (length_docx.space_before < 0) {
        first_line().append_warning_message(U"※ 警告: 段落前の余白「v」の値が小さすぎます");
        length_docx.space_before = 0;
    }
}

void Paragraph::clamp_space_after()
{
    if (length_docx.space_after < 0) {
        first_line().append_warning_message(U"※ 警告: 段落後の余白「V」の値が小さすぎます");
        length_docx.space_after = 0;
    }
}

ooxml::ParagraphProperties Paragraph::get_ms_par(const Form& form)
{
    using ooxml::Length;
    ooxml::ParagraphProperties frame;
    frame.style = style_name();
    if (!form.auto_space) {
        frame.auto_space_de = false;
        frame.auto_space_dn = false;
    }
    frame.widow_control = false;

    // Spacing is counted in lines and indents in characters: with font size 12 and line spacing 2
    // a line is 24 pt, so 0.5 lines before gives 12 pt and an indent of 1 gives 12 pt.
    const double pitch = form.line_spacing * form.font_size;
    // Clamping comes before the conversion, so a negative space is never written.
    clamp_space_before();
    clamp_space_after();
    frame.space_before = Length::points(length_docx.space_before * pitch);
    frame.space_after = Length::points(length_docx.space_after * pitch);

    frame.first_line_indent = Length::points(length_docx.first_indent * form.font_size);
    frame.left_indent = Length::points(length_docx.left_indent * form.font_size);
    frame.right_indent = Length::points(length_docx.right_indent * form.font_size);

    frame.line_spacing =
        ooxml::LineSpacing::exactly(Length::points(checked_line_spacing(form.line_spacing) * form.font_size));
    return frame;
}

double Paragraph::checked_line_spacing(double base)
{
    // Example: base 2 with a reviser of -0.75 gives 2 × 0.25 = 0.5 lines, raised to 1.
    const double spacing = base * (1 + length_docx.line_spacing);
    if (spacing < 1.0) {
        first_line().append_warning_message(U"※ 警告: 行間隔「X」の値が少なすぎます");
        return 1.0;
    }
    return spacing;
}

void Paragraph::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    // The beginning state and the character spacing are set before the empty check, so an empty
    // paragraph records them but leaves the bridge state as it was.
    beg_chars_state = context.bridge_chars_state;
    CharsState state = context.bridge_chars_state;
    state.char_spacing = char_spacing;
    if (text_to_write_with_reviser.empty())
        return;

    ooxml::ParagraphProperties frame = get_ms_par(context.form);
    if (paragraph_class == ParagraphKind::alignment)
        frame.word_wrap = false; // Latin text may break at any character
    frame.alignment = alignment;
    // An explicit alignment wins; only without one does a justified kind get both edges.
    if (!frame.alignment && is_justified())
        frame.alignment = ooxml::Alignment::both;
    if (keeps_with_next())
        frame.keep_next = true;
    ooxml::Paragraph& paragraph = document.body().add_paragraph(frame);

    // A title is read at 1.4 times the size, and the scale is put back before the state is handed
    // on, so the next paragraph never gets it.
    const bool title = paragraph_class == ParagraphKind::section && tail_section_depth == 1;
    if (title)
        state.font_scale = 1.4;
    ParagraphIndents indents{length_docx.first_indent, length_docx.left_indent, length_docx.right_indent};
    InlineReader({context.form, context.footnote_numbers, md_lines, indents, context.md_folder}, paragraph, state)
        .read(text_to_write_with_reviser);
    if (title)
        state.font_scale = 1.0;
    chars_state = state;
    end_chars_state = state;
    context.bridge_chars_state = state;
}

CharsState Paragraph::state_after_head(const ParagraphContext& context)
{
    beg_chars_state = context.bridge_chars_state;
    CharsState state = context.bridge_chars_state;
    // The markers are applied to a copy; the context's bridge state changes only in end_with_tail.
    state.apply_font_decorators(head_font_revisers);
    return state;
}

void Paragraph::end_with_tail(CharsState state, ParagraphContext& context)
{
    state.apply_font_decorators(tail_font_revisers);
    chars_state = state;
    end_chars_state = state;
    context.bridge_chars_state = state;
}

} // namespace zelto::md2docx
