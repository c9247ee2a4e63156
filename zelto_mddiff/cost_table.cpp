#include "zelto_mddiff/cost_table.hpp"

#include "zelto_mddiff/histogram.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

namespace zelto::mddiff {

namespace {

// What the table asks of the items many times over, worked out once and
// kept in separate arrays, so that the inner loop reads little and in
// sequence. Equal texts of either list share one number.
struct ItemFacts {
    struct Key {
        std::size_t length;
        std::uint32_t number;
    };
    std::vector<Key> keys;
    // A coarse histogram settles most pairs; a fine one most of the rest.
    std::vector<CharacterHistogram<16>> coarse_histograms;
    std::vector<CharacterHistogram<128>> fine_histograms;
};

std::pair<ItemFacts, ItemFacts> gather_facts(const std::vector<std::u32string_view>& main_texts,
                                             const std::vector<std::u32string_view>& sub_texts)
{
    std::unordered_map<std::u32string_view, std::uint32_t> numbers;
    auto facts_of = [&numbers](const std::vector<std::u32string_view>& texts) {
        ItemFacts facts;
        for (std::u32string_view text : texts) {
            const auto number = numbers.try_emplace(text, static_cast<std::uint32_t>(numbers.size())).first->second;
            facts.keys.push_back({text.size(), number});
            facts.coarse_histograms.emplace_back(text);
            facts.fine_histograms.emplace_back(text);
        }
        return facts;
    };
    ItemFacts mains = facts_of(main_texts);
    return {std::move(mains), facts_of(sub_texts)};
}

// Rows are filled from the last to the first, and a row needs the one below
// it only up to its own column; so two threads can fill alternate rows, the
// one following the other a few columns behind. Each row tells how far it
// has come (the lowest column done) after every stretch of columns.
class TableFiller {
public:
    TableFiller(std::vector<std::u32string_view> main_texts, std::vector<std::u32string_view> sub_texts,
                std::vector<std::vector<std::size_t>>* all_costs)
        : main_texts_(std::move(main_texts)), sub_texts_(std::move(sub_texts)),
          facts_(gather_facts(main_texts_, sub_texts_)), n_(main_texts_.size()), m_(sub_texts_.size()),
          directions_(n_, m_), all_costs_(all_costs), progress_(n_ + 1), rows_(3, std::vector<std::size_t>(m_ + 1))
    {
    }

    DirectionTable fill()
    {
        fill_last_row();
        for (std::size_t i = 0; i < n_; ++i)
            progress_[i].store(UINT32_MAX, std::memory_order_relaxed);
        const bool two_threads = n_ >= 2 && n_ * m_ >= PARALLEL_CELLS && m_ < UINT32_MAX &&
                                 std::thread::hardware_concurrency() >= 2;
        if (two_threads) {
            std::jthread helper([this] { fill_rows_or_stop(1, 2); });
            fill_rows_or_stop(0, 2);
        } else {
            fill_rows(0, 1);
        }
        if (failure_)
            std::rethrow_exception(failure_);
        return std::move(directions_);
    }

private:
    static constexpr std::size_t STRETCH = 1024;
    static constexpr std::size_t PARALLEL_CELLS = std::size_t{1} << 20;
    static constexpr unsigned SPINS_BEFORE_YIELD = 4096;

    // Thrown to a thread that waits when the other has failed.
    struct Stopped {};

    static void pause()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    std::vector<std::size_t>& costs_of_row(std::size_t i) { return rows_[i % 3]; }

    void fill_last_row()
    {
        std::vector<std::size_t>& last = costs_of_row(n_);
        last[m_] = 0;
        directions_.set(n_, m_, STEP_END);
        for (std::size_t j = m_; j-- > 0;) {
            last[j] = last[j + 1] + facts_.second.keys[j].length;
            directions_.set(n_, j, STEP_ADD);
        }
        if (all_costs_) {
            all_costs_->assign(n_ + 1, {});
            (*all_costs_)[n_] = last;
        }
        progress_[n_].store(0, std::memory_order_relaxed);
    }

