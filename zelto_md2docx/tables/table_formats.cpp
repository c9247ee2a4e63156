/*
 * Recognizes the format marks of table rows in two ways. Whole-string readers cut a finished row
 * at its bars: read_cell_format, read_configuration_row and format_after_closing_bar.
 * Character-fed scanners keep their state between calls, so a growing row is not read twice:
 * FormatTail, used inside FormatRowScanner and ClosingBarScanner. format_length holds the grammar
 * the readers share: a run of colons and hyphens, then one run of a single rule character.
 * FormatTail follows that grammar one character at a time and adds the optional " :" that may end
 * a row.
 */
#include "zelto_md2docx/tables/table_formats.hpp"

#include "common/text.hpp"
#include "common/unicode.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

bool is_format_char(char32_t c)
{
    return c == U'-' || c == U':' || c == U'^' || c == U'=';
}

// The length of the format that `text` begins with.
size_t format_length(std::u32string_view text)
{
    // Example: ":--^^x" gives 3 for ":--" plus 2 for "^^", so 5. A mixed run such as "^=" stops
    // after the "^", and a hyphen after a rule is not counted.
    size_t length = 0;
    while (length < text.size() && (text[length] == U'-' || text[length] == U':'))
        ++length;
    if (length < text.size() && (text[length] == U'^' || text[length] == U'=')) {
        const char32_t rule = text[length];
        while (length < text.size() && text[length] == rule)
            ++length;
    }
    return length;
}

// " :" behind a row: white space and one colon.
bool is_right_mark(std::u32string_view text)
{
    // Both ":" and "  :" qualify, because everything before the last character must be leading
    // white space.
    return !text.empty() && text.back() == U':' &&
           common::leading_white_space(text) == text.size() - 1;
}

} // namespace

std::optional<CellFormat> read_cell_format(std::u32string_view text)
{
    // An empty text is a whole format too, with no marks and a plain rule, so the empty cell in
    // "||" is read as a format.
    if (format_length(text) != text.size())
        return std::nullopt;
    // Example: ":-==" has its first rule character at 2, which gives marks ":-" and a doubled
    // rule.
    const size_t marks = std::min(text.find_first_of(U"^="), text.size());
    CellFormat result{std::u32string(text.substr(0, marks))};
    if (marks < text.size())
        result.rule = text[marks] == U'^' ? TableRule::hidden : TableRule::doubled;
    return result;
}

FormatSide side_of_marks(std::u32string_view marks)
{
    if (marks.empty())
        return FormatSide::near;
    if (marks.front() == U':' && marks.back() == U':')
        return FormatSide::middle;
    return marks.back() == U':' ? FormatSide::far : FormatSide::near;
}

void FormatTail::feed(char32_t c)
{
    const bool space = common::is_white_space(c);
    switch (state_) {
    // After the marks, carets or equals, white space may lead only to the row's closing colon. Any
    // other character fails for good, including a hyphen after a rule.
    case State::marks:
        has_marks_ = has_marks_ || is_format_char(c);
        state_ = c == U'-' || c == U':' ? State::marks
                 : c == U'^'            ? State::carets
                 : c == U'='            ? State::equals
                 : space                ? State::suffix_space
                                        : State::fail;
        break;
    case State::carets:
    case State::equals: {
        const char32_t repeated = state_ == State::carets ? U'^' : U'=';
        if (c == repeated)
            break;
        // A colon right after the rule ends the tail without white space between them, as in
        // "^^:".
        state_ = space ? State::suffix_space : c == U':' ? State::end : State::fail;
        break;
    }
    case State::suffix_space: state_ = space ? State::suffix_space : c == U':' ? State::end : State::fail; break;
    case State::end:
    case State::fail: state_ = State::fail; break;
    }
}

bool FormatTail::is_complete() const
{
    return is_cell() || state_ == State::end;
}

bool FormatTail::is_cell() const
{
    return state_ == State::marks || state_ == State::carets || state_ == State::equals;
}

void FormatRowScanner::feed(char32_t c)
{
    switch (state_) {
    case State::start: state_ = c == U':' ? State::prefix : c == U'|' ? State::cells : State::fail; break;
    case State::prefix:
        state_ = common::is_white_space(c) ? State::prefix : c == U'|' ? State::cells : State::fail;
        break;
    case State::cells:
        if (c != U'|') {
            cell_.feed(c);
        } else if (cell_.is_cell()) {
            // This must run before the reset below, which would drop this cell's marks.
            has_marks_ = has_marks();
            cell_ = {};
        } else {
            state_ = State::fail;
        }
        break;
    case State::fail: break;
    }
}

void ClosingBarScanner::feed(char32_t c)
{
    if (c == U'|') {
        last_bar_ = fed_;
        // An odd run of backslashes escapes the bar: "\|" is escaped and "\\|" is not.
        last_bar_escaped_ = backslashes_ % 2 == 1;
        tail_ = {};
    } else if (last_bar_ != std::u32string_view::npos) {
        tail_.feed(c);
    }
    backslashes_ = c == U'\\' ? backslashes_ + 1 : 0;
    ++fed_;
}

size_t ClosingBarScanner::closing_bar() const
{
    // Only the last bar is a candidate. If it is escaped, the answer is npos even when an earlier
    // bar could have closed the row.
    return last_bar_escaped_ || !tail_.is_complete() ? std::u32string_view::npos : last_bar_;
}

// Read by hand, not by one pattern over the row: a row may hold thousands of
// cells.
std::optional<ConfigurationRow> read_configuration_row(std::u32string_view row)
{
    ConfigurationRow result;
    if (row.starts_with(U':')) {
        result.left_mark = true;
        row.remove_prefix(1 + common::leading_white_space(row.substr(1)));
    }
    if (!row.starts_with(U'|'))
        return std::nullopt;
    // Formats hold no "|", so the last one closes the row.
    const size_t closing = row.rfind(U'|');
    bool only_bars = true;
    // Each step reads the text between one bar and the next. Since closing is the last bar, next
    // is always found at or before closing, and a lone "|" yields no cells.
    for (size_t bar = 0; bar < closing;) {
        const size_t next = row.find(U'|', bar + 1);
        auto format = read_cell_format(row.substr(bar + 1, next - bar - 1));
        if (!format)
            return std::nullopt;
        only_bars = only_bars && format->marks.empty() && format->rule == TableRule::plain;
        result.cells.push_back(std::move(*format));
        bar = next;
    }
    std::u32string_view tail = row.substr(closing + 1);
    const size_t format = format_length(tail);
    // format_length measured exactly this format, so reading it cannot fail. Only its rule is
    // kept.
    result.rule_above = read_cell_format(tail.substr(0, format))->rule;
    tail.remove_prefix(format);
    result.right_mark = is_right_mark(tail);
    if (!tail.empty() && !result.right_mark)
        return std::nullopt;
    // Example: "|||" is rejected as bars alone, while "|||^" is kept for its hidden rule above.
    if (result.cells.empty() || (only_bars && result.rule_above == TableRule::plain))
        return std::nullopt;
    return result;
}

size_t closing_bar(std::u32string_view row)
{
    ClosingBarScanner scanner;
    for (char32_t c : row)
        scanner.feed(c);
    return scanner.closing_bar();
}

CellFormat format_after_closing_bar(std::u32string_view rest)
{
    const size_t format = format_length(rest);
    // Anything after the format other than " :" yields a plain format with no marks.
    if (format < rest.size() && !is_right_mark(rest.substr(format)))
        return {};
    return *read_cell_format(rest.substr(0, format));
}

} // namespace zelto::md2docx
