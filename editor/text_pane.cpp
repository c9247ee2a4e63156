/*
 * Wraps a Qt plain-text widget and its document behind positions of 1-based lines and columns
 * counted in code points, converting them to the document's UTF-16 offsets. Named marks and
 * TagStore ranges are kept as offsets and shifted on each edit. Edits made through insert and
 * remove report themselves, while edits the widget makes on its own, such as typing or undo,
 * arrive through contentsChange and are narrowed by comparing the new text with mirror_. A tag
 * change only queues dirty blocks; a zero-delay timer later turns tag ranges into per-line layout
 * formats, and paint_overlay draws what line feeds cannot carry.
 */
#include "editor/text_pane.hpp"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <set>

namespace zelto::editor {

namespace {

// Index in `text` after `columns` code points (or its end).
int utf16_index(const QString& text, int columns)
{
    int i = 0;
    // Example: in "a😀b" two code points end at index 3, since the emoji takes a surrogate pair; a
    // lone surrogate counts as one.
    for (int column = 0; i < text.size() && column < columns; ++column)
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    return i;
}

int code_points(const QString& text, int utf16_length)
{
    int count = 0;
    // Example: the first 3 UTF-16 units of "a😀b" hold 2 code points. A surrogate pair split by
    // utf16_length counts as one code point.
    for (int i = 0; i < utf16_length; ++count)
        i += (text[i].isHighSurrogate() && i + 1 < utf16_length && text[i + 1].isLowSurrogate()) ? 2 : 1;
    return count;
}

std::u32string to_u32(const QString& text)
{
    return text.toStdU32String();
}

QString to_qstring(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString raw_text(const QTextDocument* document)
{
    // toRawText separates lines with the paragraph separator; turning each into "\n" keeps one
    // character per line break, so string indexes equal document positions.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

TextPane::TextPane(QWidget* parent) : widget_(new PaneWidget(parent))
{
    // Long lines wrap at any character, not only between words.
    widget_->setWordWrapMode(QTextOption::WrapAnywhere);
    widget_->paint_overlay = [this](QPainter& painter) { paint_overlay(painter); };
    widget_->on_focus_change = [this]() { update_cursor_block(); };
    // The widget is the context object of each connection, so no slot runs once the widget is
    // destroyed.
    connections_.push_back(QObject::connect(document(), &QTextDocument::contentsChange, widget_,
                                            [this](int offset, int removed, int added) {
                                                on_contents_change(offset, removed, added);
                                            }));
    connections_.push_back(QObject::connect(widget_, &QPlainTextEdit::cursorPositionChanged, widget_,
                                            [this]() { update_cursor_block(); }));
    // A zero-interval single-shot timer runs flush_tags once control returns to the event loop, so
    // many tag changes within one command cost one pass over their lines.
    flush_timer_ = new QTimer(widget_);
    flush_timer_->setSingleShot(true);
    flush_timer_->setInterval(0);
    connections_.push_back(QObject::connect(flush_timer_, &QTimer::timeout, widget_, [this]() { flush_tags(); }));
}

TextPane::~TextPane()
{
    // The slots and callbacks capture this, so they are cut before the pane goes away.
    for (const auto& connection : connections_)
        QObject::disconnect(connection);
    if (widget_) {
        widget_->paint_overlay = nullptr;
        widget_->on_focus_change = nullptr;
    }
}

QTextDocument* TextPane::document() const
{
    return widget_->document();
}

// --- positions

int TextPane::end_offset() const
{
    // characterCount includes the final paragraph separator the document always holds, so this is
    // the offset just after the last character.
    return document()->characterCount() - 1;
}

int TextPane::to_offset(Position position) const
{
    // Lines before the first map to 0 and lines after the last to characterCount, one past
    // end_offset, so callers clamp with end_offset. A column past the line's end stops at its line
    // feed, and a negative column counts as 0.
    if (position.line < 1)
        return 0;
    if (position.line > line_count())
        return document()->characterCount();
    QTextBlock block = document()->findBlockByNumber(position.line - 1);
    return block.position() + utf16_index(block.text(), std::max(position.column, 0));
}

Position TextPane::to_position(int offset) const
{
    if (offset >= document()->characterCount())
        return after_end();
    offset = std::max(offset, 0);
    QTextBlock block = document()->findBlock(offset);
    return Position{block.blockNumber() + 1, code_points(block.text(), offset - block.position())};
}

std::u32string TextPane::text() const
{
    return to_u32(raw_text(document()));
}

std::u32string TextPane::get(Position from, Position to) const
{
    int first = std::min(to_offset(from), end_offset());
    int last = std::min(to_offset(to), end_offset());
    if (first >= last)
        return {};
    QString out;
    // Reaching a block's full length means the range covers its line feed, which is added as "\n".
    // Example: with lines "ab" and "cd", {1,1} to {2,1} gives offsets 1 and 4 and the text "b\nc".
    for (QTextBlock block = document()->findBlock(first); block.isValid() && block.position() < last;
         block = block.next()) {
        int start = std::max(first - block.position(), 0);
        int stop = std::min(last - block.position(), block.length());
        QString piece = block.text();
        out += piece.mid(start, std::min(stop, static_cast<int>(piece.size())) - start);
        if (stop == block.length())
            out += QLatin1Char('\n');
    }
    return to_u32(out);
}

std::u32string TextPane::line_text(int line) const
{
    if (line < 1 || line > line_count())
        return {};
    return to_u32(document()->findBlockByNumber(line - 1).text());
}

int TextPane::line_count() const
{
    return document()->blockCount();
}

bool TextPane::is_empty() const
{
    // A document with no characters still has one empty line.
    return end_offset() == 0;
}

Position TextPane::end() const
{
    return to_position(end_offset());
}

Position TextPane::clamp(Position position) const
{
    // Positions past the text, by line or by column, come back as the end of the text.
    return to_position(std::min(to_offset(position), end_offset()));
}

Position TextPane::line_end(int line) const
{
    if (line > line_count())
        return end();
    line = std::max(line, 1);
    return Position{line, static_cast<int>(line_text(line).size())};
}

Position TextPane::forward(Position position, int count) const
{
    // Moves by code points, counting each line break as one step. Example: with lines "ab" and
    // "c", forward 2 from {1,1} passes "b" and the line break and ends at {2,0}.
    Position at = position.line > line_count() ? after_end() : clamp(position);
    while (count > 0) {
        if (at.line > line_count())
            break;
        int length = static_cast<int>(line_text(at.line).size());
        int room = length - at.column;
        if (count <= room) {
            at.column += count;
            break;
        }
        count -= room + 1;
        at = Position{at.line + 1, 0};
    }
    while (count < 0) {
        // From beyond the last line the first step back lands on end().
        if (at.line > line_count()) {
            at = end();
            ++count;
            continue;
        }
        if (-count <= at.column) {
            at.column += count;
            break;
        }
        if (at.line == 1) {
            at.column = 0;
            break;
        }
        count += at.column + 1;
        at = line_end(at.line - 1);
    }
    return at;
}

int TextPane::distance(Position from, Position to) const
{
    bool reversed = to < from;
    Position first = reversed ? to : from;
    Position last = reversed ? from : to;
    first = first.line > line_count() ? after_end() : clamp(first);
    last = last.line > line_count() ? after_end() : clamp(last);
    int count = 0;
    // Each line before the last adds its remaining code points plus one for its line break.
    // Example: with lines "ab" and "cd", {1,1} to {2,1} gives 2 + 1 = 3, and the reversed
    // arguments give -3.
    for (Position at = first; at.line < last.line; at = Position{at.line + 1, 0})
        count += static_cast<int>(line_text(at.line).size()) - at.column + 1;
    count += last.line == first.line ? last.column - first.column : last.column;
    return reversed ? -count : count;
}

Position TextPane::insert_position() const
{
    return to_position(widget_->textCursor().position());
}

void TextPane::set_insert(Position position)
{
    QTextCursor cursor = widget_->textCursor();
    cursor.setPosition(std::min(to_offset(position), end_offset()));
    widget_->setTextCursor(cursor);
}

// --- editing

void TextPane::insert(Position at, std::u32string_view text)
{
    if (text.empty())
        return;
    // A cursor of its own inserts the text, so the widget's cursor and selection move only as the
    // document adjusts them.
    int offset = std::min(to_offset(at), end_offset());
    QString inserted = to_qstring(text);
    QTextCursor cursor(document());
    cursor.setPosition(offset);
    // self_edit_ tells on_contents_change that tags and marks are shifted right here, by the
    // inserted length in UTF-16 units.
    self_edit_ = true;
    cursor.insertText(inserted);
    self_edit_ = false;
    text_inserted(offset, static_cast<int>(inserted.size()));
}

void TextPane::remove(Position from, Position to)
{
    int first = std::min(to_offset(from), end_offset());
    int last = std::min(to_offset(to), end_offset());
    if (first >= last)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    self_edit_ = true;
    cursor.removeSelectedText();
    self_edit_ = false;
    text_removed(first, last - first);
}

void TextPane::replace(Position from, Position to, std::u32string_view text)
{
    // The removal and insertion form one undo step, which closes when step goes out of scope.
    UndoStep step(*this);
    Position first = std::min(from, to);
    remove(first, std::max(from, to));
    insert(first, text);
}

void TextPane::set_text(std::u32string_view text)
{
    replace(Position{1, 0}, end(), text);
}

void TextPane::text_inserted(int offset, int length)
{
    tags_.text_inserted(offset, length);
    for (auto& [name, mark] : marks_)
        if (mark.offset > offset || (mark.offset == offset && mark.gravity == Gravity::right))
            mark.offset += length;
    // The range runs one character past the new text, so the block holding the character after it
    // is reformatted too.
    mark_dirty(offset, offset + length + 1);
}

void TextPane::text_removed(int offset, int length)
{
    tags_.text_removed(offset, length);
    for (auto& [name, mark] : marks_) {
        // Marks inside the removed text collapse to its start.
        if (mark.offset >= offset + length)
            mark.offset -= length;
        else if (mark.offset > offset)
            mark.offset = offset;
    }
    // Only the block where the text closed up needs new formats.
    mark_dirty(offset, offset + 1);
}

void TextPane::on_contents_change(int offset, int removed, int added)
{
    if (applying_formats_)
        return;
    QString now = raw_text(document());
    if (!self_edit_) {
        // The widget may report a wider change than it made (an undo of a
        // whole step, a change of formats only): keep what did not change.
        int old_length = static_cast<int>(mirror_.size());
        int new_length = static_cast<int>(now.size());
        // Example: with mirror_ "abc", now "abXc" and a reported change of 3 removed and 4 added
        // at 0, trimming the common start leaves offset 2 with 1 and 2, trimming the common end
        // leaves 0 and 1, so one character counts as inserted at 2.
        offset = std::clamp(offset, 0, std::min(old_length, new_length));
        removed = std::clamp(removed, 0, old_length - offset);
        added = std::clamp(added, 0, new_length - offset);
        int delta = new_length - old_length;
        // When the reported counts disagree with the change in length, removed is widened and
        // added reset so that added - removed equals the real change.
        if (added - removed != delta) {
            removed = std::min(old_length - offset, std::max(removed, added - delta));
            added = removed + delta;
        }
        while (removed > 0 && added > 0 && mirror_[offset] == now[offset]) {
            ++offset;
            --removed;
            --added;
        }
        while (removed > 0 && added > 0 && mirror_[offset + removed - 1] == now[offset + added - 1]) {
            --removed;
            --added;
        }
        text_removed(offset, removed);
        text_inserted(offset, added);
    }
    // The mirror is refreshed after self edits too, so the next comparison starts from the current
    // text.
    mirror_ = now;
    update_cursor_block();
}

// --- selection

bool TextPane::has_selection() const
{
    return widget_->textCursor().hasSelection();
}

std::optional<std::pair<Position, Position>> TextPane::selection() const
{
    QTextCursor cursor = widget_->textCursor();
    if (!cursor.hasSelection())
        return std::nullopt;
    // selectionStart never exceeds selectionEnd, so the pair is ordered whichever way the
    // selection was made.
    return std::pair{to_position(cursor.selectionStart()), to_position(cursor.selectionEnd())};
}

void TextPane::select(Position anchor, Position cursor_position)
{
    QTextCursor cursor = widget_->textCursor();
    cursor.setPosition(std::min(to_offset(anchor), end_offset()));
    // Setting the anchor first keeps the selection's direction, with the cursor left at
    // cursor_position.
    cursor.setPosition(std::min(to_offset(cursor_position), end_offset()), QTextCursor::KeepAnchor);
    widget_->setTextCursor(cursor);
}

void TextPane::clear_selection()
{
    QTextCursor cursor = widget_->textCursor();
    cursor.clearSelection();
    widget_->setTextCursor(cursor);
}

// --- marks

void TextPane::set_mark(const std::string& name, Position at, Gravity gravity)
{
    // The offset is clamped to the end of the text; marks are stored as offsets and turned into
    // positions only when read.
    marks_[name] = Mark{std::min(to_offset(at), end_offset()), gravity};
}

std::optional<Position> TextPane::mark(const std::string& name) const
{
    auto found = marks_.find(name);
    if (found == marks_.end())
        return std::nullopt;
    return to_position(found->second.offset);
}

void TextPane::unset_mark(const std::string& name)
{
    marks_.erase(name);
}

// --- tags

void TextPane::configure_tag(const std::string& name, const TagStyle& style)
{
    // An unknown name creates the tag with the highest priority; existing ranges of the tag are
    // queued to be drawn in the new style.
    int id = tags_.id(name);
    styles_[id] = style;
    for (const auto& range : tags_.ranges(id))
        mark_dirty(range.first, range.second);
}

std::optional<TagStyle> TextPane::tag_style(const std::string& name) const
{
    // An unknown name gives -1, under which configure_tag never stores a style.
    auto found = styles_.find(tags_.find(name));
    if (found == styles_.end())
        return std::nullopt;
    return found->second;
}

void TextPane::tag_add(const std::string& name, Position from, Position to)
{
    int first = to_offset(from);
    int last = to_offset(to);
    if (first >= last)
        return;
    // Adding creates the tag even without a style; such a tag keeps ranges but adds no format,
    // since apply_block_formats reads only styled tags.
    tags_.add(tags_.id(name), first, last);
    mark_dirty(first, last);
}

void TextPane::tag_remove(const std::string& name, Position from, Position to)
{
    int id = tags_.find(name);
    int first = to_offset(from);
    int last = to_offset(to);
    if (id < 0 || first >= last)
        return;
    tags_.remove(id, first, last);
    mark_dirty(first, last);
}

void TextPane::tag_remove_all(Position from, Position to, const std::vector<std::string>& keep)
{
    int first = to_offset(from);
    int last = to_offset(to);
    if (first >= last)
        return;
    // Tags named in keep and tags without ranges are skipped; every other tag loses the range.
    for (int id = 0; id < tags_.count(); ++id)
        if (!tags_.ranges(id).empty() && std::find(keep.begin(), keep.end(), tags_.name(id)) == keep.end())
            tags_.remove(id, first, last);
    mark_dirty(first, last);
}

std::vector<std::string> TextPane::tag_names(Position at) const
{
    std::vector<std::string> names;
    for (int id : tags_.tags_at(to_offset(at)))
        names.push_back(tags_.name(id));
    return names;
}

std::vector<std::pair<Position, Position>> TextPane::tag_ranges(const std::string& name) const
{
    std::vector<std::pair<Position, Position>> out;
    int id = tags_.find(name);
    if (id < 0)
        return out;
    for (const auto& range : tags_.ranges(id))
        out.emplace_back(to_position(range.first), to_position(range.second));
    return out;
}

void TextPane::mark_dirty(int from, int to)
{
    QTextDocument* doc = document();
    // Example: from 5 to 9 covers offsets 5 to 8, an empty range still covers from, and the end is
    // capped at the last separator. A block already queued is queued again; flush_tags drops the
    // duplicates.
    int last = std::min(std::max(from, to - 1), doc->characterCount() - 1);
    for (QTextBlock block = doc->findBlock(std::min(from, last)); block.isValid() && block.position() <= last;
         block = block.next())
        dirty_blocks_.push_back(block);
    schedule_flush();
}

void TextPane::schedule_flush()
{
    if (!dirty_blocks_.empty() && !flush_timer_->isActive())
        flush_timer_->start();
}

void TextPane::flush_tags()
{
    // Stopped because update_layout calls this directly, before the timer fires.
    flush_timer_->stop();
    std::set<int> done;
    std::vector<QTextBlock> blocks;
    blocks.swap(dirty_blocks_);
    // Queued blocks may have been deleted since, so invalid handles are skipped, and each block
    // number is formatted once.
    for (const QTextBlock& block : blocks)
        if (block.isValid() && done.insert(block.blockNumber()).second)
            apply_block_formats(block);
    if (!blocks.empty())
        widget_->viewport()->update();
}

QTextCharFormat TextPane::tag_format(int id) const
{
    QTextCharFormat format;
    auto found = styles_.find(id);
    if (found == styles_.end())
        return format;
    const TagStyle& style = found->second;
    // Only what the style sets is written, so merging keeps the properties that lower-priority
    // tags set and this one leaves open.
    if (style.font)
        format.setFont(*style.font);
    if (style.foreground)
        format.setForeground(*style.foreground);
    if (style.background)
        format.setBackground(*style.background);
    if (style.underline)
        format.setFontUnderline(*style.underline);
    return format;
}

void TextPane::apply_block_formats(const QTextBlock& block)
{
    int start = block.position();
    // The range stops before the block's line feed, which paint_overlay draws instead.
    int stop = start + block.length() - 1;
    struct Piece {
        int from;
        int to;
        int id;
    };
    std::vector<Piece> pieces;
    std::vector<int> bounds{start, stop};
    for (const auto& [id, style] : styles_) {
        // Most of the painter's many tags are unused in a given text.
        if (tags_.ranges(id).empty())
            continue;
        for (const auto& range : tags_.ranges_in(id, start, stop)) {
            pieces.push_back({range.first, range.second, id});
            bounds.push_back(range.first);
            bounds.push_back(range.second);
        }
    }
    // Example: in a block from 0 to 9, tag A on [2,6) and tag B on [4,8) give bounds 0, 2, 4, 6,
    // 8, 9, so [2,4) takes A, [4,6) A merged with B, and [6,8) B.
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    QList<QTextLayout::FormatRange> formats;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        QTextCharFormat merged;
        bool any = false;
        // Pieces come in priority order, so the later merge wins.
        for (const Piece& piece : pieces) {
            if (piece.from <= bounds[i] && bounds[i + 1] <= piece.to) {
                merged.merge(tag_format(piece.id));
                any = true;
            }
        }
        if (any)
            formats.append(QTextLayout::FormatRange{bounds[i] - start, bounds[i + 1] - bounds[i], merged});
    }
    // Most lines of a new text carry no tags: leave their layout alone.
    if (formats.isEmpty() && block.layout()->formats().isEmpty())
        return;
    // markContentsDirty makes the document lay the block out again and report a change;
    // applying_formats_ makes on_contents_change ignore that report.
    block.layout()->setFormats(formats);
    applying_formats_ = true;
    document()->markContentsDirty(start, block.length());
    applying_formats_ = false;
}

// --- drawing

void TextPane::update_cursor_block()
{
    if (!widget_)
        return;
    QList<QTextEdit::ExtraSelection> selections;
    QTextCursor cursor = widget_->textCursor();
    // The block cursor covers the character after the cursor; at a line's end there is none, so
    // paint_overlay draws it. Without focus no block cursor is shown.
    if (widget_->hasFocus() && !cursor.atBlockEnd()) {
        QTextEdit::ExtraSelection block;
        block.cursor = QTextCursor(document());
        block.cursor.setPosition(cursor.position());
        block.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        block.format.setBackground(cursor_color_);
        selections.append(block);
    }
    widget_->setExtraSelections(selections);
}

void TextPane::paint_overlay(QPainter& painter)
{
    // Line feeds have no glyph to carry a format: their tag backgrounds and
    // the block cursor standing on them are drawn here, one blank wide.
    const int blank = widget_->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int cursor = widget_->textCursor().position();
    const bool focused = widget_->hasFocus();
    const QPointF offset = widget_->content_offset();
    const int height = widget_->viewport()->height();
    // Walks the blocks from the first visible one until one starts below the viewport.
    for (QTextBlock block = widget_->first_visible_block(); block.isValid(); block = block.next()) {
        QRectF geometry = widget_->block_geometry(block).translated(offset);
        if (geometry.top() > height)
            break;
        QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            continue;
        QTextLine line = layout->lineAt(layout->lineCount() - 1);
        // The area starts where the text of the block's last laid-out line ends and is one blank
        // wide.
        QRectF area(geometry.left() + line.naturalTextRect().right(), geometry.top() + line.y(), blank,
                    line.height());
        int separator = block.position() + block.length() - 1;
        // Backgrounds are filled lowest priority first, so the highest-priority tag's color shows,
        // and the cursor is drawn over them.
        for (int id : tags_.tags_at(separator)) {
            auto found = styles_.find(id);
            if (found != styles_.end() && found->second.background)
                painter.fillRect(area, *found->second.background);
        }
        if (focused && cursor == separator)
            painter.fillRect(area, cursor_color_);
    }
}

// --- undo

void TextPane::edit_separator()
{
    // The document joins a new edit to the previous one only while it counts
    // as modified since the last clean state.
    document()->setModified(false);
}

bool TextPane::edit_undo()
{
    // An undo through the widget reaches on_contents_change as a change the pane did not make.
    if (!document()->isUndoAvailable())
        return false;
    widget_->undo();
    return true;
}

bool TextPane::edit_redo()
{
    if (!document()->isRedoAvailable())
        return false;
    widget_->redo();
    return true;
}

void TextPane::edit_reset()
{
    // Clears both stacks, so undo cannot go back past this point.
    document()->clearUndoRedoStacks();
}

// The edit block makes every change until the destructor one undo step.
TextPane::UndoStep::UndoStep(TextPane& pane) : pane_(pane), cursor_(pane.document())
{
    cursor_.beginEditBlock();
}

TextPane::UndoStep::~UndoStep()
{
    // The document reports the whole step at its end; its parts were
    // followed one by one already.
    bool was_self_edit = pane_.self_edit_;
    pane_.self_edit_ = true;
    cursor_.endEditBlock();
    pane_.self_edit_ = was_self_edit;
    // Otherwise the document joins a following insertion to the step.
    pane_.edit_separator();
}

// --- view

Position TextPane::index_at(QPoint point) const
{
    // point is in viewport coordinates; the nearest cursor position gives the line.
    return to_position(widget_->cursorForPosition(point).position());
}

int TextPane::first_visible_line() const
{
    return index_at(QPoint(0, 0)).line;
}

int TextPane::last_visible_line() const
{
    QWidget* viewport = widget_->viewport();
    // The viewport's bottom-right pixel gives the last line shown.
    return index_at(QPoint(viewport->width() - 1, viewport->height() - 1)).line;
}

void TextPane::scroll_to_top(int line)
{
    QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, line_count()) - 1);
    // The line is clamped to the text, and its block's first laid-out line number becomes the
    // scroll value.
    widget_->verticalScrollBar()->setValue(block.firstLineNumber());
}

void TextPane::see(Position position)
{
    QTextBlock block = document()->findBlockByNumber(std::clamp(position.line, 1, line_count()) - 1);
    QScrollBar* bar = widget_->verticalScrollBar();
    // Scrolls only when the line lies outside the view. Example: with 20 rows shown, the bar at
    // 100 and a line laid out on rows 130 and 131, last is 132 and the bar moves to 112, showing
    // the line at the bottom.
    int rows = std::max(1, widget_->viewport()->height() / std::max(1, widget_->fontMetrics().lineSpacing()));
    int first = block.firstLineNumber();
    int last = first + std::max(1, block.lineCount());
    if (first < bar->value())
        bar->setValue(first);
    else if (last > bar->value() + rows)
        bar->setValue(last - rows);
}

void TextPane::update_layout()
{
    // Applies pending tag formats now and processes queued layout requests, so geometry read right
    // afterwards is current.
    flush_tags();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void TextPane::set_font(const QFont& font)
{
    widget_->setFont(font);
    // The document gets the same default font, so its layout uses the widget's font.
    document()->setDefaultFont(font);
}

QFont TextPane::font() const
{
    return widget_->font();
}

void TextPane::set_colors(const QColor& background, const QColor& foreground)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, foreground);
    widget_->setPalette(palette);
}

void TextPane::set_tab_width(int pixels)
{
    widget_->setTabStopDistance(pixels);
}

void TextPane::set_cursor_color(const QColor& color)
{
    cursor_color_ = color;
    update_cursor_block();
}

void TextPane::copy_options_from(const TextPane& other)
{
    set_font(other.font());
    widget_->setPalette(other.widget_->palette());
    set_tab_width(static_cast<int>(other.widget_->tabStopDistance()));
    set_cursor_color(other.cursor_color_);
    widget_->setWordWrapMode(other.widget_->wordWrapMode());
    // Styles are copied by name, so tags this pane lacks are created here; the two panes' ids need
    // not match.
    for (const auto& [id, style] : other.styles_)
        configure_tag(other.tags_.name(id), style);
}

} // namespace zelto::editor