    // Rows n-1-first, n-1-first-stride, ... down to 0.
    void fill_rows(std::size_t first, std::size_t stride)
    {
        for (std::size_t k = first; k < n_; k += stride)
            fill_row(n_ - 1 - k);
    }

    // A thread that fails (most likely for want of memory) stops the other,
    // which would otherwise wait for ever for a row that never comes; the
    // first failure is the one to report.
    void fill_rows_or_stop(std::size_t first, std::size_t stride)
    {
        try {
            fill_rows(first, stride);
        } catch (const Stopped&) {
        } catch (...) {
            if (!stopped_.exchange(true))
                failure_ = std::current_exception();
        }
    }

    // A stretch takes some microseconds, as long as the kernel needs to put
    // a thread to sleep and wake it; so the waiting thread spins, giving its
    // core away only when the other thread is held up for longer.
    void wait_for(std::size_t row, std::size_t column) const
    {
        for (unsigned spins = 0; progress_[row].load(std::memory_order_acquire) > column; ++spins) {
            if (stopped_.load(std::memory_order_relaxed))
                throw Stopped();
            if (spins < SPINS_BEFORE_YIELD)
                pause();
            else
                std::this_thread::yield();
        }
    }

    void publish(std::size_t row, std::size_t column)
    {
        progress_[row].store(static_cast<std::uint32_t>(column), std::memory_order_release);
    }

    // The distance of a pair is needed only when pairing could win. A raised
    // distance never wins: deleting the main item and adding the sub item
    // costs less. So a pair wins exactly when its distance d is at most a
    // quarter of the combined length and at most the margin by which pairing
    // undercuts the cheaper of deletion and addition; beyond that limit the
    // distance is not worked out, and cheap lower bounds decide most pairs
    // without it.
    void fill_row(std::size_t i)
    {
        const ItemFacts::Key main = facts_.first.keys[i];
        std::optional<LevenshteinPattern> pattern;
        // Plain pointers held in registers: the stores of direction bytes
        // would otherwise make the compiler reload every member.
        const std::size_t* const next = costs_of_row(i + 1).data();
        std::size_t* const current = costs_of_row(i).data();
        char* const steps = directions_.row(i);
        const ItemFacts::Key* const subs = facts_.second.keys.data();
        const CharacterHistogram<16> main_coarse = facts_.first.coarse_histograms[i];
        const CharacterHistogram<16>* const sub_coarse = facts_.second.coarse_histograms.data();

        wait_for(i + 1, m_);
        current[m_] = next[m_] + main.length;
        steps[m_] = STEP_DELETE;
        std::size_t end = m_;
        do {
            const std::size_t begin = end > STRETCH ? end - STRETCH : 0;
            wait_for(i + 1, begin);
            for (std::size_t j = end; j-- > begin;) {
                const ItemFacts::Key sub = subs[j];
                const std::size_t pair_base = next[j + 1];
                const std::size_t delete_cost = next[j] + main.length;
                const std::size_t add_cost = current[j + 1] + sub.length;
                if (main.number == sub.number) {
                    steps[j] = STEP_SAME;
                    current[j] = pair_base;
                    continue;
                }
                char step = delete_cost <= add_cost ? STEP_DELETE : STEP_ADD;
                std::size_t cost = std::min(delete_cost, add_cost);
                // Computed without branches: most cells need no further look,
                // in no predictable order, and one test is cheaper than three.
                const std::size_t margin = (cost - pair_base) & (std::size_t{0} - (cost > pair_base));
                const std::size_t limit = std::min(margin, (main.length + sub.length) / 4);
                const std::size_t length_gap =
                    main.length > sub.length ? main.length - sub.length : sub.length - main.length;
                if ((length_gap <= limit) & (limit > 0) && distance_lower_bound(main_coarse, sub_coarse[j]) <= limit) {
                    if (auto distance = distance_within(i, j, limit, pattern)) {
                        step = STEP_EDIT;
                        cost = pair_base + *distance;
                        directions_.record_edit_distance(i, j, *distance);
                    }
                }
                steps[j] = step;
                current[j] = cost;
            }
            // Once the row is published, the other thread may start on the
            // row whose costs take this buffer's place.
            if (begin == 0 && all_costs_)
                (*all_costs_)[i] = costs_of_row(i);
            publish(i, begin);
            end = begin;
        } while (end > 0);
    }

