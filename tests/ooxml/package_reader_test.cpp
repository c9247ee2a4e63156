/*
 * Tests PackageReader against packages written by Document and against ZIP archives built or
 * patched by hand. They cover reading parts back in order, resolving relationships and content
 * types, and refusing unsafe names, duplicate entries and non-ZIP data. They also cover size
 * limits that hold when an entry lies about its size, checksum damage, and extraction that stays
 * below a folder and follows no links. Failures are checked through the PackageError reason that
 * reason_of captures, and TempFolder gives each file test a folder that is removed afterwards.
 */
#include "common/ooxml/package_reader.hpp"

#include "common/ooxml/document.hpp"
#include "common/ooxml/package_names.hpp"

#include "../support/zip_archive.hpp"
#include "sample_images.hpp"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

namespace zelto::ooxml {
namespace {

using Reason = PackageError::Reason;

// Sets a field of the only entry's local header and its central directory
// record: what the archive claims about the entry.
void set_entry_field(std::string& archive, std::size_t local_offset, std::size_t central_offset,
                     std::uint32_t value)
{
    // Writes value little-endian, as ZIP stores its fields, over the four bytes starting at at.
    auto put = [&](std::size_t at) {
        for (int i = 0; i < 4; ++i) {
            archive[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    ASSERT_TRUE(archive.starts_with("PK\x03\x04"));
    put(local_offset);
    // The first central directory record is the only one, as the archive holds a single entry.
    const std::size_t central = archive.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    put(central + central_offset);
}

void claim_size(std::string& archive, std::uint32_t size)
{
    // Offset 22 in the local header and offset 24 in the central record hold the uncompressed
    // size.
    set_entry_field(archive, 22, 24, size);
}

void claim_checksum(std::string& archive, std::uint32_t crc)
{
    // Offset 14 in the local header and offset 16 in the central record hold the CRC-32.
    set_entry_field(archive, 14, 16, crc);
}

// Returns the reason of the PackageError the action throws, and any other exception escapes. If
// nothing is thrown, the failure is recorded and unreadable is returned, so a test that expects
// unreadable still fails.
Reason reason_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PackageError& error) {
        return error.reason();
    }
    ADD_FAILURE() << "no PackageError";
    return Reason::unreadable;
}

class TempFolder {
public:
    // mkdtemp replaces the XXXXXX in place in pattern's buffer and creates a new folder that only
    // the current user may use.
    TempFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelto-ooxml-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path_ = pattern;
    }
    // Removes the folder and everything written into it; copying is deleted, so only one object
    // ever removes it.
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void fill(Document& document)
{
    // A body with text and a PNG picture, plus a footer with a GIF picture set as the default page
    // footer; later tests expect these as image1.png, image2.gif and footer1.xml.
    Paragraph& p = document.body().add_paragraph();
    p.add_run(U"本文");
    p.add_picture({samples::sample_png(), U"map.png"});
    HeaderFooter& footer = document.add_footer();
    footer.add_paragraph().add_picture({samples::sample_gif(), U"logo.gif"});
    document.section().footers = {{HeaderFooterType::default_page, &footer}};
}

std::string sample_package()
{
    Document document;
    fill(document);
    return document.to_bytes();
}

TEST(PackageReader, ReadsBackEveryPartWeWrite)
{
    Document document;
    fill(document);
    const PackageReader package = PackageReader::from_bytes(document.to_bytes());
    Entries read;
    // part_names follows archive order, so comparing with document.parts checks names, order and
    // contents together.
    for (const std::string& name : package.part_names()) {
        read.emplace_back(name, package.read(name));
    }
    EXPECT_EQ(read, document.parts());
    EXPECT_TRUE(package.unsafe_names().empty());
    EXPECT_TRUE(package.contains(part_name::DOCUMENT));
    EXPECT_FALSE(package.contains("word/numbering.xml"));
    // A name the archive lacks is missing_part, not an empty part.
    EXPECT_EQ(reason_of([&] { package.read("word/numbering.xml"); }), Reason::missing_part);
}

TEST(PackageReader, RelationshipsOfOurOwnPackageResolveToItsParts)
{
    const PackageReader package = PackageReader::from_bytes(sample_package());
    // Collects the type and resolved part of each relationship of source, checking that none is
    // external and that each resolves to a part the package contains.
    auto parts_of = [&](std::string_view source) {
        std::vector<std::pair<std::string, std::string>> parts; // type, part
        for (const PackageReader::Relationship& r : package.relationships(source)) {
            EXPECT_FALSE(r.external);
            EXPECT_TRUE(package.contains(r.part)) << r.target;
            parts.emplace_back(r.type, r.part);
        }
        return parts;
    };
    // An empty source asks for the package-level relationships.
    EXPECT_EQ(parts_of(""), (std::vector<std::pair<std::string, std::string>>{
                                {relationship_type::OFFICE_DOCUMENT, "word/document.xml"},
                                {relationship_type::CORE_PROPERTIES, "docProps/core.xml"},
                                {relationship_type::EXTENDED_PROPERTIES, "docProps/app.xml"}}));
    EXPECT_EQ(parts_of("word/document.xml"),
              (std::vector<std::pair<std::string, std::string>>{
                  {relationship_type::STYLES, "word/styles.xml"},
                  {relationship_type::SETTINGS, "word/settings.xml"},
                  {relationship_type::IMAGE, "word/media/image1.png"},
                  {relationship_type::FOOTER, "word/footer1.xml"}}));
    EXPECT_EQ(parts_of("word/footer1.xml"),
              (std::vector<std::pair<std::string, std::string>>{
                  {relationship_type::IMAGE, "word/media/image2.gif"}}));
    // The first relationship of the main document carries the id rId1.
    EXPECT_EQ(package.relationships("word/document.xml").front().id, "rId1");
    // A part without a relationships part gives an empty list, not an error.
    EXPECT_TRUE(package.relationships("word/styles.xml").empty());
}

TEST(PackageReader, ContentTypesOfOurOwnPackage)
{
    const PackageReader package = PackageReader::from_bytes(sample_package());
    const std::pair<const char*, const char*> cases[] = {
        {"word/document.xml", content_type::DOCUMENT},
        {"word/footer1.xml", content_type::FOOTER},
        {"docProps/core.xml", content_type::CORE_PROPERTIES},
        {"word/_rels/document.xml.rels", content_type::RELATIONSHIPS},
        {"word/media/image1.png", "image/png"},
        {"word/media/image2.gif", "image/gif"},
    };
    for (const auto& [part, type] : cases) {
        EXPECT_EQ(package.content_type(part), type) << part;
    }
}

TEST(PackageReader, OtherProducersPrefixesAndLetterCases)
{
    // Content types as another producer might write them: a ct prefix instead of the default
    // namespace, an upper-case extension, and an override whose part name differs in letter case.
    const std::string types =
        "<?xml version=\"1.0\"?>\n<ct:Types xmlns:ct=\"" +
        std::string(namespace_uri::CONTENT_TYPES) +
        "\">\n"
        "  <ct:Default Extension=\"PNG\" ContentType=\"image/png\"/>\n"
        "  <ct:Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
        "  <ct:Override PartName=\"/Word/Document.xml\" ContentType=\"main\"/>\n"
        "</ct:Types>";
    // Relationship targets of four kinds: relative to word/, escaping the package root, external,
    // and absolute from the root.
    const std::string relationships =
        "<r:Relationships xmlns:r=\"" + std::string(namespace_uri::PACKAGE_RELATIONSHIPS) +
        "\">"
        "<r:Relationship Id=\"a\" Type=\"t\" Target=\"media/a.png\"/>"
        "<r:Relationship Id=\"b\" Type=\"t\" Target=\"../../evil.png\"/>"
        "<r:Relationship Id=\"c\" Type=\"t\" Target=\"https://example.com/\" "
        "TargetMode=\"External\"/>"
        "<r:Relationship Id=\"d\" Type=\"t\" Target=\"/word/media/a.png\"/>"
        "</r:Relationships>";
    const PackageReader package =
        PackageReader::from_bytes(zip_of({{"[Content_Types].xml", types},
                                          {"word/document.xml", "<w:document/>"},
                                          {"word/_rels/document.xml.rels", relationships},
                                          {"word/media/a.png", "png"}}));
    // The override matches despite /Word/Document.xml, and the xml default covers a part the
    // archive lacks, so lookup goes by name alone.
    EXPECT_EQ(package.content_type("word/document.xml"), "main");
    EXPECT_EQ(package.content_type("word/styles.xml"), "application/xml");
    EXPECT_EQ(package.content_type("word/media/a.png"), "image/png");
    // Extensions match in any letter case; a name with no extension or with an undeclared one has
    // no content type.
    EXPECT_EQ(package.content_type("word/media/b.Png"), "image/png");
    EXPECT_EQ(package.content_type("word/media/c.gif"), std::nullopt);
    EXPECT_EQ(package.content_type("word/media"), std::nullopt);

    const auto found = package.relationships("word/document.xml");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].part, "word/media/a.png");
    // A target that leaves the package keeps its text but resolves to no part, and so does an
    // external one.
    EXPECT_EQ(found[1].target, "../../evil.png");
    EXPECT_EQ(found[1].part, "");
    EXPECT_TRUE(found[2].external);
    EXPECT_EQ(found[2].part, "");
    // A leading slash resolves from the package root, here to the same part as the relative
    // target.
    EXPECT_EQ(found[3].part, "word/media/a.png");
}

TEST(PackageReader, RelationshipsThatAreNoXmlAreAnError)
{
    const PackageReader package =
        PackageReader::from_bytes(zip_of({{"word/document.xml", "<w:document/>"},
                                          {"word/_rels/document.xml.rels", "<Relationships>"}}));
    // from_bytes accepts broken relationships, which are parsed and refused as bad_xml only when
    // asked for. A content types part with the wrong root element is refused at opening, even
    // though it is well-formed XML.
    EXPECT_EQ(reason_of([&] { package.relationships("word/document.xml"); }), Reason::bad_xml);
    EXPECT_EQ(reason_of([] {
                  PackageReader::from_bytes(zip_of({{"[Content_Types].xml", "<Other/>"}}));
              }),
              Reason::bad_xml);
}

TEST(PackageReader, UnsafeEntriesAreReportedAndNeverParts)
{
    // Parent steps, an absolute path and backslashes make names unsafe; the folder entry
    // word/media/ is neither a part nor unsafe.
    const PackageReader package =
        PackageReader::from_bytes(zip_of({{"word/document.xml", "<w:document/>"},
                                          {"../evil", "x"},
                                          {"/etc/evil", "x"},
                                          {"word\\..\\..\\evil", "x"},
                                          {"word/../../evil", "x"},
                                          {"word/media/", ""}}));
    EXPECT_EQ(package.part_names(), std::vector<std::string>{"word/document.xml"});
    EXPECT_EQ(package.unsafe_names(),
              (std::vector<std::string>{"../evil", "/etc/evil", "word\\..\\..\\evil",
                                        "word/../../evil"}));
    // Unsafe names stay unreachable through both contains and read.
    for (const std::string& name : package.unsafe_names()) {
        EXPECT_FALSE(package.contains(name));
        EXPECT_EQ(reason_of([&] { package.read(name); }), Reason::missing_part);
    }
}

TEST(PackageReader, TwoEntriesOfOneNameAreRefused)
{
    // libzip writes no such archive: one name is changed afterwards.
    std::string archive = zip_of({{"word/a.xml", "<a/>"}, {"word/b.xml", "<b/>"}});
    // Renames word/b.xml to word/a.xml wherever the name occurs, in the local header and the
    // central directory alike. Each search restarts from the front, since renamed copies no longer
    // match.
    for (std::size_t at = archive.find("word/b.xml"); at != std::string::npos;
         at = archive.find("word/b.xml")) {
        archive[at + 5] = 'a';
    }
    EXPECT_EQ(reason_of([&] { PackageReader::from_bytes(archive); }), Reason::duplicate_part);
}

TEST(PackageReader, WhatIsNoZipArchiveIsRefused)
{
    const std::string whole = sample_package();
    // Plain text, the first half of a real package, and a package missing its last 10 bytes must
    // all be not_a_package.
    for (const std::string& bytes : {std::string("not a zip"), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, whole.size() - 10)}) {
        EXPECT_EQ(reason_of([&] { PackageReader::from_bytes(bytes); }), Reason::not_a_package)
            << bytes.size();
    }
}

