#include "zelto_md2docx/input/md_line.hpp"

#include "common/messages.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

#include <string_view>

namespace zelto::md2docx {

namespace {

constexpr std::u32string_view comment_opener = U"<!--";
constexpr std::u32string_view comment_closer = U"-->";
constexpr std::u32string_view comment_separator = U" / ";

// Whether `pending` (ending at raw position `end`) ends in an unescaped marker.
bool ends_with_marker(std::u32string_view raw, size_t end, std::u32string_view pending,
                      std::u32string_view marker)
{
    return pending.ends_with(marker) && common::is_unescaped(raw, end - marker.size());
}

bool is_break_space(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

} // namespace

MdLine::MdLine(int number, std::u32string raw, bool& comment_open)
    : line_number(number), raw_text(std::move(raw))
{
    separate_comments(comment_open);
    separate_white_space();
}

void MdLine::separate_comments(bool& comment_open)
{
    // Most lines hold no comment: they need no walk through their characters.
    if (!comment_open && raw_text.find(comment_opener) == std::u32string::npos)
        return;
    commented_ = true;
    std::u32string pending;
    // After an escaped "<!--" its hyphens, and those of a "-->" that would
    // have closed it, are text: escaped here, they are no small-type marker.
    bool opener_escaped = false;
    for (size_t i = 0; i < raw_text.size(); ++i) {
        pending.push_back(raw_text[i]);
        if (!comment_open && pending.ends_with(comment_opener) &&
            !ends_with_marker(raw_text, i + 1, pending, comment_opener)) {
            pending.replace(pending.size() - 2, 2, U"\\-\\-");
            opener_escaped = true;
        } else if (!comment_open && opener_escaped && ends_with_marker(raw_text, i + 1, pending, comment_closer)) {
            pending.replace(pending.size() - 3, 2, U"\\-\\-");
        } else if (!comment_open && ends_with_marker(raw_text, i + 1, pending, comment_opener)) {
            spaced_text_ += pending.substr(0, pending.size() - comment_opener.size());
            pending.clear();
            comment_open = true;
        } else if (comment_open && ends_with_marker(raw_text, i + 1, pending, comment_closer)) {
            comment += pending.substr(0, pending.size() - comment_closer.size());
            comment += comment_separator;
            pending.clear();
            comment_open = false;
        }
    }
    if (comment_open) {
        comment += pending;
        comment += comment_separator;
    } else {
        spaced_text_ += pending;
    }
    if (comment.ends_with(comment_separator))
        comment.resize(comment.size() - comment_separator.size());
}

void MdLine::separate_white_space()
{
    const std::u32string_view spaced = spaced_text();
    size_t head = common::leading_white_space(spaced);
    std::u32string_view rest = spaced.substr(head);
    size_t tail = common::trailing_white_space(rest);
    beg_space = spaced.substr(0, head);
    text = rest.substr(0, rest.size() - tail);
    end_space = rest.substr(rest.size() - tail);

    // A lone colon with one blank after it is an alignment line, not a hard break.
    if (text == U":" && end_space.size() == 1 && is_break_space(end_space[0])) {
        text += end_space;
        end_space.clear();
    }
    // Blanks around a page break are only blanks: "<Pgbr><br>" would be text.
    if (text == U"<Pgbr>" || text == U"<pgbr>")
        return;
    if (end_space.ends_with(U"  ")) {
        end_space.resize(end_space.size() - 2);
        text += U"<br>";
    } else if (end_space.ends_with(U"\t") || end_space.ends_with(U"\u3000")) {
        end_space.pop_back();
        text += U"<br>";
    }
}

void MdLine::append_warning_message(const std::u32string& message)
{
    warning_messages.push_back(message);
}

void MdLine::print_warning_messages() const
{
    for (const auto& message : warning_messages) {
        std::string out = common::to_utf8(message);
        out += "\n  (line " + std::to_string(line_number) + ") ";
        out += common::to_utf8(raw_text);
        common::print_message(out);
    }
}

} // namespace zelto::md2docx
