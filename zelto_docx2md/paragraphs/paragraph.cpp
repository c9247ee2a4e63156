/*
 * Turns a classified raw paragraph into its Markdown form. The constructor runs a fixed chain of
 * steps: section depths, then heading or list mark and revisers (which step the heading counters
 * shared through the ConversionContext), then lengths and their revisers, the
 * first-paragraph-of-article adjustment, line truncation, and finally the text with every reviser
 * around it. Because the counters and previous depths live in the context, paragraphs must be
 * built in document order. Each later step reads fields the earlier ones set, so the order inside
 * the constructor matters as well.
 */
#include "zelto_docx2md/paragraphs/paragraph.hpp"

#include "common/notation.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/images/fixed_size.hpp"
#include "zelto_docx2md/lengths/document_lengths.hpp"
#include "zelto_docx2md/lengths/length_revisers.hpp"
#include "zelto_docx2md/math/math_paragraph_text.hpp"
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"
#include "zelto_docx2md/paragraphs/heading_depths.hpp"
#include "zelto_docx2md/paragraphs/heading_mark_changes.hpp"
#include "zelto_docx2md/paragraphs/heading_patterns.hpp"
#include "zelto_docx2md/paragraphs/list_symbols.hpp"
#include "zelto_docx2md/paragraphs/numbering_revisers.hpp"
#include "zelto_docx2md/runs/font_revisers.hpp"
#include "zelto_docx2md/tables/table_text.hpp"
#include "zelto_docx2md/wrapping/line_truncation.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

void append(std::vector<std::u32string>& to, const std::vector<std::u32string>& items)
{
    to.insert(to.end(), items.begin(), items.end());
}

// Erases every copy of the item, not just the first.
void remove_all(std::vector<std::u32string>& from, std::u32string_view item)
{
    from.erase(std::remove(from.begin(), from.end(), item), from.end());
}

// The tracked change that wraps a whole heading stays around its mark.
struct TrackedEnds {
    std::u32string start;
    std::u32string body;
    std::u32string end;
    // Only "->" counts as deleted; a "+>" start keeps the heading numbered.
    bool deleted() const { return start == U"->"; }
};

// The opening and closing marks are stripped independently, so either may be empty and they need
// not match: "->第1章 総則<-" gives start "->", body "第1章 総則", end "<-".
TrackedEnds set_tracked_ends_aside(std::u32string_view text)
{
    TrackedEnds ends;
    if (text.starts_with(U"->") || text.starts_with(U"+>")) {
        ends.start = text.substr(0, 2);
        text.remove_prefix(2);
    }
    if (text.ends_with(U"<-") || text.ends_with(U"<+")) {
        ends.end = text.substr(text.size() - 2);
        text.remove_suffix(2);
    }
    ends.body = text;
    return ends;
}

// 第5条の2の3 gives {5, 1, 2}: a branch's entry is its number minus 1.
std::vector<long long> heading_entries(long long number, std::u32string_view branches)
{
    std::vector<long long> entries{number};
    if (branches.empty())
        return entries;
    std::u32string part;
    // The first character of `branches` is skipped as the leading の. For "の2の3", "2" is read at
    // the next の and pushed as 1, and the trailing "3" is pushed after the loop as 2, giving {5,
    // 1, 2}.
    for (const char32_t c : branches.substr(1)) {
        if (c == U'の') {
            entries.push_back(common::c2n_n_arab(part) - 1);
            part.clear();
        } else {
            part += c;
        }
    }
    entries.push_back(common::c2n_n_arab(part) - 1);
    return entries;
}