TEST(PackageReader, OpensFilesAndTellsWhyNot)
{
    const TempFolder folder;
    const auto path = folder.path() / "in.docx";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // open reads it.
    std::ofstream(path, std::ios::binary) << sample_package();
    EXPECT_TRUE(PackageReader::open(path).contains(part_name::DOCUMENT));
    std::ofstream(folder.path() / "plain.txt") << "plain text";
    // A file that exists but is no ZIP archive is not_a_package; one that cannot be read at all is
    // unreadable.
    EXPECT_EQ(reason_of([&] { PackageReader::open(folder.path() / "plain.txt"); }),
              Reason::not_a_package);
    EXPECT_EQ(reason_of([&] { PackageReader::open(folder.path() / "missing.docx"); }),
              Reason::unreadable);
}

TEST(PackageReader, APartStopsAtTheLimitItClaims)
{
    PackageReader limited =
        PackageReader::from_bytes(zip_of({{"word/big.bin", std::string(2 << 20, '\0')}}));
    // 2 << 20 is 2 MiB and 1 << 20 is 1 MiB. The part is refused above the limit and read whole
    // when the limit equals its size.
    limited.set_part_limit(1 << 20);
    EXPECT_EQ(reason_of([&] { limited.read("word/big.bin"); }), Reason::part_too_large);
    limited.set_part_limit(2 << 20);
    EXPECT_EQ(limited.read("word/big.bin").size(), std::size_t(2 << 20));
}

