/*
 * Restores a folded text by copying lines in reading order, using a stack of line positions in
 * place of recursion. At each fold mark it strips the mark and pushes the start of every folded
 * body whose line begins with the same mark. A head line ends the body being copied. Lines that
 * are never reached are appended at the end and flagged, and the whole result then goes through
 * tidy_blank_lines.
 */
#include "editor/folding/unfold_document.hpp"

#include "editor/folding/fold_marks.hpp"

#include "common/text.hpp"

#include <vector>

namespace zelto::editor::folding {

UnfoldedDocument get_fully_unfolded_document(std::u32string_view text)
{
    if (text.empty())
        return {};
    std::vector<std::u32string> lines = common::split_lines(text);
    const size_t n = lines.size();
    std::vector<bool> consumed(n, false);
    std::vector<size_t> stack{0};
    std::vector<std::u32string> copied;
    copied.reserve(n);

    auto consume_dont_edit_lines_before = [&](size_t head) {
        // The don't-edit line and the empty line after it belong to the block, not to any body.
        if (head >= 2 && lines[head - 2] == DONT_EDIT_MESSAGE && lines[head - 1].empty())
            consumed[head - 2] = consumed[head - 1] = true;
    };

    while (!stack.empty()) {
        size_t top = stack.back();
        // A position that reaches an end or a consumed line is popped, so no line is copied twice.
        if (top >= n || consumed[top]) {
            stack.pop_back();
            continue;
        }
        const std::u32string& line = lines[top];
        if (is_head_line(line)) {
            // The body being copied ends here, and so does the main text.
            stack.pop_back();
            size_t size = copied.size();
            // The next block's don't-edit line and blank line were copied as the end of this body;
            // they are taken back out.
            if (size >= 2 && copied[size - 2] == DONT_EDIT_MESSAGE && copied[size - 1].empty())
                copied.resize(size - 2);
            continue;
        }
        consumed[top] = true;
        ++top;
        auto mark = fold_mark_of(line);
        if (!mark) {
            copied.push_back(line);
            stack.back() = top;
            continue;
        }
        copied.push_back(line.substr(0, mark->begin));
        // The empty line right after a folded heading is dropped.
        if (top < n && lines[top].empty())
            consumed[top++] = true;
        stack.back() = top;
        std::u32string mark_text = fold_mark(mark->number);
        for (size_t i = 0; i < n; ++i) {
            if (consumed[i] || !lines[i].starts_with(mark_text))
                continue;
            consume_dont_edit_lines_before(i);
            consumed[i] = true;
            stack.push_back(i + 1);
        }
    }

    UnfoldedDocument unfolded;
    for (size_t i = 0; i < n; ++i) {
        if (consumed[i])
            continue;
        copied.push_back(lines[i]);
        unfolded.has_left_over = true;
    }
    std::u32string joined;
    for (const std::u32string& line : copied)
        joined.append(line).append(U"\n");
    joined += U'\n';
    unfolded.text = tidy_blank_lines(joined);
    return unfolded;
}

std::u32string tidy_blank_lines(std::u32string_view text)
{
    std::u32string tidy;
    tidy.reserve(text.size() + 1);
    size_t run = 0;
    for (char32_t c : text) {
        // run counts consecutive line feeds and the third and later ones are skipped, so
        // "a\n\n\n\nb" becomes "a\n\nb".
        run = c == U'\n' ? run + 1 : 0;
        if (run <= 2)
            tidy += c;
    }
    while (tidy.ends_with(U'\n'))
        tidy.pop_back();
    tidy += U'\n';
    return tidy;
}

} // namespace zelto::editor::folding