// The depth selects the parser for the symbol. At depth 2 the first character and a trailing 条 are
// dropped ("第5条" reads "5"); without 条 only the first character is dropped. Any depth not listed,
// including above 7, falls to c2n_p_alph.
long long read_section_number(int depth, std::u32string_view symbol)
{
    switch (depth) {
    case 2:
        return common::c2n_n_arab(symbol.substr(1, symbol.size() - (symbol.ends_with(U"条") ? 2 : 1)));
    case 3:
        return common::c2n_n_arab(symbol);
    case 4:
        return common::c2n_p_arab(symbol);
    case 5:
        return common::c2n_n_kata(symbol);
    case 6:
        return common::c2n_p_kata(symbol);
    case 7:
        return common::c2n_n_alph(symbol);
    default:
        return common::c2n_p_alph(symbol);
    }
}

const common::Regex& leading_escape_and_space()
{
    // An optional backslash and the whitespace after it, removed once at the start of a heading
    // body before matching.
    static const common::Regex regex(U"^\\\\?\\s*");
    return regex;
}

} // namespace

Paragraph::Paragraph(RawParagraph&& raw, int number, ConversionContext& ctx)
    : RawParagraph(std::move(raw)), paragraph_number(number)
{
    const dialect::PaperSize paper = ctx.frm.paper();
    // Width and height left after the margins, for example 21.0 − 3.0 − 2.5 = 15.5 cm wide.
    text_area = {paper.width_cm - ctx.frm.left_margin - ctx.frm.right_margin,
                 paper.height_cm - ctx.frm.top_margin - ctx.frm.bottom_margin};
    HeadingCounters& counters = ctx.counters;
    // The previous depths are updated only when has_removed is false, so the next paragraphs do
    // not inherit depths from such a paragraph.
    update_section_depths(counters, !has_removed);
    if (paragraph_class == ParagraphClass::chapter)
        proper_depth = get_chapter_depth(raw_text_doi);
    else if (paragraph_class == ParagraphClass::list)
        proper_depth = get_list_depth(raw_text_doi);
    // The kind is settled: the variant it was judged from is not asked again.
    std::u32string().swap(raw_text_doi);
    // Only chapters, sections and lists go through settle_heading_mark_changes before their mark
    // is read.
    const bool numbered = paragraph_class == ParagraphClass::chapter || paragraph_class == ParagraphClass::section
                          || paragraph_class == ParagraphClass::list;
    set_revisers_and_md_text(numbered ? settle_heading_mark_changes(raw_text) : raw_text, ctx);
    // Any paragraph that is not a list resets the list counters, so a list interrupted by other
    // text counts again from its start.
    if (paragraph_class != ParagraphClass::list)
        counters.lists = {};
    // Read after set_section has stepped the counters, so it holds this paragraph's own article
    // and paragraph numbers.
    section_position = {counters.sections[1][0], counters.sections[2][0], counters.sections[2][1]};
    // The lengths come after the revisers: the document lengths read head_font_revisers, and the
    // class lengths read section_position.
    length_docx = get_length_docx(ctx);
    length_clas = get_length_clas(ctx);
    length_conf = get_length_conf(ctx);
    update_length_revisers();
    // Must follow update_length_revisers, because it looks for "<=+1.0" among the length revisers
    // and removes it.
    adjust_first_paragraph_of_article(counters);
    char_spacing = get_char_spacing(xml_lines, ctx.frm);
    // Each of these three reads the one before it, so their order is fixed.
    md_lines_text = get_md_lines_text(ctx);
    text_to_write = get_text_to_write();
    text_to_write_with_reviser = get_text_to_write_with_reviser();
}

void Paragraph::update_section_depths(HeadingCounters& counters, bool record)
{
    // A section takes its own depths. Lists, system lists, preformatted text and sentences take
    // the previous tail depth as both head and tail. Every other kind gets 0.
    switch (paragraph_class) {
    case ParagraphClass::section: {
        const HeadAndTail found = section_depths;
        head_section_depth = found.head;
        tail_section_depth = found.tail;
        if (record) {
            counters.previous_head_depth = found.head;
            counters.previous_tail_depth = found.tail;
        }
        break;
    }
    case ParagraphClass::list:
    case ParagraphClass::systemlist:
    case ParagraphClass::preformatted:
    case ParagraphClass::sentence:
        head_section_depth = counters.previous_tail_depth;
        tail_section_depth = counters.previous_tail_depth;
        break;
    default:
        head_section_depth = 0;
        tail_section_depth = 0;
        break;
    }
}

