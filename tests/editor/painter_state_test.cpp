/*
 * Checks the painter's per-character state and the palette that turns its keys into colours.
 * CharsState tracks open width marks, a stack of open brackets and flags such as comment,
 * underline and deletion. get_key folds that state and a character kind into a tag name of the
 * form c-A-B-F-U. tag_look parses such a name against a scheme chosen by a background letter, and
 * a test walks every tag from all_color_tags to check that each one parses.
 */
#include "editor/painting/chars_state.hpp"
#include "editor/painting/palette.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zelto::editor::painting {
namespace {

TEST(PainterState, WidthMarksCloseTheirOpposite)
{
    // Each case starts from the mark in before, applies mark and expects after. An opposite mark
    // of the same length closes the open one (<< then >> gives empty). The same mark is kept as it
    // is. A mark of another length replaces it (>> then <<< gives <<<).
    struct Case {
        std::u32string before;
        std::u32string mark;
        std::u32string after;
    };
    const Case cases[]{
        {U"", U">>", U">>"},     {U"<<", U">>", U""},    {U">>", U">>", U">>"}, {U"<<<", U">>>", U""},
        {U">>>", U"<<<", U""},  {U">>", U"<<<", U"<<<"}, {U">>", U"<<", U""},
    };
    for (const Case& c : cases) {
        CharsState state;
        state.is_stretched = c.before;
        state.set_is_stretched(c.mark);
        EXPECT_EQ(state.is_stretched, c.after);
    }
    // Resize marks behave unlike stretch marks: a repeated mark toggles off, so +++ after +++
    // clears the state, while a change from -- to +++ replaces it.
    CharsState state;
    state.set_is_resized(U"--");
    state.set_is_resized(U"+++");
    EXPECT_EQ(state.is_resized, U"+++");
    state.set_is_resized(U"+++");
    EXPECT_EQ(state.is_resized, U"");
}

TEST(PainterState, ClosingBracketPopsOnlyItsOwnOpener)
{
    CharsState state;
    for (char32_t c : std::u32string(U"「（"))
        state.apply_parenthesis(c);
    // The closing 」 does not match the innermost opener （, so the stack is left unchanged rather
    // than popping the wrong bracket; only the matching ） pops it.
    state.apply_parenthesis(U'」');
    EXPECT_EQ(state.parentheses, U"「（");
    state.apply_parenthesis(U'）');
    EXPECT_EQ(state.parentheses, U"「");
}

TEST(PainterState, KeyFollowsTheHueOrderAndTheUnderlineRule)
{
    // Cases pair a state and a character kind with the expected key, whose fields read, from the
    // left, a number or XXX, a digit, g or m, and x or u.
    struct Case {
        CharsState state;
        std::string kind;
        std::string key;
    };
    CharsState comment;
    comment.is_in_comment = true;
    comment.has_underline = true;
    CharsState underlined;
    underlined.has_underline = true;
    CharsState deleted_in_bracket;
    deleted_in_bracket.del_or_ins = "del";
    deleted_in_bracket.parentheses = U"(";
    CharsState reviser;
    reviser.is_length_reviser = true;
    CharsState section;
    section.section_depth = 3;
    CharsState table;
    table.is_resized = U"--";
    table.standard_size = U"--";
    // Traced rules: a comment overrides the kind, so escape still gives 0. Underline shows as a
    // final u only when the kind adds no number, and the kind " " turns it into hsp_tag. A del
    // inside a bracket sets the digit to 0 while the kind still picks the number. The length
    // reviser and section depth change which number a kind maps to, and mincho sets the m. Equal
    // resize and standard-size marks leave the plain key.
    const Case cases[]{
        {CharsState(), "", "c-XXX-1-g-x"},
        {comment, "escape", "c-0-1-g-x"},
        {underlined, "", "c-XXX-1-g-u"},
        {underlined, "font decorator", "c-120-1-g-x"},
        {underlined, "table", "c-190-1-g-x"},
        {underlined, " ", "hsp_tag"},
        {deleted_in_bracket, "", "c-120-0-g-x"},
        {deleted_in_bracket, "image", "c-160-0-g-x"},
        {deleted_in_bracket, "half number", "c-30-0-g-x"},
        {reviser, "half number", "c-150-1-g-x"},
        {reviser, "escape", "c-340-1-g-x"},
        {section, "fold", "c-170-1-g-x"},
        {section, "", "c-50-1-g-x"},
        {section, "mincho", "c-50-1-m-x"},
        {CharsState(), "horizontalline090", "c-90-1-g-x"},
        {CharsState(), "DM", "c-300-1-g-x"},
        {CharsState(), "gray", "c-360-1-g-x"},
        {table, "", "c-XXX-1-g-x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.state.get_key(c.kind), c.key) << c.kind;
}

TEST(PainterPalette, TagNamesStandForTheSchemeColours)
{
    // Each case names a background letter and a tag, with the foreground and flags expected; the
    // same tag gets a different foreground under W and under B.
    struct Case {
        std::string background;
        std::string tag;
        std::string foreground;
        bool bold;
        bool mincho;
        bool underline;
    };
    // Bold comes with a numbered tag and not with XXX, mincho follows m and underline follows u;
    // the digit 2 is accepted as well as 0 and 1.
    const Case cases[]{
        {"W", "c-120-1-g-x", "#00B200", true, false, false},
        {"B", "c-120-1-g-x", "#00FA00", true, false, false},
        {"G", "c-120-0-m-u", "#00B200", true, true, true},
        {"W", "c-XXX-0-g-u", "#9191FF", false, false, true},
        {"B", "c-XXX-1-g-x", "#FFFFFF", false, false, false},
        {"G", "c-XXX-1-g-x", "#FFFFE0", false, false, false},
        {"W", "c-360-2-g-x", "#B2B2B2", true, false, false},
    };
    for (const Case& c : cases) {
        auto look = tag_look(c.tag, paint_scheme(c.background));
        ASSERT_TRUE(look) << c.tag;
        EXPECT_EQ(look->foreground, c.foreground) << c.background << " " << c.tag;
        EXPECT_EQ(look->bold, c.bold);
        EXPECT_EQ(look->mincho, c.mincho);
        EXPECT_EQ(look->underline, c.underline);
    }
    // Rejected names: one without the c- form, a number with no configured colour, digit 3, and a
    // name missing its last field.
    for (const char* other : {"hsp_tag", "c-125-1-g-x", "c-120-3-g-x", "c-120-1-g"})
        EXPECT_FALSE(tag_look(other, paint_scheme("W"))) << other;
}

TEST(PainterPalette, EveryKeyThePainterGivesIsConfigured)
{
    std::vector<std::string> tags = all_color_tags();
    // The expected 456 tags are 38 × 3 × 2 × 2, matching three digit values, g or m, and x or u
    // for each number; a duplicate would make the set smaller than the vector.
    EXPECT_EQ(tags.size(), 38u * 3 * 2 * 2);
    std::set<std::string> unique(tags.begin(), tags.end());
    EXPECT_EQ(unique.size(), tags.size());
    for (const std::string& tag : tags)
        EXPECT_TRUE(tag_look(tag, paint_scheme("W"))) << tag;
}

TEST(PainterPalette, HeadingColoursMatchTheHeadingLines)
{
    // paint_scheme returns a scheme whose colors hold a named background and indexed heading
    // colour arrays; these spot checks pin single entries in two schemes.
    const ColorSet& white = paint_scheme("W").colors;
    EXPECT_EQ(white.bg, "white");
    EXPECT_EQ(white.cp[0], "#1F8FFF");  // hue 210, column 1
    EXPECT_EQ(white.sc[7], "#38A200");  // hue 100, column 1
    const ColorSet& green = paint_scheme("G").colors;
    EXPECT_EQ(green.cg, "#339733");
    EXPECT_EQ(green.cp[4], "#B9A9FF");  // hue 250, column 2
    EXPECT_EQ(green.sc[0], "#FFA64D");  // hue 30, column 2
}

} // namespace
} // namespace zelto::editor::painting
