#pragma once
// The table of least costs for turning one list of texts into another, item
// by item: deleting or adding an item costs its length, pairing two items
// their Levenshtein distance, raised beyond reach when they differ in more
// than a quarter of their combined length. Cell (i, j) describes the rest of
// the lists from main item i and sub item j on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::mddiff {

// Step symbols of an edit script.
constexpr char STEP_SAME = '.';
constexpr char STEP_EDIT = '&';
constexpr char STEP_DELETE = '-';
constexpr char STEP_ADD = '+';
constexpr char STEP_END = '/';

// The direction of the first step on a cheapest way from each cell.
class DirectionTable {
public:
    DirectionTable(std::size_t main_count, std::size_t sub_count);

    char at(std::size_t i, std::size_t j) const { return cells_[i * (sub_count_ + 1) + j]; }
    void set(std::size_t i, std::size_t j, char step) { cells_[i * (sub_count_ + 1) + j] = step; }
    char* row(std::size_t i) { return cells_.data() + i * (sub_count_ + 1); }
    std::size_t main_count() const { return main_count_; }
    std::size_t sub_count() const { return sub_count_; }

    // The distance of the pair at an edit cell, kept so that the report's
    // match rate need not work it out again. A row's distances are recorded
    // from its last column to its first.
    void record_edit_distance(std::size_t i, std::size_t j, std::size_t distance);
    std::optional<std::size_t> edit_distance(std::size_t i, std::size_t j) const;

private:
    struct EditDistance {
        std::size_t column;
        std::size_t distance;
    };

    std::size_t main_count_;
    std::size_t sub_count_;
    std::string cells_;
    std::vector<std::vector<EditDistance>> edit_distances_; // one list per row
};

struct Matrices {
    DirectionTable directions;
    std::vector<std::vector<std::size_t>> costs; // (main count + 1) rows of (sub count + 1) cells
};

Matrices get_matrices(const std::vector<std::u32string>& main_items, const std::vector<std::u32string>& sub_items);

// The same directions without keeping the costs, for long lists.
DirectionTable get_directions(const std::vector<std::u32string>& main_items,
                              const std::vector<std::u32string>& sub_items);
// The same on views, for items that are parts of longer texts.
DirectionTable get_directions(std::vector<std::u32string_view> main_items, std::vector<std::u32string_view> sub_items);

} // namespace zelto::mddiff
