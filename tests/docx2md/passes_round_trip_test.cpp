// What the post-processing passes make of md2docx's output: Markdown that
// converts again into the same Markdown, with the spacing, titles, depths
// and column markers of the first text.
#include "../support/run_program.hpp"
#include "converted_md.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::common::to_utf8;

const std::string MD2DOCX = ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx";

struct PassesCase {
    const char* name;
    std::string markdown;
    std::vector<std::u32string> present = {}; // texts the Markdown read back contains
    std::vector<std::u32string> absent = {};  // texts it does not contain
};

// Markdown through md2docx and back, without the configuration header,
// which records the time of the conversion.
std::u32string trip(const TempDir& folder, const std::string& name, const std::string& markdown)
{
    write_file(folder / (name + ".md"), markdown);
    EXPECT_EQ(run_program(MD2DOCX, {folder / (name + ".md"), folder / (name + ".docx")}, {}).exit_status, 0);
    const std::u32string md = convert_package(read_file(folder / (name + ".docx"))).text;
    const std::size_t end = md.find(U"-->\n\n");
    return end == std::u32string::npos ? md : md.substr(end + 5);
}

class PassesRoundTrip : public testing::TestWithParam<PassesCase> {};

TEST_P(PassesRoundTrip, SettlesAfterOneTrip)
{
    const PassesCase& round = GetParam();
    TempDir folder;
    const std::u32string first = trip(folder, "first", round.markdown);
    const std::u32string second = trip(folder, "second", to_utf8(first));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(to_utf8(second), to_utf8(first));
    for (const std::u32string& present : round.present)
        EXPECT_NE(first.find(present), std::u32string::npos) << to_utf8(present) << " in\n" << to_utf8(first);
    for (const std::u32string& absent : round.absent)
        EXPECT_EQ(first.find(absent), std::u32string::npos) << to_utf8(absent) << " in\n" << to_utf8(first);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassesRoundTrip, testing::ValuesIn(std::vector<PassesCase>{
    // The paragraph md2docx puts between the tables gives no space.
    {"adjacent_tables", "| 甲 | 乙 |\n\n| 丙 | 丁 |\n", {U"丙"}, {U"v=+", U"V=+"}},
    // A sentence at depth 0 has no indent: it reads as aligned left.
    {"space_before_a_sentence", "甲\n\nv=+2.0\n乙\n", {U": 甲\n\nv=+2.0\n: 乙\n"}},
    {"left_aligned", ": 左寄せ\n", {U": 左寄せ\n"}},
    {"spaced_centered_title", "v=+1.0\n#\n\n: 表題 :\n\n本文\n", {U"v=+1.0\n#\n\n: 表題 :\n\n本文\n"}},
    {"title_and_table", "# 表題\n\n本文\n\n| 甲 | 乙 |\n\n本文\n", {U"# 表題\n"}, {U"v=+", U"V=+"}},
    {"bold_across_paragraphs", "**\n甲\n\n乙\n**\n", {U"**\n: 甲\n\n: 乙\n**\n"}, {U"甲**", U"**乙"}},
    {"two_columns", "|-|-|\n\n本文\n", {U"|-|-|\n\n: 本文\n"}},
    {"one_column_sections", "甲\n\n|-|\n\n乙\n", {U"|-|\n\n: 甲\n\n|-|\n\n: 乙\n"}},
    // A change open at the paragraph's end keeps its opening mark on the last
    // line; it runs on to the next paragraph, but not over a deleted one.
    {"insertion_at_the_end", "甲->削除<-+>挿入<+\n", {U"<>+>挿入\n<+\n"}},
    {"insertion_beside_deleted_paragraphs", "甲+>挿入<+\n\n->消す<-\n\n+>次<+\n",
     {U"+>挿入\n<+\n", U"->\n消す\n<-\n", U"+>\n: 次\n<+\n"}},
    {"insertion_across_paragraphs", "+>挿入\n\n続く<+\n", {U"+>\n: 挿入\n\n: 続く\n<+\n"}},
    // A break that ends the paragraph opens no line of its own.
    {"break_at_the_end", "一行目<br>末尾<br>\n", {U": 一行目\n: 末尾\n"}, {U": \\"}},
}), [](const testing::TestParamInfo<PassesCase>& info) { return std::string(info.param.name); });

} // namespace
