/*
 * Moves focus among the main, sub and contents panes, recording in current_pane ("txt", "sub" or
 * "toc") the one that last had it. The pane widgets' key and mouse hooks set current_pane, refresh
 * the status bar and contents, and refuse editing keys on read-only panes; a hook that returns
 * true consumes the event. The right splitter pnd_r holds frames pnd1 to pnd4, and the sub pane is
 * opened by showing pnd2 and hiding pnd3 and pnd4.
 */
#include "editor/zelto.hpp"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSplitter>

namespace zelto::editor {

namespace {

// Any name other than "sub" or "toc" gets the main pane's message.
const char* pane_message(const std::string& pane)
{
    if (pane == "sub")
        return "サブウィンドウです";
    if (pane == "toc")
        return "目次ウィンドウです";
    return "メインウィンドウです";
}

// Keys that would change the text by the widget's own handling.
bool is_editing_key(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        break;
    }
    // With Control, only V, X, Z and Y count as editing; any other Control combination passes.
    if (event.modifiers().testFlag(Qt::ControlModifier))
        return event.key() == Qt::Key_V || event.key() == Qt::Key_X || event.key() == Qt::Key_Z ||
               event.key() == Qt::Key_Y;
    // Otherwise a key counts as editing only when it types a printable character, so arrows and
    // function keys pass.
    return !event.text().isEmpty() && event.text()[0].isPrint();
}

} // namespace

// --- bindings

void Zelto::bind_main_pane()
{
    PaneWidget* widget = txt->widget();
    widget->on_key_press = [this](QKeyEvent* event) {
        current_pane = "txt";
        if (_is_read_only_pane(*txt) && is_editing_key(*event)) {
            set_message_on_status_bar("読取専用です");
            return true;
        }
        return false;
    };
    // On key release the cursor has already moved, so the position and contents are refreshed
    // then.
    widget->on_key_release = [this](QKeyEvent*) {
        set_position_info_on_status_bar();
        if (features.update_toc)
            features.update_toc();
        return false;
    };
    widget->on_mouse_press = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            current_pane = "txt";
        return false;
    };
    widget->on_mouse_release = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) {
            close_mouse_menu();
            set_position_info_on_status_bar();
            if (features.update_toc)
                features.update_toc();
        }
        return false;
    };
}

void Zelto::bind_sub_pane()
{
    PaneWidget* widget = sub->widget();
    widget->on_key_press = [this](QKeyEvent* event) {
        current_pane = "sub";
        // Escape is checked first, so it closes the sub pane even when that pane is read-only.
        if (event->key() == Qt::Key_Escape) {
            _close_sub_pane();
            return true;
        }
        if (_is_read_only_pane(*sub) && is_editing_key(*event)) {
            set_message_on_status_bar("読取専用です");
            return true;
        }
        return false;
    };
    widget->on_mouse_press = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            current_pane = "sub";
        return false;
    };
}

// --- panes

int Zelto::count_panes_in_pnd_r() const
{
    int count = 0;
    // Counts the visible frames among the four on the right side.
    for (QFrame* frame : {pnd1, pnd2, pnd3, pnd4})
        count += frame->isHidden() ? 0 : 1;
    return count;
}

bool Zelto::is_sub_pane_open() const
{
    return !pnd2->isHidden();
}

bool Zelto::_open_sub_pane(const std::u32string& document, bool is_read_only)
{
    // A second visible frame means something already occupies the right side, so opening is
    // refused.
    if (count_panes_in_pnd_r() > 1) {
        services.dialogs.show_message(BoxKind::error, "エラー", "別のサブウィンドウが開いています．");
        return false;
    }
    sub_pane_is_read_only = is_read_only;
    // Each of the two panes gets half the height less 5; for 600 pixels that is 295 each.
    int height = pnd_r->height() / 2 - 5;
    pnd3->hide();
    pnd4->hide();
    pnd2->show();
    pnd_r->setSizes({height, height, 0, 0});
    // The main pane is laid out and its cursor scrolled back into view before the sub pane takes
    // focus and its text.
    txt->update_layout();
    _put_back_cursor_to_pane(*txt);
    txt->widget()->setFocus();
    // Once more, now that the layout has settled, so both keep the height.
    pnd_r->setSizes({height, height, 0, 0});
    sub_btn->show();
    sub->copy_options_from(*txt);
    sub->set_text(document);
    sub->edit_reset();
    sub->set_insert(Position{1, 0});
    sub->widget()->setFocus();
    current_pane = "sub";
    return true;
}

bool Zelto::_close_sub_pane()
{
    // With one frame or none visible there is nothing to close, and false is returned.
    if (count_panes_in_pnd_r() <= 1)
        return false;
    // Formula editing is ended and the memo pad state dropped before the frame is hidden.
    if (features.end_formula_editing)
        features.end_formula_editing();
    memo_pad_memory.reset();
    close_mouse_menu();
    pnd2->hide();
    sub_btn->hide();
    txt->widget()->setFocus();
    current_pane = "txt";
    return true;
}

// Focuses the widget for the given name and announces it on the status bar; names other than "sub"
// and "toc" mean the main pane.
void Zelto::focus_pane(const std::string& pane)
{
    if (pane == "sub")
        sub->widget()->setFocus();
    else if (pane == "toc")
        toc_cvs->setFocus();
    else
        txt->widget()->setFocus();
    current_pane = pane;
    set_message_on_status_bar(pane_message(pane));
}

void Zelto::focus_current_pane()
{
    // Falls back to the main pane when current_pane is "toc" but the contents pane is gone.
    if (current_pane == "sub")
        sub->widget()->setFocus();
    else if (current_pane == "toc" && is_toc_shown())
        toc_cvs->setFocus();
    else
        txt->widget()->setFocus();
}

// Cycles main, sub, contents, main, skipping panes that are not open; from the main pane with
// nothing else open, focus stays where it is.
void Zelto::_jump_to_next_pane()
{
    if (current_pane == "sub")
        focus_pane(is_toc_shown() ? "toc" : "txt");
    else if (current_pane == "toc")
        focus_pane("txt");
    else if (is_sub_pane_open())
        focus_pane("sub");
    else if (is_toc_shown())
        focus_pane("toc");
}

// Steps through the same cycle in reverse.
void Zelto::_jump_to_prev_pane()
{
    if (current_pane == "sub")
        focus_pane("txt");
    else if (current_pane == "toc")
        focus_pane(is_sub_pane_open() ? "sub" : "txt");
    else if (is_toc_shown())
        focus_pane("toc");
    else if (is_sub_pane_open())
        focus_pane("sub");
}

// Any pane other than sub and the main pane is never read-only.
bool Zelto::_is_read_only_pane(const TextPane& pane) const
{
    if (&pane == sub.get())
        return sub_pane_is_read_only;
    if (&pane == txt.get())
        return settings.is_read_only;
    return false;
}

void Zelto::_put_back_cursor_to_pane(TextPane& pane)
{
    pane.update_layout();
    int first = pane.first_visible_line();
    int last = pane.last_visible_line() - 1;
    int line = pane.insert_position().line;
    if (line < first)
        pane.scroll_to_top(line);
    else if (line >= last)
        pane.scroll_to_top(line - (last - first));
}

} // namespace zelto::editor
