#include "editor/folding/unfold_document.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::folding {
namespace {

const std::u32string D(U"<!--【以下は必要なデータですので編集しないでください】-->");

TEST(FullyUnfoldedDocument, PutsEveryBodyBackAndTidiesBlankLines)
{
    const struct {
        std::u32string text;
        std::u32string unfolded;
        bool has_left_over;
    } cases[] = {
        {U"", U"", false},
        {U"a", U"a\n", false},
        {U"a\n\n\n\nb\n\n\n", U"a\n\nb\n", false},
        {U"## A\na\n\n## B...[1]\n## C\nc\n\n" + D + U"\n\n...[1]## B\nb\n\n", U"## A\na\n\n## B\nb\n\n## C\nc\n", false},
        // The empty line after a folded heading goes; the body takes its place.
        {U"## B...[1]\n\n" + D + U"\n\n...[1]## B\nb\n", U"## B\nb\n", false},
        // A fold inside a folded body, each block with its don't-edit line.
        {U"# A...[2]\n# B\n\n" + D + U"\n\n...[1]## a\nx\n\n" + D + U"\n\n...[2]# A\n## a...[1]\n## b\ny\n\n",
         U"# A\n## a\nx\n\n## b\ny\n\n# B\n", false},
        // The whole number decides: 12 is not 1.
        {U"## A...[12]\n## B...[1]\n\n...[1]## B\none\n\n...[12]## A\ntwelve\n",
         U"## A\ntwelve\n\n## B\none\n", false},
        // An escaped mark is text.
        {U"## A\\...[1]\n\n" + D + U"\n\n...[1]## A\na\n", U"## A\\...[1]\n\n...[1]## A\na\n", true},
        // A block whose heading lost its mark stays at the end, without
        // its don't-edit line.
        {U"## A\n\n" + D + U"\n\n...[3]## A\na\n", U"## A\n\n...[3]## A\na\n", true},
        // A mark without a heading after it is no head line.
        {U"...[1]x\n## A...[1]\n\nbody\n", U"...[1]x\n## A\nbody\n", false},
    };
    for (const auto& c : cases) {
        UnfoldedDocument unfolded = get_fully_unfolded_document(c.text);
        EXPECT_EQ(unfolded.text, c.unfolded);
        EXPECT_EQ(unfolded.has_left_over, c.has_left_over);
    }
}

TEST(FullyUnfoldedDocument, DamagedFoldedAreaKeepsEveryLine)
{
    // The head line was edited: nothing claims the body, nothing is lost.
    std::u32string text = U"## A...[1]\n## B\nb\n\n" + D + U"\n\n...[9]## A\na\n";
    UnfoldedDocument unfolded = get_fully_unfolded_document(text);
    EXPECT_TRUE(unfolded.has_left_over);
    EXPECT_EQ(unfolded.text, U"## A\n## B\nb\n\n...[9]## A\na\n");
}

} // namespace
} // namespace zelto::editor::folding
