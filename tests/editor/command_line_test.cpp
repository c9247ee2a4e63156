/*
 * Checks the command-line parser. Each test calls parse, which captures the parser's output and
 * error text and turns the parsed arguments into ArgsSettings with read_arguments. An empty
 * exit_status means the run goes on with those settings. A set one means the parser ended the run:
 * 0 after help or version, 2 after a usage error.
 */
#include "editor/command_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace zelto::editor {
namespace {

// Everything one parser run yields, so a test can check the status, the settings and both streams
// together.
struct Parsed {
    std::optional<int> exit_status;
    ArgsSettings args;
    std::string out;
    std::string err;
};

Parsed parse(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    // The streams are passed in, so the text the parser prints can be checked here instead of
    // reaching the terminal.
    auto outcome = make_argument_parser().parse(arguments, out, err);
    return {outcome.exit_status, read_arguments(outcome.arguments), out.str(), err.str()};
}

TEST(CommandLine, NoOptionsSetNothing)
{
    Parsed parsed = parse({});
    ASSERT_FALSE(parsed.exit_status);
    const ArgsSettings& args = parsed.args;
    EXPECT_FALSE(args.dont_show_help || args.background_color || args.font_size || args.paint_keywords ||
                 args.keywords_to_paint || args.use_regexps || args.digit_separator || args.make_backup_file ||
                 args.read_only || args.input_file);
}

TEST(CommandLine, EachOptionSetsItsSetting)
{
    // A short option takes its value from the next word or, as with -d3, joined to the letter. The
    // -k value keeps its backslash before the bar and arrives as UTF-32 text.
    Parsed parsed = parse({"-H", "-c", "B", "--font-size=24", "-R", "-p", "-k", "甲|乙\\|丙", "-d3", "-r", "-b",
                           "brief.docx"});
    ASSERT_FALSE(parsed.exit_status) << parsed.err;
    const ArgsSettings& args = parsed.args;
    EXPECT_EQ(args.dont_show_help, true);
    EXPECT_EQ(args.background_color, "B");
    EXPECT_EQ(args.font_size, 24);
    EXPECT_EQ(args.use_regexps, true);
    EXPECT_EQ(args.paint_keywords, true);
    EXPECT_EQ(args.keywords_to_paint, U"甲|乙\\|丙");
    EXPECT_EQ(args.digit_separator, "3");
    EXPECT_EQ(args.read_only, true);
    EXPECT_EQ(args.make_backup_file, true);
    EXPECT_EQ(args.input_file, "brief.docx");
}

TEST(CommandLine, LongNamesWork)
{
    Parsed parsed = parse({"--dont-show-help", "--background-color", "G", "--use-regexps", "--paint-keywords",
                           "--keywords-to-paint=x", "--digit-separator", "4", "--read-only", "--make-backup-file"});
    ASSERT_FALSE(parsed.exit_status) << parsed.err;
    EXPECT_EQ(parsed.args.background_color, "G");
    EXPECT_EQ(parsed.args.digit_separator, "4");
    EXPECT_EQ(parsed.args.keywords_to_paint, U"x");
    EXPECT_EQ(parsed.args.read_only, true);
}

TEST(CommandLine, ValuesOutsideTheChoicesAreUsageErrors)
{
    // Every case must end with status 2 and print both the usage line and an error line. The cases
    // are a value outside the choices, sizes the parser refuses, a byte that is not valid UTF-8,
    // an incomplete long name, an unknown flag, two input files, and an option missing its value.
    const std::vector<std::vector<std::string>> cases{
        {"-c", "W2"}, {"-s", "20"}, {"--font-size", "108"}, {"-d", "0"}, {"-k", "\xff"},
        {"--font"},   {"-x"},       {"a.md", "b.md"},       {"-s"},
    };
    for (const auto& arguments : cases) {
        Parsed parsed = parse(arguments);
        EXPECT_EQ(parsed.exit_status, 2) << arguments.front();
        EXPECT_NE(parsed.err.find("usage: zelto"), std::string::npos);
        EXPECT_NE(parsed.err.find("zelto: error: "), std::string::npos);
    }
}

TEST(CommandLine, VersionEndsTheRun)
{
    // --version ends the run even after a valid option, and prints only the program name and
    // version.
    Parsed parsed = parse({"-s", "12", "--version"});
    EXPECT_EQ(parsed.exit_status, 0);
    EXPECT_EQ(parsed.out, "zelto " ZELTO_VERSION "\n");
}

TEST(CommandLine, HelpListsTheOptionsAndEnds)
{
    Parsed parsed = parse({"-h"});
    EXPECT_EQ(parsed.exit_status, 0);
    for (const char* text : {"Markdownファイルを編集します", "ヘルプメッセージを表示します", "-c {W,B,G}",
                             "背景の色（白、黒、緑）を設定します", "文字の大きさをピクセル単位で設定します",
                             "Markdownファイル or MS Wordファイル", "バックアップファイルを残します"})
        EXPECT_NE(parsed.out.find(text), std::string::npos) << text;
}

} // namespace
} // namespace zelto::editor
