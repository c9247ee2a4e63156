#include "zelto_md2docx/paragraphs/grouping.hpp"

#include "common/regex.hpp"
#include "zelto_md2docx/paragraphs/patterns.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

enum class LineHead { none, chapter, section, list };

// Which heading or list item a raw line is: white space, the marker, white
// space and at least one more non-blank character.
LineHead line_head(const MdLine& line)
{
    static const common::Regex chapter(U"\\s*" + std::u32string(patterns::chapter_marker) + U"\\s+\\S.*");
    static const common::Regex section(U"\\s*" + std::u32string(patterns::section_marker) + U"\\s+\\S.*");
    static const common::Regex list(U"\\s*" + std::u32string(patterns::list_marker) + U"\\s+\\S.*");
    if (chapter.full_match(line.raw_text))
        return LineHead::chapter;
    if (section.full_match(line.raw_text))
        return LineHead::section;
    if (list.full_match(line.raw_text))
        return LineHead::list;
    return LineHead::none;
}

bool is_remarks_line(const MdLine& line)
{
    static const common::Regex remarks(U"\\s*\"\"\\s+\\S.*");
    return remarks.full_match(line.raw_text).has_value();
}

bool ends_code_block(const MdLine& line)
{
    return line.text.ends_with(U"```");
}

// A code block does not end before a later line that ends with three
// backquotes. A fence that no later line closes is no fence: otherwise
// "```one line```" would take the rest of the document into its paragraph.
// The fence is the group's first line with text: the first group also holds
// the configuration header and the empty lines after it.
bool is_open_code_block(const std::vector<MdLine>& group, bool closed_later)
{
    auto opening = std::find_if(group.begin(), group.end(), [](const MdLine& line) { return !line.text.empty(); });
    if (opening == group.end() || !closed_later || !opening->text.starts_with(U"```"))
        return false;
    return opening + 1 == group.end() || !ends_code_block(group.back());
}

bool starts_new_group(const MdLine& last, const MdLine& line)
{
    LineHead head = line_head(line);
    if (head != LineHead::none && head == line_head(last))
        return true;
    return is_remarks_line(last) && !is_remarks_line(line);
}

} // namespace

std::vector<RawParagraph> get_raw_paragraphs(std::vector<MdLine> md_lines)
{
    std::vector<std::vector<MdLine>> groups;
    std::vector<MdLine> group;
    // Lines are moved into the groups, so the last line that can close a
    // code block is found first.
    auto last_closing = std::find_if(md_lines.rbegin(), md_lines.rend(), ends_code_block);
    const size_t closing_bound = md_lines.rend() - last_closing; // one past the last closing line, or 0
    size_t group_start = 0;
    size_t i = 0;
    // The configuration header and the empty lines after it join the first paragraph.
    while (i < md_lines.size() && md_lines[i].text.empty())
        group.push_back(std::move(md_lines[i++]));
    if (i < md_lines.size()) {
        group_start = i;
        group.push_back(std::move(md_lines[i++]));
    }
    for (; i < md_lines.size(); ++i) {
        MdLine& line = md_lines[i];
        if (is_open_code_block(group, group_start + 1 < closing_bound)) {
            group.push_back(std::move(line));
            continue;
        }
        if (line.raw_text.empty()) {
            if (!group.empty())
                groups.push_back(std::move(group));
            group.clear();
            continue;
        }
        if (!group.empty() && starts_new_group(group.back(), line)) {
            groups.push_back(std::move(group));
            group.clear();
        }
        if (group.empty())
            group_start = i;
        group.push_back(std::move(line));
    }
    if (!group.empty())
        groups.push_back(std::move(group));

    std::vector<RawParagraph> raw_paragraphs;
    raw_paragraphs.reserve(groups.size());
    for (auto& lines : groups)
        raw_paragraphs.emplace_back(std::move(lines));
    TrackChange state = TrackChange::none;
    int number = 0;
    for (auto& raw : raw_paragraphs) {
        raw.raw_paragraph_number = ++number;
        raw.prepare_track_changes(state);
        raw.finish();
    }
    return raw_paragraphs;
}

} // namespace zelto::md2docx
