/*
 * Tests stamp_config, which looks for a leading <!-- ... --> header and returns the 1-based line
 * number and new text of each creation-time, modification-time or title line it fills in, using
 * the fixed NOW. stamped_text applies those changes to the split text so that each case compares
 * whole documents.
 */
#include "editor/files/header_stamps.hpp"

#include <gtest/gtest.h>

namespace zelto::editor::files {
namespace {

const StampTime NOW{U"2024-05-01T09:30:00+09:00", 0x5f0a1b2c3d4e5LL};

// Splitting on newlines turns a trailing newline into an empty last line, so joining restores it;
// changes are 1-based, hence the minus one.
std::u32string stamped_text(std::u32string text)
{
    std::vector<std::u32string> lines{std::u32string()};
    for (char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    for (const StampedLine& change : stamp_config(text, NOW))
        lines.at(change.line - 1) = change.text;
    std::u32string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i ? U"\n" : U"") + lines[i];
    return joined;
}

TEST(HeaderStamps, StampsTheHeaderLines)
{
    // The cases below follow these rules. A creation time stays only if it already has the +09:00
    // form, and a modification time is always renewed. An empty title gets NOW's number. A key
    // must start its line and be followed by a colon. Spacing after the colon is kept, or one
    // blank is added, and a header after a line holding only a blank still counts.
    struct Case {
        std::u32string text;
        std::u32string expected;
    } cases[]{
        {U"<!--\n作成時: - USER\n-->\n", U"<!--\n作成時: 2024-05-01T09:30:00+09:00 USER\n-->\n"},
        {U"<!--\ncreated_time:  - USER\n-->\n", U"<!--\ncreated_time:  2024-05-01T09:30:00+09:00 USER\n-->\n"},
        {U"<!--\n作成時: 2020-01-02T03:04:05+09:00 USER\n-->\n",
         U"<!--\n作成時: 2020-01-02T03:04:05+09:00 USER\n-->\n"},
        {U"<!--\n作成時: 2020-01-02T03:04:05Z USER\n-->\n", U"<!--\n作成時: 2024-05-01T09:30:00+09:00 USER\n-->\n"},
        {U"<!--\n作成時:\n-->\n", U"<!--\n作成時: 2024-05-01T09:30:00+09:00\n-->\n"},
        {U"<!--\n更新時: 2020-01-02T03:04:05+09:00 USER\n-->\n",
         U"<!--\n更新時: 2024-05-01T09:30:00+09:00 USER\n-->\n"},
        {U"<!--\nmodified_time:- USER\n-->\n", U"<!--\nmodified_time: 2024-05-01T09:30:00+09:00 USER\n-->\n"},
        {U"<!--\n書題名:\n-->\n", U"<!--\n書題名: 0x5f0a1b2c3d4e5\n-->\n"},
        {U"<!--\ndocument_title: \n-->\n", U"<!--\ndocument_title: 0x5f0a1b2c3d4e5\n-->\n"},
        {U"<!--\n書題名: 契約書\n-->\n", U"<!--\n書題名: 契約書\n-->\n"},
        // Not a header, or past its end: nothing changes.
        {U"本文\n更新時: - USER\n", U"本文\n更新時: - USER\n"},
        {U"<!--\n-->\n更新時: - USER\n", U"<!--\n-->\n更新時: - USER\n"},
        {U" \n<!--\n更新時: -\n-->\n", U" \n<!--\n更新時: 2024-05-01T09:30:00+09:00\n-->\n"},
        {U"<!--\n 更新時: -\n-->\n", U"<!--\n 更新時: -\n-->\n"},
        {U"<!--\n更新時 -\n-->\n", U"<!--\n更新時 -\n-->\n"},
        // The header's end on the same line stays after the stamp.
        {U"<!-- 更新時: - -->\n", U"<!-- 更新時: - -->\n"},
        {U"<!--\n更新時: - USER -->本文\n", U"<!--\n更新時: 2024-05-01T09:30:00+09:00 USER -->本文\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stamped_text(c.text), c.expected);
}

TEST(HeaderStamps, OnlyChangedLinesAreReported)
{
    auto changes = stamp_config(U"<!--\n書題名: 題\n作成時: -\n文書式: 契約\n-->\n", NOW);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].line, 3);
}

TEST(HeaderStamps, TimesOfTheStampsForm)
{
    // Only the exact form passes: zero-padded fields, a T and the +09:00 offset. Other offsets, a
    // space, trailing characters, "-" and an empty word all fail.
    EXPECT_TRUE(is_stamp_time(U"2024-05-01T09:30:00+09:00"));
    for (std::u32string word : {U"2024-05-01T09:30:00+00:00", U"2024-5-01T09:30:00+09:00", U"2024-05-01 09:30:00+09:00",
                                U"2024-05-01T09:30:00+09:00x", U"-", U""})
        EXPECT_FALSE(is_stamp_time(word));
}

} // namespace
} // namespace zelto::editor::files
