// The converter as the editor uses it: one object per conversion, messages
// captured, failures as exceptions.
#include "zelto_md2docx/md2docx.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"
#include "package_text.hpp"
#include "../support/temp_dir.hpp"
#include "common/conversion_error.hpp"
#include "common/ooxml/package_reader.hpp"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <random>
#include <fcntl.h>
#include <sys/stat.h>

using namespace zelto::md2docx;
using zelto::common::ConversionError;
using zelto::common::MessageCapture;

namespace {

// The texts of the body's paragraphs in the file the converter saved.
std::vector<std::u32string> body_texts(const Md2Docx& converter)
{
    // Opens the saved package and joins every w:t of each body paragraph in document order, so
    // runs split by formatting still read as one text.
    const auto package = zelto::ooxml::PackageReader::open(converter.files().docx_file);
    const std::string xml = package.read("word/document.xml");
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<std::u32string> texts;
    for (pugi::xml_node paragraph : document.child("w:document").child("w:body").children("w:p")) {
        std::string text;
        for (pugi::xpath_node t : paragraph.select_nodes(".//w:t"))
            text += t.node().text().get();
        texts.push_back(zelto::common::to_u32(text));
    }
    return texts;
}

// The saved package's parts apart from the core properties, which carry times.
std::vector<std::pair<std::string, std::string>> parts_without_times(const Md2Docx& converter)
{
    // Every part except docProps/core.xml, collected in the order the package lists its parts.
    const auto package = zelto::ooxml::PackageReader::open(converter.files().docx_file);
    std::vector<std::pair<std::string, std::string>> parts;
    for (const std::string& name : package.part_names())
        if (name != "docProps/core.xml")
            parts.emplace_back(name, package.read(name));
    return parts;
}

TEST(Md2Docx, WritesTheParagraphsOfTheBody)
{
    TempDir dir;
    // The header comment sets the title. Lines in one paragraph are joined with no break, several
    // empty lines end only one paragraph, and the inline comment is dropped. save("") writes next
    // to the input with the .docx extension.
    write_file(dir / "a.md", "<!-- 書題名: 契約書 -->\n\n# 題\n\n第１条　一行目\n二行目\n\n\n\n第２条<!-- 注 -->\n");
    MessageCapture capture;
    Md2Docx converter(dir / "a.md");
    EXPECT_EQ(converter.save(""), 0);
    EXPECT_EQ(body_texts(converter), (std::vector<std::u32string>{U"題", U"第１条　一行目二行目", U"第２条"}));
    EXPECT_EQ(converter.files().docx_file, dir / "a.docx");
    EXPECT_EQ(converter.get_document_title(), U"契約書");
    EXPECT_EQ(capture.text(), "");
}

TEST(Md2Docx, EmptyInputGivesAPageWithoutParagraphs)
{
    TempDir dir;
    // An empty input still saves a package, and "PK" is the start of every ZIP file.
    write_file(dir / "empty.md", "");
    Md2Docx converter(dir / "empty.md");
    EXPECT_EQ(converter.save(""), 0);
    EXPECT_TRUE(body_texts(converter).empty());
    EXPECT_TRUE(read_file(dir / "empty.docx").starts_with("PK"));
}

TEST(Md2Docx, FailedInputCheckFailsConstruction)
{
    TempDir dir;
    MessageCapture capture;
    // A missing input fails in the constructor with a ConversionError whose exit status is 101,
    // after the message has been printed.
    try {
        Md2Docx converter(dir / "missing.md");
        FAIL() << "constructed without input";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.exit_status(), 101);
    }
    EXPECT_EQ(capture.text(), "※ エラー: 入力ファイル「" + (dir / "missing.md") + "」がありません\n\n");
}

TEST(Md2Docx, FailedOutputCheckWritesNothingButPrintsLineWarnings)
{
    TempDir dir;
    write_file(dir / "a.md", "本文\n\n...[1]## 残り\n");
    write_file(dir / "a.docx", "newer");
    // Sets both times of the input to 1000 seconds after the epoch, so the existing output counts
    // as newer.
    const timespec older[2] = {{1000, 0}, {1000, 0}};
    ::utimensat(AT_FDCWD, (dir / "a.md").c_str(), older, 0);
    MessageCapture capture;
    Md2Docx converter(dir / "a.md");
    // The output check makes save return 301 and leaves the existing file as it was, but the
    // folded-section warning for the third line is still printed.
    EXPECT_EQ(converter.save(""), 301);
    EXPECT_EQ(read_file(dir / "a.docx"), "newer");
    EXPECT_EQ(capture.text(), "※ エラー: 出力ファイルの方が入力ファイルよりも新しいです\n\n"
                              "※ 警告: 折り畳まれたセクションが残っています\n  (line 3) ...[1]## 残り\n\n");
}

