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
    return run_program(program, {"--version"}, {}).exit_status == 0;
}

TEST(OtherProducers, PandocDocument)
{
    if (!installed("pandoc"))
        GTEST_SKIP() << "pandoc is not installed";
    TempDir folder;
    write_file(folder / "in.md", "---\ntitle: 準備書面\n---\n\n# 第1 はじめに\n\n本文の段落です。\n\n"
                                 "- 箇条書き\n\n| 甲 | 乙 |\n|---|---|\n| 1 | 2 |\n\nAT&T's \"quote\"\n");
    const ProgramRun made =
        run_program("pandoc", {"-f", "markdown-smart", "-t", "docx", "-o", folder / "in.docx", folder / "in.md"}, {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
    EXPECT_EQ(md.messages, "");
    EXPECT_TRUE(md.has_line(U"書題名: 準備書面"));
    for (const char32_t* text : {U"本文の段落です。", U"箇条書き", U"AT&T's \"quote\""})
        EXPECT_NE(md.text.find(text), std::u32string::npos) << zelto::common::to_utf8(text);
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
    const ProgramRun made = run_program(
        "soffice",
        {"--headless", "-env:UserInstallation=file://" + (folder / "profile"), "--convert-to", "docx:MS Word 2007 XML",
         "--outdir", folder.path().string(), folder / "in.html"},
        {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    ASSERT_TRUE(std::filesystem::exists(folder / "in.docx")) << made.out << made.err;
    const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
    EXPECT_EQ(md.messages, "");
    for (const char32_t* text : {U"業務委託契約書", U"甲と乙は、次のとおり契約する。", U"It's \\<b\\> & more"})
        EXPECT_NE(md.text.find(text), std::u32string::npos) << zelto::common::to_utf8(text) << "\n"
                                                            << zelto::common::to_utf8(md.text);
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
    const std::u32string header = zelto::common::to_u32(original.substr(0, original.find("---->") + 5));
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find(U'\n', start), header.size());
        const std::u32string line = header.substr(start, end - start);
        start = end + 1;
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
    const std::string docx = folder / (name + ".docx");
    const std::string next = folder / (name + ".md");
    run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", {md, docx}, {});
    run_program(ZELTO_BINARY_DIR "/zelto_docx2md/zelto_docx2md", {docx, next}, {});
    std::string kept;
    std::istringstream lines(read_file(next));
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
    next_trip(folder, ZELTO_SOURCE_DIR "/examples/contract.md", "b");
    const std::string second = next_trip(folder, folder / "b.md", "c");
    const std::string third = next_trip(folder, folder / "c.md", "d");
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(second, third);
}

} // namespace
