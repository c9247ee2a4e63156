#include "zelto_mddiff/step_report.hpp"

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/edit_script.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include "common/number_text.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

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
               common::to_u32(match_rate_text(main_text, sub_text)) + U"%";
    case STEP_DELETE:
        return U"【第" + x + U"/" + run_number(place.sub_position, place.run) + U"段落】 削除（" + id32 + U"）";
    case STEP_ADD:
        return U"【第" + run_number(place.main_position, place.run) + U"/" + y + U"段落】 追加（" + id32 + U"）";
    default:
        return U"【第" + x + U"/" + y + U"段落】";
    }
}

} // namespace

std::string match_rate_text(std::u32string_view main_text, std::u32string_view sub_text)
{
    const double total = static_cast<double>(main_text.size() + sub_text.size());
    const double distance = static_cast<double>(levenshtein(main_text, sub_text));
    const double rate = total == 0 ? 100.0 : (1 - distance / total) * 100;
    return common::format_number(common::round_half_even(rate, 2));
}

std::u32string compare_lines(std::u32string_view main_text, std::u32string_view sub_text)
{
    const std::vector<std::u32string> main_lines = common::split_lines(main_text);
    const std::vector<std::u32string> sub_lines = common::split_lines(sub_text);
    const std::string script = get_shortest_edit_script(get_directions(main_lines, sub_lines), false);
    std::u32string out;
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
