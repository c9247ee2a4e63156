#pragma once
// The whole text with every folded section back in its place and blank
// lines tidied: what is saved, converted and compared.

#include <string>
#include <string_view>

namespace zelto::editor::folding {

struct UnfoldedDocument {
    std::u32string text;
    // Lines of the folded area that no fold mark claimed, now at the end.
    bool has_left_over = false;
};

UnfoldedDocument get_fully_unfolded_document(std::u32string_view text);

// Every run of line feeds at most one blank line, and one line feed at the end.
std::u32string tidy_blank_lines(std::u32string_view text);

} // namespace zelto::editor::folding
