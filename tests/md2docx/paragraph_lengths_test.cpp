/*
 * Tests how paragraph lengths are worked out from reviser strings, from a paragraph's kind and
 * heading depths, and from a Form's per-depth spacing lists. Reviser values go through
 * get_length_revi and then get_length_docx, which turns them into final spacing. get_length_clas
 * gives indents and spacing by kind, and get_length_conf reads the form's entries.
 */
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/paragraphs/lengths.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;

namespace {

// Runs the reviser step, then the docx step with both remaining arguments empty. Only the space
// fields of the result are checked.
Lengths docx_of(const std::vector<std::u32string>& revisers)
{
    // Receives the "x=" value, which is kept out of the returned Lengths and dropped here.
    double char_spacing = 0;
    Lengths revi = get_length_revi(revisers, char_spacing);
    return get_length_docx(revi, {}, {});
}

TEST(ParagraphLengths, RevisersFollowTheArrows)
{
    double char_spacing = 0;
    // Repeated "v" revisers add up, so 1 and 0.5 give 1.5. The "<<" and "<" values come out with
    // their signs reversed, ">" keeps its sign, and "x=2" only sets char_spacing.
    Lengths revi = get_length_revi({U"v=1", U"v=0.5", U"V=-1", U"X=.5", U"x=2", U"<<=2", U"<=-1", U">=3"}, char_spacing);
    EXPECT_DOUBLE_EQ(revi.space_before, 1.5);
    EXPECT_DOUBLE_EQ(revi.space_after, -1);
    EXPECT_DOUBLE_EQ(revi.line_spacing, 0.5);
    EXPECT_DOUBLE_EQ(revi.first_indent, -2);
    EXPECT_DOUBLE_EQ(revi.left_indent, 1);
    EXPECT_DOUBLE_EQ(revi.right_indent, -3);
    EXPECT_DOUBLE_EQ(char_spacing, 2);
}

TEST(ParagraphLengths, ExtraLineSpacingCorrection)
{
    // Each case gives revisers, then the expected space before and after. A reviser can change
    // meaning alongside "X": alone, v=1 gives 1.0, but with X=1 it gives 0.25, while v=2 gives
    // 1.2.
    const std::tuple<std::vector<std::u32string>, double, double> cases[] = {
        {{U"v=1"}, 1.0, 0.0},
        {{U"X=1", U"v=2"}, 1.2, 0.0},
        {{U"X=1", U"v=1"}, 0.25, 0.0},
        {{U"v=-1"}, -0.25, 0.0},
        {{U"X=1", U"V=1"}, 0.0, 0.8},
        {{U"X=1", U"V=0.2"}, 0.0, 0.05},
    };
    for (const auto& [revisers, before, after] : cases) {
        Lengths docx = docx_of(revisers);
        // Streaming the reviser count tells apart which case failed.
        EXPECT_DOUBLE_EQ(docx.space_before, before) << revisers.size();
        EXPECT_DOUBLE_EQ(docx.space_after, after) << revisers.size();
    }
}

TEST(ParagraphLengths, KindIndentation)
{
    struct Case {
        KindDepths depths;
        int head;
        std::u32string style;
        double first, left;
    };
    const Case cases[] = {
        {{ParagraphKind::chapter, 2, 0, 0}, 0, U"n", -1, 2},
        {{ParagraphKind::section, 0, 3, 1}, 3, U"n", -1, 2},
        {{ParagraphKind::section, 0, 3, 1}, 2, U"n", -2, 2},
        {{ParagraphKind::list, 1, 0, 0}, 0, U"n", -1, 1},
        {{ParagraphKind::list, 2, 3, 1}, 3, U"n", -1, 4},
        // A sentence under "###" after "##": first 1, left 2; without "##" left 1; statute 1 either way.
        {{ParagraphKind::sentence, 0, 3, 1}, 3, U"n", 1, 2},
        {{ParagraphKind::sentence, 0, 3, 0}, 3, U"n", 1, 1},
        {{ParagraphKind::sentence, 0, 3, 1}, 3, U"j", 1, 1},
        {{ParagraphKind::sentence, 0, 3, 0}, 3, U"j", 1, 1},
        {{ParagraphKind::preformatted, 0, 2, 0}, 2, U"n", 0, 2},
        {{ParagraphKind::sentence, 0, 0, 0}, 0, U"n", 0, 0},
    };
    for (const auto& c : cases) {
        Lengths clas = get_length_clas(c.depths, c.head, 0, c.style);
        // The kind and tail_depth are printed to name the failing case.
        EXPECT_DOUBLE_EQ(clas.first_indent, c.first) << int(c.depths.kind) << " " << c.depths.tail_depth;
        EXPECT_DOUBLE_EQ(clas.left_indent, c.left) << int(c.depths.kind) << " " << c.depths.tail_depth;
    }
}

TEST(ParagraphLengths, SpaceAroundTablesAndImages)
{
    Lengths table = get_length_clas({ParagraphKind::table, 0, 0, 0}, 0, 0, U"n");
    EXPECT_DOUBLE_EQ(table.space_before, 0.45);
    EXPECT_DOUBLE_EQ(table.space_after, 0.2);
    // Changing the third argument from 0 to 2 raises the table's spacing to 1.78 before and 0.6
    // after.
    Lengths tall = get_length_clas({ParagraphKind::table, 0, 0, 0}, 0, 2, U"n");
    EXPECT_DOUBLE_EQ(tall.space_before, 1.78);
    EXPECT_DOUBLE_EQ(tall.space_after, 0.6);
    EXPECT_DOUBLE_EQ(get_length_clas({ParagraphKind::image, 0, 0, 0}, 0, 0, U"n").space_before, 0.68);
}

TEST(ParagraphLengths, SectionSpacingOfTheForm)
{
    Form form;
    // The second argument of get_length_conf picks an entry of these comma lists. Depth 2 finds an
    // empty entry and gets 0, depth 3 gets 0.5, and a missing entry also gives 0.
    ASSERT_TRUE(form.set_space_before(U"1,,0.5"));
    ASSERT_TRUE(form.set_space_after(U",2"));
    Lengths two = get_length_conf(ParagraphKind::section, 2, 2, form);
    EXPECT_DOUBLE_EQ(two.space_before, 0);
    EXPECT_DOUBLE_EQ(two.space_after, 2);
    Lengths three = get_length_conf(ParagraphKind::section, 3, 1, form);
    EXPECT_DOUBLE_EQ(three.space_before, 0.5);
    EXPECT_DOUBLE_EQ(three.space_after, 0);
    // Sentences take none of the form's section spacing.
    EXPECT_DOUBLE_EQ(get_length_conf(ParagraphKind::sentence, 1, 1, form).space_before, 0);
}

} // namespace
