/*
 * Checks the package that Document::to_bytes and save produce by reading it back with
 * PackageReader. A shared builder fills a document that needs styles, footer and media parts as
 * well as the fixed ones. The tests compare the archive's part names and contents with
 * Document::parts, check that a very large body survives being written in pieces, that equal
 * content gives equal bytes, that the package relationships and content types name the fixed
 * parts, and that saving to a stream, to a path or to an unwritable path behaves as expected.
 */
#include "common/ooxml/document.hpp"
#include "common/ooxml/package_reader.hpp"

#include "sample_images.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zelto::ooxml {
namespace {

// Sets a style, a tracked insertion, a picture, a footer holding a field and a core property, so
// the package gains styles, footer and media parts beyond the ones an empty document has.
void fill(Document& document)
{
    document.add_style(StyleType::paragraph, U"zelto").run.size = 12;
    Paragraph& p = document.body().add_paragraph({.style = U"zelto"});
    p.add_run(U"本文");
    p.add_insertion().add_run(U"追加");
    p.add_picture({samples::sample_gif(), U"icon.gif"});
    HeaderFooter& footer = document.add_footer();
    footer.add_paragraph().add_field(U"PAGE", U"1");
    document.section().footers = {{HeaderFooterType::default_page, &footer}};
    document.core_properties().title = U"題名";
}

TEST(Package, HoldsEveryPartWithTheContentTypesFirst)
{
    Document document;
    fill(document);
    const PackageReader package = PackageReader::from_bytes(document.to_bytes());
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& name : package.part_names()) {
        entries.emplace_back(name, package.read(name));
    }
    // The order is part of the contract: content types first, then the package relationships, the
    // properties, and the main part with its relationships ahead of the parts it points at.
    EXPECT_EQ(package.part_names(), (std::vector<std::string>{
                         "[Content_Types].xml", "_rels/.rels", "docProps/core.xml",
                         "docProps/app.xml", "word/document.xml", "word/_rels/document.xml.rels",
                         "word/styles.xml", "word/settings.xml", "word/footer1.xml",
                         "word/media/image1.gif"}));
    // parts() must list the same names, in the same order and with the same bytes, as the archive
    // holds.
    EXPECT_EQ(entries, document.parts());
}

TEST(Package, PartsWrittenInPiecesReadBackWhole)
{
    // A few megabytes of body: the document part is written in several
    // pieces, cut between blocks, tables included.
    Document document;
    fill(document);
    // 20000 paragraphs of 62 characters each push the body past 4 MiB; a 2×2 table goes in at
    // every i divisible by 1000, which makes 20 tables.
    for (int i = 0; i < 20000; ++i) {
        document.body().add_paragraph().add_run(U"第" + std::u32string(60, U'一' + (i % 7)) + U"条");
        if (i % 1000 == 0) {
            document.body().add_table(2, 2).cell(1, 1).add_paragraph().add_run(U"表");
        }
    }
    const std::vector<std::pair<std::string, std::string>> parts = document.parts();
    // Index 4 is word/document.xml, going by the part order checked in the first test.
    const std::string& body = parts[4].second;
    ASSERT_GT(body.size(), std::size_t{4} << 20);
    // No piece lost or doubled.
    const auto count = [&body](std::string_view what) {
        std::size_t n = 0;
        // Searching again from at + 1 counts every occurrence, so a lost piece lowers a count and
        // a doubled piece raises it.
        for (auto at = body.find(what); at != std::string::npos; at = body.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(count("第"), 20000u);
    EXPECT_EQ(count("<w:tbl>"), 20u);
    // The closing tags come from the last piece, so a truncated tail fails here.
    EXPECT_TRUE(body.ends_with("</w:body></w:document>"));
    const PackageReader package = PackageReader::from_bytes(document.to_bytes());
    for (const auto& [name, content] : parts) {
        EXPECT_EQ(package.read(name), content) << name;
    }
}

TEST(Package, SameContentGivesTheSameBytes)
{
    Document first;
    fill(first);
    Document second;
    fill(second);
    const std::string bytes = first.to_bytes();
    // Two calls on one document and one call on an identically filled twin must match byte for
    // byte; only a change of content may change the output.
    EXPECT_EQ(bytes, first.to_bytes());
    EXPECT_EQ(bytes, second.to_bytes());
    second.body().add_paragraph();
    EXPECT_NE(bytes, second.to_bytes());
}

TEST(Package, PackageRelationshipsAndContentTypes)
{
    Document document;
    const PackageReader package = PackageReader::from_bytes(document.to_bytes());
    const std::string relationships = package.read("_rels/.rels");
    for (const char* target : {"word/document.xml", "docProps/core.xml", "docProps/app.xml"}) {
        EXPECT_NE(relationships.find("Target=\"" + std::string(target) + "\""), std::string::npos);
    }
    const std::string types = package.read("[Content_Types].xml");
    for (const char* part : {"/word/document.xml", "/word/styles.xml", "/word/settings.xml",
                             "/docProps/core.xml", "/docProps/app.xml"}) {
        EXPECT_NE(types.find("PartName=\"" + std::string(part) + "\""), std::string::npos);
    }
}

TEST(Package, SavesToAStreamAndToAPath)
{
    Document document;
    fill(document);
    std::ostringstream stream;
    document.save(stream);
    EXPECT_EQ(stream.str(), document.to_bytes());

    // The process id keeps test runs in parallel from writing to the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("zelto-ooxml-" + std::to_string(::getpid()) + ".docx");
    document.save(path);
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    EXPECT_EQ(saved, document.to_bytes());
}

TEST(Package, AFileThatCannotBeWrittenIsAnError)
{
    Document document;
    const auto folder = std::filesystem::temp_directory_path();
    // A directory cannot be opened as a file, and a missing parent folder is not created, so both
    // calls must raise SaveError.
    EXPECT_THROW(document.save(folder), SaveError);
    EXPECT_THROW(document.save(folder / "no such folder" / "x.docx"), SaveError);
}

} // namespace
} // namespace zelto::ooxml
