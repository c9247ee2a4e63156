/*
 * Turns the shortest edit script between two paragraph lists into one Paragraph record per step,
 * then answers every query from those records. The constructor walks the script with a cursor into
 * each list. Each record holds the IDs for both directions, its report line and the paragraphs it
 * covers, moved out of the lists. apply_difference only marks records, and get_current_text joins
 * each record's current paragraph. print_reverse_id rebuilds the lists from the records and the
 * kept heads, then compares them in the other direction.
 */
#include "zelto_mddiff/comparison.hpp"

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/difference_id.hpp"
#include "zelto_mddiff/edit_script.hpp"
#include "zelto_mddiff/file.hpp"
#include "zelto_mddiff/html_report.hpp"
#include "zelto_mddiff/levenshtein.hpp"
#include "zelto_mddiff/step_report.hpp"

#include "common/utf.hpp"

#include <algorithm>
#include <ostream>
#include <utility>

namespace zelto::mddiff {

namespace {

char mirrored(char symbol)
{
    return symbol == STEP_DELETE ? STEP_ADD : symbol == STEP_ADD ? STEP_DELETE : symbol;
}

std::u32string_view item_at(const std::vector<std::u32string>& items, std::size_t position)
{
    // Past the end it gives an empty text, as read by an addition after the last main paragraph.
    return position < items.size() ? std::u32string_view(items[position]) : std::u32string_view();
}

// Only the forced pairing of the heads is an edit that the table has not
// measured.
std::size_t distance_of_edit(const DirectionTable& directions, std::size_t x, std::size_t y,
                             std::u32string_view main_text, std::u32string_view sub_text)
{
    if (const auto distance = directions.edit_distance(x, y))
        return *distance;
    return levenshtein(main_text, sub_text);
}

} // namespace

Comparison::Comparison(std::vector<std::u32string> main_items, std::vector<std::u32string> sub_items)
    : main_head_(item_at(main_items, 0)), sub_head_(item_at(sub_items, 0))
{
    const DirectionTable directions = get_directions(main_items, sub_items);
    const std::string script = get_shortest_edit_script(directions, true);
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t deletions = 0;
    std::size_t additions = 0;
    for (char symbol : script) {
        // Each run length counts steps of one kind in a row, and any other step resets it.
        // Example: delete, delete, add gives deletions 1, 2, 0 and additions 0, 0, 1.
        deletions = symbol == STEP_DELETE ? deletions + 1 : 0;
        additions = symbol == STEP_ADD ? additions + 1 : 0;
        const std::u32string_view main_text = item_at(main_items, x);
        const std::u32string_view sub_text = item_at(sub_items, y);

        Paragraph record;
        record.ses_symbol = symbol;
        record.diff_id = make_difference_id(x, additions, symbol, main_text, sub_text);
        // The reverse ID is built as if sub were compared against main. It uses the sub position,
        // the deletion run and the swapped texts, with delete and add mirrored.
        record.rev_id = make_difference_id(y, deletions, mirrored(symbol), sub_text, main_text);
        const std::size_t distance = symbol == STEP_EDIT ? distance_of_edit(directions, x, y, main_text, sub_text) : 0;
        const StepPlace place{symbol, x, y, symbol == STEP_DELETE ? deletions : additions, distance};
        record.diff_text = make_report_text(place, record.diff_id, main_text, sub_text);
        // The texts are done with: the records take them over, not copies.
        if (symbol != STEP_ADD) {
            // These moves must come after the IDs and the report, which read the same paragraphs
            // through main_text and sub_text.
            record.main_number = static_cast<long>(x);
            record.main_paragraph = std::move(main_items[x]);
        }
        if (symbol != STEP_DELETE) {
            record.sub_number = static_cast<long>(y);
            record.sub_paragraph = std::move(sub_items[y]);
        }
        paragraphs.push_back(std::move(record));

        // An addition consumes only a sub paragraph and a deletion only a main one. Every other
        // step moves both cursors.
        if (symbol != STEP_ADD)
            ++x;
        if (symbol != STEP_DELETE)
            ++y;
    }
}

void Comparison::set_configs(const HeadLineValues& main_values, const HeadLineValues& sub_values)
{
    if (paragraphs.empty())
        return;
    Paragraph& heads = paragraphs.front();
    set_head_line_values(heads.main_paragraph, main_values);
    set_head_line_values(heads.sub_paragraph, sub_values);
    // The last call wins, so the sub head also ends up with the main file's values.
    set_head_line_values(heads.sub_paragraph, main_values);
}

std::optional<std::size_t> Comparison::index_of(std::string_view id) const
{
    // With duplicate IDs, the first record is found.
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
    // Applying the same ID again changes nothing.
    paragraphs[*index].has_applied = true;
    return 0;
}

int Comparison::print_reverse_id(std::string_view id, std::ostream& out) const
{
    const auto index = index_of(id);
    if (!index)
        return 1;
    // The ID the record itself foresees is not always given: of a deletion
    // and an addition that replace one paragraph, either order of comparing
    // lists the deletion first.
    const Paragraph& step = paragraphs[*index];
    std::vector<std::u32string> main_items;
    std::vector<std::u32string> sub_items;
    // The records are in script order, so the texts come back in their list order.
    for (const Paragraph& record : paragraphs) {
        if (record.main_number >= 0)
            main_items.push_back(record.main_paragraph);
        if (record.sub_number >= 0)
            sub_items.push_back(record.sub_paragraph);
    }
    // The heads as compared, before their values were written back.
    if (!main_items.empty())
        main_items.front() = main_head_;
    if (!sub_items.empty())
        sub_items.front() = sub_head_;
    const Comparison reverse(std::move(sub_items), std::move(main_items));
    for (const Paragraph& undoing : reverse.paragraphs) {
        // The undoing step has the mirrored kind and the two numbers swapped. Example: a deletion
        // of main paragraph 3 is undone by the addition whose sub number is 3.
        if (undoing.ses_symbol == mirrored(step.ses_symbol) && undoing.main_number == step.sub_number &&
            undoing.sub_number == step.main_number) {
            out << undoing.diff_id << "\n";
            return 0;
        }
    }
    return 1;
}

std::u32string Comparison::get_current_text() const
{
    std::u32string text;
    bool first = true;
    for (std::size_t k = 0; k < paragraphs.size(); ++k) {
        const std::u32string& current = paragraphs[k].get_current_paragraph();
        // Empty current paragraphs are skipped, so they add no extra blank lines.
        if (current.empty())
            continue;
        if (!first)
            text += U"\n\n";
        else if (k > 0 && File::opens_comment(current))
            // Read again, a comment at the very start would become the head,
            // and applying one difference after another could go round for ever.
            text += U"\n";
        first = false;
        text += current;
    }
    // Example: current paragraphs "a" and "b" give "a\n\nb\n". With none, the text stays empty.
    if (!first)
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
    // The status tells only whether any step differs, even when every report is printed.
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
