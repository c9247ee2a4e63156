#include "zelto_md2docx/kinds/preformatted.hpp"

#include "common/unicode.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

// The three backquotes of a fence, each taken as one marker.
bool is_fence_at(const std::vector<std::u32string>& markers, size_t at)
{
    return at + 3 <= markers.size() && markers[at] == U"`" && markers[at + 1] == U"`" && markers[at + 2] == U"`";
}

// Markers carried from empty paragraphs stand before the opening fence.
void remove_first_fence(std::vector<std::u32string>& markers)
{
    for (size_t at = 0; at < markers.size(); ++at)
        if (is_fence_at(markers, at)) {
            markers.erase(markers.begin() + at, markers.begin() + at + 3);
            return;
        }
}

void remove_last_fence(std::vector<std::u32string>& markers)
{
    for (size_t at = markers.size(); at-- > 0;)
        if (is_fence_at(markers, at)) {
            markers.erase(markers.begin() + at, markers.begin() + at + 3);
            return;
        }
}

} // namespace

void ParagraphPreformatted::get_section_depths(const ParagraphContext& context)
{
    head_section_depth = tail_section_depth = context.bridge_tail_depth;
}

void ParagraphPreformatted::edit_data(ParagraphContext& context)
{
    Paragraph::edit_data(context);
    remove_first_fence(head_font_revisers);
    remove_last_fence(tail_font_revisers);
}

void ParagraphPreformatted::get_text_to_write()
{
    // Lines before the opening fence hold markers only (or the configuration
    // header at the top of the document).
    auto fence = std::find_if(md_lines.begin(), md_lines.end(), [](const MdLine& line) {
        return line.spaced_text().find(U"```") != std::u32string_view::npos;
    });
    if (fence == md_lines.end())
        fence = md_lines.begin();
    std::u32string label;
    std::copy_if(fence->text.begin(), fence->text.end(), std::back_inserter(label),
                 [](char32_t c) { return !common::is_white_space(c); });

    auto end = md_lines.end();
    // The closing fence alone on its line is no line of the block.
    if (std::next(fence) != end && std::prev(end)->text.empty())
        --end;
    std::u32string text;
    if (!label.empty())
        text += U"[" + label + U"]\n";
    for (auto line = std::next(fence); line != end; ++line)
        text += line->text + U'\n';
    if (text.ends_with(U'\n'))
        text.pop_back();
    text_to_write = U"`" + text + U"`";
}

} // namespace zelto::md2docx
