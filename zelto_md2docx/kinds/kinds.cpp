/*
 * Reads heading and list markers and turns them into numbered head strings: chapters use "$",
 * sections "#", and list items "-", "+" or digits followed by "." or ")". A heading may have
 * several markers, with hyphens joining branches, and they may be spread over lines before the
 * title. Each marker is counted through context.numbering, and its head string is joined before
 * the title. Sections and sentences also give depths, alignment and whether they may be justified.
 * Lists and sentences take their depths from context.bridge_tail_depth.
 */
#include "zelto_md2docx/kinds/kinds.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "zelto_md2docx/form/form.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

// One marker as read: depth is the length of the first run less one, and branch is the count of
// marker characters after it.
struct Marker {
    int depth;  // from 0
    int branch; // from 0
    std::u32string rest;
};

// The marker at the start of a heading text, followed by one white space
// character and the rest, or by nothing.
std::optional<Marker> heading_marker(std::u32string_view text, HeadingKind kind)
{
    static const common::Regex chapter(U"(\\$+)((?:-\\$+)*)(?:\\s([\\s\\S]*))?");
    static const common::Regex section(U"(#+)((?:-#+)*)(?:\\s([\\s\\S]*))?");
    // Most texts are no heading; they need no regex.
    if (!text.starts_with(kind == HeadingKind::chapter ? U'$' : U'#'))
        return std::nullopt;
    // The regex reads its whole subject, and a heading's text may be long:
    // it gets the markers and the one character after them, which decide.
    const size_t markers_end = text.find_first_not_of(kind == HeadingKind::chapter ? U"$-" : U"#-");
    // Example: for "## Title…" markers_end is 2, so head is "## ", the rest is "Title…", and the
    // regex never reads the long title. "##x" fails, and a text of only "##" is taken whole.
    const std::u32string_view head =
        text.substr(0, markers_end == std::u32string_view::npos ? markers_end : markers_end + 1);
    auto match = (kind == HeadingKind::chapter ? chapter : section).full_match(head);
    if (!match)
        return std::nullopt;
    std::u32string branches = match->str(2);
    // Example: "$$-$-$$" gives depth 1 and branch 3.
    int branch = static_cast<int>(std::count_if(branches.begin(), branches.end(), [](char32_t c) { return c != U'-'; }));
    return Marker{static_cast<int>(match->str(1).size()) - 1, branch, std::u32string(text.substr(head.size()))};
}

bool has_text(const MdLine& line)
{
    return !line.text.empty();
}

std::u32string kind_name(HeadingKind kind)
{
    return kind == HeadingKind::chapter ? U"チャプター" : U"セクション";
}

} // namespace

void ParagraphHeading::edit_data(ParagraphContext& context)
{
    Paragraph::edit_data(context);
    auto heading = std::find_if(md_lines.begin(), md_lines.end(), has_text);
    if (heading == md_lines.end())
        return;
    // When the head revisers contain "->", head strings are still made but no counter is set.
    const bool deleted = common::contains(head_font_revisers, U"->");
    std::u32string heads;
    int previous_depth = -1;
    bool took = false;
    // Markers may stand on lines of their own ("##" above "### 題"): the
    // title is on the line where the text after the markers begins.
    for (;;) {
        // Several markers on one line are taken in turn: "## ### 題" gives two heads, and the text
        // shrinks to "題".
        while (auto marker = heading_marker(heading->text, kind_)) {
            if (marker->rest.ends_with(U"\\"))
                marker->rest.pop_back();
            // Depths must rise one step at a time: "## ####" warns, because depth 3 follows depth
            // 1. A first marker of depth 0 is not checked.
            if (previous_depth > 0 && marker->depth != previous_depth + 1)
                heading->append_warning_message(U"※ 警告: " + kind_name(kind_) + U"の深さが飛んでいます");
            heads += get_head_string(context, marker->depth, marker->branch, *heading);
            if (!deleted)
                context.numbering.set_counter(kind_, marker->depth, marker->branch, std::nullopt, &*heading);
            heading->text = marker->rest;
            previous_depth = marker->depth;
            took = true;
        }
        auto next = std::find_if(std::next(heading), md_lines.end(), has_text);
        // The search moves on only when this line held markers and nothing else, and the next line
        // with text starts with a marker too.
        if (!took || !heading->text.empty() || next == md_lines.end() || !heading_marker(next->text, kind_))
            break;
        heading = next;
    }
    // Without any marker the paragraph stays as read.
    if (!took)
        return;
    std::u32string title = heading->text;
    heading->text.clear();
    if (!title.empty() && common::is_white_space(title.front()))
        heading->append_warning_message(U"※ 警告: " + kind_name(kind_) + U"のタイトルの最初に空白があります");
    auto body = std::find_if(std::next(heading), md_lines.end(), has_text);
    if (body != md_lines.end() && common::is_white_space(body->text.front()))
        body->append_warning_message(U"※ 警告: " + kind_name(kind_) + U"の本文の最初に空白があります");
    if (title.empty() && body == md_lines.end())
        return; // counted, but nothing to write
    // Records that no line with text follows the title.
    title_only_ = body == md_lines.end();
    heading->text = head_line(heads, title);
}