    // Kept out of the loop above, which it would crowd out of registers.
    [[gnu::noinline]] std::optional<std::size_t> distance_within(std::size_t i, std::size_t j, std::size_t limit,
                                                                 std::optional<LevenshteinPattern>& pattern) const
    {
        if (distance_lower_bound(facts_.first.fine_histograms[i], facts_.second.fine_histograms[j]) > limit)
            return std::nullopt;
        // The row's pattern serves every pair of the row; one of what is
        // left after the common ends pays only when it is shorter in words.
        const auto [main_rest, sub_rest] = without_common_ends(main_texts_[i], sub_texts_[j]);
        if (LevenshteinPattern::blocks_for(main_rest.size()) < LevenshteinPattern::blocks_for(main_texts_[i].size()))
            return LevenshteinPattern(main_rest).distance(sub_rest, limit);
        if (!pattern)
            pattern.emplace(main_texts_[i]);
        return pattern->distance(sub_texts_[j], limit);
    }

    const std::vector<std::u32string_view> main_texts_;
    const std::vector<std::u32string_view> sub_texts_;
    const std::pair<ItemFacts, ItemFacts> facts_;
    const std::size_t n_;
    const std::size_t m_;
    DirectionTable directions_;
    std::vector<std::vector<std::size_t>>* all_costs_;
    std::vector<std::atomic<std::uint32_t>> progress_;
    std::vector<std::vector<std::size_t>> rows_;
    std::atomic<bool> stopped_{false};
    std::exception_ptr failure_; // read only after both threads are done
};

std::vector<std::u32string_view> views_of(const std::vector<std::u32string>& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

DirectionTable::DirectionTable(std::size_t main_count, std::size_t sub_count)
    : main_count_(main_count), sub_count_(sub_count), cells_((main_count + 1) * (sub_count + 1), STEP_END),
      edit_distances_(main_count + 1)
{
}

void DirectionTable::record_edit_distance(std::size_t i, std::size_t j, std::size_t distance)
{
    edit_distances_[i].push_back({j, distance});
}

std::optional<std::size_t> DirectionTable::edit_distance(std::size_t i, std::size_t j) const
{
    const std::vector<EditDistance>& row = edit_distances_[i];
    const auto found = std::lower_bound(row.begin(), row.end(), j,
                                        [](const EditDistance& edit, std::size_t column) { return edit.column > column; });
    if (found == row.end() || found->column != j)
        return std::nullopt;
    return found->distance;
}

Matrices get_matrices(const std::vector<std::u32string>& main_items, const std::vector<std::u32string>& sub_items)
{
    std::vector<std::vector<std::size_t>> costs;
    DirectionTable directions = TableFiller(views_of(main_items), views_of(sub_items), &costs).fill();
    return {std::move(directions), std::move(costs)};
}

DirectionTable get_directions(const std::vector<std::u32string>& main_items,
                              const std::vector<std::u32string>& sub_items)
{
    return get_directions(views_of(main_items), views_of(sub_items));
}

DirectionTable get_directions(std::vector<std::u32string_view> main_items, std::vector<std::u32string_view> sub_items)
{
    return TableFiller(std::move(main_items), std::move(sub_items), nullptr).fill();
}

} // namespace zelto::mddiff
