// Packages written by other producers read without errors: their form and
// their paragraph texts come through. The peers are run where installed.
#include "../support/run_program.hpp"
#include "converted_md.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

bool installed(const std::string& program)
{
    // A program counts as installed only when running it with "--version" exits with status 0, so
    // the test is skipped rather than failed where the tool cannot be run.
    return run_program(program, {"--version"}, {}).exit_status == 0;
}

TEST(OtherProducers, PandocDocument)
{
    if (!installed("pandoc"))
        GTEST_SKIP() << "pandoc is not installed";
    TempDir folder;
    // The input covers a metadata title, a numbered heading, a bullet, a two-column table and a
    // line with an ampersand, an apostrophe and straight double quotes.
    write_file(folder / "in.md", "---\ntitle: 準備書面\n---\n\n# 第1 はじめに\n\n本文の段落です。\n\n"
                                 "- 箇条書き\n\n| 甲 | 乙 |\n|---|---|\n| 1 | 2 |\n\nAT&T's \"quote\"\n");
    const ProgramRun made =
        run_program("pandoc", {"-f", "markdown-smart", "-t", "docx", "-o", folder / "in.docx", folder / "in.md"}, {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
    EXPECT_EQ(md.messages, "");
    // The metadata title is expected back as a header line with the three-character key "書題名".
    EXPECT_TRUE(md.has_line(U"書題名: 準備書面"));
    for (const char32_t* text : {U"本文の段落です。", U"箇条書き", U"AT&T's \"quote\""})
        EXPECT_NE(md.text.find(text), std::u32string::npos) << zelto::common::to_utf8(text);
    // The apostrophe must come back as a character, not as the numeric entity for it.
    EXPECT_EQ(md.text.find(U"&#39;"), std::u32string::npos);
}

TEST(OtherProducers, LibreOfficeDocument)
{
    if (!installed("soffice"))
        GTEST_SKIP() << "LibreOffice is not installed";
    TempDir folder;
    write_file(folder / "in.html", "<html><head><meta charset=\"utf-8\"><title>契約書</title></head><body>"
                                   "<p style=\"text-align:center\">業務委託契約書</p><p>甲と乙は、次のとおり契約する。</p>"
                                   "<p>It's &lt;b&gt; &amp; more</p></body></html>");
    // The user profile is placed inside the temporary folder, so the run does not depend on or
    // change any existing LibreOffice profile; "docx:MS Word 2007 XML" names the export filter
    // explicitly.
    const ProgramRun made = run_program(
        "soffice",
        {"--headless", "-env:UserInstallation=file://" + (folder / "profile"), "--convert-to", "docx:MS Word 2007 XML",
         "--outdir", folder.path().string(), folder / "in.html"},
        {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    // A zero exit status is not taken as proof of output; the converted file itself must exist,
    // and the program's output is printed if it does not.
    ASSERT_TRUE(std::filesystem::exists(folder / "in.docx")) << made.out << made.err;
    const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
    EXPECT_EQ(md.messages, "");
    // In the expected text the angle brackets come back escaped with backslashes, while the
    // "&amp;" entity reads back as a plain ampersand.
    for (const char32_t* text : {U"業務委託契約書", U"甲と乙は、次のとおり契約する。", U"It's \\<b\\> & more"})
        EXPECT_NE(md.text.find(text), std::u32string::npos) << zelto::common::to_utf8(text) << "\n"
                                                            << zelto::common::to_utf8(md.text);
}

// The Markdown file that zelto_docx2md writes for a package, its pictures
// saved beside it; the messages of the conversion after it.
struct SavedMd {
    std::string text;
    std::string messages;
    bool has_line(const std::string& line) const
    {
        // Prefixing a newline lets the first line match like any other; a line matches only as a
        // whole, and a last line matches only if the text ends with a newline.
        return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
    }
};

SavedMd save_md(const std::string& docx, const std::string& md)
{
    // The converter is given the input package and the output Markdown path; everything it prints
    // on either stream counts as a message.
    const ProgramRun run = run_program(ZELTO_BINARY_DIR "/zelto_docx2md/zelto_docx2md", {docx, md}, {});
    // EXPECT rather than ASSERT, so the written file is still read and returned when the exit
    // status is wrong.
    EXPECT_EQ(run.exit_status, 0) << run.err;
    return {read_file(md), run.out + run.err};
}

// Our own complaint, written by LibreOffice: saved again as .docx, and
// through its own format (.odt) back to .docx. Style ids, fonts and run
// boundaries change; the document must not.
class LibreOfficeResave : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LibreOfficeResave, KeepsHeadingsTablesPicturesNotes)
{
    if (!installed("soffice"))
        GTEST_SKIP() << "LibreOffice is not installed";
    TempDir folder;
    std::filesystem::copy(ZELTO_SOURCE_DIR "/tests/samples/complaint.md", folder / "complaint.md");
    std::filesystem::copy(ZELTO_SOURCE_DIR "/tests/samples/pictures", folder / "pictures");
    ASSERT_EQ(run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", {folder / "complaint.md"}, {}).exit_status, 0);
    std::string file = "complaint.docx";
    // Each listed format converts the previous step's file into a folder named after that format;
    // "docx" needs the explicit filter name, "odt" is passed as it stands.
    for (const std::string& format : GetParam()) {
        std::filesystem::create_directory(folder / format);
        const ProgramRun made = run_program(
            "soffice",
            {"--headless", "-env:UserInstallation=file://" + (folder / "profile"), "--convert-to",
             format == "docx" ? "docx:MS Word 2007 XML" : format, "--outdir", folder / format, folder / file},
            {});
        // The next step reads this step's output: for the path {"odt", "docx"} the file goes
        // complaint.docx → odt/complaint.odt → docx/complaint.docx.
        file = format + "/complaint." + format;
        ASSERT_TRUE(std::filesystem::exists(folder / file)) << made.out << made.err;
    }
    const SavedMd md = save_md(folder / file, folder / "out.md");
    EXPECT_EQ(md.messages, "");
    for (const char* line : {"## 請求の趣旨", "### 当事者", "|元本|金５００万円|", "|利息|^red^年３分^red^|",
                             "\"\" 一部弁済の有無を依頼者に再確認すること。",
                             "[^1]: 契約書には、_=_期限の利益喪失条項_=_が定められている。",
                             "![seal.png:3.0x1.5](out/seal.png)", "- 訴訟委任状　１通"})
        EXPECT_TRUE(md.has_line(line)) << line << "\n" << md.text;
    // The font LibreOffice sets on runs must not show up as a font decorator in the Markdown.
    EXPECT_EQ(md.text.find("@Times New Roman@"), std::string::npos) << md.text;
    EXPECT_EQ(read_file(folder / "out/seal.png"), read_file(ZELTO_SOURCE_DIR "/tests/samples/pictures/seal.png"));
}

// The name generator gives "docx" for the one-step path and "odt" for the two-step one.
INSTANTIATE_TEST_SUITE_P(Paths, LibreOfficeResave,
                         testing::Values(std::vector<std::string>{"docx"}, std::vector<std::string>{"odt", "docx"}),
                         [](const auto& info) { return info.param.size() == 1 ? "docx" : "odt"; });

TEST(OtherProducers, PandocPicturesTablesFootnotes)
{
    if (!installed("pandoc"))
        GTEST_SKIP() << "pandoc is not installed";
    TempDir folder;
    std::filesystem::copy(ZELTO_SOURCE_DIR "/tests/samples/pictures/seal.png", folder / "seal.png");
    write_file(folder / "in.md", "# 第1 はじめに\n\n本文の段落です。[^n]\n\n![印影](seal.png)\n\n"
                                 "| 甲 | 乙 |\n|---|---|\n| 1 | 2 |\n\n[^n]: 注の本文\n");
    // The Markdown is passed by relative name and pandoc runs inside the folder, so the picture
    // reference "seal.png" resolves to the copied file.
    const ProgramRun made = run_program("pandoc", {"-f", "markdown", "-t", "docx", "-o", folder / "in.docx", "in.md"},
                                        {.working_dir = folder.path().string()});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    const SavedMd md = save_md(folder / "in.docx", folder / "out.md");
    EXPECT_EQ(md.messages, "");
    // The level-one heading "# 第1 はじめに" is expected back as "## はじめに", and the table's cells
    // without the padding blanks.
    for (const char* line : {"## はじめに", "|甲|乙|", "|1|2|"})
        EXPECT_TRUE(md.has_line(line)) << line << "\n" << md.text;
    EXPECT_NE(md.text.find("本文の段落です。"), std::string::npos) << md.text;
    EXPECT_NE(md.text.find("注の本文"), std::string::npos) << md.text;
    // pandoc names its pictures "Picture".
    EXPECT_TRUE(md.has_line("![Picture.png:2.3x1.1](out/Picture.png)")) << md.text;
    // The saved picture must have the same bytes as the picture pandoc embedded.
    EXPECT_EQ(read_file(folder / "out/Picture.png"), read_file(folder / "seal.png"));
}

TEST(OtherProducers, OurOwnExampleKeepsItsHeader)
{
    TempDir folder;
    const ProgramRun made = run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx",
                                        {ZELTO_SOURCE_DIR "/examples/contract.md", folder / "contract.docx"}, {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    const ConvertedMd md = convert_package(read_file(folder / "contract.docx"));
    EXPECT_EQ(md.messages, "");
    // Every item of the example's header comes back (the times are restamped).
    const std::string original = read_file(ZELTO_SOURCE_DIR "/examples/contract.md");
    // The header runs up to and including the "---->" marker; the 5 added is that marker's length.
    const std::u32string header = zelto::common::to_u32(original.substr(0, original.find("---->") + 5));
    std::size_t start = 0;
    while (start < header.size()) {
        // find returns npos on a last line without a newline; std::min clamps the end to the
        // header's size.
        const std::size_t end = std::min(header.find(U'\n', start), header.size());
        const std::u32string line = header.substr(start, end - start);
        start = end + 1;
        // Only lines whose fourth character is a colon, e.g. "書題名: 準備書面" with U':' at index 3, are
        // header items; creation and update times are skipped because they are restamped.
        if (line.size() > 5 && line[3] == U':' && !line.starts_with(U"作成時") && !line.starts_with(U"更新時")) {
            EXPECT_TRUE(md.has_line(line)) << zelto::common::to_utf8(line);
        }
    }
}

} // namespace

namespace {

// The Markdown of one more trip through Word, the time stamps left out.
std::string next_trip(const TempDir& folder, const std::string& md, const std::string& name)
{
    // Both file names come from name inside folder, so each trip writes its own pair of files.
    const std::string docx = folder / (name + ".docx");
    const std::string next = folder / (name + ".md");
    run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", {md, docx}, {});
    run_program(ZELTO_BINARY_DIR "/zelto_docx2md/zelto_docx2md", {docx, next}, {});
    std::string kept;
    std::istringstream lines(read_file(next));
    // Only the lines starting with the two time-stamp keys are dropped; every other line is kept
    // with a newline added.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("作成時:") && !line.starts_with("更新時:"))
            kept += line + "\n";
    return kept;
}

TEST(OtherProducers, OurOwnExampleSettlesAfterOneTrip)
{
    // Heading spaces the form already gives must not come back as revisers
    // that grow on every trip.
    TempDir folder;
    // The first trip's result is discarded; it only writes b.md, which the second trip reads.
    next_trip(folder, ZELTO_SOURCE_DIR "/examples/contract.md", "b");
    const std::string second = next_trip(folder, folder / "b.md", "c");
    const std::string third = next_trip(folder, folder / "c.md", "d");
    // Without this check, two empty results would also compare equal.
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(second, third);
}

} // namespace