std::u32string ParagraphHeading::head_line(std::u32string_view heads, std::u32string_view title) const
{
    static const common::Regex parenthesised(U".*\\([^()]*\\)");
    std::u32string line(heads);
    // Example: heads ending in "(1)" get an ASCII space before the title; other heads get an
    // ideographic space.
    line += parenthesised.full_match(heads) ? U' ' : U'\u3000';
    return line + std::u32string(title);
}

void ParagraphChapter::get_proper_depth()
{
    std::u32string_view text = examined_text();
    // Counts the leading "$" characters; min turns npos, for a text of only "$", into the text's
    // size. For example, "$$ a" gives 2.
    proper_depth = static_cast<int>(std::min(text.find_first_not_of(U'$'), text.size()));
}

std::u32string ParagraphChapter::get_head_string(const ParagraphContext& context, int depth, int branch,
                                                 MdLine& line) const
{
    return context.numbering.chapter_head_string(depth, branch, &line);
}

void ParagraphSection::get_section_depths(const ParagraphContext&)
{
    std::u32string text(examined_text());
    bool first = true;
    // The head depth comes from the first marker and the tail depth from the last: "## ### a"
    // gives 2 and 3.
    while (auto marker = heading_marker(text, HeadingKind::section)) {
        if (first)
            head_section_depth = marker->depth + 1;
        tail_section_depth = marker->depth + 1;
        first = false;
        text = marker->rest;
    }
}

void ParagraphSection::get_alignment()
{
    // Only a section whose first marker is a single "#" is centred.
    if (head_section_depth == 1)
        alignment = ooxml::Alignment::center;
}

bool ParagraphSection::is_justified() const
{
    auto heading = std::find_if(md_lines.begin(), md_lines.end(), has_text);
    // A section with a "<br>", or whose heading line has white space before its trailing blanks,
    // is not justified.
    if (heading == md_lines.end() || text_to_write.find(U"<br>") != std::u32string::npos)
        return false;
    std::u32string_view text = heading->text;
    text.remove_suffix(common::trailing_white_space(text));
    return std::none_of(text.begin(), text.end(), [](char32_t c) { return common::is_white_space(c); });
}

std::u32string ParagraphSection::get_head_string(const ParagraphContext& context, int depth, int branch,
                                                 MdLine& line) const
{
    return context.numbering.section_head_string(depth, branch, context.form.document_style, &line);
}

std::u32string ParagraphSection::head_line(std::u32string_view heads, std::u32string_view title) const
{
    if (tail_section_depth == 1)
        return std::u32string(title);
    return ParagraphHeading::head_line(heads, title);
}

void ParagraphList::get_section_depths(const ParagraphContext& context)
{
    head_section_depth = tail_section_depth = context.bridge_tail_depth;
}

void ParagraphList::get_proper_depth()
{
    std::u32string_view text = examined_text();
    // The depth depends only on the leading white space of the text.
    proper_depth = list_depth_of_indent(text.substr(0, common::leading_white_space(text)));
}

void ParagraphList::edit_data(ParagraphContext& context)
{
    Paragraph::edit_data(context);
    static const common::Regex item(U"(-|\\+|[0-9]+[.)])\\s+([\\s\\S]*)");
    auto line = std::find_if(md_lines.begin(), md_lines.end(), has_text);
    if (line == md_lines.end())
        return;
    std::u32string text = line->text.substr(common::leading_white_space(line->text));
    auto match = item.full_match(text);
    if (!match)
        return;
    // Any marker other than "-" or "+" is numbered: "3) x" becomes the numbered head, an
    // ideographic space and "x". The depth passed is proper_depth less one.
    bool numbered = match->str(1) != U"-" && match->str(1) != U"+";
    std::u32string head = context.numbering.list_head_string(proper_depth - 1, numbered, &*line);
    line->text = head + U"\u3000" + match->str(2);
}

void ParagraphSentence::get_section_depths(const ParagraphContext& context)
{
    head_section_depth = tail_section_depth = context.bridge_tail_depth;
}

bool ParagraphSentence::is_justified() const
{
    // A sentence is justified unless it holds a "<br>" line break.
    return text_to_write.find(U"<br>") == std::u32string::npos;
}

} // namespace zelto::md2docx
