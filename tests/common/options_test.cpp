/*
 * Tests ArgumentParser. A shared sample parser declares flags, options with choices or a float
 * check, an option with only a long name, and two positionals. Each case parses an argument list
 * into separate output and error streams and checks the ParseOutcome. An empty exit status means
 * parsing succeeded. 2 means a usage line and an error went to the error stream. 0 means help or
 * version text went to the output stream.
 */
#include "common/options.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace zelto::common;

namespace {

ArgumentParser sample_parser()
{
    ArgumentParser parser("tool", "説明", "後書き\n  字下げ");
    parser.add_flag("-v", "--version", "バージョン番号を表示します");
    // With an empty metavar the choices stand in for it, shown as {k,j} in the help.
    parser.add_option("-d", "--document-style", "", "文書スタイル", {"k", "j"});
    // float_value accepts -0.5 and .5 but refuses 1. and 1e3.
    parser.add_option("-t", "--top-margin", "NUMBER", "上余白", {}, float_value());
    // Without a short name the option is reached only by its long form. Its destination is
    // version_number: the long name without dashes, hyphens turned to underscores.
    parser.add_option("", "--version-number", "VERSION_NUMBER", "版");
    parser.add_flag("-L", "--line-number", "行番号");
    parser.add_flag("-a", "--auto-space", "字間");
    parser.add_positional("md_file", "Markdownファイル");
    // true makes docx_file optional, so one positional suffices and a third is unrecognized.
    parser.add_positional("docx_file", "MS Wordファイル", true);
    return parser;
}

struct Case {
    std::vector<std::string> args;
    // Empty when parsing should succeed, 0 for help or version, 2 for an error.
    std::optional<int> exit_status;
    std::string error; // expected end of the error output, when failing
};

TEST(Options, ParsesOrRefuses)
{
    // A lone - is taken as a positional value. -t3.5 attaches its value, -La bundles two flags,
    // and a flag given a value with = is an error.
    const Case cases[] = {
        {{"in.md"}, std::nullopt, ""},
        {{"-t", "-0.5", "in.md"}, std::nullopt, ""},
        {{"--top-margin=.5", "in.md", "out.docx"}, std::nullopt, ""},
        {{"-t3.5", "-La", "in.md"}, std::nullopt, ""},
        {{"-", "-"}, std::nullopt, ""},
        {{}, 2, "tool: error: the following arguments are required: md_file\n"},
        {{"-d", "n", "in.md"}, 2, "tool: error: argument -d/--document-style: invalid choice: 'n' (choose from 'k', 'j')\n"},
        {{"-t", "1.", "in.md"}, 2, "tool: error: argument -t/--top-margin: invalid float value: '1.'\n"},
        {{"-t", "1e3", "in.md"}, 2, "tool: error: argument -t/--top-margin: invalid float value: '1e3'\n"},
        {{"--top", "1", "in.md"}, 2, "tool: error: unrecognized arguments: --top\n"},
        {{"-x", "in.md"}, 2, "tool: error: unrecognized arguments: -x\n"},
        {{"in.md", "out", "extra"}, 2, "tool: error: unrecognized arguments: extra\n"},
        {{"in.md", "-t"}, 2, "tool: error: argument -t/--top-margin: expected one argument\n"},
        {{"--line-number=1", "in.md"}, 2, "tool: error: argument -L/--line-number: ignored explicit argument '1'\n"},
        {{"-h"}, 0, ""},
        {{"in.md", "--help"}, 0, ""},
    };
    ArgumentParser parser = sample_parser();
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // One parser serves every case, so a parse must not carry state into the next.
        ParseOutcome outcome = parser.parse(c.args, out, err);
        std::string joined;
        for (const auto& a : c.args)
            joined += a + " ";
        EXPECT_EQ(outcome.exit_status, c.exit_status) << joined;
        if (c.exit_status == 2) {
            EXPECT_TRUE(err.str().starts_with("usage: tool ")) << joined;
            EXPECT_TRUE(err.str().ends_with(c.error)) << err.str();
        } else {
            EXPECT_EQ(err.str(), "") << joined;
        }
        // Only help and version write to out, so out stays empty both on success and on status 2.
        EXPECT_EQ(out.str().empty(), c.exit_status != 0) << joined;
    }
}

TEST(Options, ValuesByDestination)
{
    std::ostringstream out, err;
    // Flags store the text True, and values are found by destination name. Options and positionals
    // not given are absent rather than defaulted.
    auto outcome = sample_parser().parse({"-t3.5", "-La", "--version-number=2", "in.md"}, out, err);
    ASSERT_FALSE(outcome.exit_status);
    const ParsedArguments& args = outcome.arguments;
    EXPECT_EQ(args.value("top_margin"), "3.5");
    EXPECT_EQ(args.value("line_number"), "True");
    EXPECT_EQ(args.value("auto_space"), "True");
    EXPECT_EQ(args.value("version_number"), "2");
    EXPECT_EQ(args.value("md_file"), "in.md");
    EXPECT_FALSE(args.has("docx_file"));
    EXPECT_FALSE(args.has("document_style"));
}

TEST(Options, HelpLayout)
{
    std::string help = sample_parser().help();
    // -h comes ahead of the declared options, and an option with a metavar or choices shows it in
    // the usage line.
    EXPECT_TRUE(help.starts_with("usage: tool [-h] [-v] [-d {k,j}] [-t NUMBER]")) << help;
    EXPECT_NE(help.find("\n説明\n"), std::string::npos);
    EXPECT_NE(help.find("\npositional arguments:\n  md_file               Markdownファイル\n"), std::string::npos);
    EXPECT_NE(help.find("  -h, --help            ヘルプメッセージを表示します\n"), std::string::npos);
    // When an option's forms overrun the name column, its description moves to the next line,
    // indented to column 24 like the others.
    EXPECT_NE(help.find("  -d {k,j}, --document-style {k,j}\n                        文書スタイル\n"),
              std::string::npos)
        << help;
    EXPECT_TRUE(help.ends_with("\n後書き\n  字下げ\n"));
}

} // namespace

// The version action prints its text and exits with 0 even when the required positional is
// missing.
TEST(Options, VersionPrintsAndEnds)
{
    ArgumentParser parser("tool", "説明");
    parser.add_version("-v", "--version", "バージョン番号を表示します", "tool 1.0");
    parser.add_positional("md_file", "Markdownファイル");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-v"}, {"--version", "x.md"}}) {
        std::ostringstream out, err;
        auto outcome = parser.parse(args, out, err);
        EXPECT_EQ(outcome.exit_status, 0);
        EXPECT_EQ(out.str(), "tool 1.0\n");
        EXPECT_EQ(err.str(), "");
    }
}
