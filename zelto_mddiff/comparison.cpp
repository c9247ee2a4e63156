#include "zelto_mddiff/comparison.hpp"

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/difference_id.hpp"
#include "zelto_mddiff/edit_script.hpp"
#include "zelto_mddiff/html_report.hpp"
#include "zelto_mddiff/step_report.hpp"

#include "common/utf.hpp"

#include <algorithm>
#include <ostream>

namespace zelto::mddiff {

namespace {

char mirrored(char symbol)
{
    return symbol == STEP_DELETE ? STEP_ADD : symbol == STEP_ADD ? STEP_DELETE : symbol;
}

std::u32string_view item_at(const std::vector<std::u32string>& items, std::size_t position)
{
    return position < items.size() ? std::u32string_view(items[position]) : std::u32string_view();
}

} // namespace

Comparison::Comparison(const std::vector<std::u32string>& main_items, const std::vector<std::u32string>& sub_items)
{
    const std::string script = get_shortest_edit_script(get_directions(main_items, sub_items), true);
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t deletions = 0;
    std::size_t additions = 0;
    for (char symbol : script) {
        deletions = symbol == STEP_DELETE ? deletions + 1 : 0;
        additions = symbol == STEP_ADD ? additions + 1 : 0;
        const std::u32string_view main_text = item_at(main_items, x);
        const std::u32string_view sub_text = item_at(sub_items, y);

        const std::string main_utf8 = common::to_utf8(main_text);
        const std::string sub_utf8 = common::to_utf8(sub_text);

        Paragraph record;
        record.ses_symbol = symbol;
        record.diff_id = make_difference_id(x, additions, symbol, main_utf8, sub_utf8);
        record.rev_id = make_difference_id(y, deletions, mirrored(symbol), sub_utf8, main_utf8);
        const StepPlace place{symbol, x, y, symbol == STEP_DELETE ? deletions : additions};
        record.diff_text = make_report_text(place, record.diff_id, main_text, sub_text);
        if (symbol != STEP_ADD) {
            record.main_number = static_cast<long>(x);
            record.main_paragraph = main_text;
        }
        if (symbol != STEP_DELETE) {
            record.sub_number = static_cast<long>(y);
            record.sub_paragraph = sub_text;
        }
        paragraphs.push_back(std::move(record));

        if (symbol != STEP_ADD)
            ++x;
        if (symbol != STEP_DELETE)
            ++y;
    }
}

void Comparison::set_configs(const HeadValues& values)
{
    if (paragraphs.empty())
        return;
    set_head_values(paragraphs.front().main_paragraph, values);
    set_head_values(paragraphs.front().sub_paragraph, values);
}

std::optional<std::size_t> Comparison::index_of(std::string_view id) const
{
    for (std::size_t k = 0; k < paragraphs.size(); ++k)
        if (paragraphs[k].diff_id == id)
            return k;
    return std::nullopt;
}

int Comparison::apply_difference(std::string_view id)
{
    const auto index = index_of(id);
    if (!index)
        return 1;
    paragraphs[*index].has_applied = true;
    return 0;
}

int Comparison::print_reverse_id(std::string_view id, std::ostream& out) const
{
    const auto index = index_of(id);
    if (!index)
        return 1;
    out << paragraphs[*index].rev_id << "\n";
    return 0;
}

std::u32string Comparison::get_current_text() const
{
    std::u32string text;
    for (const Paragraph& paragraph : paragraphs) {
        const std::u32string& current = paragraph.get_current_paragraph();
        if (current.empty())
            continue;
        if (!text.empty())
            text += U"\n\n";
        text += current;
    }
    if (!text.empty())
        text += U"\n";
    return text;
}

void Comparison::print_current_paragraphs(std::ostream& out) const
{
    out << common::to_utf8(get_current_text());
}

bool Comparison::has_difference() const
{
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [](const Paragraph& paragraph) { return paragraph.ses_symbol != STEP_SAME; });
}

int Comparison::print_reports(std::ostream& out, bool all) const
{
    for (const Paragraph& paragraph : paragraphs)
        if (all || paragraph.ses_symbol != STEP_SAME)
            out << common::to_utf8(paragraph.diff_text) << "\n";
    return has_difference() ? 1 : 0;
}

int Comparison::print_diff_text(std::ostream& out) const
{
    return print_reports(out, false);
}

int Comparison::print_all_diff_text(std::ostream& out) const
{
    return print_reports(out, true);
}

int Comparison::print_diff_html(std::ostream& out) const
{
    out << make_html_report(paragraphs);
    return has_difference() ? 1 : 0;
}

} // namespace zelto::mddiff
