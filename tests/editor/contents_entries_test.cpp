/*
 * Checks two things: how table-of-contents entries are gathered from split lines, and which entry
 * covers a given cursor line. Each TocEntry holds the 1-based line, the text shown, whether the
 * heading is a chapter ($) or a section (#), and a level.
 */
#include "editor/folding/toc_entries.hpp"

#include "common/text.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::folding {
namespace {

using K = HeadingKind;

TEST(ContentsEntries, ListsChaptersAndSectionsWithTheirLines)
{
    // Six chapter marks or nine section marks give no entry, but eight section marks do. A title
    // on the next line is joined with a slash unless a blank line comes first. A folded heading
    // gains a >. Marks after other text, or marks with no space after them, are not headings.
    const struct {
        std::u32string text;
        std::vector<TocEntry> entries;
    } cases[] = {
        {U"$$ 第１章\n本文\n## 第１", {{1, U"$$ 第１章", K::chapter, 2}, {3, U"## 第１", K::section, 2}}},
        {U"$$$$$$ 六\n######### 九\n######## 八", {{3, U"######## 八", K::section, 8}}},
        {U"$-$$ 枝\n#-## 枝", {{1, U"$-$$ 枝", K::chapter, 1}, {2, U"#-## 枝", K::section, 1}}},
        // A title on the line after the marks.
        {U"###  \n  題名\n本文", {{1, U"### / 題名", K::section, 3}}},
        {U"## \\\n題名", {{1, U"## / 題名", K::section, 2}}},
        {U"###\n\n題名", {{1, U"###", K::section, 3}}},
        // Folded headings, and the folded area left out.
        {U"## 見出し...[3]\n本文\n\n<!--x-->\n\n...[3]## 見出し\n## 中", {{1, U"## > 見出し", K::section, 2}}},
        // Comments, also across lines, hide headings.
        {U"<!--\n# 隠\n-->\n# 見<!-- 注 -->\n<!-- x --># 後", {{4, U"# 見", K::section, 1}, {5, U"# 後", K::section, 1}}},
        {U"本文 # 題\n#題", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gather_toc_entries(common::split_lines(c.text)), c.entries);
}

TEST(ContentsEntries, TheEntryUnderTheCursorLine)
{
    std::vector<TocEntry> entries{{3, U"# A", K::section, 1}, {7, U"# B", K::section, 1}};
    const struct {
        int line;
        std::optional<size_t> entry;
    } cases[] = {{1, std::nullopt}, {2, std::nullopt}, {3, 0}, {6, 0}, {7, 1}, {100, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(entry_under_line(entries, c.line), c.entry) << c.line;
    EXPECT_EQ(entry_under_line({}, 5), std::nullopt);
}

} // namespace
} // namespace zelto::editor::folding
