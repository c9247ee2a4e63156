#pragma once
// One piece of a paragraph's text with the decorations that open in front of
// it and close behind it.

#include "zelto_docx2md/runs/font_decorator.hpp"
#include "zelto_docx2md/runs/part_text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

// Where the reader stands in a field: its instruction is read as text, its
// displayed result is dropped.
enum class FieldState { none, begin, separate, end };

class CharsDatum {
public:
    CharsDatum() = default;
    // A lone "}" closes the kind that opened: "_{" ... "}" is "_}".
    CharsDatum(const std::vector<std::u32string>& opening, std::u32string chars,
               const std::vector<std::u32string>& closing);

    std::u32string chars;
    FontDecorator fr_fd_cls; // opening
    FontDecorator bk_fd_cls; // closing

    std::u32string get_chars_with_fds() const;

    // The text of a text line (entity form) with every character that would
    // read as a marker escaped; the footer's page fields become n, N, M.
    static std::u32string prepare_imm(FieldState field_state, std::u32string_view text, RunVariant variant);
    // b joined to a, with the relax symbol "<>" where their junction would
    // otherwise make a marker.
    static void append_imm(std::u32string& a, std::u32string_view b);
};

} // namespace zelto::docx2md
