/*
 * Keeps a pane's tags in step with the painter. Each block carries a LineRecord as Qt user data,
 * holding its last painting datum and the block revision at that time. Edits add block numbers to
 * stale_lines_ and start a zero-delay single-shot timer. catch_up then repaints downward from the
 * lowest stale line until a line is up to date or keeps its end state, yielding after a time
 * budget and requeuing where it stopped. While the pane has a selection, painting is put off.
 */
#include "editor/pane_painter.hpp"

#include <QElapsedTimer>
#include <QTextDocument>

#include <string>
#include <vector>

namespace zelto::editor {

namespace {

// Tags of other features that painting a line leaves in place.
const std::vector<std::string> KEPT_TAGS{"search_tag", "akauni_tag", "eol_tag", "eof_tag", "eol_and_eof_tag"};

// A slice of catching up leaves the rest of a 16 ms frame to the window.
constexpr long long SLICE_MS = 4;
// While a selection stands, painting waits for it to go.
constexpr int SELECTION_RETRY_MS = 200;

// The block owns this record and deletes it with itself; revision -1 marks a line never painted.
class LineRecord : public QTextBlockUserData {
public:
    painting::LineDatum datum;
    int revision = -1;  // the block's revision when it was painted
};

LineRecord* record_of(const QTextBlock& block)
{
    // Assumes any user data on these blocks is a LineRecord; null when the block has none.
    return static_cast<LineRecord*>(block.userData());
}

painting::CharsState begin_state_of(const QTextBlock& block)
{
    QTextBlock previous = block.previous();
    const LineRecord* record = previous.isValid() ? record_of(previous) : nullptr;
    // A line whose predecessor was never painted starts fresh.
    return record ? painting::begin_state_after(record->datum.end_chars_state) : painting::CharsState();
}

} // namespace

// block_count_ starts at the current count so the first edit can work out how far later lines
// moved. The timer and the connection use the widget as context, so neither fires after the widget
// is gone.
PanePainter::PanePainter(TextPane& pane, std::function<painting::PaintOptions()> options)
    : pane_(pane), options_(std::move(options)), block_count_(pane.widget()->document()->blockCount())
{
    timer_ = new QTimer(pane_.widget());
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, pane_.widget(), [this]() { catch_up(SLICE_MS); });
    connection_ = QObject::connect(pane_.widget()->document(), &QTextDocument::contentsChange, pane_.widget(),
                                   [this](int position, int removed, int added) {
                                       on_contents_change(position, removed, added);
                                   });
}

PanePainter::~PanePainter()
{
    // Disconnecting first stops the lambda, which captures this, from running on a destroyed
    // painter; if the widget already deleted the timer, the QPointer is null and the delete does
    // nothing.
    QObject::disconnect(connection_);
    delete timer_;
}

void PanePainter::paint_out_line(int line)
{
    if (pane_.has_selection())
        return;
    QTextBlock block = pane_.widget()->document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    // A first paint or a changed end state can alter the next line's start, so that line is queued
    // for catch_up.
    if (paint_block(block) && block.next().isValid()) {
        stale_lines_.insert(line + 1);
        schedule();
    }
}

// Paints every block in order regardless of records, so each begin state comes from the
// predecessor just painted; progress fires at 1000, 2000 and so on, never at 0.
void PanePainter::paint_whole_text(const std::function<void(int line)>& progress)
{
    int line = 0;
    for (QTextBlock block = pane_.widget()->document()->begin(); block.isValid(); block = block.next(), ++line) {
        if (progress && line > 0 && line % 1000 == 0)
            progress(line);
        paint_block(block);
    }
    stale_lines_.clear();
}

void PanePainter::catch_up_all()
{
    // A budget of -1 means no time limit, so one call empties the queue unless a selection
    // appears.
    while (is_catching_up() && !pane_.has_selection())
        catch_up(-1);
}

bool PanePainter::is_up_to_date(const QTextBlock& block) const
{
    const LineRecord* record = record_of(block);
    // Up to date means the text is unchanged since painting and the previous line's recorded end
    // still leads to this line's recorded begin state.
    return record && record->revision == block.revision() && record->datum.beg_chars_state == begin_state_of(block);
}