Lengths Paragraph::get_length_docx(const ConversionContext& ctx) const
{
    // Without a style key the source gets no auto-numbering style (nullptr).
    const auto key = get_style_key_from_xml_lines(xml_lines, ctx.auto_numbering_styles);
    const DocumentLengthSource source{xml_lines,
                                      paragraph_class,
                                      head_font_revisers,
                                      key ? ctx.auto_numbering_styles.find(*key) : nullptr,
                                      horizontal_line,
                                      raw_text};
    return docx2md::get_length_docx(source, ctx.frm);
}

Lengths Paragraph::get_length_clas(const ConversionContext& ctx) const
{
    return docx2md::get_length_clas(paragraph_class, depths(), section_position.article > 0, ctx.frm);
}

Lengths Paragraph::get_length_conf(const ConversionContext& ctx) const
{
    return docx2md::get_length_conf(paragraph_class, depths(), ctx.frm);
}

void Paragraph::update_length_revisers()
{
    // The revisers come only from length_revi, so after changing any of the four lengths this must
    // be called again.
    length_revi = get_length_revi(length_docx, length_clas, length_conf, length_supp);
    length_revisers = get_length_revisers(length_revi);
}

void Paragraph::set_revisers_and_md_text(std::u32string_view text, ConversionContext& ctx)
{
    // A table's revisers are the decorations that cover all of its cells.
    if (paragraph_class == ParagraphClass::table) {
        head_font_revisers = table.head_font_revisers;
        tail_font_revisers = table.tail_font_revisers;
        md_text = get_table_md_text(table, ctx.frm);
        return;
    }
    FontRevisers split = get_font_revisers_and_md_text(text);
    head_font_revisers = std::move(split.head);
    tail_font_revisers = std::move(split.tail);
    switch (paragraph_class) {
    case ParagraphClass::chapter:
        set_chapter(split.md_text, ctx);
        break;
    case ParagraphClass::section:
        set_section(split.md_text, ctx);
        break;
    case ParagraphClass::list:
        set_list(split.md_text, ctx);
        break;
    case ParagraphClass::systemlist:
        set_system_list(split.md_text);
        break;
    case ParagraphClass::preformatted:
        // The gothic font is the preformatted style's own.
        for (auto* revisers : {&head_font_revisers, &tail_font_revisers}) {
            if (common::contains(*revisers, U"`"))
                remove_all(*revisers, U"`");
            else
                revisers->push_back(U"`");
        }
        md_text = get_preformatted_md_text(split.md_text);
        break;
    case ParagraphClass::image:
        md_text = get_image_md_text(split.md_text, alignment, text_area);
        break;
    case ParagraphClass::alignment:
        // A right-aligned line gets no head space inside it and a left-aligned one no tail space.
        // head_space stays set only for right alignment, where get_text_to_write puts it before
        // the line.
        md_text = get_alignment_md_text(split.md_text, alignment, alignment == U"right" ? U"" : head_space,
                                        alignment == U"left" ? U"" : tail_space);
        // Written inside the line, after its mark.
        if (alignment != U"right")
            head_space.clear();
        break;
    case ParagraphClass::math:
        md_text = math_paragraph_text(split.md_text, alignment);
        break;
    case ParagraphClass::multicolumns:
        md_text = get_multi_columns_marker(xml_lines);
        break;
    case ParagraphClass::pagebreak:
        md_text = PAGE_BREAK_TEXT;
        break;
    default:
        md_text = split.md_text;
        break;
    }
}

