/*
 * Tests TagStore, which keeps each tag's text as half-open [from, to) ranges held sorted, disjoint
 * and never touching. The tests cover add and remove on one tag, how ranges shift when text is
 * inserted or removed, and lookup by position. Each table-driven test builds a fresh store for
 * every case, so no case sees ranges left by another.
 */
#include "editor/tag_store.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

using Ranges = std::vector<Range>;

// {5,7} and {0,2} stay apart until {1,6} overlaps both, and the three become {0,7}; an empty range
// such as {4,4} adds nothing at all.
TEST(TagStore, AddMergesOverlappingAndTouchingRanges)
{
    struct Case {
        Ranges added;
        Ranges expected;
    };
    const Case cases[]{
        {{{0, 2}, {5, 7}}, {{0, 2}, {5, 7}}},
        {{{0, 2}, {2, 4}}, {{0, 4}}},
        {{{5, 7}, {0, 2}, {1, 6}}, {{0, 7}}},
        {{{3, 4}, {0, 10}}, {{0, 10}}},
        {{{4, 4}}, {}},
    };
    for (const Case& c : cases) {
        TagStore store;
        int id = store.id("t");
        for (const auto& [from, to] : c.added)
            store.add(id, from, to);
        EXPECT_EQ(store.ranges(id), c.expected);
    }
}

// Every case starts from [0,10) and [20,30): removing [8,25) trims both to [0,8) and [25,30),
// while [10,20) lies in the gap and changes nothing.
TEST(TagStore, RemoveSplitsRanges)
{
    struct Case {
        Range removed;
        Ranges expected;
    };
    const Case cases[]{
        {{3, 5}, {{0, 3}, {5, 10}, {20, 30}}},
        {{0, 10}, {{20, 30}}},
        {{8, 25}, {{0, 8}, {25, 30}}},
        {{10, 20}, {{0, 10}, {20, 30}}},
        {{0, 40}, {}},
    };
    for (const Case& c : cases) {
        TagStore store;
        int id = store.id("t");
        store.add(id, 0, 10);
        store.add(id, 20, 30);
        store.remove(id, c.removed.first, c.removed.second);
        EXPECT_EQ(store.ranges(id), c.expected) << c.removed.first << "-" << c.removed.second;
    }
}

// Three characters at offset 3, strictly inside [2,5), widen it to [2,8); at its start (2) the
// range only moves to [5,8), and at its end (5) or later it stays.
TEST(TagStore, InsertedTextJoinsATagOnlyBetweenTaggedCharacters)
{
    struct Case {
        int offset;
        Ranges expected;
    };
    // The tag covers [2, 5); three characters are inserted.
    const Case cases[]{
        {0, {{5, 8}}}, {2, {{5, 8}}}, {3, {{2, 8}}}, {5, {{2, 5}}}, {9, {{2, 5}}},
    };
    for (const Case& c : cases) {
        TagStore store;
        int id = store.id("t");
        store.add(id, 2, 5);
        store.text_inserted(c.offset, 3);
        EXPECT_EQ(store.ranges(id), c.expected) << "at " << c.offset;
    }
}

// Removing [4,9) cuts [2,5) to [2,4) and [8,10) to [9,10), which then moves back by 5 to [4,5) and
// touches the first, so one range [2,5) is left.
TEST(TagStore, RemovedTextShrinksAndJoinsRanges)
{
    struct Case {
        Range removed;
        Ranges expected;
    };
    // The tag covers [2, 5) and [8, 10).
    const Case cases[]{
        {{0, 1}, {{1, 4}, {7, 9}}},
        {{3, 4}, {{2, 4}, {7, 9}}},
        {{4, 9}, {{2, 5}}},
        {{5, 8}, {{2, 7}}},
        {{2, 5}, {{5, 7}}},
        {{0, 12}, {}},
    };
    for (const Case& c : cases) {
        TagStore store;
        int id = store.id("t");
        store.add(id, 2, 5);
        store.add(id, 8, 10);
        store.text_removed(c.removed.first, c.removed.second - c.removed.first);
        EXPECT_EQ(store.ranges(id), c.expected) << c.removed.first << "-" << c.removed.second;
    }
}

// tags_at lists tags in the order their ids were made, not the order they were added: first was
// named before second, so it leads at 3 though it was added later.
TEST(TagStore, TagsAtAPositionInPriorityOrder)
{
    TagStore store;
    int first = store.id("first");
    int second = store.id("second");
    EXPECT_EQ(store.id("first"), first);
    EXPECT_EQ(store.find("missing"), -1);
    store.add(second, 0, 4);
    store.add(first, 2, 6);
    EXPECT_EQ(store.tags_at(3), (std::vector<int>{first, second}));
    EXPECT_EQ(store.tags_at(5), (std::vector<int>{first}));
    EXPECT_TRUE(store.tags_at(6).empty());
    EXPECT_EQ(store.ranges_in(first, 3, 10), (Ranges{{3, 6}}));
}

} // namespace
} // namespace zelto::editor