TEST(Md2Docx, SettersTakeEffectAtSave)
{
    TempDir dir;
    write_file(dir / "a.md", "<!-- 文字サ: 10 -->\n本文\n");
    Md2Docx converter(dir / "a.md");
    EXPECT_EQ(converter.get_font_size(), 10.0);
    // Valid setter values return true. Invalid ones return false, print a warning and leave the
    // old value, so the document style stays as it was.
    EXPECT_TRUE(converter.set_font_size(11));
    EXPECT_TRUE(converter.set_paper_size(U"A4横"));
    EXPECT_TRUE(converter.set_line_number(true));
    EXPECT_TRUE(converter.set_space_before(U"1,2"));
    MessageCapture capture;
    EXPECT_FALSE(converter.set_document_style(U"x"));
    EXPECT_FALSE(converter.set_space_after(U"a"));
    EXPECT_EQ(converter.save(""), 0);
    // Builds the document again from the settings now held, so the font size 11 and the landscape
    // page can be checked on it.
    converter.build_docx(); // the saved document is gone; made again, the same
    zelto::ooxml::Document& ms_doc = *converter.files().ms_doc;
    EXPECT_EQ(ms_doc.find_style(U"zelto")->run.size, 11.0);
    EXPECT_EQ(ms_doc.section().page.orientation, zelto::ooxml::Orientation::landscape);
    EXPECT_TRUE(converter.get_line_number());
    EXPECT_EQ(converter.get_document_style(), U"n");
    EXPECT_EQ(converter.get_space_before(), U"1,2");
    EXPECT_EQ(capture.text(), "※ 警告: 「document_style」の値は\"普通\"、\"契約\"又は\"条文\"でなければなりません\n\n"
                              "※ 警告: 「space_after」の値は整数又は小数をカンマで区切って並べたものでなければなりません\n\n");
}

TEST(Md2Docx, OptionsOverrideTheHeader)
{
    TempDir dir;
    write_file(dir / "a.md", "<!--\n文字サ: 10\n文書式: 条文\n-->\n本文\n");
    zelto::dialect::FormOptions options;
    // Values given in FormOptions override the header's font size of 10. The header's document
    // style is not overridden and is kept, and has_completed prints a warning that remarks will be
    // removed.
    options.give(zelto::dialect::FormItem::font_size, U"14.0");
    options.give(zelto::dialect::FormItem::has_completed, U"True");
    MessageCapture capture;
    Md2Docx converter(dir / "a.md", &options);
    EXPECT_EQ(converter.get_font_size(), 14.0);
    EXPECT_EQ(converter.get_document_style(), U"j");
    EXPECT_TRUE(converter.get_has_completed());
    EXPECT_EQ(capture.text(), "※ 警告: 備考書（コメント）は削除されます\n\n");
}

TEST(Md2Docx, ConversionsInOneProcessShareNothing)
{
    TempDir dir;
    // The first file leaves a comment open and sets the form.
    write_file(dir / "first.md", "<!--\n文字サ: 10\n頁番号: n/N\n-->\n\n本文<!-- 閉じない注釈\n");
    write_file(dir / "second.md", "二つ目の本文\n");
    {
        // The first converter is destroyed before the second is built, after leaving a comment
        // open and changing the font size, page number and mincho font.
        Md2Docx first(dir / "first.md");
        EXPECT_EQ(first.save(""), 0);
        EXPECT_TRUE(first.set_mincho_font(U"IPA明朝"));
    }
    Md2Docx second(dir / "second.md");
    EXPECT_EQ(second.save(""), 0);
    // The second converter has the default settings, and its open-comment state has not leaked:
    // its body text is all there.
    EXPECT_EQ(second.get_font_size(), 12.0);
    EXPECT_EQ(second.get_page_number(), U": n :");
    EXPECT_EQ(second.get_mincho_font(), U"Times New Roman / ＭＳ 明朝");
    EXPECT_EQ(body_texts(second), std::vector<std::u32string>{U"二つ目の本文"});
    EXPECT_NE(second.get_document_title(), U"");
}

