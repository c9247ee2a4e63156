/*
 * Checks how choose_fonts picks a gothic and a mincho family from an installed list. An installed
 * family counts when it begins with a candidate name. The result is the candidate name itself, so
 * "BIZ UDGothic Bold" yields "BIZ UDGothic".
 */
#include "editor/fonts.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

TEST(Fonts, CandidatesAreFoundByTheirBeginning)
{
    FontChoice choice = choose_fonts({"DejaVu Sans", "BIZ UDPGothic", "BIZ UDGothic Bold", "BIZ UDMincho Medium"}, false);
    EXPECT_EQ(choice.gothic, "BIZ UDGothic");
    EXPECT_EQ(choice.mincho, "BIZ UDMincho");
}

TEST(Fonts, TheSystemOrderDecidesBetweenCandidates)
{
    EXPECT_EQ(choose_fonts({"BIZ UDGothic", "BIZ UDゴシック"}, false).gothic, "BIZ UDGothic");
    // With the same two names in reverse order the other one wins, so the order of the system list
    // settles ties between candidates, not a fixed ranking.
    EXPECT_EQ(choose_fonts({"BIZ UDゴシック", "BIZ UDGothic"}, false).gothic, "BIZ UDゴシック");
    EXPECT_EQ(choose_fonts({"Yu Mincho", "游明朝 Demibold"}, false).mincho, "Yu Mincho");
}

TEST(Fonts, MinchoFallsBackToOtherFamilies)
{
    std::vector<std::string> families{"Hiragino Mincho ProN W3", "游明朝"};
    EXPECT_EQ(choose_fonts(families, false).mincho, "Hiragino Mincho ProN");
    // The boolean argument changes nothing for this list: both calls give the same family.
    EXPECT_EQ(choose_fonts(families, true).mincho, "Hiragino Mincho ProN");
    EXPECT_EQ(choose_fonts({"BIZ UDMincho", "游明朝"}, false).mincho, "BIZ UDMincho");
}

TEST(Fonts, NothingWhenNoneIsInstalled)
{
    FontChoice choice = choose_fonts({"DejaVu Sans", "Noto Sans CJK JP"}, false);
    // The FontChoice fields test false here because no installed name begins with any candidate.
    EXPECT_FALSE(choice.gothic);
    EXPECT_FALSE(choice.mincho);
}

} // namespace
} // namespace zelto::editor
