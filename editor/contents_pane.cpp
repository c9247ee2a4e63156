/*
 * Builds the scrollable table of contents. ContentsPane puts a frame inside the scroll area, and
 * the frame's vertical layout holds one row widget per entry. A deque of TocScreenDatum keeps each
 * row's widgets together with the line number and text the row shows. show_rows matches the deque
 * to a new list of entries: it reuses rows by index, creates missing ones and deletes surplus
 * ones. mark_row then puts the "*" in at most one row. A click on an entry's text calls
 * goto_toc_line with its line; other clicks, keys and wheel turns go to the pane's own handlers
 * and callbacks.
 */
#include "editor/contents_pane.hpp"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace zelto::editor {

namespace {

// Page Up and Page Down each move this many row heights.
constexpr int PAGE_UNITS = 10;
// One standard wheel notch in Qt's angle-delta units, so one notch scrolls one row.
constexpr int WHEEL_STEP = 120;

// An entry's text, which answers a click itself.
class EntryLabel : public QLabel {
public:
    // Left unset, a left click is handled as by a plain label.
    std::function<void()> on_click;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !on_click) {
            QLabel::mousePressEvent(event);
            return;
        }
        // Accepting the event keeps a click on an entry from also reaching the pane's
        // mousePressEvent and on_button1.
        event->accept();
        on_click();
    }
};

void set_colors(QWidget* widget, const QColor& background, const QColor& foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    widget->setPalette(palette);
}

} // namespace

// Creates the row widget with a mark label and a text label, and adds it to the frame's layout.
TocScreenDatum::TocScreenDatum(QWidget* frame, const std::function<void(int)>& goto_line)
{
    row = new QWidget(frame);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    mark_label = new QLabel(QStringLiteral(" "), row);
    auto* entry = new EntryLabel;
    entry->setParent(row);
    // The click reads number through this when it happens, so it always goes to the line the row
    // shows now. This needs the datum to stay at its address, which the deque gives.
    entry->on_click = [this, goto_line]() { goto_line(number); };
    text_label = entry;
    layout->addWidget(mark_label);
    layout->addWidget(text_label, 1);
    // Inserting before the last layout item keeps the trailing stretch below every row, so rows
    // stay packed at the top.
    static_cast<QVBoxLayout*>(frame->layout())->insertWidget(frame->layout()->count() - 1, row);
}

void TocScreenDatum::settle(const TocRow& entry, const QFont& font, const QColor& background, const QColor& mark_color)
{
    number = entry.number;
    text = entry.text;
    mark_label->setFont(font);
    text_label->setFont(font);
    set_colors(mark_label, background, mark_color);
    set_colors(text_label, background, entry.color);
    text_label->setText(entry.text + QStringLiteral(" (") + QString::number(entry.number) + QStringLiteral(")"));
}

void TocScreenDatum::remove()
{
    // Deleting the row also deletes both labels, which are its children, and takes the row out of
    // the frame's layout; the pointers are cleared so none is left dangling.
    delete row;
    row = mark_label = text_label = nullptr;
}

void TocScreenDatum::set_mark()
{
    mark_label->setText(QStringLiteral("*"));
}

void TocScreenDatum::unset_mark()
{
    mark_label->setText(QStringLiteral(" "));
}

// Rows start empty; the frame fills the viewport width, and one scroll step is one line of the
// font.
ContentsPane::ContentsPane(const QColor& background, const QFont& font, const QColor& mark_color)
    : font_(font), background_(background), mark_color_(mark_color)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    set_colors(viewport(), background, mark_color);
    viewport()->setAutoFillBackground(true);

    frame_ = new QWidget;
    set_colors(frame_, background, mark_color);
    frame_->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(frame_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The stretch stays as the last layout item and takes the spare height, so a short list sits
    // at the top.
    rows->addStretch(1);
    // The scroll region follows the frame.
    setWidget(frame_);
    // With a resizable widget, the frame follows the viewport's width, and its height sets the
    // scroll range.
    setWidgetResizable(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // scroll_units counts in this step, so a unit is the font's line height.
    verticalScrollBar()->setSingleStep(QFontMetrics(font).height());
}

ContentsPane::~ContentsPane() = default;

void ContentsPane::show_rows(const std::vector<TocRow>& rows)
{
    auto goto_line = [this](int line) {
        if (goto_toc_line)
            goto_toc_line(line);
    };
    // Rows are matched by position. For example, three old rows and five new entries reuse three
    // datums and append two; five old and three new drop the last two.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == toc_screen_data_.size())
            toc_screen_data_.emplace_back(frame_, goto_line);
        TocScreenDatum& datum = toc_screen_data_[i];
        // Only the line number and the text decide whether a row is settled again.
        if (datum.number != rows[i].number || datum.text != rows[i].text)
            datum.settle(rows[i], font_, background_, mark_color_);
    }
    while (toc_screen_data_.size() > rows.size()) {
        toc_screen_data_.back().remove();
        toc_screen_data_.pop_back();
    }
    // A mark index that now points past the last row is dropped. Surviving rows keep their mark
    // labels as they were.
    if (marked_ && *marked_ >= toc_screen_data_.size())
        marked_.reset();
}

// The optional compares equal only to an engaged index, so nullopt clears every mark.
void ContentsPane::mark_row(std::optional<size_t> index)
{
    for (size_t i = 0; i < toc_screen_data_.size(); ++i) {
        if (index == i)
            toc_screen_data_[i].set_mark();
        else
            toc_screen_data_[i].unset_mark();
    }
    marked_ = index;
}

void ContentsPane::scroll_units(int units)
{
    QScrollBar* bar = verticalScrollBar();
    // QScrollBar clamps the value to its range, so scrolling past either end stops there.
    bar->setValue(bar->value() + units * bar->singleStep());
}

void ContentsPane::scroll_by_mouse_wheel(const QWheelEvent& event)
{
    // Integer division: a delta of 120 gives -1, one row up, while 240 down gives +2; a delta
    // below 120, from fine-grained wheels, gives 0.
    scroll_units(-event.angleDelta().y() / WHEEL_STEP);
}

void ContentsPane::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // Page keys are consumed here and never reach on_key_press.
        scroll_units(event->key() == Qt::Key_PageUp ? -PAGE_UNITS : PAGE_UNITS);
        return;
    }
    if (on_key_press)
        on_key_press(event);
}

void ContentsPane::mousePressEvent(QMouseEvent* event)
{
    // The event is not passed on to QScrollArea, so every press is the callbacks' to handle.
    if (event->button() == Qt::LeftButton) {
        if (on_button1)
            on_button1();
    } else if (on_other_button) {
        on_other_button();
    }
}

void ContentsPane::wheelEvent(QWheelEvent* event)
{
    scroll_by_mouse_wheel(*event);
    // Accepting keeps the wheel event from propagating to parent widgets.
    event->accept();
}

// Returning false makes Qt deliver Tab and Backtab as key presses to keyPressEvent.
bool ContentsPane::focusNextPrevChild(bool)
{
    return false;
}

} // namespace zelto::editor
