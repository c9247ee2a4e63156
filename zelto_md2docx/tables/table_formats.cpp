#include "zelto_md2docx/tables/table_formats.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"

namespace zelto::md2docx {

namespace {

bool is_format_char(char32_t c)
{
    return c == U'-' || c == U':' || c == U'^' || c == U'=';
}

} // namespace

std::optional<CellFormat> read_cell_format(std::u32string_view text)
{
    static const common::Regex format(U"([-:]*)(\\^+|=+)?");
    auto match = format.full_match(text);
    if (!match)
        return std::nullopt;
    CellFormat result{match->str(1)};
    std::u32string rule = match->str(2);
    if (!rule.empty())
        result.rule = rule.front() == U'^' ? TableRule::hidden : TableRule::doubled;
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

void FormatRowScanner::feed(char32_t c)
{
    const bool space = common::is_white_space(c);
    switch (state_) {
    case State::start: state_ = c == U':' ? State::prefix : c == U'|' ? State::marks : State::fail; break;
    case State::prefix: state_ = space ? State::prefix : c == U'|' ? State::marks : State::fail; break;
    case State::marks:
        if (c == U'-' || c == U':')
            state_ = State::marks;
        else if (c == U'^')
            state_ = State::carets;
        else if (c == U'=')
            state_ = State::equals;
        else if (c == U'|')
            state_ = State::marks;
        else
            state_ = space ? State::suffix_space : State::fail;
        has_marks_ = has_marks_ || is_format_char(c);
        break;
    case State::carets:
    case State::equals: {
        const char32_t repeated = state_ == State::carets ? U'^' : U'=';
        if (c == repeated)
            break;
        state_ = c == U'|' ? State::marks : space ? State::suffix_space : c == U':' ? State::end : State::fail;
        break;
    }
    case State::suffix_space: state_ = space ? State::suffix_space : c == U':' ? State::end : State::fail; break;
    case State::end:
    case State::fail: state_ = State::fail; break;
    }
}

bool FormatRowScanner::is_format_only() const
{
    return state_ == State::marks || state_ == State::carets || state_ == State::equals || state_ == State::end;
}

std::optional<ConfigurationRow> read_configuration_row(std::u32string_view row)
{
    static const common::Regex configuration(
        U"(:\\s*)?((?:\\|[-:]*(?:\\^+|=+)?)*)\\|([-:]*(?:\\^+|=+)?)(\\s*:)?");
    auto match = configuration.full_match(row);
    if (!match)
        return std::nullopt;
    ConfigurationRow result;
    result.left_mark = match->matched(1);
    result.right_mark = match->matched(4);
    result.rule_above = read_cell_format(match->str(3))->rule;
    const std::u32string cells = match->str(2);
    bool only_bars = result.rule_above == TableRule::plain;
    for (size_t begin = 1; begin <= cells.size(); ++begin) {
        size_t end = std::min(cells.find(U'|', begin), cells.size());
        CellFormat format = *read_cell_format(std::u32string_view(cells).substr(begin, end - begin));
        only_bars = only_bars && format.marks.empty() && format.rule == TableRule::plain;
        result.cells.push_back(std::move(format));
        begin = end;
    }
    if (result.cells.empty() || only_bars)
        return std::nullopt;
    return result;
}

size_t closing_bar(std::u32string_view row)
{
    size_t i = row.size();
    while (i > 0 && (is_format_char(row[i - 1]) || common::is_white_space(row[i - 1])))
        --i;
    if (i == 0 || row[i - 1] != U'|' || !common::is_unescaped(row, i - 1))
        return std::u32string_view::npos;
    static const common::Regex tail(U"[-:]*(?:\\^+|=+)?(?:\\s*:)?");
    return tail.full_match(row.substr(i)) ? i - 1 : std::u32string_view::npos;
}

CellFormat format_after_closing_bar(std::u32string_view rest)
{
    static const common::Regex tail(U"([-:]*(?:\\^+|=+)?)(?:\\s*:)?");
    auto match = tail.full_match(rest);
    return match ? *read_cell_format(match->str(1)) : CellFormat{};
}

} // namespace zelto::md2docx
