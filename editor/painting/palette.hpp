#pragma once
// The colours behind the tag names: the colour table, the plain-text colours
// and what each background setting takes from them, and the look a tag name
// stands for.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor::painting {

// COLOR_SPACE: row k is the hue 10 × k, columns go from dark to light.
extern const std::array<std::array<std::string_view, 4>, 37> COLOR_SPACE;
// Plain-text colours indexed by the lightness (deletion, normal, insertion).
extern const std::array<std::string_view, 3> BLACK_SPACE;
extern const std::array<std::string_view, 3> WHITE_SPACE;
extern const std::array<std::string_view, 3> LIGHTYELLOW_SPACE;

// The colour set the contents pane and the comparison view read.
struct ColorSet {
    std::string bg;
    std::string cg;
    std::string fg;
    std::array<std::string, 5> cp;  // chapter depth 1 to 5
    std::array<std::string, 8> sc;  // section depth 1 to 8
};

// What a background setting ("W", "B" or "G"; anything else is "W") takes
// from the colour table.
struct PaintScheme {
    const std::array<std::string_view, 3>* plain_text;
    std::array<int, 3> table_columns;  // for the lightness 0, 1, 2
    ColorSet colors;
};

const PaintScheme& paint_scheme(std::string_view background_color);

struct TagLook {
    std::string foreground;  // "#RRGGBB"
    bool bold = false;
    bool mincho = false;
    bool underline = false;
};

// The look of a "c-H-L-F-U" tag name in a scheme; nothing for other names.
std::optional<TagLook> tag_look(std::string_view tag, const PaintScheme& scheme);

// Every "c-H-L-F-U" name, so that all can be configured in advance.
std::vector<std::string> all_color_tags();

} // namespace zelto::editor::painting
