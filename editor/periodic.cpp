/*
 * Periodic timing for the editor. global_paint_period shortens the whole-text painting period as
 * the line count grows, and timed_actions marks each action due when the elapsed time divides its
 * period. PaintSweep hands out lines to paint: local steps sweep around the cursor and the visible
 * lines, and global steps cycle through the text.
 */
#include "editor/periodic.hpp"

#include <algorithm>

namespace zelto::editor {

int global_paint_period(int line_count)
{
    struct Row {
        int up_to_lines;
        int period;
    };
    static constexpr Row rows[]{
        {300, 400}, {400, 300}, {500, 240},  {600, 200},  {750, 160},
        {1000, 120}, {1200, 100}, {1500, 80}, {2000, 60}, {3000, 40},
    };
    // For 450 lines the first row with up_to_lines ≥ 450 is {500, 240}, giving 240; above 3000
    // lines the result is 0.
    for (const Row& row : rows)
        if (line_count <= row.up_to_lines)
            return row.period;
    return 0;
}

TimedActions timed_actions(long long elapsed_ms, int line_count)
{
    int period = global_paint_period(line_count);
    TimedActions actions;
    actions.save_auto_file = elapsed_ms % 60000 == 0;
    actions.update_toc = elapsed_ms % 5000 == 0;
    actions.update_memo_pad = elapsed_ms % 1000 == 0;
    actions.show_position = elapsed_ms % 100 == 0;
    // A period of 0 makes global painting due on every call and, by short-circuit, avoids a modulo
    // by zero.
    actions.paint_global = period == 0 || elapsed_ms % period == 0;
    return actions;
}

void PaintSweep::reset()
{
    footmarks_.clear();
    goal_line_to_paint_ = 0;
    local_line_to_paint_ = 0;
    global_line_to_paint_ = 0;
}

int PaintSweep::local_step(int cursor_line, int first_visible, int last_visible, int last_line)
{
    footmarks_.push_back(cursor_line);
    int line = local_line_to_paint_++;
    if (local_line_to_paint_ > goal_line_to_paint_) {
        footmarks_.push_back(first_visible);
        footmarks_.push_back(last_visible);
        auto [lowest, highest] = std::minmax_element(footmarks_.begin(), footmarks_.end());
        int low = *lowest;
        int high = *highest;
        footmarks_.clear();
        local_line_to_paint_ = std::clamp(low - 1, 0, std::max(last_line, 0));
        goal_line_to_paint_ = std::clamp(high + 1, 0, std::max(last_line, 0));
    }
    return line;
}

int PaintSweep::global_step(int line_count)
{
    // Wraps to 0 at the end; with 0 lines the result is always 0.
    if (global_line_to_paint_ >= line_count)
        global_line_to_paint_ = 0;
    return global_line_to_paint_++;
}

} // namespace zelto::editor