void Paragraph::set_chapter(std::u32string_view text, ConversionContext& ctx)
{
    // Group 1 is the number in half- or full-width digits, 2 the unit from CHAPTER_UNITS, 3 the
    // branches, and 4 a title holding at least one non-space character.
    static const common::Regex chapter(U"^第([0-9０-９]+)([" + std::u32string(CHAPTER_UNITS) + U"])("
                                       + BRANCHES_PATTERN + U")" + SEPARATOR_PATTERN + U"((?s:.*\\S.*))$");
    const TrackedEnds ends = set_tracked_ends_aside(text);
    const std::u32string body = leading_escape_and_space().replace(ends.body, U"", 1);
    const auto match = chapter.match_at(body);
    if (!match) {
        // A heading that does not match is kept as it came, with its escape and leading space.
        md_text = ends.start + ends.body + ends.end;
        return;
    }
    // The unit's position in CHAPTER_UNITS is the depth index x. The regex only admits those
    // units, so the lookup always finds one.
    const int x = static_cast<int>(std::u32string_view(CHAPTER_UNITS).find(body[match->begin(2)]));
    const HeadingNumber number{x, heading_entries(common::c2n_n_arab(match->str(1)), match->str(3))};
    // A deleted heading numbers nothing.
    if (!ends.deleted())
        append(numbering_revisers, step_and_revise(HeadingFamily::chapter, ctx.counters.chapters, number, false));
    // With x = 1 and branches "の2", the mark is "$$" plus one "-$", giving "$$-$ 総則".
    md_text = ends.start + repeated(U"$", x + 1) + repeated(U"-$", number.branch_level()) + U" " + match->str(4)
              + ends.end;
}

void Paragraph::set_section(std::u32string_view text, ConversionContext& ctx)
{
    static const std::vector<common::Regex> depth_regexes = [] {
        std::vector<common::Regex> compiled;
        for (int depth = MIN_SYMBOL_DEPTH; depth <= MAX_SYMBOL_DEPTH; ++depth)
            compiled.emplace_back(U"^(" + section_symbol_pattern(depth) + U")(" + BRANCHES_PATTERN + U")("
                                  + deeper_symbols_pattern(depth + 1) + U")" + SECTION_SEPARATOR_PATTERN
                                  + U"((?s:.*\\S.*))$");
        return compiled;
    }();
    static const common::Regex leading_separator(U"^" + std::u32string(SECTION_SEPARATOR_PATTERN));
    const TrackedEnds ends = set_tracked_ends_aside(text);
    // An escaped number ("\1. 甲") is a heading number all the same.
    std::u32string body = parenthesise_half_width_at_start(leading_escape_and_space().replace(ends.body, U"", 1));
    const bool statute = ctx.frm.document_style == U"j";
    std::u32string mark;
    // Every depth is tried in turn on what the previous match left. A compound heading such as an
    // article followed by a paragraph number therefore yields several marks on one line, and each
    // match steps its own counter.
    for (int depth = MIN_SYMBOL_DEPTH; depth <= MAX_SYMBOL_DEPTH; ++depth) {
        const auto match = depth_regexes[static_cast<std::size_t>(depth - MIN_SYMBOL_DEPTH)].match_at(body);
        if (!match)
            continue;
        const HeadingNumber number{depth - 1,
                                   heading_entries(read_section_number(depth, match->str(1)), match->str(2))};
        if (!ends.deleted())
            append(numbering_revisers, step_and_revise(HeadingFamily::section, ctx.counters.sections, number, statute));
        mark += repeated(U"#", depth) + repeated(U"-#", number.branch_level()) + U" ";
        // The deeper symbols are put back before the text with an ideographic space, so the next
        // depth's regex finds its separator. A separator left at the front this way is stripped
        // after the loop.
        body = match->str(3) + U"　" + match->str(4);
    }
    if (!mark.empty()) {
        body = leading_separator.replace(body, U"", 1);
    } else {
        // Without any symbol the paragraph is a depth-one heading: the top counter is stepped, and
        // "+++" gives way to a size reviser measured against the title size.
        step_counter(HeadingFamily::section, ctx.counters.sections, 0, 0);
        remove_all(head_font_revisers, U"+++");
        remove_all(tail_font_revisers, U"+++");
        if (const std::u32string size = depth_one_size_reviser(ctx); !size.empty()) {
            head_font_revisers.insert(head_font_revisers.begin(), size);
            tail_font_revisers.insert(tail_font_revisers.begin(), size);
        }
        mark = U"# ";
    }
    md_text = ends.start + mark + body + ends.end;
}

