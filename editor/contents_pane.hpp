#pragma once
// The contents pane: a scrolled frame of rows, one per heading, each a mark
// ("*" under the heading where the cursor stands) and the heading's text
// with its line number. What a click or a key means is the editor's to say.

#include <QColor>
#include <QFont>
#include <QScrollArea>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace zelto::editor {

// One shown entry of the table of contents.
struct TocRow {
    int number = 0;  // the line, from 1
    QString text;
    QColor color;
};

class TocScreenDatum {
public:
    TocScreenDatum(QWidget* frame, const std::function<void(int)>& goto_line);
    // Shows the entry with the row's font and colours.
    void settle(const TocRow& row, const QFont& font, const QColor& background, const QColor& mark_color);
    void remove();
    void set_mark();
    void unset_mark();

    int number = 0;
    QString text;
    QWidget* row = nullptr;
    QLabel* mark_label = nullptr;
    QLabel* text_label = nullptr;
};

class ContentsPane : public QScrollArea {
public:
    ContentsPane(const QColor& background, const QFont& font, const QColor& mark_color);
    ~ContentsPane() override;

    // Rows whose line and text are unchanged stay as they are.
    void show_rows(const std::vector<TocRow>& rows);
    // Marks the row of that index and no other.
    void mark_row(std::optional<size_t> index);
    // Units of one row height; negative scrolls up.
    void scroll_units(int units);
    void scroll_by_mouse_wheel(const QWheelEvent& event);

    const std::deque<TocScreenDatum>& toc_screen_data() const { return toc_screen_data_; }
    QWidget* frame() const { return frame_; }

    // A click on an entry's text.
    std::function<void(int line)> goto_toc_line;
    // Mouse button 1 elsewhere in the pane.
    std::function<void()> on_button1;
    // Buttons 2 and 3.
    std::function<void()> on_other_button;
    // Keys other than "Prior" and "Next".
    std::function<void(QKeyEvent*)> on_key_press;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab is a key of the pane, not a focus move.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* frame_ = nullptr;
    QFont font_;
    QColor background_;
    QColor mark_color_;
    // A deque, so that rows added later leave the earlier ones in place.
    std::deque<TocScreenDatum> toc_screen_data_;
    std::optional<size_t> marked_;
};

} // namespace zelto::editor
