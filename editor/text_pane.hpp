#pragma once
// A text pane as the editor's commands think of it: positions as line and
// column counted in code points, named marks, named tags carrying fonts and
// colours, undo steps with explicit separators, and positions from pixels.
// All edits by the editor go through this class so that marks and tags follow
// the text exactly; edits by the user are followed as the widget reports them.

#include "editor/pane_widget.hpp"
#include "editor/tag_store.hpp"

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelto::editor {

struct Position {
    int line = 1;    // from 1
    int column = 0;  // code points from the start of the line
    auto operator<=>(const Position&) const = default;
};

// Right gravity: text inserted at the mark goes before it, so the mark moves.
enum class Gravity { right, left };

struct TagStyle {
    std::optional<QColor> foreground;
    std::optional<QColor> background;
    std::optional<QFont> font;
    std::optional<bool> underline;
};

class TextPane {
public:
    explicit TextPane(QWidget* parent = nullptr);
    ~TextPane();
    TextPane(const TextPane&) = delete;
    TextPane& operator=(const TextPane&) = delete;

    PaneWidget* widget() const { return widget_; }

    // --- text and positions
    // The whole text. Past its end there is one more line feed, as if every
    // text ended in one: tags may cover it, `get` never returns it.
    std::u32string text() const;
    std::u32string get(Position from, Position to) const;
    std::u32string line_text(int line) const;  // without its line feed
    int line_count() const;
    bool is_empty() const;
    // After the last character.
    Position end() const;
    // After the closing line feed that follows the text.
    Position after_end() const { return Position{line_count() + 1, 0}; }
    Position clamp(Position position) const;
    Position line_start(int line) const { return clamp({line, 0}); }
    Position line_end(int line) const;
    // Moved by `count` code points, line feeds included; negative moves back.
    Position forward(Position position, int count) const;
    // Code points from `from` to `to` (negative when `to` comes first).
    int distance(Position from, Position to) const;

    Position insert_position() const;
    void set_insert(Position position);

    // --- editing
    void insert(Position at, std::u32string_view text);
    void remove(Position from, Position to);
    void replace(Position from, Position to, std::u32string_view text);
    void set_text(std::u32string_view text);

    // --- selection (the toolkit's own, made with the mouse or by commands)
    bool has_selection() const;
    std::optional<std::pair<Position, Position>> selection() const;
    void select(Position anchor, Position cursor);
    void clear_selection();

    // --- marks
    void set_mark(const std::string& name, Position at, Gravity gravity = Gravity::right);
    std::optional<Position> mark(const std::string& name) const;
    void unset_mark(const std::string& name);

    // --- tags; a tag defined later wins where tags overlap
    void configure_tag(const std::string& name, const TagStyle& style);
    std::optional<TagStyle> tag_style(const std::string& name) const;
    void tag_add(const std::string& name, Position from, Position to);
    void tag_remove(const std::string& name, Position from, Position to);
    // Removes every tag from the range except those named in `keep`.
    void tag_remove_all(Position from, Position to, const std::vector<std::string>& keep = {});
    std::vector<std::string> tag_names(Position at) const;
    std::vector<std::pair<Position, Position>> tag_ranges(const std::string& name) const;
    // Applies pending tag changes to the display now instead of at the next
    // turn of the event loop.
    void flush_tags();

    // --- undo
    // Keeps the next edit from joining the previous one in one undo step.
    void edit_separator();
    // False when there was nothing to undo or redo.
    bool edit_undo();
    bool edit_redo();
    void edit_reset();

    // Every edit made while this lives is one undo step.
    class UndoStep {
    public:
        explicit UndoStep(TextPane& pane);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

    private:
        TextPane& pane_;
        QTextCursor cursor_;
    };

    // --- view
    // The position nearest to a point of the widget's viewport.
    Position index_at(QPoint point) const;
    int first_visible_line() const;
    // The line at the bottom right corner (it may be partly hidden).
    int last_visible_line() const;
    void scroll_to_top(int line);
    void see(Position position);
    // Lets the toolkit lay out and draw pending changes.
    void update_layout();

    void set_font(const QFont& font);
    QFont font() const;
    void set_colors(const QColor& background, const QColor& foreground);
    void set_tab_width(int pixels);
    void set_cursor_color(const QColor& color);
    // Font, colours, tab stops, cursor and tag definitions of another pane.
    void copy_options_from(const TextPane& other);

private:
    struct Mark {
        int offset;
        Gravity gravity;
    };

    QTextDocument* document() const;
    int to_offset(Position position) const;
    Position to_position(int offset) const;
    int end_offset() const;

    void text_inserted(int offset, int length);
    void text_removed(int offset, int length);
    void on_contents_change(int offset, int removed, int added);
    void mark_dirty(int from, int to);
    void schedule_flush();
    void apply_block_formats(const QTextBlock& block);
    void paint_overlay(QPainter& painter);
    void update_cursor_block();
    QTextCharFormat tag_format(int id) const;

    QPointer<PaneWidget> widget_;
    TagStore tags_;
    std::map<int, TagStyle> styles_;
    std::map<std::string, Mark> marks_;
    QString mirror_;          // the raw text before the latest change
    bool self_edit_ = false;  // edits made here adjust tags and marks themselves
    bool applying_formats_ = false;
    std::vector<QTextBlock> dirty_blocks_;
    QTimer* flush_timer_ = nullptr;
    QColor cursor_color_{0xFF, 0x77, 0x77};
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace zelto::editor