// A title is "+++" by itself; a size other than that is written as the
// difference from it.
std::u32string Paragraph::depth_one_size_reviser(const ConversionContext& ctx) const
{
    // For example, at font size 12 the title size is 16.8; a w:sz of 24 half-points is 12 pt,
    // which is not below 11.76 but is below 15.12, so the reviser is "--".
    const double title_size = 1.4 * ctx.frm.font_size;
    // The first w:sz or w:w line decides, and its sizes within 10 % of the reference give no
    // reviser.
    for (const XmlLine& line : xml_lines) {
        if (line.starts("w:sz")) {
            const double size = XML::get_value("w:sz", "w:val", 0.0, line) / 2;
            return size < 0.7 * title_size   ? U"---"
                   : size < 0.9 * title_size ? U"--"
                   : size > 1.3 * title_size ? U"+++"
                   : size > 1.1 * title_size ? U"++"
                                             : U"";
        }
        if (line.starts("w:w")) {
            const double width = XML::get_value("w:w", "w:val", 0.0, line);
            // w:w is Word's horizontal text scale in percent, so 100 is the reference here.
            return width < 70 ? U"---" : width < 90 ? U"--" : width > 130 ? U"+++" : width > 110 ? U"++" : U"";
        }
    }
    return {};
}

void Paragraph::set_list(std::u32string_view text, ConversionContext& ctx)
{
    static const std::vector<common::Regex> bullets = [] {
        std::vector<common::Regex> compiled;
        for (int depth = 1; depth <= LIST_DEPTHS; ++depth)
            compiled.emplace_back(U"^(" + bullet_pattern(depth) + U")" + SEPARATOR_PATTERN + U"((?s:.*))$");
        return compiled;
    }();
    static const std::vector<common::Regex> numbered = [] {
        std::vector<common::Regex> compiled;
        for (int depth = 1; depth <= LIST_DEPTHS; ++depth)
            compiled.emplace_back(U"^(" + numbered_symbol_pattern(depth) + U")" + SEPARATOR_PATTERN
                                  + U"((?s:.*))$");
        return compiled;
    }();
    // Every depth's bullet pattern is tried before any numbered one, and the first match wins.
    // Depth x is indented by 2x spaces, and bullets step no counter.
    for (int x = 0; x < LIST_DEPTHS; ++x)
        if (const auto match = bullets[static_cast<std::size_t>(x)].match_at(text)) {
            md_text = repeated(U"  ", x) + U"- " + match->str(2);
            return;
        }
    for (int x = 0; x < LIST_DEPTHS; ++x)
        if (const auto match = numbered[static_cast<std::size_t>(x)].match_at(text)) {
            // A list number has no branches, so its only entry is the number read at depth x + 1.
            const HeadingNumber number{x, {read_numbered_symbol(x + 1, match->str(1))}};
            append(numbering_revisers, step_and_revise(HeadingFamily::list, ctx.counters.lists, number, false));
            md_text = repeated(U"  ", x) + U"1. " + match->str(2);
            return;
        }
    // Text matching no list pattern is kept unchanged.
    md_text = text;
}

