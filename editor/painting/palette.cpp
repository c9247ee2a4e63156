/*
 * Turns "c-H-L-F-U" tag names into a look under one of three background schemes. paint_scheme
 * builds each scheme once, with make_scheme filling the chapter and section colours of the
 * contents pane, and picks one by setting letter. tag_look parses a name and takes its foreground
 * from one of two places: the scheme's plain-text array for the hue "XXX", or COLOR_SPACE at row H
 * / 10 and the scheme's column for the lightness. all_color_tags lists exactly the names tag_look
 * accepts.
 */
#include "editor/painting/palette.hpp"

#include <charconv>

namespace zelto::editor::painting {

const std::array<std::array<std::string_view, 4>, 37> COLOR_SPACE{{
    {"#FF1C1C", "#FF5D5D", "#FF9E9E", "#FFDFDF"}, {"#DE2900", "#FF603C", "#FFA08A", "#FFDFD8"},
    {"#A63A00", "#FF6512", "#FFA271", "#FFE0D0"}, {"#864300", "#E07000", "#FFA64D", "#FFE1C4"},
    {"#714900", "#BC7A00", "#FFAC10", "#FFE3AF"}, {"#604E00", "#A08300", "#E0B700", "#FFE882"},
    {"#525200", "#898900", "#C0C000", "#F7F700"}, {"#465600", "#758F00", "#A4C900", "#D5FF1A"},
    {"#3A5A00", "#619500", "#88D100", "#C2FF50"}, {"#2F5D00", "#4E9B00", "#6DD900", "#B8FF70"},
    {"#226100", "#38A200", "#4FE200", "#B0FF86"}, {"#136500", "#1FA900", "#2CED00", "#AAFF97"},
    {"#006B00", "#00B200", "#00FA00", "#A5FFA5"}, {"#006913", "#00AF20", "#00F52D", "#A1FFB2"},
    {"#006724", "#00AC3C", "#00F154", "#9DFFBF"}, {"#006633", "#00AA55", "#00EE77", "#98FFCC"},
    {"#006441", "#00A76D", "#00EA99", "#94FFDA"}, {"#006351", "#00A586", "#00E7BC", "#8EFFEA"},
    {"#006161", "#00A2A2", "#00E3E3", "#87FFFF"}, {"#005F75", "#009FC3", "#21D6FF", "#B5F1FF"},
    {"#005D8E", "#009AED", "#59C5FF", "#C8ECFF"}, {"#0059B2", "#1F8FFF", "#79BCFF", "#D2E9FF"},
    {"#0053EF", "#4385FF", "#8EB6FF", "#D9E7FF"}, {"#1F48FF", "#5F7CFF", "#9FB1FF", "#DFE5FF"},
    {"#3F3FFF", "#7676FF", "#ADADFF", "#E4E4FF"}, {"#5B36FF", "#8A70FF", "#B9A9FF", "#E8E2FF"},
    {"#772EFF", "#9E6AFF", "#C5A5FF", "#ECE1FF"}, {"#9226FF", "#B164FF", "#D0A2FF", "#EFE0FF"},
    {"#B01DFF", "#C75DFF", "#DD9EFF", "#F4DFFF"}, {"#D312FF", "#E056FF", "#EC9AFF", "#F9DDFF"},
    {"#FF05FF", "#FF4DFF", "#FF94FF", "#FFDBFF"}, {"#FF0AD2", "#FF50DF", "#FF96EC", "#FFDCF9"},
    {"#FF0EAB", "#FF53C3", "#FF98DB", "#FFDDF3"}, {"#FF1188", "#FF55AA", "#FF99CC", "#FFDDEE"},
    {"#FF1566", "#FF5892", "#FF9BBE", "#FFDEE9"}, {"#FF1843", "#FF5A79", "#FF9CAE", "#FFDEE4"},
    {"#4C4C4C", "#808080", "#B2B2B2", "#E6E6E6"},
}};

const std::array<std::string_view, 3> BLACK_SPACE{"#9191FF", "#000000", "#2323FF"};
const std::array<std::string_view, 3> WHITE_SPACE{"#C0C000", "#FFFFFF", "#F7F700"};
const std::array<std::string_view, 3> LIGHTYELLOW_SPACE{"#C0C000", "#FFFFE0", "#F7F700"};

namespace {

// The heading colours come from the same cells as the painting of heading
// lines, so the contents pane shows each heading as the text does.
PaintScheme make_scheme(const std::array<std::string_view, 3>& plain_text, std::array<int, 3> columns,
                        std::string bg, std::string cg, std::string fg)
{
    // The scheme keeps only a pointer to `plain_text`, so the array must outlive it; callers pass
    // the namespace-scope arrays. cp and sc start empty and are filled below.
    PaintScheme scheme{&plain_text, columns, ColorSet{std::move(bg), std::move(cg), std::move(fg), {}, {}}};
    // Chapter depth d reads row 21 + d and section depth d reads row 3 + d, both at the column
    // used for lightness 1; the white scheme's columns {0, 1, 2} make cp[0] COLOR_SPACE[21][1].
    for (size_t depth = 0; depth < scheme.colors.cp.size(); ++depth)
        scheme.colors.cp[depth] = COLOR_SPACE[21 + depth][columns[1]];
    for (size_t depth = 0; depth < scheme.colors.sc.size(); ++depth)
        scheme.colors.sc[depth] = COLOR_SPACE[3 + depth][columns[1]];
    return scheme;
}

} // namespace

const PaintScheme& paint_scheme(std::string_view background_color)
{
    static const PaintScheme white = make_scheme(BLACK_SPACE, {0, 1, 2}, "white", "#CCCCCC", "black");
    static const PaintScheme black = make_scheme(WHITE_SPACE, {1, 2, 3}, "black", "#666666", "white");
    static const PaintScheme green =
        make_scheme(LIGHTYELLOW_SPACE, {1, 2, 3}, "darkgreen", "#339733", "lightyellow");
    // Only the exact strings "B" and "G" pick another scheme; "W", the empty string and anything
    // else get the white one, which uses columns 0 to 2 and BLACK_SPACE.
    if (background_color == "B")
        return black;
    if (background_color == "G")
        return green;
    return white;
}

std::optional<TagLook> tag_look(std::string_view tag, const PaintScheme& scheme)
{
    // "c-" H "-" L "-" F "-" U
    if (!tag.starts_with("c-") || tag.size() < 9)
        return std::nullopt;
    // The hue must be followed by its dash and exactly five more characters, L-F-U. For
    // "c-120-1-g-u", rest is "120-1-g-u", dash is 3 and the size 9 equals 3 + 6; an empty hue
    // leaves dash 0 and fails to parse below.
    std::string_view rest = tag.substr(2);
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos || rest.size() != dash + 6)
        return std::nullopt;
    std::string_view hue = rest.substr(0, dash);
    char lightness = rest[dash + 1];
    char font = rest[dash + 3];
    char underline = rest[dash + 5];
    if (lightness < '0' || lightness > '2' || (font != 'g' && font != 'm') || (underline != 'u' && underline != 'x'))
        return std::nullopt;
    int l = lightness - '0';
    TagLook look;
    look.mincho = font == 'm';
    look.underline = underline == 'u';
    // The "XXX" hue uses the scheme's plain-text colour at index L and is not bold; only table
    // hues are bold.
    if (hue == "XXX") {
        look.foreground = std::string((*scheme.plain_text)[l]);
        return look;
    }
    int h = -1;
    // The whole hue must parse as a number, and 0 to 360 in steps of ten keeps h / 10 within the
    // 37 rows. Under "B", "c-120-2-m-x" takes column 3 of row 12.
    auto [end, error] = std::from_chars(hue.data(), hue.data() + hue.size(), h);
    if (error != std::errc() || end != hue.data() + hue.size() || h < 0 || h > 360 || h % 10 != 0)
        return std::nullopt;
    look.foreground = std::string(COLOR_SPACE[h / 10][scheme.table_columns[l]]);
    look.bold = true;
    return look;
}

// Row -1 gives "XXX" and rows 0 to 36 give hues 0 to 360, each crossed with 3 lightnesses, 2 fonts
// and 2 underline flags: 38 × 12 = 456 names.
std::vector<std::string> all_color_tags()
{
    std::vector<std::string> tags;
    for (int row = -1; row <= 36; ++row)
        for (const char* lightness : {"0", "1", "2"})
            for (const char* font : {"g", "m"})
                for (const char* underline : {"x", "u"})
                    tags.push_back("c-" + (row < 0 ? std::string("XXX") : std::to_string(row * 10)) + "-" +
                                   lightness + "-" + font + "-" + underline);
    return tags;
}

} // namespace zelto::editor::painting
