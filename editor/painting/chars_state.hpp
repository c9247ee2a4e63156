#pragma once
// The painting state at one point of the text, and the tag name it gives a
// run of characters of a given kind.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::editor::painting {

class CharsState {
public:
    std::string del_or_ins;  // "del", "ins" or empty
    bool is_in_comment = false;
    std::u32string parentheses;  // the open brackets, innermost last
    bool has_underline = false;
    bool has_specific_font = false;
    bool has_frame = false;
    bool has_ruby = false;
    std::u32string standard_size;  // the size in force where the current table began
    std::u32string is_resized;     // "---", "--", "++", "+++" or empty
    std::u32string is_stretched;   // ">>>", ">>", "<<", "<<<" or empty
    bool is_in_preformatted = false;
    bool is_length_reviser = false;
    int chapter_depth = 0;
    int section_depth = 0;

    bool operator==(const CharsState&) const = default;

    CharsState copy() const { return *this; }
    // Only these three belong to one line; the rest carries over.
    void reset_partially();

    void toggle_is_in_comment() { is_in_comment = !is_in_comment; }
    void toggle_has_underline() { has_underline = !has_underline; }
    void toggle_has_specific_font() { has_specific_font = !has_specific_font; }
    void toggle_is_in_preformatted() { is_in_preformatted = !is_in_preformatted; }
    // "del" or "ins": the same mark again closes it.
    void set_del_or_ins(const std::string& mark);
    // "[|" attaches, "|]" removes.
    void attach_or_remove_frame(std::u32string_view mark);
    void set_or_unset_has_ruby(bool flag) { has_ruby = flag; }
    void set_is_resized(std::u32string_view mark);
    // A widening is closed by the narrowing mark of the same length and the
    // other way round.
    void set_is_stretched(std::u32string_view mark);
    // Opening brackets are pushed; a closing one pops only its own opener.
    void apply_parenthesis(char32_t character);
    void set_chapter_depth(int depth) { chapter_depth = depth; }
    void set_section_depth(int depth) { section_depth = depth; }

    // The tag name for a run of the given kind: a character (" ", "\t",
    // "　"), a word such as "escape", "font decorator", "horizontalline020",
    // a colour name, or empty for ordinary text.
    std::string get_key(std::string_view kind) const;
};

bool is_opening_bracket(char32_t character);
bool is_closing_bracket(char32_t character);

} // namespace zelto::editor::painting
