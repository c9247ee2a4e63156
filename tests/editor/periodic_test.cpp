#include "editor/periodic.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

TEST(Periodic, GlobalSweepPeriodByLineCount)
{
    const std::pair<int, int> cases[]{
        {0, 400},     {300, 400},   {301, 300},   {400, 300},  {401, 240}, {500, 240}, {501, 200},
        {600, 200},   {601, 160},   {750, 160},   {751, 120},  {1000, 120}, {1001, 100}, {1200, 100},
        {1201, 80},   {1500, 80},   {1501, 60},   {2000, 60},  {2001, 40}, {3000, 40}, {3001, 0},
    };
    for (const auto& [lines, period] : cases)
        EXPECT_EQ(global_paint_period(lines), period) << lines;
}

TEST(Periodic, TimedActionsByElapsedTime)
{
    TimedActions at_minute = timed_actions(60000, 10);
    EXPECT_TRUE(at_minute.save_auto_file && at_minute.update_toc && at_minute.update_memo_pad &&
                at_minute.show_position && at_minute.paint_global);
    TimedActions at_5s = timed_actions(5000, 10);
    EXPECT_FALSE(at_5s.save_auto_file);
    EXPECT_TRUE(at_5s.update_toc);
    TimedActions at_120ms = timed_actions(120, 1000);
    EXPECT_FALSE(at_120ms.update_memo_pad || at_120ms.show_position);
    EXPECT_TRUE(at_120ms.paint_global);
    EXPECT_FALSE(timed_actions(120, 300).paint_global);
    // With 3000 lines a line every 40 ms, with 3001 at every step.
    EXPECT_FALSE(timed_actions(20, 3000).paint_global);
    EXPECT_TRUE(timed_actions(40, 3000).paint_global);
    EXPECT_TRUE(timed_actions(20, 3001).paint_global);
    EXPECT_TRUE(timed_actions(1020, 3001).paint_global);
}

TEST(Periodic, LocalSweepCoversVisibleAndVisitedLines)
{
    PaintSweep sweep;
    // The first step paints line 0 and chooses the stretch around the
    // cursor (line 5) and the visible lines 2 to 8.
    EXPECT_EQ(sweep.local_step(5, 2, 8, 50), 0);
    EXPECT_EQ(sweep.local_line_to_paint(), 1);
    EXPECT_EQ(sweep.goal_line_to_paint(), 9);
    std::vector<int> painted;
    for (int i = 0; i < 9; ++i)
        painted.push_back(sweep.local_step(i < 3 ? 5 : 20, 2, 8, 50));
    EXPECT_EQ(painted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The cursor visited line 20, so the next stretch runs from line 1
    // (the first visible line less one) to line 21.
    EXPECT_EQ(sweep.local_line_to_paint(), 1);
    EXPECT_EQ(sweep.goal_line_to_paint(), 21);
    EXPECT_TRUE(sweep.footmarks().empty());
}

TEST(Periodic, LocalSweepStaysWithinTheText)
{
    PaintSweep sweep;
    sweep.local_step(0, 0, 3, 3);
    EXPECT_EQ(sweep.local_line_to_paint(), 0);
    EXPECT_EQ(sweep.goal_line_to_paint(), 3);
}

TEST(Periodic, GlobalSweepWrapsAround)
{
    PaintSweep sweep;
    std::vector<int> painted;
    for (int i = 0; i < 7; ++i)
        painted.push_back(sweep.global_step(3));
    EXPECT_EQ(painted, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // A text that shrank starts the sweep again.
    sweep.global_step(3);
    sweep.global_step(3);
    EXPECT_EQ(sweep.global_step(1), 0);
}

} // namespace
} // namespace zelto::editor
