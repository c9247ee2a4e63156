#include "zelto_md2docx/paragraphs/paragraph.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/width.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/kinds/kinds.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

bool contains(const std::vector<std::u32string>& list, std::u32string_view item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::u32string joined(const std::vector<std::u32string>& pieces)
{
    std::u32string out;
    for (const auto& piece : pieces)
        out += piece;
    return out;
}

long long to_number(std::u32string_view digits)
{
    long long value = 0;
    for (char32_t c : digits) {
        if (value > 100'000'000'000LL)
            break;
        value = value * 10 + static_cast<long long>(c - U'0');
    }
    return value;
}

} // namespace

std::u32string_view Paragraph::examined_text() const
{
    return full_text_ins.empty() ? std::u32string_view(full_text_del) : std::u32string_view(full_text_ins);
}

void Paragraph::build(ParagraphContext& context)
{
    paragraph_number = ++context.paragraph_count;
    if (!section_depth_setters.empty()) {
        int depth = static_cast<int>(section_depth_setters.back().size());
        context.bridge_head_depth = context.bridge_tail_depth = depth;
    }
    get_section_depths(context);
    if (paragraph_class == ParagraphKind::section && !contains(head_font_revisers, U"->")) {
        context.bridge_head_depth = head_section_depth;
        context.bridge_tail_depth = tail_section_depth;
    }
    get_proper_depth();
    get_alignment();
    apply_revisers(context);
    if (paragraph_class != ParagraphKind::list)
        context.numbering.reset_lists();
    get_lengths(context);
    check_format();
    edit_data(context);
    get_text_to_write();
    text_to_write_with_reviser = joined(head_font_revisers) + text_to_write + joined(tail_font_revisers);
}

void Paragraph::get_section_depths(const ParagraphContext&)
{
    head_section_depth = 0;
    tail_section_depth = 0;
}

MdLine* Paragraph::line_of_reviser(std::u32string_view reviser)
{
    static const common::Regex blanks(U"\\s+");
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
        HeadingKind kind = revisers == &chapter_revisers ? HeadingKind::chapter : HeadingKind::section;
        for (const auto& reviser : *revisers) {
            auto match = heading_reviser.full_match(reviser);
            if (!match)
                continue;
            std::u32string branches = match->str(2);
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
            exempt = bare_section_marker.full_match(line.text + line.end_space) && line.end_space.size() == 1;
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

std::unique_ptr<Paragraph> Paragraph::make(RawParagraph raw, ParagraphContext& context)
{
    std::unique_ptr<Paragraph> paragraph = make_paragraph_of_kind(std::move(raw));
    paragraph->build(context);
    return paragraph;
}

std::vector<std::unique_ptr<Paragraph>> get_paragraphs(std::vector<RawParagraph> raw_paragraphs,
                                                       ParagraphContext& context)
{
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    // Markers of empty and blank paragraphs wait for the next paragraph.
    RawParagraph carried{{}};
    for (auto& raw : raw_paragraphs) {
        auto prepend = [](std::vector<std::u32string>& into, std::vector<std::u32string>& from) {
            into.insert(into.begin(), from.begin(), from.end());
            from.clear();
        };
        if (raw.paragraph_class == ParagraphKind::empty || raw.paragraph_class == ParagraphKind::blank) {
            auto append = [](std::vector<std::u32string>& into, const std::vector<std::u32string>& from) {
                into.insert(into.end(), from.begin(), from.end());
            };
            append(carried.chapter_revisers, raw.chapter_revisers);
            append(carried.section_revisers, raw.section_revisers);
            append(carried.list_revisers, raw.list_revisers);
            append(carried.head_font_revisers, raw.head_font_revisers);
            append(carried.tail_font_revisers, raw.tail_font_revisers);
            append(carried.section_depth_setters, raw.section_depth_setters);
            static const common::Regex space(U"[vV]=(.*)");
            for (const auto& reviser : raw.length_revisers)
                if (auto match = space.full_match(reviser))
                    carried.length_revisers.push_back(U"v=" + match->str(1));
            if (raw.paragraph_class == ParagraphKind::blank) {
                std::string feeds = std::to_string(std::count(raw.full_text_ins.begin(), raw.full_text_ins.end(), U'\n'));
                carried.length_revisers.push_back(U"v=" + std::u32string(feeds.begin(), feeds.end()));
            }
            continue;
        }
        prepend(raw.chapter_revisers, carried.chapter_revisers);
        prepend(raw.section_revisers, carried.section_revisers);
        prepend(raw.list_revisers, carried.list_revisers);
        prepend(raw.length_revisers, carried.length_revisers);
        prepend(raw.head_font_revisers, carried.head_font_revisers);
        prepend(raw.tail_font_revisers, carried.tail_font_revisers);
        prepend(raw.section_depth_setters, carried.section_depth_setters);
        cancel_change_pairs(raw.head_font_revisers);
        cancel_change_pairs(raw.tail_font_revisers);
        paragraphs.push_back(Paragraph::make(std::move(raw), context));
    }
    return paragraphs;
}

} // namespace zelto::md2docx
