// Packages the converter writes must pass the Open XML SDK validator and open
// in LibreOffice. Each check takes seconds, so only a few rich documents.
#include "zelto_md2docx/md2docx.hpp"

#include "common/messages.hpp"
#include "../support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program found on the search path, its output into a file.
int run(const std::vector<std::string>& args, const std::string& working_dir, const std::string& output)
{
    // execvp needs a null-terminated array of char*. The pointers point into args, which outlives
    // the child's use of them, and the const_cast is there only to fit that signature.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The child sets up its files and replaces itself with the program, while the parent waits for
    // it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The output file is truncated, so a report from an earlier run never lingers. Only stdout
        // is kept, since stdin and stderr both go to /dev/null.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_RDWR);
        // A failure to open, redirect or change directory ends the child with 127, the same status
        // as a failed execvp. The caller therefore sees one value for "could not run".
        if (out < 0 || null < 0 || ::dup2(null, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(null, 2) < 0 ||
            ::chdir(working_dir.c_str()) != 0)
            ::_exit(127);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // The result is the exit status, or -1 when fork or waitpid fails or the child ends by a
    // signal instead of exiting; a child killed by a signal gives -1.
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes the markdown to in.md, converts it into out.docx and returns that path. options may be
// null, as two of the tests pass, and messages are held in a capture while the converter runs.
std::string convert(const TempDir& dir, const std::string& markdown, const zelto::dialect::FormOptions* options)
{
    write_file(dir / "in.md", markdown);
    zelto::common::MessageCapture messages;
    zelto::md2docx::Md2Docx converter(dir / "in.md", options);
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value. A failed save still returns the path, and the checks that follow then fail on it.
    EXPECT_EQ(converter.save(dir / "out.docx"), 0);
    return dir / "out.docx";
}

void expect_valid(const TempDir& dir, const std::string& docx)
{
    // npx runs with --no-install, so it never fetches the package. A missing package therefore
    // fails here with a hint rather than later with an unclear status.
    ASSERT_TRUE(std::filesystem::exists(ZELTO_SOURCE_DIR "/node_modules/@ooxml-tools/validate"))
        << "the validator is not installed: run scripts/setup";
    // The validator exits 0 whatever it finds; its report is what counts.
    const std::string report = dir / "report.json";
    // A non-zero status, or -1 from run, means the validator itself did not run; problems found in
    // the package show up only in the report.
    ASSERT_EQ(run({"npx", "--no-install", "ooxml-validate", "--of", "json", docx}, ZELTO_SOURCE_DIR, report), 0);
    std::string json = read_file(report);
    // With blanks and line ends removed, the report passes only when it is an empty JSON array: "[
    // ]\n" becomes "[]". The raw report is printed when it is not empty.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    EXPECT_EQ(json, "[]") << read_file(report);
}

// Converts the docx to PDF with headless LibreOffice, extracts the PDF's text with pdftotext, and
// expects expected_text somewhere in it.
void expect_rendered(const TempDir& dir, const std::string& docx, const std::string& expected_text)
{
    const std::string profile = "-env:UserInstallation=file://" + (dir / "profile");
    // LibreOffice's status is ignored. Success is judged by whether the PDF appears, named after
    // the docx stem, so out.docx gives out.pdf.
    run({"libreoffice", "--headless", profile, "--convert-to", "pdf", "--outdir", dir.path().string(), docx},
        dir.path().string(), dir / "libreoffice.log");
    const std::string pdf = dir / (std::filesystem::path(docx).stem().string() + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice made no PDF";
    // "-" makes pdftotext write to stdout, which run stores in pdf.txt.
    ASSERT_EQ(run({"pdftotext", "-enc", "UTF-8", pdf, "-"}, dir.path().string(), dir / "pdf.txt"), 0);
    EXPECT_NE(read_file(dir / "pdf.txt").find(expected_text), std::string::npos) << read_file(dir / "pdf.txt");
}

// The shipped example contract, with default options, must be valid and must show its title in the
// rendered text.
TEST(Validity, TheExampleContract)
{
    TempDir dir;
    const std::string docx = convert(dir, read_file(ZELTO_SOURCE_DIR "/examples/contract.md"), nullptr);
    expect_valid(dir, docx);
    expect_rendered(dir, docx, "業務委託契約書");
}

// Every form item is given at once, so their combined effect on the package is checked for
// validity only; there is no rendering check.
TEST(Validity, EveryFormSettingAtOnce)
{
    TempDir dir;
    zelto::dialect::FormOptions options;
    options.give(zelto::dialect::FormItem::paper_size, U"A3L");
    options.give(zelto::dialect::FormItem::header_string, U": 別紙 :");
    options.give(zelto::dialect::FormItem::page_number, U"-n/N-");
    options.give(zelto::dialect::FormItem::line_number, U"True");
    options.give(zelto::dialect::FormItem::auto_space, U"True");
    options.give(zelto::dialect::FormItem::space_before, U"1,0.5,,,,2");
    options.give(zelto::dialect::FormItem::space_after, U",1");
    options.give(zelto::dialect::FormItem::version_number, U"1.0");
    options.give(zelto::dialect::FormItem::content_status, U"完成");
    options.give(zelto::dialect::FormItem::mincho_font, U"= / IPAex明朝");
    const std::string docx = convert(dir, "<!-- 作成時: 2024-04-01T09:00:00 -->\n\n本文\n", &options);
    expect_valid(dir, docx);
}

// Several tables go into one document: alignment rows, a caption-like line, a break inside a cell,
// an escaped bar, indent revisers before a table, and an all-empty row. The amount "1,200" must
// then appear in the rendered text.
TEST(Validity, Tables)
{
    TempDir dir;
    const std::string docx = convert(dir,
                                     "前文\n\n"
                                     "|品名|数量|単価|\n|:----|:--:|-----:|\n|りんご|3|120円|\n"
                                     "|: みかん :|12|80円|--:\n|**ぶどう|1**|1,200円|\n\n"
                                     "間\n\n"
                                     ": |:------^|--------=| :\n|左|二重線|^\n|長い文を<br>改行|右 :|=\n|a\\|b||\n\n"
                                     "X=-0.6\n<=-2\n|字下げ|->削除<-|\n\n"
                                     "|||\n",
                                     nullptr);
    expect_valid(dir, docx);
    expect_rendered(dir, docx, "1,200");
}

// The image file exists on disk while missing.png does not, so both a found and a missing image
// pass through the converter next to every other paragraph kind.
TEST(Validity, EveryParagraphKind)
{
    TempDir dir;
    // 4 x 2 red pixels.
    write_file(dir / "map.png",
               std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00"
                           "\x02\x08\x02\x00\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8"
                           "\xcf\xc0\x00\x47\x0c\xc8\x1c\x00\x6f\xaa\x07\xf9\x80\xdc\x00\x28\x00\x00\x00\x00\x49\x45"
                           "\x4e\x44\xae\x42\x60\x82",
                           73));
    const std::string map = dir / "map.png";
    zelto::dialect::FormOptions options;
    options.give(zelto::dialect::FormItem::header_string, U"見本 :");
    options.give(zelto::dialect::FormItem::line_number, U"True");
    const std::string docx = convert(dir,
                                     "# 見本\n\n本文[^1]です。\n\n\"\" 備考です。\n\n"
                                     "![地図:4x2](" + map + " \"案内図\") ![無い](" + dir / "missing.png" + ")\n\n"
                                     ": 左\n\n右 :\n\n: 中 :\n\n```例\ncode\n```\n\n-----\n\n"
                                     "|----|--|\n\n二段組みの文章です。\n\n<pgbr>\n\n改ページ後です。\n\n<Pgbr>\n\n"
                                     "|-|\n\n|表|\n\nWow! Great!\n\n\\[x^2\\]\n\n[^1]: 注です。\n",
                                     &options);
    expect_valid(dir, docx);
    expect_rendered(dir, docx, "二段組み");
}

// The formulas sample, with default options, must give a valid package.
TEST(Validity, Formulas)
{
    // Every object, decoration and tracked change a formula can hold.
    TempDir dir;
    const std::string docx = convert(dir, read_file(ZELTO_SOURCE_DIR "/tests/samples/formulas.md"), nullptr);
    expect_valid(dir, docx);
    // LibreOffice draws Word math as formula objects; their text is not
    // extracted, the sentences around them are.
    expect_rendered(dir, docx, "遅延損害金");
}

} // namespace
