/*
 * Tests run_command_line, the diff tool's entry point, against three small files that SetUp writes
 * into a folder named after the current test. SetUp also compares main and sub directly to learn
 * the IDs the command line must print or accept. run calls the command line with string streams
 * and keeps the captured messages, so each test can check the status, stdout, stderr and message
 * text. TearDown removes the folder after each test.
 */
#include "zelto_mddiff/command_line.hpp"

#include "zelto_mddiff/compare_files.hpp"

#include "common/messages.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::mddiff {
namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is named after the running test, so tests never share or overwrite each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("mddiff_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
        // same differs from main only in its head value, while sub edits the second body paragraph
        // and lacks the third.
        main_ = write("main.md", "<!--\n版番号: 1\n-->\n\n甲\n\n乙は丙に対し\n\n丁\n");
        sub_ = write("sub.md", "<!--\n版番号: 2\n-->\n\n甲\n\n乙は丙に対して\n");
        same_ = write("same.md", "<!--\n版番号: 5\n-->\n\n甲\n\n乙は丙に対し\n\n丁\n");
        File main_file(main_);
        File sub_file(sub_);
        const Comparison comparison = compare_files(main_file, sub_file);
        // Records are: 0 the head, 1 甲, 2 the edited paragraph, 3 the deletion of 丁.
        edit_id_ = comparison.paragraphs.at(2).diff_id;
        edit_rev_id_ = comparison.paragraphs.at(2).rev_id;
        deletion_id_ = comparison.paragraphs.at(3).diff_id;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::path path = folder_ / name;
        // Binary mode writes the bytes unchanged, including the invalid byte written in
        // FileProblems.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    struct Result {
        int status;
        std::string out;
        std::string err;
        std::string messages;
    };

    Result run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        // The capture is made before the call so that it collects every message the command line
        // prints.
        common::MessageCapture capture;
        const int status = run_command_line(args, out, err);
        return {status, out.str(), err.str(), capture.text()};
    }

    std::filesystem::path folder_;
    std::string main_, sub_, same_;
    std::string edit_id_, edit_rev_id_, deletion_id_;
};

TEST_F(CommandLine, ReportsAndStatuses)
{
    // Files that differ only in head values count as equal, giving status 0 and an empty report.
    EXPECT_EQ(run({main_, same_}).status, 0);
    EXPECT_EQ(run({main_, same_}).out, "");

    Result plain = run({main_, sub_});
    // Status 1 means differences were found.
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, "【第2/2段落】 編集（" + edit_id_ + "）一致率=92.31%\nx| 乙は丙に対し\no| 乙は丙に対して\n\n" +
                             "【第3/2+1段落】 削除（" + deletion_id_ + "）\nX| 丁\n\n");

    // --verbose lists every paragraph, with head values shown reset to "-".
    Result verbose = run({"--verbose", main_, same_});
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(verbose.out, "【第0/0段落】\n | <!--\n | 版番号:-\n | -->\n\n【第1/1段落】\n | 甲\n\n"
                           "【第2/2段落】\n | 乙は丙に対し\n\n【第3/3段落】\n | 丁\n\n");

    Result html = run({"-H", main_, sub_});
    EXPECT_EQ(html.status, 1);
    // -H gives the HTML report with the same status.
    EXPECT_TRUE(html.out.starts_with("<pre style=")) << html.out;
}

TEST_F(CommandLine, ApplyWritesTheMergedText)
{
    // -a applies one difference to main and prints the merged text with status 0. Main's head
    // value 1 stays.
    Result applied = run({"-a", edit_id_, main_, sub_});
    EXPECT_EQ(applied.status, 0);
    EXPECT_EQ(applied.out, "<!--\n版番号: 1\n-->\n\n甲\n\n乙は丙に対して\n\n丁\n");

    applied = run({"--apply-difference=" + deletion_id_, main_, sub_});
    EXPECT_EQ(applied.status, 0);
    EXPECT_EQ(applied.out, "<!--\n版番号: 1\n-->\n\n甲\n\n乙は丙に対し\n");

    // An unknown ID changes nothing, and the text is still written.
    Result unknown = run({"-a", "0123", "-H", main_, sub_});
    // The unknown ID gives status 1, while the unchanged text is still printed, and -H has no
    // effect on that output.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "<!--\n版番号: 1\n-->\n\n甲\n\n乙は丙に対し\n\n丁\n");
}

TEST_F(CommandLine, ReverseIds)
{
    // -r prints the ID that names the same edit in the comparison with the files swapped.
    Result reverse = run({"-r", edit_id_, main_, sub_});
    EXPECT_EQ(reverse.status, 0);
    EXPECT_EQ(reverse.out, edit_rev_id_ + "\n");
    // Applying the reverse ID to the swapped files names the same edit.
    Result back = run({"-a", edit_rev_id_, sub_, main_});
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.out, "<!--\n版番号: 2\n-->\n\n甲\n\n乙は丙に対し\n");

    // An unknown ID gives status 1 and prints nothing.
    Result unknown = run({"-r", "0123", main_, sub_});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
}

TEST_F(CommandLine, FileProblems)
{
    const std::string missing = (folder_ / "missing.md").string();
    // A missing file gives status 1, no report and one error message naming the file.
    Result result = run({main_, missing});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.messages, "error: bad file \"" + missing + "\"\n");

    // The trailing byte is not valid UTF-8, so the reader refuses the file with status 1.
    result = run({write("bad.md", "abc\xff"), sub_});
    EXPECT_EQ(result.status, 1);
    // The detector's guess may bring a warning first.
    EXPECT_TRUE(result.messages.ends_with("※ エラー: データを読みません（Markdownでないかも？）\n\n")) << result.messages;

    // An empty file is a file with an empty head.
    result = run({write("empty.md", ""), write("empty2.md", "")});
    // Two empty files compare equal.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
}

TEST_F(CommandLine, UsageAndVersion)
{
    // A single file is a usage error: status 2, with the message on stderr.
    Result result = run({main_});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("zelto_mddiff: error: "), std::string::npos) << result.err;

    result = run({"-v"});
    EXPECT_EQ(result.status, 0);
    // -v prints the program name and ZELTO_VERSION.
    EXPECT_EQ(result.out, std::string("zelto_mddiff ") + ZELTO_VERSION + "\n");

    result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Markdownファイルを比べたり、違いを適用したりします"), std::string::npos);
    // The help must list the option exactly as it is printed.
    EXPECT_NE(result.out.find("-a DEFFERENCE_ID, --apply-difference DEFFERENCE_ID"), std::string::npos);
}

} // namespace
} // namespace zelto::mddiff