bool PanePainter::paint_block(const QTextBlock& block)
{
    auto* record = record_of(block);
    if (!record) {
        record = new LineRecord;
        // QTextBlock is a handle, so the copy sets the data on the same block.
        QTextBlock(block).setUserData(record);  // the block owns its record
    }
    const int line = block.blockNumber();
    const painting::PaintOptions options = options_ ? options_() : painting::PaintOptions();
    painting::LineDatum& datum = record->datum;
    // Kept before repainting so the return value can compare old and new end states.
    const painting::CharsState old_end = datum.end_chars_state;
    const bool was_painted = record->revision >= 0;
    datum.line_number = line;
    // Block text has no line feed, and paint expects one.
    datum.line_text = block.text().toStdU32String() + U'\n';
    datum.beg_chars_state = begin_state_of(block);
    datum.paint_keywords = options.paint_keywords;
    painting::Painted painted = painting::paint(datum.line_text, datum.beg_chars_state, options);
    datum.end_chars_state = std::move(painted.end_state);
    record->revision = block.revision();

    // Positions count lines from 1; a run that takes the line feed ends at
    // the start of the next line.
    const int text_length = static_cast<int>(datum.line_text.size()) - 1;
    auto position = [&](size_t column) {
        return static_cast<int>(column) > text_length ? Position{line + 2, 0}
                                                      : Position{line + 1, static_cast<int>(column)};
    };
    // Removes every tag except KEPT_TAGS, so runs that vanished from the new painting do not
    // linger.
    pane_.tag_remove_all(Position{line + 1, 0}, Position{line + 2, 0}, KEPT_TAGS);
    for (const painting::Run& run : painted.runs)
        pane_.tag_add(run.tag, position(run.begin), position(run.end));
    return !was_painted || !(old_end == datum.end_chars_state);
}

void PanePainter::on_contents_change(int position, int, int added)
{
    QTextDocument* document = pane_.widget()->document();
    const int count = document->blockCount();
    const int first = document->findBlock(position).blockNumber();
    const int last = document->findBlock(position + added).blockNumber();
    // Format-only changes keep the block count, stay within one block and leave its record
    // matching; paint_block's own tag calls produce these.
    if (count == block_count_ && first == last && is_up_to_date(document->findBlock(position)))
        return;  // only formats changed: a repaint of ours
    // Lines after the change moved with it.
    std::set<int> moved;
    for (int stale : stale_lines_)
        moved.insert(stale > first ? std::max(first, stale + count - block_count_) : stale);
    stale_lines_ = std::move(moved);
    block_count_ = count;
    for (int line = first; line <= last; ++line)
        stale_lines_.insert(line);
    schedule();
}

void PanePainter::schedule(int delay_ms)
{
    // A pending timer is kept unless the delay is 0, which restarts it at once, so a selection
    // retry never postpones an immediate run.
    if (!timer_->isActive() || delay_ms == 0)
        timer_->start(delay_ms);
}

void PanePainter::catch_up(long long budget_ms)
{
    if (pane_.has_selection()) {
        // The stale lines stay queued for the retry 200 ms later.
        schedule(SELECTION_RETRY_MS);
        return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QTextDocument* document = pane_.widget()->document();
    while (!stale_lines_.empty()) {
        int line = *stale_lines_.begin();
        stale_lines_.erase(stale_lines_.begin());
        // Down the lines while each repaint changes the state the next starts in.
        for (QTextBlock block = document->findBlockByNumber(line); block.isValid(); block = block.next()) {
            // Each visited line leaves the queue so it is not painted twice in this run.
            stale_lines_.erase(block.blockNumber());
            // When the line is current or its end state is unchanged, the next line's begin state
            // is unaffected, so the walk stops here.
            if (is_up_to_date(block) || !paint_block(block))
                break;
            // The budget is checked after each painted line; the following line is requeued and
            // resumed on a later turn of the event loop.
            if (budget_ms >= 0 && elapsed.elapsed() >= budget_ms) {
                if (block.next().isValid())
                    stale_lines_.insert(block.blockNumber() + 1);
                schedule();
                return;
            }
        }
    }
}

} // namespace zelto::editor
