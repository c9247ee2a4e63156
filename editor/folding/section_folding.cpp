#include "editor/folding/section_folding.hpp"

#include "editor/folding/comments.hpp"
#include "editor/folding/fold_marks.hpp"

namespace zelto::editor::folding {

namespace {

constexpr size_t npos = std::u32string_view::npos;

const char* const NOT_A_HEADING = "行がセクションの見出し（\"#\"から始まる行）ではありません．";

SectionEdit refuse(const char* message)
{
    return SectionEdit{std::nullopt, message};
}

size_t offset_of_line(std::u32string_view text, int line)
{
    size_t offset = 0;
    for (int i = 1; i < line && offset != npos; ++i) {
        offset = text.find(U'\n', offset);
        if (offset != npos)
            ++offset;
    }
    return offset == npos ? text.size() : offset;
}

// The text from the heading's line on, split after the heading's line feed.
struct HeadingAt {
    std::u32string_view before;
    std::u32string_view heading;  // without its line feed
    std::u32string_view after;
};

std::optional<HeadingAt> heading_at(std::u32string_view text, int line)
{
    size_t start = offset_of_line(text, line);
    size_t end = text.find(U'\n', start);
    if (end == npos)
        return std::nullopt;
    std::u32string_view heading = text.substr(start, end - start);
    if (!is_section_heading(heading))
        return std::nullopt;
    return HeadingAt{text.substr(0, start), heading, text.substr(end + 1)};
}

std::u32string_view line_from(std::u32string_view text, size_t pos)
{
    size_t end = text.find(U'\n', pos);
    return text.substr(pos, (end == npos ? text.size() : end) - pos);
}

size_t next_line(std::u32string_view text, size_t pos)
{
    size_t end = text.find(U'\n', pos);
    return end == npos ? text.size() : end + 1;
}

bool at_line_start(std::u32string_view text, size_t pos)
{
    return pos == 0 || text[pos - 1] == U'\n';
}

// Where a block of the folded area begins when its head line is at
// `head`: at the don't-edit line and the empty line right before it, if any.
size_t block_start(std::u32string_view text, size_t head)
{
    std::u32string dont_edit = std::u32string(DONT_EDIT_MESSAGE) + U"\n\n";
    if (text.substr(0, head).ends_with(dont_edit) && at_line_start(text, head - dont_edit.size()))
        return head - dont_edit.size();
    return head;
}

// The body ends at the next heading of the same or a higher level, unless
// it is an indentation adjustment or stands inside a comment that began in
// the middle of a line; a comment opened at a line start stays in place.
// A head line of the folded area ends it too. Nothing when the body runs
// to the end of the text.
std::optional<size_t> end_of_body(std::u32string_view after, int level)
{
    for (size_t pos = 0; pos < after.size(); pos = next_line(after, pos)) {
        std::u32string_view line = line_from(after, pos);
        if (is_head_line(line))
            return pos;
        if (!is_section_heading(line) || section_level(line) > level)
            continue;
        size_t next = next_line(after, pos);
        if (is_marks_only(line) && after.substr(next).starts_with(U'\n'))
            continue;
        auto open = open_comment_start(after.substr(0, pos));
        if (!open)
            return pos;
        if (at_line_start(after, *open))
            return *open;
    }
    return std::nullopt;
}

// The don't-edit line that ends a body gathered up to a head line belongs
// to the folded area, not to the body.
size_t without_dont_edit_line(std::u32string_view body)
{
    for (std::u32string_view ending : {U"\n\n", U"\n"}) {
        std::u32string tail = std::u32string(DONT_EDIT_MESSAGE) + std::u32string(ending);
        if (body.ends_with(tail) && at_line_start(body, body.size() - tail.size()))
            return body.size() - tail.size();
    }
    return body.size();
}

} // namespace

SectionEdit fold_section(std::u32string_view text, int line)
{
    auto at = heading_at(text, line);
    if (!at)
        return refuse(NOT_A_HEADING);
    if (is_marks_only(at->heading) && at->after.starts_with(U'\n'))
        return refuse("セクションの見出しがありません（字下げの調整です）．");
    if (ends_in_escape(at->heading))
        return refuse("セクションの見出しがエスケープされています（バックスラッシュで終わっています）．");
    if (fold_mark_of(at->heading))
        return refuse("セクションは折り畳まれています．");

    std::u32string mark = fold_mark(next_fold_number(text));
    auto end = end_of_body(at->after, section_level(at->heading));
    std::u32string_view body = at->after.substr(0, end ? *end : npos);
    if (end && is_head_line(line_from(at->after, *end)))
        body = body.substr(0, without_dont_edit_line(body));
    std::u32string_view rest = at->after.substr(body.size());

    std::u32string folded(at->before);
    folded.append(at->heading).append(mark).append(U"\n").append(rest);
    // The folded area starts after a blank line.
    std::u32string_view from_heading = text.substr(at->before.size());
    if (!end)
        folded += U'\n';
    else if (!from_heading.ends_with(U'\n'))
        folded += U"\n\n";
    else if (!from_heading.ends_with(U"\n\n"))
        folded += U'\n';
    folded.append(DONT_EDIT_MESSAGE).append(U"\n\n");
    folded.append(mark).append(at->heading).append(U"\n").append(body);
    return SectionEdit{std::move(folded), {}};
}

SectionEdit unfold_section(std::u32string_view text, int line)
{
    auto at = heading_at(text, line);
    if (!at)
        return refuse(NOT_A_HEADING);
    auto mark = fold_mark_of(at->heading);
    if (!mark)
        return refuse("セクションが折り畳まれていません．");

    std::u32string_view after = at->after;
    std::u32string mark_text = fold_mark(mark->number);
    size_t head = npos;
    for (size_t pos = 0; pos < after.size() && head == npos; pos = next_line(after, pos)) {
        std::u32string_view candidate = line_from(after, pos);
        if (candidate.starts_with(mark_text) && is_head_line(candidate))
            head = pos;
    }
    if (head == npos)
        return refuse("折り畳み先が見付かりません．");

    size_t body_begin = next_line(after, head);
    size_t body_end = after.size();
    for (size_t pos = body_begin; pos < after.size(); pos = next_line(after, pos)) {
        if (is_head_line(line_from(after, pos))) {
            body_end = block_start(after, pos);
            break;
        }
    }
    std::u32string body(after.substr(body_begin, body_end - body_begin));
    // One blank line between the body and what follows it.
    if (after.starts_with(U'\n')) {
        if (!body.empty())
            body.pop_back();
    } else if (!body.ends_with(U'\n')) {
        body += U"\n\n";
    } else if (!body.ends_with(U"\n\n")) {
        body += U'\n';
    }

    std::u32string unfolded(at->before);
    unfolded.append(at->heading.substr(0, mark->begin)).append(U"\n").append(body);
    unfolded.append(after.substr(0, block_start(after, head))).append(after.substr(body_end));
    return SectionEdit{std::move(unfolded), {}};
}

} // namespace zelto::editor::folding
