#include "zelto_mddiff/step_report.hpp"

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/edit_script.hpp"

#include "common/number_text.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

#include <algorithm>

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

void append_all_marked(std::u32string& out, std::u32string_view marker, std::u32string_view text)
{
    for (const std::u32string& line : common::split_lines(text))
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

std::u32string compare_lines(std::u32string_view main_text, std::u32string_view sub_text)
{
    std::vector<std::u32string> main_lines = common::split_lines(main_text);
    std::vector<std::u32string> sub_lines = common::split_lines(sub_text);
    // The table is square in the number of lines: a long paragraph with one
    // changed line gets a table of that line alone. Equal leading lines are
    // the table's own first steps; taking off the equal trailing ones costs
    // the same, though a tie at the edge of the rest may fall otherwise.
    std::u32string out;
    out.reserve(main_text.size() + sub_text.size() + 4 * (main_lines.size() + sub_lines.size()));
    const auto [main_start, sub_start] =
        std::mismatch(main_lines.begin(), main_lines.end(), sub_lines.begin(), sub_lines.end());
    for (auto line = main_lines.begin(); line != main_start; ++line)
        append_marked(out, U" | ", *line);
    main_lines.erase(main_lines.begin(), main_start);
    sub_lines.erase(sub_lines.begin(), sub_start);
    const auto [main_end, sub_end] =
        std::mismatch(main_lines.rbegin(), main_lines.rend(), sub_lines.rbegin(), sub_lines.rend());
    const std::vector<std::u32string> trailing(main_end.base(), main_lines.end());
    main_lines.erase(main_end.base(), main_lines.end());
    sub_lines.erase(sub_end.base(), sub_lines.end());

    const std::string script = get_shortest_edit_script(get_directions(main_lines, sub_lines), false);
    std::size_t x = 0;
    std::size_t y = 0;
    for (char step : script) {
        switch (step) {
        case STEP_SAME:
            append_marked(out, U" | ", main_lines[x++]);
            ++y;
            break;
        case STEP_EDIT:
            append_marked(out, U"x| ", main_lines[x++]);
            append_marked(out, U"o| ", sub_lines[y++]);
            break;
        case STEP_DELETE:
            append_marked(out, U"X| ", main_lines[x++]);
            break;
        default:
            append_marked(out, U"O| ", sub_lines[y++]);
            break;
        }
    }
    for (const std::u32string& line : trailing)
        append_marked(out, U" | ", line);
    return out;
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
            out += compare_lines(main_text, sub_text);
        else if (!main_text.empty())
            append_all_marked(out, U"X| ", main_text);
        else
            append_all_marked(out, U"O| ", sub_text);
        break;
    }
    return out;
}

} // namespace zelto::mddiff
