#pragma once
// Cell formats of the table dialect: colons and hyphens (alignment and size),
// then one or more "^" (rule hidden) or one or more "=" (rule doubled).
// A configuration row is made of formats only: "|:-|--:|", optionally with
// ": " in front and " :" behind; a data row may end with one format of its own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

enum class TableRule { plain, hidden, doubled };

struct CellFormat {
    std::u32string marks; // the colons and hyphens
    TableRule rule = TableRule::plain;
};

// The format that the whole text is.
std::optional<CellFormat> read_cell_format(std::u32string_view text);

// Where the marks put a cell or a row: ":...:" (or a lone ":") the middle,
// "...:" the far side (right, bottom), anything else the near side.
enum class FormatSide { near, middle, far };
FormatSide side_of_marks(std::u32string_view marks);

// What follows a "|", read character by character: a format, then an
// optional " :" that ends the row.
class FormatTail {
public:
    void feed(char32_t c);
    // A format, with or without the " :".
    bool is_complete() const;
    // A format that another "|" may follow.
    bool is_cell() const;
    bool has_marks() const { return has_marks_; }

private:
    enum class State { marks, carets, equals, suffix_space, end, fail };
    State state_ = State::marks;
    bool has_marks_ = false;
};

// Reads a row character by character and tells whether it is made of formats
// only, so that a row growing line by line is read once.
class FormatRowScanner {
public:
    void feed(char32_t c);
    bool is_format_only() const { return state_ == State::cells && cell_.is_complete(); }
    // Whether any cell holds a colon, hyphen, "^" or "=" (not bars alone).
    bool has_marks() const { return has_marks_ || cell_.has_marks(); }

private:
    enum class State { start, prefix, cells, fail };
    State state_ = State::start;
    FormatTail cell_;
    bool has_marks_ = false;
};

// Follows a row character by character to its closing "|", so that a row
// growing line by line is read once.
class ClosingBarScanner {
public:
    void feed(char32_t c);
    // As closing_bar() of the characters fed.
    size_t closing_bar() const;

private:
    size_t fed_ = 0;
    size_t backslashes_ = 0; // just before the next character
    size_t last_bar_ = std::u32string_view::npos;
    bool last_bar_escaped_ = false;
    FormatTail tail_;
};

struct ConfigurationRow {
    std::vector<CellFormat> cells;
    TableRule rule_above = TableRule::plain; // from a format after the closing "|"
    bool left_mark = false;                  // ": " in front
    bool right_mark = false;                 // " :" behind
};

// The row as a configuration row: formats only, and not bars alone.
std::optional<ConfigurationRow> read_configuration_row(std::u32string_view row);

// The closing "|" of a complete row: the last "|", unescaped and followed
// only by a format and an optional " :"; npos when the row is not complete.
size_t closing_bar(std::u32string_view row);

// The format after the closing bar, without the " :" behind it.
CellFormat format_after_closing_bar(std::u32string_view rest);

} // namespace zelto::md2docx
