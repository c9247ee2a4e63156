/*
 * Tests get_head_values, reset_head_values and set_head_values on head text, and the static File
 * wrappers that apply them to item 0 of a paragraph list. Each case checks both the values found
 * and the head after resetting.
 */
#include "zelto_mddiff/file.hpp"
#include "zelto_mddiff/head_values.hpp"

#include <gtest/gtest.h>

namespace zelto::mddiff {
namespace {

// A head, the values expected from it (keyed by the English name), and the same head after
// resetting.
struct HeadCase {
    std::u32string head;
    HeadValues values;
    std::u32string reset;
};

TEST(HeadValues, FindsAndResetsTheTwoValues)
{
    // A value keeps everything after the colon, including a leading blank (" 3"). The Japanese and
    // English key names map to the same key, and resetting writes "-" directly after the colon.
    const HeadCase cases[] = {
        {U"<!--\n版番号: 3\n更新時:2024-01-02\n-->\n\n",
         {{U"version_number", U" 3"}, {U"modified_time", U"2024-01-02"}},
         U"<!--\n版番号:-\n更新時:-\n-->\n\n"},
        {U"<!--\nversion_number: 1\nmodified_time: t\n-->",
         {{U"version_number", U" 1"}, {U"modified_time", U" t"}},
         U"<!--\nversion_number:-\nmodified_time:-\n-->"},
        // The last of several lines counts; all are reset.
        {U"<!--\n版番号: 1\nversion_number: 2\n-->", {{U"version_number", U" 2"}}, U"<!--\n版番号:-\nversion_number:-\n-->"},
        // Not on the first line, not without a following line feed, not with a blank before the colon.
        {U"版番号: 1\n版番号 : 2\n版番号: 3", {}, U"版番号: 1\n版番号 : 2\n版番号: 3"},
        {U"", {}, U""},
    };
    for (const HeadCase& c : cases) {
        EXPECT_EQ(get_head_values(c.head), c.values);
        std::u32string head = c.head;
        reset_head_values(head);
        EXPECT_EQ(head, c.reset);
    }
}

TEST(HeadValues, SetWritesSavedValuesLiterally)
{
    std::u32string head = U"<!--\n版番号:-\n更新時:-\n-->";
    // The saved value is written after the colon as it is, with no blank added.
    set_head_values(head, {{U"version_number", U"3"}});
    EXPECT_EQ(head, U"<!--\n版番号:3\n更新時:-\n-->");
}

TEST(HeadValues, FileOperationsChangeItemZeroOnly)
{
    std::vector<std::u32string> items{U"<!--\n版番号: 2\n-->", U"版番号: 9\n"};
    // Only item 0 is read. The same key in item 1 is ignored.
    EXPECT_EQ(File::get_configs(items), (HeadValues{{U"version_number", U" 2"}}));
    // Resetting leaves item 1 unchanged even though it holds a matching line.
    EXPECT_EQ(File::reset_configs(items), (std::vector<std::u32string>{U"<!--\n版番号:-\n-->", U"版番号: 9\n"}));
    EXPECT_EQ(File::set_configs(items, {{U"version_number", U" 7"}})[0], U"<!--\n版番号: 7\n-->");
}

} // namespace
} // namespace zelto::mddiff
