#pragma once
// Paints the lines of one pane with the painter's tags. Each line keeps its
// painting record with its block, so the records follow lines as they are
// split and joined. An edited line is repainted at the next turn of the
// event loop; when its end state changes, the lines below are repainted in
// slices short enough to leave the window responsive.

#include "editor/painting/painter.hpp"
#include "editor/text_pane.hpp"

#include <QPointer>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <set>

namespace zelto::editor {

class PanePainter {
public:
    PanePainter(TextPane& pane, std::function<painting::PaintOptions()> options);
    ~PanePainter();
    PanePainter(const PanePainter&) = delete;
    PanePainter& operator=(const PanePainter&) = delete;

    // `paint_out_line`: one line (from 0) from the end state of the line
    // before it. Nothing while the pane has a selection, whose highlight
    // painting would take away.
    void paint_out_line(int line);
    // Every line in order; `progress` is told every 1000 lines.
    void paint_whole_text(const std::function<void(int line)>& progress = {});
    // Lines whose colours may still be stale are waiting to be repainted.
    bool is_catching_up() const { return !stale_lines_.empty(); }
    // Repaints every stale line now (tests, and before reading the tags).
    void catch_up_all();

private:
    // Paints the block; true when its end state differs from the one it had.
    bool paint_block(const QTextBlock& block);
    bool is_up_to_date(const QTextBlock& block) const;
    void on_contents_change(int position, int removed, int added);
    // Repaints stale lines until the time slice is used up.
    void catch_up(long long budget_ms);
    void schedule(int delay_ms = 0);

    TextPane& pane_;
    std::function<painting::PaintOptions()> options_;
    std::set<int> stale_lines_;  // block numbers where repainting is to start
    int block_count_ = 1;
    QPointer<QTimer> timer_;
    QMetaObject::Connection connection_;
};

} // namespace zelto::editor
