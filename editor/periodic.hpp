#pragma once
// The schedule of the periodic task and the bookkeeping of its painting sweeps.

#include <vector>

namespace zelto::editor {

constexpr int FOCUSED_INTERVAL_MS = 20;
constexpr int UNFOCUSED_INTERVAL_MS = 1000;

// How often the global sweep paints a line for a document of `line_count`
// lines, in milliseconds; 0 means at every step.
int global_paint_period(int line_count);

// What a step does while the main pane has the focus, by the elapsed time.
struct TimedActions {
    bool save_auto_file = false;
    bool update_toc = false;
    bool update_memo_pad = false;
    bool show_position = false;
    bool paint_global = false;
};

TimedActions timed_actions(long long elapsed_ms, int line_count);

// Which lines the local and global painting steps take. Lines count from 0.
class PaintSweep {
public:
    void reset();

    // The line to paint now near the cursor. The stretch swept over and over
    // covers the visible lines and every line the cursor visited since the
    // stretch was last chosen, with one line of margin on each side.
    int local_step(int cursor_line, int first_visible, int last_visible, int last_line);
    // The line to paint now in the sweep through the whole text.
    int global_step(int line_count);

    const std::vector<int>& footmarks() const { return footmarks_; }
    int goal_line_to_paint() const { return goal_line_to_paint_; }
    int local_line_to_paint() const { return local_line_to_paint_; }

private:
    std::vector<int> footmarks_;
    int goal_line_to_paint_ = 0;
    int local_line_to_paint_ = 0;
    int global_line_to_paint_ = 0;
};

} // namespace zelto::editor