void Paragraph::set_system_list(std::u32string_view text)
{
    static const common::Regex list_style(U"^List(Bullet|Number)([0-9])?$");
    long long level = 1;
    bool bullet = false;
    for (const XmlLine& line : xml_lines) {
        if (line.starts("w:ilvl")) {
            // w:ilvl counts from 0; passing level − 1 as the default leaves the level as it was
            // when the value is missing.
            level = XML::get_value("w:ilvl", "w:val", level - 1, line) + 1;
        } else if (line.starts("w:numId")) {
            bullet = XML::get_value("w:numId", "w:val", 0LL, line) == 10;
        } else if (line.starts("w:pStyle")) {
            // The match refers to the text it was made on: keep it alive.
            const std::u32string style_id = common::to_u32(XML::get_value("w:pStyle", "w:val", std::string(), line));
            // A later line overrides an earlier one, so a pStyle such as "ListBullet2" after the
            // numbering lines sets bullet and level 2.
            const auto match = list_style.match_at(style_id);
            if (match) {
                bullet = match->str(1) == U"Bullet";
                if (match->matched(2) && !match->str(2).empty())
                    level = common::c2n_n_arab(match->str(2));
            }
        }
    }
    // Level 3 gives four spaces of indent before "- " or "1. ".
    md_text = repeated(U"  ", static_cast<int>(level - 1)) + (bullet ? U"- " : U"1. ") + std::u32string(text);
}

// A statute's first article may start straight with paragraph 1: md2docx
// writes that as "##=1" rather than as an indent.
void Paragraph::adjust_first_paragraph_of_article(HeadingCounters& counters)
{
    // The adjustment applies only to a "###" section in an article whose paragraph counter is 1
    // with no branch, when the indent reviser "<=+1.0" is present and "##=1" is not. The indent is
    // replaced by "##=1", and the article counter is zeroed for the paragraphs that follow.
    if (paragraph_class != ParagraphClass::section || head_section_depth != 3 || tail_section_depth != 3)
        return;
    if (counters.sections[1][0] <= 0 || counters.sections[2][0] != 1 || counters.sections[2][1] != 0)
        return;
    if (common::contains(numbering_revisers, U"##=1") || !common::contains(length_revisers, U"<=+1.0"))
        return;
    counters.sections[1][0] = 0;
    section_position.article = 0;
    numbering_revisers.insert(numbering_revisers.begin(), U"##=1");
    remove_all(length_revisers, U"<=+1.0");
}

std::u32string Paragraph::get_md_lines_text(ConversionContext& ctx) const
{
    static const common::Regex hard_break(U"  \n");
    // A hard break of two spaces and a line feed gets a backslash before its line feed.
    const std::u32string text = hard_break.replace(md_text, U"  \\\n");
    switch (paragraph_class) {
    case ParagraphClass::chapter:
    case ParagraphClass::section:
    case ParagraphClass::list:
    case ParagraphClass::sentence:
        return LineTruncation(text, ctx.bracket_depths).get_truncated_md_text();
    // An aligned paragraph is truncated line by line and rejoined with line feeds; kinds not
    // listed are left as they are.
    case ParagraphClass::alignment: {
        std::u32string lines;
        for (const std::u32string& line : common::split_lines(text))
            lines += (lines.empty() ? U"" : U"\n") + LineTruncation(line, ctx.bracket_depths).get_truncated_md_text();
        return lines;
    }
    default:
        return text;
    }
}

std::u32string Paragraph::get_text_to_write() const
{
    // A footnote number that Word shows in superscript is the reference.
    static const common::Regex superscript_footnote(U"\\^\\{([0-9]+)）\\}");
    constexpr double CM_PER_CHARACTER = 0.21166666666666667;
    // The sum of the three indents is scaled by CM_PER_CHARACTER and taken off the text area's
    // width before pictures are fitted; for example, indents of 2 remove about 0.42 cm.
    const double indents = length_docx[LengthKey::first_indent] + length_docx[LengthKey::left_indent]
                           + length_docx[LengthKey::right_indent];
    const std::u32string fitted = replace_with_fixed_size(
        md_lines_text, text_area.width_cm - indents * CM_PER_CHARACTER, text_area.height_cm);
    // "^{3）}" becomes the footnote reference "[^3]".
    return superscript_footnote.replace(head_space + fitted, U"[^$1]");
}