TEST(PackageReader, APartThatInflatesBeyondWhatItClaimsStopsAtTheLimit)
{
    std::string bomb = zip_of({{"word/bomb.bin", std::string(8 << 20, '\0')}});
    // The entry claims 100 bytes but inflates to 8 MiB, so the limit must be checked against the
    // inflated bytes, not only the claimed size.
    claim_size(bomb, 100);
    PackageReader package = PackageReader::from_bytes(bomb);
    package.set_part_limit(1 << 20);
    EXPECT_EQ(reason_of([&] { package.read("word/bomb.bin"); }), Reason::part_too_large);
}

TEST(PackageReader, ABombThatLiesAboutItsSizeStopsAtTheDefaultLimit)
{
    // One byte over the default limit, compressed to under a hundredth of it; set_part_limit is
    // never called, so DEFAULT_PART_LIMIT alone must stop it.
    std::string bomb = zip_of_zeros("word/media/image1.png", PackageReader::DEFAULT_PART_LIMIT + 1);
    ASSERT_LT(bomb.size(), PackageReader::DEFAULT_PART_LIMIT / 100);
    claim_size(bomb, 1000);
    const PackageReader package = PackageReader::from_bytes(bomb);
    EXPECT_EQ(reason_of([&] { package.read("word/media/image1.png"); }), Reason::part_too_large);
}

