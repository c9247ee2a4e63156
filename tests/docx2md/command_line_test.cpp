/*
 * Tests the docx2md argument parser. It checks that its help carries the docx2md wording. It
 * checks that parsed options pass through form_options_from and FormOptions::apply_to into a
 * FormValues as the texts the setters read. It also checks that malformed list or choice values
 * stop the parser with exit status 2.
 */
#include "zelto_docx2md/command_line.hpp"

#include "dialect/form_options.hpp"
#include "dialect/form_values.hpp"

#include <gtest/gtest.h>

#include <sstream>

using namespace zelto::dialect;
using zelto::docx2md::make_argument_parser;

namespace {

// A fresh parser with its own streams for each call. When asked, errors receives what the parser
// wrote to its error stream.
zelto::common::ParseOutcome parse(const std::vector<std::string>& args, std::string* errors = nullptr)
{
    std::ostringstream out;
    std::ostringstream err;
    auto outcome = make_argument_parser().parse(args, out, err);
    if (errors)
        *errors = err.str();
    return outcome;
}

TEST(Docx2MdCommandLine, HelpHasItsOwnTexts)
{
    const std::string help = make_argument_parser().help();
    EXPECT_NE(help.find("MS WordファイルからMarkdownファイルを作ります"), std::string::npos);
    EXPECT_NE(help.find("書面の状態"), std::string::npos);
    // The md2docx wording for content status must not leak into this help.
    EXPECT_EQ(help.find("文書の状態"), std::string::npos);
    EXPECT_NE(help.find("Markdownファイル（\"-\"は標準出力）"), std::string::npos);
}

TEST(Docx2MdCommandLine, OptionsGiveTheTextsTheSettersRead)
{
    // "-t" gives the top margin, "-L" the line number, and "-B" a space_before list that is kept
    // as typed, empty piece included.
    const auto outcome = parse({"-t", "3", "-L", "--content-status", "案", "-B", "1,,0.5", "in.docx"});
    ASSERT_FALSE(outcome.exit_status);
    EXPECT_EQ(outcome.arguments.value("docx_file"), "in.docx");
    const FormOptions options = form_options_from(outcome.arguments);
    FormValues form(Converter::docx2md);
    options.apply_to(form);
    EXPECT_EQ(form.top_margin, 3.0);
    EXPECT_TRUE(form.line_number);
    EXPECT_EQ(form.content_status, U"案");
    EXPECT_EQ(form.space_before, U"1,,0.5");
    // Options not given are not marked as given, so apply_to leaves those fields at their form
    // values.
    EXPECT_FALSE(options.is_given(FormItem::auto_space));
}

TEST(Docx2MdCommandLine, ListValuesAreCheckedByTheParser)
{
    std::string errors;
    // Seven numbers are refused by the parser itself, before any setter sees them.
    EXPECT_EQ(parse({"-A", "1,2,3,4,5,6,7", "in.docx"}, &errors).exit_status, 2);
    EXPECT_NE(errors.find("invalid 6 floats separated by commas value: '1,2,3,4,5,6,7'"), std::string::npos);
    EXPECT_EQ(parse({"-d", "n", "in.docx"}).exit_status, 2);
}

} // namespace