std::u32string Paragraph::get_text_to_write_with_reviser() const
{
    switch (paragraph_class) {
    // Remarks and footnotes get their own layout and none of the revisers.
    case ParagraphClass::remarks:
        return get_remarks_text(md_lines_text);
    case ParagraphClass::footnotes:
        return get_footnotes_text(md_lines_text);
    case ParagraphClass::horizontalline:
        return join_horizontal_line(get_output(HORIZONTAL_LINE_TEXT), text_to_write, horizontal_line);
    default:
        return get_output(text_to_write);
    }
}

std::u32string Paragraph::get_output(std::u32string_view text) const
{
    // A reviser whose partner is on the other side goes into a pair, written on its own line; one
    // without a partner is a single, written next to the text.
    std::vector<std::u32string> head_pairs, head_singles, tail_pairs, tail_singles;
    for (const auto& reviser : head_font_revisers)
        (common::contains(tail_font_revisers, get_partner(reviser)) ? head_pairs : head_singles).push_back(reviser);
    for (const auto& reviser : tail_font_revisers)
        (common::contains(head_font_revisers, get_partner(reviser)) ? tail_pairs : tail_singles).push_back(reviser);
    const bool left_sharp = text.starts_with(U"# ");
    if (left_sharp)
        text.remove_prefix(2);
    // A leading "# " and a leading ": " exclude each other, and "# " is checked first.
    const bool left_colon = !left_sharp && text.starts_with(U": ");
    if (left_colon)
        text.remove_prefix(2);
    const bool right_colon = text.ends_with(U" :");
    if (right_colon)
        text.remove_suffix(2);

    std::u32string output;
    if (!pre_text_to_write.empty())
        output += pre_text_to_write + U"\n";
    // Items are joined by single spaces; an empty list adds no line at all.
    const auto add_line = [&output](const std::vector<std::u32string>& items) {
        std::u32string line;
        for (const auto& item : items)
            line += item + U" ";
        if (!line.empty())
            output += line.substr(0, line.size() - 1) + U"\n";
    };
    std::vector<std::u32string> lengths = length_revisers;
    if (char_spacing != 0)
        lengths.push_back(char_spacing_reviser(char_spacing));
    // The layout is: pre text, lengths, numbering, "# ", head pairs, ": ", head singles, text,
    // tail singles, " :", tail pairs, and post text. Singles share the colon's line.
    add_line(lengths);
    add_line(numbering_revisers);
    if (left_sharp)
        output += U"# ";
    if (!head_pairs.empty())
        output += common::concatenated(head_pairs) + U"\n";
    if (left_colon)
        output += U": ";
    if (!head_singles.empty())
        output += common::concatenated(head_singles) + (left_colon ? U"" : U"\n");
    output += text;
    if (!tail_singles.empty())
        output += (right_colon ? U"" : U"\n") + common::concatenated(tail_singles);
    if (right_colon)
        output += U" :";
    if (!tail_pairs.empty())
        output += U"\n" + common::concatenated(tail_pairs);
    if (!post_text_to_write.empty())
        output += U"\n" + post_text_to_write;
    // A page-break paragraph already carries its own mark, so an attached page break is added only
    // to other kinds.
    if (paragraph_class != ParagraphClass::pagebreak) {
        if (attached_pagebreak == U"pgbr")
            output += U"\n\n<pgbr>";
        else if (attached_pagebreak == U"Pgbr")
            output += U"\n\n<Pgbr>";
    }
    // Footnotes follow after a blank line, one "[^id]: text" line each.
    if (!footnotes.empty()) {
        output += U"\n";
        for (const auto& [id, footnote] : footnotes)
            output += U"\n[^" + common::to_u32(id) + U"]: " + footnote;
    }
    return output;
}

std::u32string Paragraph::get_document() const
{
    // Remarks are dropped too when the paragraph is empty or writes nothing.
    if (paragraph_class == ParagraphClass::empty || text_to_write_with_reviser.empty())
        return {};
    std::u32string contribution;
    for (const auto& remark : remarks)
        contribution += U"\"\" " + remark + U"\n";
    return contribution + text_to_write_with_reviser + U"\n";
}

} // namespace zelto::docx2md
