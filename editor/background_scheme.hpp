#pragma once
// The colours of the panes and of the marker tags for each background setting.

#include <QColor>

#include <string>

namespace zelto::editor {

struct BackgroundScheme {
    QColor background;
    QColor foreground;
    QColor end_of_line;          // "eol_tag", "eof_tag"
    QColor end_of_line_and_file; // "eol_and_eof_tag"
    QColor region;               // "akauni_tag"
    QColor blank;                // "hsp_tag", underlined
    QColor full_width_blank;     // "fsp_tag", underlined
    QColor tab;                  // "tab_tag" background
};

// For "W" (white), "B" (black) or "G" (green); anything else is white.
const BackgroundScheme& background_scheme(const std::string& background_color);

} // namespace zelto::editor