TEST(PackageReader, DamagedDataIsAnError)
{
    std::string archive = zip_of({{"word/document.xml", std::string(1000, 'a')}});
    // A wrong CRC-32 still lets the package open; the damage shows only when the part is read.
    claim_checksum(archive, 12345);
    const PackageReader package = PackageReader::from_bytes(archive);
    EXPECT_EQ(reason_of([&] { package.read("word/document.xml"); }), Reason::damaged_part);
}

TEST(PackageReader, ExtractsBelowTheFolderOnly)
{
    const TempFolder folder;
    const PackageReader package = PackageReader::from_bytes(sample_package());
    // By default the part's own path is kept below the folder, and word/media is created on the
    // way.
    const auto written = package.extract("word/media/image1.png", folder.path());
    EXPECT_EQ(written, folder.path() / "word/media/image1.png");
    EXPECT_EQ(file_bytes(written), samples::sample_png());
    // A given name replaces the part's path and is taken relative to the folder.
    EXPECT_EQ(package.extract("word/media/image1.png", folder.path(), "map.png"),
              folder.path() / "map.png");
    EXPECT_EQ(file_bytes(folder.path() / "map.png"), samples::sample_png());
    // An existing file is replaced.
    package.extract("word/media/image2.gif", folder.path(), "map.png");
    EXPECT_EQ(file_bytes(folder.path() / "map.png"), samples::sample_gif());

    // Parent steps, absolute paths and backslashes in the name are refused as cannot_write, and
    // nothing lands beside the folder.
    for (const char* as :
         {"../outside.png", "/tmp/outside.png", "a/../../outside.png", "a\\b.png"}) {
        EXPECT_EQ(reason_of([&] { package.extract("word/media/image1.png", folder.path(), as); }),
                  Reason::cannot_write)
            << as;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.png"));
    EXPECT_EQ(reason_of([&] { package.extract("word/none.png", folder.path()); }),
              Reason::missing_part);
    // A destination folder that does not exist is not created.
    EXPECT_EQ(reason_of([&] { package.extract("word/document.xml", folder.path() / "missing"); }),
              Reason::cannot_write);
}

TEST(PackageReader, ExtractionFollowsNoLinks)
{
    const TempFolder folder;
    const TempFolder outside;
    const PackageReader package = PackageReader::from_bytes(sample_package());
    // A link named word that leads outside must not be followed when writing word/document.xml.
    std::filesystem::create_directory_symlink(outside.path(), folder.path() / "word");
    EXPECT_EQ(reason_of([&] { package.extract("word/document.xml", folder.path()); }),
              Reason::cannot_write);
    std::ofstream(outside.path() / "kept.png") << "kept";
    // A file link at the destination must not be written through, so the file it points to stays
    // unchanged.
    std::filesystem::create_symlink(outside.path() / "kept.png", folder.path() / "link.png");
    EXPECT_EQ(
        reason_of([&] { package.extract("word/media/image1.png", folder.path(), "link.png"); }),
        Reason::cannot_write);
    EXPECT_EQ(file_bytes(outside.path() / "kept.png"), "kept");
    // kept.png stays the only entry outside, so nothing was created through the folder link
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);
}

TEST(PackageReader, APartOverTheLimitLeavesNoFile)
{
    const TempFolder folder;
    PackageReader package = PackageReader::from_bytes(sample_package());
    package.set_part_limit(100);
    // The 100-byte limit is below the size of document.xml, so extraction fails, and it must leave
    // no partial file behind.
    EXPECT_EQ(
        reason_of([&] { package.extract("word/document.xml", folder.path(), "document.xml"); }),
        Reason::part_too_large);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "document.xml"));
}

} // namespace
} // namespace zelto::ooxml
