// The program: its input and output checks with their exit statuses, the
// names it derives, backups, standard input and output, and packages that
// are damaged or hostile.
#include "../support/run_program.hpp"
#include "converted_md.hpp"
#include "word_package.hpp"

#include "zelto_docx2md/io.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

// Path to the built program inside the build tree.
const std::string PROGRAM = ZELTO_BINARY_DIR "/zelto_docx2md/zelto_docx2md";

// The folder serves as the working directory, so relative names in args resolve inside it.
// Standard input defaults to /dev/null.
ProgramRun run(const TempDir& folder, const std::vector<std::string>& args, const std::string& stdin_file = "/dev/null")
{
    return run_program(PROGRAM, args, {folder.path().string(), stdin_file});
}

std::string simple_package()
{
    // A minimal valid package with one paragraph, used as ordinary input.
    return WordPackage{paragraph("本文です。")}.bytes();
}

TEST(Docx2MdProgram, WritesTheMarkdownBesideTheInput)
{
    TempDir folder;
    write_file(folder / "report.docx", simple_package());
    const ProgramRun result = run(folder, {"report.docx"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string md = read_file(folder / "report.md");
    // The Markdown always begins with the settings header's opening line.
    EXPECT_TRUE(md.starts_with("<!--------------------------【設定】-----------------------------\n"));
    EXPECT_NE(md.find("本文です。\n"), std::string::npos);
}

TEST(Docx2MdProgram, InputChecks)
{
    TempDir folder;
    std::filesystem::create_directory(folder / "dir.docx");
    ProgramRun result = run(folder, {"none.docx"});
    // 101 is returned for a missing input and 102 for an input that is not a regular file, each
    // with its own message.
    EXPECT_EQ(result.exit_status, 101);
    EXPECT_EQ(result.err, "※ エラー: 入力ファイル「none.docx」がありません\n\n");
    result = run(folder, {"dir.docx"});
    EXPECT_EQ(result.exit_status, 102);
    EXPECT_EQ(result.err, "※ エラー: 入力「dir.docx」はファイルではありません\n\n");
}

TEST(Docx2MdProgram, OutputChecks)
{
    TempDir folder;
    write_file(folder / "in.docx", simple_package());
    std::filesystem::create_directory(folder / "dir.md");
    ProgramRun result = run(folder, {"in.docx", "dir.md"});
    // 202 is returned for an output that is a directory. 201 is returned when the input comes from
    // standard input and no output is named, since no name can be derived from "-".
    EXPECT_EQ(result.exit_status, 202);
    EXPECT_EQ(result.err, "※ エラー: 出力「dir.md」はファイルではありません\n\n");

    result = run(folder, {"-"}, folder / "in.docx");
    EXPECT_EQ(result.exit_status, 201);
    EXPECT_EQ(result.err, "※ エラー: 出力ファイルの指定がありません\n\n");

    // An output newer than the input is left as it is.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file(folder / "newer.md", "mine");
    result = run(folder, {"in.docx", "newer.md"});
    // A process reports its exit status modulo 256: 301 reaches the caller as 45.
    EXPECT_EQ(result.exit_status, 301 % 256);
    EXPECT_EQ(result.err, "※ エラー: 出力ファイルの方が入力ファイルよりも新しいです\n\n");
    // The refused output keeps its contents.
    EXPECT_EQ(read_file(folder / "newer.md"), "mine");
}

TEST(Docx2MdProgram, KeepsThePreviousFileAsBackup)
{
    TempDir folder;
    write_file(folder / "old.md", "old");
    // An older backup already exists and is overwritten, so only one generation is kept.
    write_file(folder / "old.md~", "older");
    // The input must be newer than old.md, or the run would be refused like newer.md above.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file(folder / "in.docx", simple_package());
    const ProgramRun result = run(folder, {"in.docx", "old.md"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_EQ(read_file(folder / "old.md~"), "old");
    EXPECT_NE(read_file(folder / "old.md").find("本文です。"), std::string::npos);
}

TEST(Docx2MdProgram, StandardInputAndOutput)
{
    TempDir folder;
    write_file(folder / "in.docx", simple_package());
    // With "-" for both arguments, the package is read from standard input and the Markdown is
    // written to standard output.
    const ProgramRun result = run(folder, {"-", "-"}, folder / "in.docx");
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("<!--"));
    EXPECT_NE(result.out.find("本文です。"), std::string::npos);
}

TEST(Docx2MdProgram, UsageErrors)
{
    TempDir folder;
    // Missing arguments and an unknown document style are usage errors with status 2. "--version"
    // prints the program name and version on standard output.
    EXPECT_EQ(run(folder, {}).exit_status, 2);
    EXPECT_EQ(run(folder, {"-d", "x", "a.docx"}).exit_status, 2);
    const ProgramRun version = run(folder, {"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, std::string("zelto_docx2md ") + ZELTO_VERSION + "\n");
}

TEST(Docx2MdProgram, DamagedAndForeignPackages)
{
    TempDir folder;
    write_file(folder / "text.docx", "not a zip archive");
    ProgramRun result = run(folder, {"text.docx"});
    // Bytes that are not a zip give status 1 and the "cannot extract" error.
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "※ エラー: 入力ファイル「text.docx」を展開できません\n\n");

    // A zip without a Word main part gives a different message, and no Markdown file is created.
    write_file(folder / "other.docx", zip_of({{"content.xml", "<office/>"}}));
    result = run(folder, {"other.docx"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "※ エラー: 入力ファイル「other.docx」はMS Wordのファイルではありません\n\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "other.md"));
}

// A parser refuses the part; what a word processor would still show is read.
TEST(Docx2MdLibrary, ADocumentPartThatIsNotWellFormedIsReadAsText)
{
    // The last <w:p> is never closed. The paragraph before it still converts, and no message is
    // given.
    const ConvertedMd md = convert_package(WordPackage{"<w:p><w:r><w:t>本文です。</w:t></w:r></w:p><w:p>"}.bytes());
    EXPECT_EQ(md.messages, "");
    EXPECT_NE(md.text.find(U"本文です。\n"), std::u32string::npos) << zelto::common::to_utf8(md.text);
}

TEST(Docx2MdProgram, APartBeyondTheLimitIsRefused)
{
    TempDir folder;
    // A document part one byte over PART_LIMIT is refused with the same message as an unreadable
    // archive.
    write_file(folder / "bomb.docx", zip_of_zeros("word/document.xml", zelto::docx2md::DocxFile::PART_LIMIT + 1));
    const ProgramRun result = run(folder, {"bomb.docx"});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "※ エラー: 入力ファイル「bomb.docx」を展開できません\n\n");
}

TEST(Docx2MdProgram, UnsafeEntriesAreNeverWritten)
{
    TempDir folder;
    std::filesystem::create_directory(folder / "work");
    WordPackage package{paragraph("本文")};
    package.extra = {{"../evil.txt", "x"}, {"/tmp/zelto-evil.txt", "x"}, {"word/../../evil2.txt", "x"}};
    write_file(folder / "work/in.docx", package.bytes());
    const ProgramRun result = run_program(PROGRAM, {"in.docx"}, {(folder.path() / "work").string()});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "evil.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "evil2.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/zelto-evil.txt"));
}

TEST(Docx2MdProgram, MainPartFoundThroughTheRelationships)
{
    // Word Online names its main part document2.xml.
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    TempDir folder;
    write_file(folder / "online.docx",
               zip_of({{"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                               "content-types\"/>"},
                       {"_rels/.rels",
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/officeDocument\" Target=\"/word/document2.xml\"/></Relationships>"},
                       {"word/document2.xml", "<w:document " + w + "><w:body>" + paragraph("オンライン") +
                                                  "</w:body></w:document>"}}));
    // The main part is located through the officeDocument relationship's absolute target, not by a
    // fixed name.
    const ProgramRun result = run(folder, {"online.docx", "-"});
    EXPECT_EQ(result.exit_status, 0) << result.err;
    EXPECT_NE(result.out.find("オンライン"), std::string::npos);
}

// docx and md are the names given (empty md means none), settled is the expected md_file, and
// media is the expected media folder (empty means none).
struct MediaCase {
    const char* docx;
    const char* md;
    const char* settled;
    const char* media;
};

TEST(Docx2MdNames, OutputAndMediaFolder)
{
    TempDir folder;
    // Only a lowercase ".docx" is replaced, so "report.DOCX" becomes "report.DOCX.md". An ".md"
    // ending in any case is stripped to give the media folder, so "Notes.MD" gives "Notes". Other
    // endings get ".dir" appended. Standard output has no media folder.
    const MediaCase cases[] = {
        {"report.docx", "", "report.md", "report"},
        {"report.DOCX", "", "report.DOCX.md", "report.DOCX"},
        {"in.docx", "Notes.MD", "Notes.MD", "Notes"},
        {"in.docx", "notes.txt", "notes.txt", "notes.txt.dir"},
        {"in.docx", "-", "-", ""},
    };
    for (const MediaCase& names : cases) {
        zelto::docx2md::IO io;
        io.docx_file = folder / names.docx;
        // An empty md makes set_md_file derive the name from docx_file, which must therefore be
        // set first.
        const std::string md = *names.md ? folder / names.md : "";
        ASSERT_EQ(io.set_md_file(std::string(names.md) == "-" ? "-" : md), 0);
        const std::string settled = std::string(names.settled) == "-" ? "-" : folder / names.settled;
        EXPECT_EQ(io.md_file, settled);
        EXPECT_EQ(io.get_media_dir(), *names.media ? folder / names.media : "");
    }
}

TEST(Docx2MdLibrary, TwoConversionsInOneProcessAgree)
{
    // The third argument is a title for the document properties. Converting a different document
    // in between must leave nothing behind that changes the second run of the same package.
    WordPackage package{paragraph("第1条　目的") + paragraph("1　甲は"), "", "<dc:title>題</dc:title>"};
    const ConvertedMd first = convert_package(package.bytes());
    const ConvertedMd other = convert_package(WordPackage{paragraph("別の文書")}.bytes());
    const ConvertedMd second = convert_package(package.bytes());
    EXPECT_EQ(first.text, second.text);
    EXPECT_NE(first.text, other.text);
}

TEST(Docx2MdLibrary, AccessorsOverrideTheDocument)
{
    TempDir folder;
    write_file(folder / "in.docx", WordPackage{paragraph("本文")}.bytes());
    zelto::common::MessageCapture capture;
    zelto::docx2md::Docx2Md converter(folder / "in.docx");
    // Setters called before make_md override the document's own values in the written header.
    EXPECT_TRUE(converter.set_font_size(10.5));
    EXPECT_TRUE(converter.set_line_number(true));
    EXPECT_FALSE(converter.set_paper_size(U"B5"));
    EXPECT_EQ(converter.get_font_size(), 10.5);
    ASSERT_EQ(converter.make_md(folder / "out.md"), 0);
    const std::u32string text = converter.get_md_text();
    EXPECT_NE(text.find(U"文字サ: 10.5 pt\n"), std::u32string::npos);
    EXPECT_NE(text.find(U"行番号: 有\n"), std::u32string::npos);
    // Without a key given, the warning for the refused paper size quotes the item name.
    EXPECT_NE(capture.text().find("「paper_size」"), std::string::npos);
}

} // namespace

namespace {

// A package whose document part is the given bytes.
std::string package_with_document(const std::string& document)
{
    return zip_of({{"[Content_Types].xml",
                    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
                   {"_rels/.rels",
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" "
                    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                    "Target=\"word/document.xml\"/></Relationships>"},
                   {"word/document.xml", document}});
}

// UTF-16 code units as bytes after a byte-order mark.
std::string utf16_bytes(const std::vector<char16_t>& units, bool big_endian)
{
    // The byte-order mark comes first. Each unit is then written high byte first for big-endian,
    // so 0x672C gives 67 2C, or low byte first otherwise, giving 2C 67.
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += big_endian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::vector<char16_t> utf16_units(std::u32string_view text)
{
    std::vector<char16_t> units;
    for (const char32_t c : text) {
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            // For 𠮷, U+20BB7 minus 0x10000 is 0x10BB7. Its top ten bits are 0x42, giving 0xD842,
            // and its low ten bits are 0x3B7, giving 0xDFB7.
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

} // namespace

TEST(Docx2MdLibrary, APartInUtf16ReadsAsItsText)
{
    // The declaration names UTF-16, and the byte-order mark picks the byte order. Both orders are
    // run.
    const std::u32string start = U"<?xml version=\"1.0\" encoding=\"UTF-16\"?><w:document "
                                 U"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                 U"<w:body><w:p><w:r><w:t>本文𠮷";
    const std::u32string end = U"です。</w:t></w:r></w:p></w:body></w:document>";
    for (const bool big_endian : {false, true}) {
        const ConvertedMd md = convert_package(package_with_document(utf16_bytes(utf16_units(start + end), big_endian)));
        EXPECT_EQ(md.messages, "") << big_endian;
        EXPECT_NE(md.text.find(U"本文𠮷です。\n"), std::u32string::npos) << zelto::common::to_utf8(md.text);
        // A surrogate half without its partner is a replacement character,
        // not a failure of the whole document.
        std::vector<char16_t> units = utf16_units(start);
        // A lone high surrogate is placed between 𠮷 and です, with no low half after it.
        units.push_back(0xD800);
        for (const char16_t unit : utf16_units(end))
            units.push_back(unit);
        const ConvertedMd unpaired = convert_package(package_with_document(utf16_bytes(units, big_endian)));
        EXPECT_EQ(unpaired.messages, "") << big_endian;
        EXPECT_NE(unpaired.text.find(U"本文𠮷\uFFFDです。\n"), std::u32string::npos) << zelto::common::to_utf8(unpaired.text);
    }
}
