/*
 * Keeps, for each tag, a sorted list of disjoint, non-touching half-open ranges, plus a map from
 * names to numbers; a number is the tag's index in the list, so creation order is priority order.
 * add and remove find the affected ranges by binary search and splice the list in place.
 * text_inserted and text_removed shift every range so that tags stay on the same characters, and
 * ranges_in, has and tags_at answer queries from the same lists.
 */
#include "editor/tag_store.hpp"

#include <algorithm>

namespace zelto::editor {

int TagStore::id(const std::string& name)
{
    auto found = ids_.find(name);
    if (found != ids_.end())
        return found->second;
    // The number is taken before the push, so ids run 0, 1, 2 in creation order and index tags_.
    int id = count();
    tags_.push_back(Tag{name, {}});
    ids_.emplace(name, id);
    return id;
}

int TagStore::find(const std::string& name) const
{
    auto found = ids_.find(name);
    return found == ids_.end() ? -1 : found->second;
}

void TagStore::add(int id, int from, int to)
{
    if (from >= to)
        return;
    auto& ranges = tags_[id].ranges;
    // Every range that overlaps or touches [from, to) is merged into it.
    auto first = std::lower_bound(ranges.begin(), ranges.end(), from,
                                  [](const Range& r, int value) { return r.second < value; });
    // Example: with ranges [0,3) and [5,8), add(3,5) starts at [0,3) because its end equals from,
    // the loop absorbs both, and the single range [0,8) replaces them.
    auto last = first;
    while (last != ranges.end() && last->first <= to) {
        from = std::min(from, last->first);
        to = std::max(to, last->second);
        ++last;
    }
    first = ranges.erase(first, last);
    ranges.insert(first, Range{from, to});
}

void TagStore::remove(int id, int from, int to)
{
    if (from >= to)
        return;
    auto& ranges = tags_[id].ranges;
    // Here <= leaves a range that merely ends at from untouched. Ranges cut by the edges keep
    // their outer parts: [0,10) with remove(3,5) becomes [0,3) and [5,10).
    auto first = std::lower_bound(ranges.begin(), ranges.end(), from,
                                  [](const Range& r, int value) { return r.second <= value; });
    std::vector<Range> kept;
    auto last = first;
    while (last != ranges.end() && last->first < to) {
        if (last->first < from)
            kept.push_back({last->first, from});
        if (last->second > to)
            kept.push_back({to, last->second});
        ++last;
    }
    first = ranges.erase(first, last);
    ranges.insert(first, kept.begin(), kept.end());
}

std::vector<Range> TagStore::ranges_in(int id, int from, int to) const
{
    const auto& ranges = tags_[id].ranges;
    std::vector<Range> out;
    auto it = std::lower_bound(ranges.begin(), ranges.end(), from,
                               [](const Range& r, int value) { return r.second <= value; });
    for (; it != ranges.end() && it->first < to; ++it)
        out.push_back({std::max(it->first, from), std::min(it->second, to)});
    return out;
}

bool TagStore::has(int id, int offset) const
{
    return !ranges_in(id, offset, offset + 1).empty();
}

// One lookup per tag, so the cost grows with the number of tags; ids come out ascending.
std::vector<int> TagStore::tags_at(int offset) const
{
    std::vector<int> out;
    for (int id = 0; id < count(); ++id)
        if (has(id, offset))
            out.push_back(id);
    return out;
}

void TagStore::text_inserted(int offset, int length)
{
    if (length <= 0)
        return;
    for (auto& tag : tags_) {
        // A range starting at the offset moves right whole and one ending there keeps its end, so
        // text inserted at an edge stays untagged. Example: [2,5) with 3 characters inserted at 3
        // becomes [2,8), at 5 stays [2,5), at 2 becomes [5,8).
        for (auto& range : tag.ranges) {
            if (range.first >= offset)
                range.first += length;
            if (range.second > offset)
                range.second += length;
        }
    }
}

void TagStore::text_removed(int offset, int length)
{
    if (length <= 0)
        return;
    int end = offset + length;
    // Positions after the removed text move back by its length and positions inside it collapse to
    // its start, so a range lying wholly inside becomes empty and is dropped.
    auto shift = [&](int position) {
        if (position >= end)
            return position - length;
        return std::min(position, offset);
    };
    for (auto& tag : tags_) {
        std::vector<Range> kept;
        kept.reserve(tag.ranges.size());
        for (const auto& range : tag.ranges) {
            // Example: [0,3) and [5,8) with text_removed(3,2) become [0,3) and [3,6), which merge
            // into [0,6) so that no two ranges touch.
            Range moved{shift(range.first), shift(range.second)};
            if (moved.first >= moved.second)
                continue;
            // Two ranges that met across the removed text become one.
            if (!kept.empty() && kept.back().second >= moved.first)
                kept.back().second = std::max(kept.back().second, moved.second);
            else
                kept.push_back(moved);
        }
        tag.ranges = std::move(kept);
    }
}

void TagStore::clear_all_ranges()
{
    for (auto& tag : tags_)
        tag.ranges.clear();
}

} // namespace zelto::editor
