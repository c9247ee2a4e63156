#pragma once
// Scanners for the marks that line wrapping must not break: escapes,
// enclosed decorators, picture references, heading and list marks,
// enumerators; and the bounded width test that keeps wrapping linear.

#include <string_view>
#include <vector>

namespace zelto::docx2md {

// A stretch of text, `end` exclusive.
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

// For each position, whether the character there follows an odd number of
// backslashes.
std::vector<bool> escaped_positions(std::u32string_view text);

// The decorators that enclose a name ("@font@", "@12@", "^R^", "_=_",
// "_yellow_"), found from left to right; each opens with an unescaped mark.
std::vector<Span> enclosed_decorator_spans(std::u32string_view text, const std::vector<bool>& escaped);

// The picture references "![name](folder/name)", from left to right.
std::vector<Span> picture_spans(std::u32string_view text);

// Whether the text is one enclosed decorator whose inside is a number, as "@12@".
bool is_size_decorator(std::u32string_view text);

// Length of the heading mark (`mark`s, groups of "-" and `mark`s, white
// space) at the start of the text; 0 when there is none.
size_t heading_mark_length(std::u32string_view text, char32_t mark);
// Length of the list mark (white space, "1." or "-", white space) at the
// start of the text; 0 when there is none.
size_t list_mark_length(std::u32string_view text);

// A text is a sentence when it ends with ".", "．" or "。".
bool is_sentence(std::u32string_view text);

// Whether the text begins with an item number such as "(1)", "（ア）", "⑴" or "ａ)".
bool begins_with_enumerator(std::u32string_view text);

bool is_hiragana(char32_t c);

// Blank, tab or ideographic space: the white space a line may not lose.
bool is_line_space(char32_t c);

// Whether the text is at most `limit` columns wide, reading no further than
// the column that exceeds it.
bool fits_width(std::u32string_view text, int limit);
// The width of a line `width` wide once `text` follows it; a line only
// grows as characters are added.
int width_after(int width, std::u32string_view text);
// The longest prefix of the text that is at most `limit` columns wide.
size_t fitting_length(std::u32string_view text, int limit);

} // namespace zelto::docx2md
