// Putting folded sections back: the editor moves a folded section's body to
// the end of the file behind a block start carrying the heading's fold mark.
#include "zelto_md2docx/document.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"

#include <map>
#include <optional>
#include <utility>

namespace zelto::md2docx {

namespace {

const std::u32string_view left_over_warning = U"※ 警告: 折り畳まれたセクションが残っています";
// The regexes here read their whole subject: lines without this start or a
// heading's "#" need none.
const std::u32string_view fold_mark_start = U"...[";

// The fold mark's number when the text is a folded heading, with the mark's start.
struct FoldMark {
    std::u32string number;
    size_t begin;
};

std::optional<FoldMark> folded_heading(std::u32string_view text)
{
    static const common::Regex pattern(U"#+(?:-+#+)*(?:\\s.*)?(\\.\\.\\.\\[([0-9]+)\\])");
    if (!text.starts_with(U'#'))
        return std::nullopt;
    auto m = pattern.full_match(text);
    if (!m || !common::is_unescaped(text, m->begin(1)))
        return std::nullopt;
    return FoldMark{m->str(2), m->begin(1)};
}

bool is_block_start(std::u32string_view text)
{
    static const common::Regex pattern(U"\\.\\.\\.\\[[0-9]+\\]#+(?:-+#+)*(?:\\s|$)");
    return text.starts_with(fold_mark_start) && pattern.match_at(text).has_value();
}

// The number of a fold mark at the start of the text.
std::optional<std::u32string> leading_fold_mark(std::u32string_view text)
{
    static const common::Regex pattern(U"\\.\\.\\.\\[([0-9]+)\\]");
    if (!text.starts_with(fold_mark_start))
        return std::nullopt;
    auto m = pattern.match_at(text);
    if (!m)
        return std::nullopt;
    return m->str(1);
}

} // namespace

std::vector<MdLine> Document::unfold(std::vector<MdLine> lines)
{
    const size_t n = lines.size();
    // The lines that begin with each fold number, in file order.
    std::map<std::u32string, std::vector<size_t>> marked_lines;
    for (size_t i = 0; i < n; ++i)
        if (auto number = leading_fold_mark(lines[i].text))
            marked_lines[*number].push_back(i);

    std::vector<bool> taken(n, false);
    std::vector<size_t> stack = {0};
    std::vector<MdLine> unfolded;
    unfolded.reserve(n);

    while (!stack.empty()) {
        size_t& top = stack.back();
        if (top >= n || taken[top] || is_block_start(lines[top].text)) {
            stack.pop_back();
            continue;
        }
        auto mark = folded_heading(lines[top].text);
        taken[top] = true;
        unfolded.push_back(std::move(lines[top]));
        ++top;
        if (!mark)
            continue;
        unfolded.back().text.resize(mark->begin);
        if (top < n && lines[top].raw_text.empty()) {
            taken[top] = true;
            ++top;
        }
        // Every open line with this number is taken now, so the list is
        // used up; pushing invalidates `top`, which is not used after this.
        auto bodies = marked_lines.find(mark->number);
        if (bodies == marked_lines.end())
            continue;
        for (size_t i : bodies->second) {
            if (!taken[i]) {
                taken[i] = true;
                stack.push_back(i + 1);
            }
        }
        marked_lines.erase(bodies);
    }

    bool first_left_over = true;
    for (size_t i = 0; i < n; ++i) {
        if (taken[i])
            continue;
        unfolded.push_back(std::move(lines[i]));
        if (first_left_over)
            unfolded.back().append_warning_message(std::u32string(left_over_warning));
        first_left_over = false;
    }
    return unfolded;
}

std::vector<MdLine> Document::get_md_lines(std::vector<std::u32string> lines, bool& comment_open)
{
    std::vector<MdLine> md_lines;
    md_lines.reserve(lines.size());
    int number = 0;
    for (auto& line : lines)
        md_lines.emplace_back(++number, std::move(line), comment_open);
    return md_lines;
}

} // namespace zelto::md2docx
