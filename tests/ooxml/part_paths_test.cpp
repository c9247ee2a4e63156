/*
 * Tests the part-name helpers against tables of cases. They cover which names may be used as part
 * names, where a part's relationships part lives, how a relationship target resolves against its
 * source part, and how relative_target builds a target that resolve_target maps back to the same
 * part. An empty result from resolve_target means the target was rejected.
 */
#include "common/ooxml/part_paths.hpp"

#include <gtest/gtest.h>

namespace zelto::ooxml {
namespace {

TEST(PartPaths, OnlyNamesThatStayInsideAFolderAreSafe)
{
    struct Case {
        std::string_view name;
        bool safe;
    };
    // Only a whole ".." segment is refused, so "..x" and "a..b" pass. Empty names, "." segments,
    // doubled or trailing slashes, absolute and drive paths, backslashes and an embedded NUL all
    // fail. The explicit length of 11 on the last case keeps the NUL inside the view, where a
    // plain literal would end before it.
    const Case cases[] = {
        {"word/document.xml", true},
        {"[Content_Types].xml", true},
        {"_rels/.rels", true},
        {"word/media/画像 1.png", true},
        {"word/..x/a..b", true},
        {"", false},
        {"../evil", false},
        {"word/../../evil", false},
        {"word/..", false},
        {"/etc/passwd", false},
        {"c:/evil", false},
        {"C:evil", true}, // a file name on Linux, not a drive
        {"word\\..\\evil", false},
        {"word/./document.xml", false},
        {"word//document.xml", false},
        {"word/", false},
        {std::string_view("word/a\0.png", 11), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_safe_part_name(c.name), c.safe) << c.name;
    }
}

TEST(PartPaths, RelationshipsPartSitsBesideItsSource)
{
    // The relationships part goes into a "_rels" folder beside the source and takes the source's
    // file name plus ".rels".
    EXPECT_EQ(relationships_part_name("word/document.xml"), "word/_rels/document.xml.rels");
    EXPECT_EQ(relationships_part_name("word/header1.xml"), "word/_rels/header1.xml.rels");
    EXPECT_EQ(relationships_part_name("docProps/core.xml"), "docProps/_rels/core.xml.rels");
    // An empty source stands for the package itself, whose relationships part lives at the root.
    EXPECT_EQ(relationships_part_name(""), "_rels/.rels");
}

TEST(PartPaths, TargetsResolveInsideThePackageOrNotAtAll)
{
    struct Case {
        std::string_view source;
        std::string_view target;
        std::string_view part; // empty: not resolved
    };
    // Relative targets start from the source's folder, a leading slash starts at the package root,
    // and ".." may climb to the root but never past it. For "word/sub/part.xml", "../media/a.png"
    // climbs out of sub into word. URLs, backslashes, empty segments, trailing slashes and an
    // empty target all give the empty result.
    const Case cases[] = {
        {"word/document.xml", "media/a.png", "word/media/a.png"},
        {"word/document.xml", "./styles.xml", "word/styles.xml"},
        {"word/document.xml", "../media/a.png", "media/a.png"},
        {"word/document.xml", "/word/x.xml", "word/x.xml"},
        {"word/document.xml", "/customXml/item1.xml", "customXml/item1.xml"},
        {"word/sub/part.xml", "../media/a.png", "word/media/a.png"},
        {"", "word/document.xml", "word/document.xml"},
        {"", "/docProps/core.xml", "docProps/core.xml"},
        {"word/document.xml", "../../evil", ""},
        {"word/document.xml", "media/../../../evil", ""},
        {"word/document.xml", "/../evil", ""},
        {"", "../evil", ""},
        {"word/document.xml", "media//a.png", ""},
        {"word/document.xml", "media\\a.png", ""},
        {"word/document.xml", "media/", ""},
        {"word/document.xml", "", ""},
        {"word/document.xml", "..", ""},
        {"word/document.xml", "http://example.com/a.png", ""},
        {"word/document.xml", "c:/evil", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_target(c.source, c.target), c.part) << c.source << " → " << c.target;
    }
}

TEST(PartPaths, RelativeTargetsResolveBackToTheirPart)
{
    struct Case {
        std::string_view source;
        std::string_view part;
        std::string_view target;
    };
    // A part inside the source's folder gets a relative target and any other part gets an absolute
    // one. "wordy/x.xml" shows that the folder is matched by whole segment, not by string prefix.
    const Case cases[] = {
        {"word/document.xml", "word/styles.xml", "styles.xml"},
        {"word/header1.xml", "word/media/image1.png", "media/image1.png"},
        {"", "word/document.xml", "word/document.xml"},
        {"word/document.xml", "docProps/core.xml", "/docProps/core.xml"},
        {"word/document.xml", "wordy/x.xml", "/wordy/x.xml"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relative_target(c.source, c.part), c.target) << c.part;
        // Every case must also round-trip through resolve_target back to the part it started from.
        EXPECT_EQ(resolve_target(c.source, c.target), c.part) << c.part;
    }
}

} // namespace
} // namespace zelto::ooxml
