/*
 * Runs the editor's periodic work from a timer that restarts itself. Each run_periodic_step
 * restarts periodic_timer_ with a short or long interval, depending on whether the application has
 * a focused widget, and adds it to elapsed_ms_; timed_actions maps that total to the jobs that are
 * due. Painting advances line by line, near the cursor and in a global sweep, tracked by
 * main_sweep_ and sub_sweep_. run_periodically resets the main sweep and the count and saves the
 * auto file at once.
 */
#include "editor/zelto.hpp"

#include <QApplication>
#include <QTimer>

#include <exception>

namespace zelto::editor {

namespace {

// Must stay in the same order as the eol, eof and both range lists in redraw_end_markers.
const std::vector<std::string> END_MARKER_TAGS{"eol_tag", "eof_tag", "eol_and_eof_tag"};

} // namespace

void Zelto::run_periodically()
{
    main_sweep_.reset();
    if (features.save_auto_file)
        features.save_auto_file();
    elapsed_ms_ = 0;
    run_periodic_step();
}

void Zelto::run_periodic_step()
{
    QWidget* focus = QApplication::focusWidget();
    int interval = focus ? FOCUSED_INTERVAL_MS : UNFOCUSED_INTERVAL_MS;
    // Re-armed before the work, so that a failure in it stops nothing.
    periodic_timer_->start(interval);
    elapsed_ms_ += interval;
    // Only std::exception is caught and logged; anything else leaves the step after the timer is
    // already re-armed.
    try {
        do_timed_work(focus);
    } catch (const std::exception& error) {
        qWarning("zelto: periodic task: %s", error.what());
    }
}

void Zelto::do_timed_work(QWidget* focus)
{
    // The main pane's work runs only while it has focus; the sub pane is painted only while a
    // formula or the memo pad is using it.
    if (focus == txt->widget()) {
        TimedActions actions = timed_actions(elapsed_ms_, static_cast<int>(file_lines.size()));
        if (actions.save_auto_file && features.save_auto_file)
            features.save_auto_file();
        if (actions.update_toc && features.update_toc)
            features.update_toc();
        if (actions.update_memo_pad && features.update_memo_pad)
            features.update_memo_pad();
        if (actions.show_position)
            set_position_info_on_status_bar();
        paint_local_step();
        if (actions.paint_global)
            paint_line(main_sweep_.global_step(txt->line_count()), *txt);
    } else if (focus == sub->widget() && (formula_number > 0 || memo_pad_memory)) {
        paint_sub_pane_step();
    }
}

void Zelto::paint_line(int line, TextPane& pane)
{
    if (features.paint_out_line)
        features.paint_out_line(line, pane);
}

void Zelto::paint_local_step()
{
    int last_line = txt->line_count() - 1;
    // The painter takes 0-based lines, so the cursor, visible range and last line are each shifted
    // down by one.
    int line = main_sweep_.local_step(txt->insert_position().line - 1, txt->first_visible_line() - 1,
                                      txt->last_visible_line() - 1, last_line);
    paint_line(line, *txt);
    redraw_end_markers();
}

void Zelto::paint_sub_pane_step()
{
    Position cursor = sub->insert_position();
    paint_line(cursor.line - 1, *sub);
    // When the character just before the cursor is a line feed, as after pressing Enter, the line
    // above was split too and is painted again.
    if (sub->get(sub->forward(cursor, -1), cursor) == U"\n")
        paint_line(cursor.line - 2, *sub);
    paint_line(sub_sweep_.global_step(sub->line_count()), *sub);
}

void Zelto::redraw_end_markers()
{
    using Ranges = std::vector<std::pair<Position, Position>>;
    Position cursor = txt->insert_position();
    Position file_end = txt->end();
    Ranges eol;
    Ranges eof;
    Ranges both;
    // Off the last line, the line-end marker runs from the cursor line's end to the next line's
    // start and the file-end marker sits at the end. On the last line, only the combined marker is
    // used.
    if (cursor.line != txt->line_count()) {
        Position line_end = txt->line_end(cursor.line);
        eol.emplace_back(line_end, Position{cursor.line + 1, 0});
        eof.emplace_back(file_end, txt->after_end());
    } else {
        both.emplace_back(file_end, txt->after_end());
    }
    // Most steps find the markers where they were; leave those untouched.
    const Ranges* wanted[]{&eol, &eof, &both};
    for (size_t i = 0; i < END_MARKER_TAGS.size(); ++i) {
        const std::string& tag = END_MARKER_TAGS[i];
        // A tag whose ranges already match is skipped; otherwise all of its ranges are cleared and
        // rewritten.
        if (txt->tag_ranges(tag) == *wanted[i])
            continue;
        txt->tag_remove(tag, Position{1, 0}, txt->after_end());
        for (const auto& [from, to] : *wanted[i])
            txt->tag_add(tag, from, to);
    }
    // The sub pane only ever carries the file-end marker.
    Ranges sub_eof{{sub->end(), sub->after_end()}};
    if (sub->tag_ranges("eof_tag") != sub_eof) {
        sub->tag_remove("eof_tag", Position{1, 0}, sub->after_end());
        sub->tag_add("eof_tag", sub->end(), sub->after_end());
    }
}

} // namespace zelto::editor
