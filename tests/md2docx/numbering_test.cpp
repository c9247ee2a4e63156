/*
 * Tests Numbering, the counter state that turns heading and list markers into their numbering
 * strings. For sections and chapters, the head_string call reads the next head for a depth and
 * branch without stepping anything, and set_counter then advances it, so callers ask before they
 * set; section_heads follows that order. list_head_string returns the head and advances in one
 * call, and revise_list sets where a list level resumes. Out-of-range depths and branches give
 * placeholder marks, and warnings go to a WarningTarget.
 */
#include "zelto_md2docx/paragraphs/numbering.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace zelto::md2docx;

namespace {

// Stands in for a line and collects its warnings, so tests can compare the exact messages.
struct Collector : zelto::common::WarningTarget {
    std::vector<std::u32string> messages;
    void append_warning_message(const std::u32string& message) override { messages.push_back(message); }
};

// Heads of consecutive section headings given as (depth, branch), stepping as headings do.
std::vector<std::u32string> section_heads(std::u32string_view style, std::vector<std::pair<int, int>> markers,
                                          Numbering numbering = {})
{
    std::vector<std::u32string> heads;
    for (auto [depth, branch] : markers) {
        Collector line;
        // The head is read before the counter is stepped. Each marker gets a fresh Collector, so
        // warnings here are dropped; numbering is a copy, so the caller's object is not changed.
        heads.push_back(numbering.section_head_string(depth, branch, style, &line));
        numbering.set_counter(HeadingKind::section, depth, branch, std::nullopt, &line);
    }
    return heads;
}

TEST(Numbering, SectionHeadsByStyle)
{
    // "## A", "## B", "### x", "### y", "## C"
    std::vector<std::pair<int, int>> markers{{1, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}};
    // Style "k" restarts the sub-level at 1 under each article. Style "j" starts it at 2, and
    // style "n" drops the article suffix.
    EXPECT_EQ(section_heads(U"k", markers),
              (std::vector<std::u32string>{U"第１条", U"第２条", U"１", U"２", U"第３条"}));
    EXPECT_EQ(section_heads(U"j", markers),
              (std::vector<std::u32string>{U"第１条", U"第２条", U"２", U"３", U"第３条"}));
    EXPECT_EQ(section_heads(U"n", markers),
              (std::vector<std::u32string>{U"第１", U"第２", U"１", U"２", U"第３"}));
}

TEST(Numbering, BranchesAfterAnArticle)
{
    // "## A" x3, "##-# X", "##-# Y", "## Z"
    std::vector<std::pair<int, int>> markers{{1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}};
    // Branch 1 adds a suffix counted from 2 to the last article (3, then 3's second and third
    // branches), and the next plain article goes on to 4.
    EXPECT_EQ(section_heads(U"k", markers), (std::vector<std::u32string>{U"第１条", U"第２条", U"第３条",
                                                                          U"第３条の２", U"第３条の３", U"第４条"}));
}

TEST(Numbering, BranchWithoutArticleWarnsOfZero)
{
    Numbering numbering;
    Collector line;
    // With no article yet, the base number is 0 and the head is still produced; one warning is
    // recorded across the two calls.
    EXPECT_EQ(numbering.section_head_string(1, 1, U"k", &line), U"第０条の２");
    numbering.set_counter(HeadingKind::section, 1, 1, std::nullopt, &line);
    EXPECT_EQ(line.messages, (std::vector<std::u32string>{U"※ 警告: セクションの枝が\"0\"を含んでいます"}));
}

TEST(Numbering, ReviserAndTitleReset)
{
    Numbering numbering;
    // Setting depth 1 with reviser value 4 makes the next head read 5. Depth 0, the title, gives
    // an empty head and restarts depth 1 at 1. A null target is accepted here.
    numbering.set_counter(HeadingKind::section, 1, 0, 4, nullptr); // "##=5"
    EXPECT_EQ(section_heads(U"k", {{1, 0}, {1, 0}, {0, 0}, {1, 0}}, numbering),
              (std::vector<std::u32string>{U"第５条", U"第６条", U"", U"第１条"}));
}

TEST(Numbering, ParenthesisedDigitsRunPastTwenty)
{
    // 21 heads at depth 3 in style "n". The first twenty use single parenthesised-number
    // characters, and the 21st is written with ASCII parentheses.
    std::vector<std::pair<int, int>> markers(21, {3, 0});
    auto heads = section_heads(U"n", markers);
    EXPECT_EQ(heads.front(), U"⑴");
    EXPECT_EQ(heads[19], U"⒇");
    EXPECT_EQ(heads.back(), U"(21)");
}

TEST(Numbering, Chapters)
{
    Numbering numbering;
    Collector line;
    EXPECT_EQ(numbering.chapter_head_string(0, 0, &line), U"第１編");
    numbering.set_counter(HeadingKind::chapter, 0, 0, std::nullopt, &line);
    EXPECT_EQ(numbering.chapter_head_string(1, 0, &line), U"第１章");
    numbering.set_counter(HeadingKind::chapter, 1, 0, std::nullopt, &line);
    numbering.set_counter(HeadingKind::chapter, 0, 0, std::nullopt, &line);
    // Level 0 was set twice, so the next is 3, and level 1 starts again at 1 under it.
    EXPECT_EQ(numbering.chapter_head_string(0, 0, &line), U"第３編");
    EXPECT_EQ(numbering.chapter_head_string(1, 0, &line), U"第１章");
    // Depth 5 is past the chapter levels, so the head is filled with placeholder marks and no
    // warning is recorded.
    EXPECT_EQ(numbering.chapter_head_string(5, 0, &line), U"第〓〓");
    EXPECT_TRUE(line.messages.empty());
}

TEST(Numbering, DepthAndBranchLimits)
{
    Numbering numbering;
    Collector line;
    // Chapter depth 5 and section branch 10 each exceed their limit, and the warnings arrive in
    // call order.
    numbering.set_counter(HeadingKind::chapter, 5, 0, std::nullopt, &line);
    numbering.set_counter(HeadingKind::section, 0, 10, std::nullopt, &line);
    EXPECT_EQ(line.messages, (std::vector<std::u32string>{U"※ 警告: チャプターの深さが上限を超えています",
                                                          U"※ 警告: セクションの枝が上限を超えています"}));
    // Depth 8 with a branch gives placeholders for both the number and the branch.
    EXPECT_EQ(numbering.section_head_string(8, 1, U"n", &line), U"〓の〓");
}

TEST(Numbering, ListHeads)
{
    Numbering numbering;
    Collector line;
    // "1. a", "1. b", "  1) c", "1. d"
    EXPECT_EQ(numbering.list_head_string(0, true, &line), U"①");
    EXPECT_EQ(numbering.list_head_string(0, true, &line), U"②");
    // A deeper level keeps its own count. Going back to level 0 continues at ③, and entering level
    // 1 again restarts at its first mark.
    EXPECT_EQ(numbering.list_head_string(1, true, &line), U"㋐");
    EXPECT_EQ(numbering.list_head_string(0, true, &line), U"③");
    EXPECT_EQ(numbering.list_head_string(1, true, &line), U"㋐");
    // Unordered heads are a fixed mark per depth.
    EXPECT_EQ(numbering.list_head_string(0, false, &line), U"・");
    EXPECT_EQ(numbering.list_head_string(1, false, &line), U"○");
    EXPECT_EQ(numbering.list_head_string(3, false, &line), U"◇");
    // Depth 4 has no ordered mark, so a placeholder is returned without a warning.
    EXPECT_EQ(numbering.list_head_string(4, true, &line), U"〓");
    // Sets level 0 so that its next head shows 4.
    numbering.revise_list(0, 4);
    EXPECT_EQ(numbering.list_head_string(0, true, &line), U"④");
    EXPECT_TRUE(line.messages.empty());
}

} // namespace
