#pragma once
// The text widget under a pane: a plain-text editor whose input the editor's
// handlers see first, with an overlay for what plain formats cannot draw.

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>

#include <functional>

namespace zelto::editor {

class PaneWidget : public QPlainTextEdit {
public:
    explicit PaneWidget(QWidget* parent = nullptr);

    // A handler that returns true consumes the event; otherwise the widget
    // does its usual work.
    std::function<bool(QKeyEvent*)> on_key_press;
    std::function<bool(QKeyEvent*)> on_key_release;
    std::function<bool(QMouseEvent*)> on_mouse_press;
    std::function<bool(QMouseEvent*)> on_mouse_release;
    // Local files dropped from the desktop; without a handler drops are refused.
    std::function<void(const QStringList&)> on_drop_files;
    std::function<void(QPainter&)> paint_overlay;
    std::function<void()> on_focus_change;

    // The overlay needs these, which the base class keeps protected.
    QPointF content_offset() const { return contentOffset(); }
    QRectF block_geometry(const QTextBlock& block) const { return blockBoundingGeometry(block); }
    QTextBlock first_visible_block() const { return firstVisibleBlock(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
};

} // namespace zelto::editor
