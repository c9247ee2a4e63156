#include "zelto_mddiff/cost_table.hpp"

#include "zelto_mddiff/histogram.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace zelto::mddiff {

namespace {

// What the table asks of an item many times over, worked out once.
struct Item {
    explicit Item(const std::u32string& text)
        : text(text), hash(std::hash<std::u32string_view>{}(text)), histogram(text)
    {
    }

    bool same_text_as(const Item& other) const
    {
        return text.size() == other.text.size() && hash == other.hash && text == other.text;
    }

    std::u32string_view text;
    std::size_t hash;
    CharacterHistogram histogram;
};

std::vector<Item> prepare(const std::vector<std::u32string>& texts)
{
    return {texts.begin(), texts.end()};
}

// Fills the direction table from the last cell back to the first, keeping
// only two rows of costs unless `all_costs` asks for every row.
//
// The distance of a pair is needed only when pairing could win. A raised
// distance never wins: deleting the main item and adding the sub item costs
// less. So a pair wins exactly when its distance d is at most a quarter of the
// combined length and at most the margin by which pairing undercuts the
// cheaper of deletion and addition; beyond that limit the distance is not
// worked out, and a cheap lower bound decides most pairs without it.
DirectionTable fill_table(const std::vector<std::u32string>& main_texts,
                          const std::vector<std::u32string>& sub_texts,
                          std::vector<std::vector<std::size_t>>* all_costs)
{
    const std::size_t n = main_texts.size();
    const std::size_t m = sub_texts.size();
    const std::vector<Item> mains = prepare(main_texts);
    const std::vector<Item> subs = prepare(sub_texts);
    DirectionTable directions(n, m);

    std::vector<std::size_t> next(m + 1);
    std::vector<std::size_t> current(m + 1);
    directions.set(n, m, STEP_END);
    for (std::size_t j = m; j-- > 0;) {
        next[j] = next[j + 1] + subs[j].text.size();
        directions.set(n, j, STEP_ADD);
    }
    if (all_costs) {
        all_costs->assign(n + 1, {});
        (*all_costs)[n] = next;
    }

    for (std::size_t i = n; i-- > 0;) {
        const Item& main = mains[i];
        std::optional<LevenshteinPattern> pattern;
        current[m] = next[m] + main.text.size();
        directions.set(i, m, STEP_DELETE);
        for (std::size_t j = m; j-- > 0;) {
            const Item& sub = subs[j];
            const std::size_t pair_base = next[j + 1];
            const std::size_t delete_cost = next[j] + main.text.size();
            const std::size_t add_cost = current[j + 1] + sub.text.size();
            if (main.same_text_as(sub)) {
                directions.set(i, j, STEP_SAME);
                current[j] = pair_base;
                continue;
            }
            char step = delete_cost <= add_cost ? STEP_DELETE : STEP_ADD;
            std::size_t cost = std::min(delete_cost, add_cost);
            if (cost > pair_base) {
                const std::size_t limit = std::min(cost - pair_base, (main.text.size() + sub.text.size()) / 4);
                if (limit > 0 && distance_lower_bound(main.histogram, sub.histogram) <= limit) {
                    if (!pattern)
                        pattern.emplace(main.text);
                    if (auto distance = pattern->distance(sub.text, limit)) {
                        step = STEP_EDIT;
                        cost = pair_base + *distance;
                    }
                }
            }
            directions.set(i, j, step);
            current[j] = cost;
        }
        if (all_costs)
            (*all_costs)[i] = current;
        std::swap(current, next);
    }
    return directions;
}

} // namespace

DirectionTable::DirectionTable(std::size_t main_count, std::size_t sub_count)
    : main_count_(main_count), sub_count_(sub_count), cells_((main_count + 1) * (sub_count + 1), STEP_END)
{
}

Matrices get_matrices(const std::vector<std::u32string>& main_items, const std::vector<std::u32string>& sub_items)
{
    std::vector<std::vector<std::size_t>> costs;
    DirectionTable directions = fill_table(main_items, sub_items, &costs);
    return {std::move(directions), std::move(costs)};
}

DirectionTable get_directions(const std::vector<std::u32string>& main_items,
                              const std::vector<std::u32string>& sub_items)
{
    return fill_table(main_items, sub_items, nullptr);
}

} // namespace zelto::mddiff
