/*
 * Adds hooks to a plain-text editor: key and mouse handlers run first and return true to consume
 * the event, otherwise the base class handles it. Focus handlers run after the base class, and an
 * overlay is drawn on the viewport after the text. Dragged local files are accepted only when
 * on_drop_files is set, and canInsertFromMimeData refuses them so they are never inserted as text.
 */
#include "editor/pane_widget.hpp"

#include "editor/dropped_files.hpp"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace zelto::editor {

PaneWidget::PaneWidget(QWidget* parent) : QPlainTextEdit(parent)
{
    // The pane draws its own block cursor.
    setCursorWidth(0);
}

void PaneWidget::keyPressEvent(QKeyEvent* event)
{
    if (on_key_press && on_key_press(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void PaneWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (on_key_release && on_key_release(event))
        return;
    QPlainTextEdit::keyReleaseEvent(event);
}

void PaneWidget::mousePressEvent(QMouseEvent* event)
{
    if (on_mouse_press && on_mouse_press(event))
        return;
    QPlainTextEdit::mousePressEvent(event);
}

void PaneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (on_mouse_release && on_mouse_release(event))
        return;
    QPlainTextEdit::mouseReleaseEvent(event);
}

void PaneWidget::paintEvent(QPaintEvent* event)
{
    // The base paint comes first so the overlay lands on top, drawn on the viewport where the text
    // is painted.
    QPlainTextEdit::paintEvent(event);
    if (paint_overlay) {
        QPainter painter(viewport());
        paint_overlay(painter);
    }
}

void PaneWidget::focusInEvent(QFocusEvent* event)
{
    // The base class runs first so the handler sees the focus state already updated.
    QPlainTextEdit::focusInEvent(event);
    if (on_focus_change)
        on_focus_change();
}

void PaneWidget::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (on_focus_change)
        on_focus_change();
}

void PaneWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The same test runs on enter and on each move, so the proposed action stays accepted across
    // the viewport.
    if (on_drop_files && !dropped_local_files(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void PaneWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (on_drop_files && !dropped_local_files(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void PaneWidget::dropEvent(QDropEvent* event)
{
    QStringList files = dropped_local_files(event->mimeData());
    if (on_drop_files && !files.isEmpty()) {
        event->acceptProposedAction();
        on_drop_files(files);
        return;
    }
    // Without a handler the base drop runs, and canInsertFromMimeData below refuses local file
    // lists.
    QPlainTextEdit::dropEvent(event);
}

bool PaneWidget::canInsertFromMimeData(const QMimeData* source) const
{
    // Dropped files are opened or refused, never pasted as their addresses.
    if (!dropped_local_files(source).isEmpty())
        return false;
    return QPlainTextEdit::canInsertFromMimeData(source);
}

} // namespace zelto::editor