TEST(Md2Docx, EncodingsAndLineEndsGiveTheSameDocument)
{
    const std::u32string text = U"<!-- 書題名: 売買契約書 -->\n\n# 売買契約書\n\n第１条　売主は、買主に対し、本件商品を売り渡す。\n";
    const std::string utf8 = zelto::common::to_utf8(text);
    // Makes CRLF and CR versions of the same UTF-8 text. Each line feed becomes "\r\n" or "\r".
    std::string crlf, cr;
    for (char c : utf8) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const std::string sjis = "<!-- \x8f\x91\x91\xe8\x96\xbc: \x94\x84\x94\x83\x8c\x5f\x96\xf1\x8f\x91 -->\n\n"
                             "# \x94\x84\x94\x83\x8c\x5f\x96\xf1\x8f\x91\n\n"
                             "\x91\xe6\x82\x50\x8f\xf0\x81\x40\x94\x84\x8e\xe5\x82\xcd\x81\x41\x94\x83\x8e\xe5"
                             "\x82\xc9\x91\xce\x82\xb5\x81\x41\x96\x7b\x8c\x8f\x8f\xa4\x95\x69\x82\xf0\x94\x84"
                             "\x82\xe8\x93\x6e\x82\xb7\x81\x42\n";
    TempDir dir;
    write_file(dir / "reference.md", utf8);
    Md2Docx reference(dir / "reference.md");
    ASSERT_EQ(reference.save(""), 0);
    // The variants are a UTF-8 file with a byte order mark, the CRLF and CR texts, and the sjis
    // bytes. Each must give parts equal to the reference's, apart from the core properties.
    for (const std::string& bytes : {std::string("\xef\xbb\xbf") + utf8, crlf, cr, sjis}) {
        write_file(dir / "variant.md", bytes);
        // The earlier variant's output is removed, so the check for a newer output cannot refuse
        // the next save.
        std::filesystem::remove(dir / "variant.docx");
        Md2Docx variant(dir / "variant.md");
        ASSERT_EQ(variant.save(""), 0);
        EXPECT_EQ(parts_without_times(variant), parts_without_times(reference));
    }
}

// Random and cut-off inputs give a document or the decoding error, never a
// crash or an exception of another kind.
TEST(Md2Docx, AnyBytesGiveADocumentOrTheDecodingError)
{
    const std::string sample = read_file(ZELTO_SOURCE_DIR "/examples/contract.md");
    ASSERT_FALSE(sample.empty());
    std::vector<std::string> inputs;
    // Prefixes of the sample, from the empty one up, about forty of them, taken at steps of 1 +
    // size / 40.
    for (size_t cut = 0; cut < sample.size(); cut += 1 + sample.size() / 40)
        inputs.push_back(sample.substr(0, cut));
    // The fixed seed makes the inputs the same on every run. Each of the 30 steps adds either one
    // of the dialect's pieces or one random byte.
    std::mt19937 random(7);
    const std::string pieces[] = {"<!--", "-->", "...[1]", "## ", "\\", "\r", "\n", "\xef\xbb\xbf", "<Pgbr>", "  "};
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        for (int i = 0; i < 30; ++i) {
            if (random() % 2)
                bytes += pieces[random() % std::size(pieces)];
            else
                bytes += static_cast<char>(random() % 256);
        }
        inputs.push_back(bytes);
    }
    TempDir dir;
    for (const std::string& bytes : inputs) {
        write_file(dir / "in.md", bytes);
        MessageCapture capture;
        try {
            Md2Docx converter(dir / "in.md");
            // An input either converts with status 0 or fails while it is read, with a
            // ConversionError of status 1 and the decoding error message. Any other exception
            // fails the test.
            EXPECT_EQ(converter.save(dir / "out.docx"), 0);
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.exit_status(), 1);
            EXPECT_NE(capture.text().find("※ エラー: データを読みません"), std::string::npos);
        }
    }
}

} // namespace
