#include "zelto_mddiff/step_report.hpp"

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/edit_script.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

namespace zelto::mddiff {

namespace {

std::u32string number(std::size_t value)
{
    return common::to_u32(std::to_string(value));
}

// Numbers of the paragraph before which a run of steps comes: "4+2".
std::u32string run_number(std::size_t position, std::size_t run)
{
    return common::to_u32(std::to_string(static_cast<long long>(position) - 1)) + U"+" + number(run);
}

void append_marked(std::u32string& out, std::u32string_view marker, std::u32string_view line)
{
    out += marker;
    out += line;
    out += U'\n';
}

// The pieces between line feeds, as views of the text: n line feeds give
// n + 1 lines. A paragraph may be megabytes long; its lines are not copied.
std::vector<std::u32string_view> lines_of(std::u32string_view text)
{
    std::vector<std::u32string_view> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(U'\n', begin)) != std::u32string_view::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    lines.push_back(text.substr(begin));
    return lines;
}

void append_all_marked(std::u32string& out, std::u32string_view marker, std::u32string_view text)
{
    const std::vector<std::u32string_view> lines = lines_of(text);
    // Each line with its marker in front and its line feed after.
    out.reserve(out.size() + text.size() + 4 * lines.size());
    for (std::u32string_view line : lines)
        append_marked(out, marker, line);
}

std::u32string first_line(const StepPlace& place, const std::string& id, std::u32string_view main_text,
                          std::u32string_view sub_text)
{
    const std::u32string x = number(place.main_position);
    const std::u32string y = number(place.sub_position);
    const std::u32string id32 = common::to_u32(id);
    switch (place.symbol) {
    case STEP_EDIT:
        return U"【第" + x + U"/" + y + U"段落】 編集（" + id32 + U"）一致率=" +
               common::to_u32(match_rate_text(place.distance, main_text.size() + sub_text.size())) + U"%";
    case STEP_DELETE:
        return U"【第" + x + U"/" + run_number(place.sub_position, place.run) + U"段落】 削除（" + id32 + U"）";
    case STEP_ADD:
        return U"【第" + run_number(place.main_position, place.run) + U"/" + y + U"段落】 追加（" + id32 + U"）";
    default:
        return U"【第" + x + U"/" + y + U"段落】";
    }
}

} // namespace

std::string match_rate_text(std::size_t distance, std::size_t total_length)
{
    const double total = static_cast<double>(total_length);
    const double rate = total == 0 ? 100.0 : (1 - static_cast<double>(distance) / total) * 100;
    return common::format_number(common::round_half_even(rate, 2));
}

void append_compared_lines(std::u32string& out, std::u32string_view main_text, std::u32string_view sub_text)
{
    const std::vector<std::u32string_view> main_lines = lines_of(main_text);
    const std::vector<std::u32string_view> sub_lines = lines_of(sub_text);
    out.reserve(out.size() + main_text.size() + sub_text.size() + 4 * (main_lines.size() + sub_lines.size()));
    // The table is square in the number of lines: a long paragraph with one
    // changed line gets a table of that line alone. Equal leading lines are
    // the table's own first steps; taking off the equal trailing ones costs
    // the same, though a tie at the edge of the rest may fall otherwise.
    const auto [main_start, sub_start] =
        std::mismatch(main_lines.begin(), main_lines.end(), sub_lines.begin(), sub_lines.end());
    const auto [main_end, sub_end] =
        std::mismatch(main_lines.rbegin(), std::make_reverse_iterator(main_start), sub_lines.rbegin(),
                      std::make_reverse_iterator(sub_start));
    const std::vector<std::u32string_view> main_rest(main_start, main_end.base());
    const std::vector<std::u32string_view> sub_rest(sub_start, sub_end.base());

    for (auto line = main_lines.begin(); line != main_start; ++line)
        append_marked(out, U" | ", *line);
    const std::string script = get_shortest_edit_script(get_directions(main_rest, sub_rest), false);
    std::size_t x = 0;
    std::size_t y = 0;
    for (char step : script) {
        switch (step) {
        case STEP_SAME:
            append_marked(out, U" | ", main_rest[x++]);
            ++y;
            break;
        case STEP_EDIT:
            append_marked(out, U"x| ", main_rest[x++]);
            append_marked(out, U"o| ", sub_rest[y++]);
            break;
        case STEP_DELETE:
            append_marked(out, U"X| ", main_rest[x++]);
            break;
        default:
            append_marked(out, U"O| ", sub_rest[y++]);
            break;
        }
    }
    for (auto line = main_end.base(); line != main_lines.end(); ++line)
        append_marked(out, U" | ", *line);
}

std::u32string make_report_text(const StepPlace& place, const std::string& id, std::u32string_view main_text,
                                std::u32string_view sub_text)
{
    std::u32string out = first_line(place, id, main_text, sub_text) + U"\n";
    switch (place.symbol) {
    case STEP_SAME:
        append_all_marked(out, U" | ", sub_text);
        break;
    case STEP_DELETE:
        append_all_marked(out, U"X| ", main_text);
        break;
    case STEP_ADD:
        append_all_marked(out, U"O| ", sub_text);
        break;
    default:
        if (!main_text.empty() && !sub_text.empty())
            append_compared_lines(out, main_text, sub_text);
        else if (!main_text.empty())
            append_all_marked(out, U"X| ", main_text);
        else
            append_all_marked(out, U"O| ", sub_text);
        break;
    }
    return out;
}

} // namespace zelto::mddiff
