// Pictures read from hand-written DrawingML and VML, their references in the
// Markdown text, their saving into the media folder with its warnings, and
// the picture round trip through md2docx.
#include "../md2docx/red_png.hpp"
#include "../support/run_program.hpp"
#include "converted_md.hpp"
#include "word_package.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The md2docx program from the build tree; the build directory macro and the path are joined as
// adjacent string literals.
const std::string MD2DOCX = ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx";
const std::string IMAGE_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// One Relationship element of the image type; the target is written as given, so a path leaving
// the package can be tested.
std::string image_relationship(const std::string& id, const std::string& target)
{
    return "<Relationship Id=\"" + id + "\" Type=\"" + IMAGE_TYPE + "\" Target=\"" + target + "\"/>";
}

// An inline DrawingML picture of cx by cy EMU.
std::string drawing(const std::string& id, const std::string& name, long long cx, long long cy)
{
    // The extent sets the size in EMU; the same name goes into both docPr and cNvPr, and r:embed
    // names the relationship.
    return "<w:r><w:drawing xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
           "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><wp:inline>"
           "<wp:extent cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/>"
           "<wp:docPr id=\"1\" name=\"" + name + "\"/><a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
           "<pic:cNvPr id=\"1\" name=\"" + name + "\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
           "<a:blip r:embed=\"" + id + "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>"
           "</w:drawing></w:r>";
}

// A VML picture; the size comes from the extent before it.
std::string vml(const std::string& id, const std::string& title)
{
    // The fixed extent 720000 by 360000 EMU is 2.0 by 1.0 cm; the title comes from o:title, and
    // r:id names the relationship.
    return "<w:r><w:pict xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
           "<wp:extent cx=\"720000\" cy=\"360000\"/><v:shape><v:imagedata r:id=\"" + id + "\" o:title=\"" + title
           + "\"/></v:shape></w:pict></w:r>";
}

// Four image relationships: two to parts that exist, one to a target outside the package and one
// to a part not in the package.
WordPackage with_pictures(const std::string& body)
{
    WordPackage package{.body = body};
    package.relationships = image_relationship("rIdP1", "media/image1.png") + image_relationship("rIdP2", "media/image2.png")
                            + image_relationship("rIdOut", "../../outside.png")
                            + image_relationship("rIdMissing", "media/none.png");
    package.extra = {{"word/media/image1.png", red_png}, {"word/media/image2.png", red_png + "2"}};
    return package;
}

struct ReadCase {
    const char* name;
    std::string body;
    std::vector<std::string> lines; // lines the Markdown text has
};

class PictureReading : public testing::TestWithParam<ReadCase> {};

// No case may warn: unknown ids and targets outside the package are passed over in silence.
TEST_P(PictureReading, GivesReferences)
{
    const ConvertedMd md = convert_package(with_pictures(GetParam().body).bytes());
    EXPECT_EQ(md.messages, "");
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(md.has_line(zelto::common::to_u32(line))) << line << "\n" << zelto::common::to_utf8(md.text);
}

// 1260000 by 720000 EMU gives 3.5x2.0, and 152400 EMU is 0.42333 cm, the 12 pt text height, so
// that reference carries no size. 213360 EMU is 0.59267 cm, 1.4 times the text height, so the
// reference stands between "+++" lines. 5652000 EMU is the 15.7 cm text width and is written -1x.
// Text after a w:br in a centred picture paragraph becomes the caption. A left alignment puts ": "
// before the reference. References point into "out/", the folder named after the Markdown file.
INSTANTIATE_TEST_SUITE_P(Cases, PictureReading, testing::ValuesIn(std::vector<ReadCase>{
    {"drawing_paragraph", "<w:p>" + drawing("rIdP1", "map.png", 1260000, 720000) + "</w:p>",
     {"![map.png:3.5x2.0](out/map.png)"}},
    {"vml_paragraph", "<w:p>" + vml("rIdP2", "old scan") + "</w:p>", {"![old_scan.png:2.0x1.0](out/old_scan.png)"}},
    {"same_name_twice",
     "<w:p>" + drawing("rIdP1", "Picture 1", 1260000, 720000) + "</w:p><w:p>"
         + drawing("rIdP2", "Picture 1", 1260000, 720000) + "</w:p>",
     {"![Picture_1.png:3.5x2.0](out/Picture_1.png)", "![Picture_11.png:3.5x2.0](out/Picture_11.png)"}},
    // Indented, so that the sentences stay sentences (not left-aligned lines).
    {"text_height_inline", "<w:p><w:pPr><w:ind w:firstLine=\"240\"/></w:pPr><w:r><w:t>甲</w:t></w:r>"
         + drawing("rIdP1", "icon", 152400, 152400) + "<w:r><w:t>乙</w:t></w:r></w:p>",
     // A picture reference stands on a line of its own.
     {"甲", "![icon.png](out/icon.png)", "乙"}},
    {"larger_inline", "<w:p><w:pPr><w:ind w:firstLine=\"240\"/></w:pPr><w:r><w:t>甲</w:t></w:r>" + drawing("rIdP1", "icon", 213360, 213360)
         + "<w:r><w:t>乙</w:t></w:r></w:p>",
     {"甲", "+++", "![icon.png](out/icon.png)", "+++", "乙"}},
    {"full_width", "<w:p>" + drawing("rIdP1", "wide", 5652000, 720000) + "</w:p>", {"![wide.png:-1x](out/wide.png)"}},
    {"caption", "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + drawing("rIdP1", "map.png", 1260000, 720000)
         + "<w:r><w:br/><w:t>案内図</w:t></w:r></w:p>",
     {"![map.png:3.5x2.0](out/map.png \"案内図\")"}},
    {"left_aligned", "<w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr>" + drawing("rIdP1", "map.png", 1260000, 720000)
         + "</w:p>",
     {": ![map.png:3.5x2.0](out/map.png)"}},
    {"unknown_id_skipped", paragraph("前") + "<w:p>" + drawing("rIdNone", "x", 1260000, 720000) + "</w:p>"
         + paragraph("後"), {": 前", ": 後"}},
    {"outside_target_skipped", paragraph("前") + "<w:p>" + drawing("rIdOut", "x", 1260000, 720000) + "</w:p>",
     {": 前"}},
}), [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(PictureReading, UnknownOrOutsideTargetWritesNoReference)
{
    const ConvertedMd md = convert_package(
        with_pictures("<w:p>" + drawing("rIdNone", "x", 1260000, 720000) + drawing("rIdOut", "y", 1260000, 720000)
                      + "</w:p>")
            .bytes());
    // Neither the unknown id nor the outside target may leave any picture reference, even as part
    // of a paragraph.
    EXPECT_EQ(md.text.find(U"!["), std::u32string::npos) << zelto::common::to_utf8(md.text);
    EXPECT_EQ(md.messages, "");
}

TEST(PictureReading, DeletedPictureCarriesDeletionMarks)
{
    const ConvertedMd md = convert_package(
        with_pictures("<w:p><w:r><w:t>甲</w:t></w:r><w:del w:id=\"1\" w:author=\"a\">"
                      + drawing("rIdP1", "map.png", 1260000, 720000) + "</w:del></w:p>")
            .bytes());
    // A picture inside w:del is wrapped in the deletion marks "->" and "<-" like deleted text.
    EXPECT_NE(md.text.find(U"->![map.png:3.5x2.0](out/map.png)<-"), std::u32string::npos)
        << zelto::common::to_utf8(md.text);
}

// Converting to a file saves the pictures beside it.
struct Saved {
    // Stays -1 when the constructor or save throws a ConversionError.
    int status = -1;
    std::string messages;
};

// Converts one file to another and keeps the status and all messages. A ConversionError is
// swallowed so that the test can still look at the messages.
Saved save_to(const std::string& docx, const std::string& md)
{
    Saved saved;
    // Made before the converter, so messages from reading the package are captured as well as
    // those from saving.
    zelto::common::MessageCapture capture;
    try {
        zelto::docx2md::Docx2Md converter(docx);
        saved.status = converter.save(md);
    } catch (const zelto::common::ConversionError&) {
    }
    saved.messages = capture.text();
    return saved;
}

TEST(PictureSaving, CopiesPartsIntoMediaFolder)
{
    TempDir folder;
    write_file(folder / "in.docx", with_pictures("<w:p>" + drawing("rIdP1", "a", 1260000, 720000) + "</w:p><w:p>"
                                                 + drawing("rIdP2", "b", 1260000, 720000) + "</w:p>")
                                       .bytes());
    const Saved saved = save_to(folder / "in.docx", folder / "out.md");
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(saved.messages, "");
    // Each picture lands in "out/", beside "out.md", with the bytes of its own part.
    EXPECT_EQ(read_file(folder / "out/a.png"), red_png);
    EXPECT_EQ(read_file(folder / "out/b.png"), red_png + "2");
}

TEST(PictureSaving, ExistingPictureIsBackedUpAndOlderBackupReplaced)
{
    TempDir folder;
    write_file(folder / "in.docx", with_pictures("<w:p>" + drawing("rIdP1", "a", 1260000, 720000) + "</w:p>").bytes());
    std::filesystem::create_directory(folder / "out");
    write_file(folder / "out/a.png", "previous");
    write_file(folder / "out/a.png~", "oldest");
    const Saved saved = save_to(folder / "in.docx", folder / "out.md");
    EXPECT_EQ(saved.messages, "");
    EXPECT_EQ(read_file(folder / "out/a.png"), red_png);
    // The earlier a.png is moved to a.png~, the older backup is overwritten, and neither step
    // warns.
    EXPECT_EQ(read_file(folder / "out/a.png~"), "previous");
}

TEST(PictureSaving, FileInPlaceOfFolderWarns)
{
    TempDir folder;
    write_file(folder / "in.docx", with_pictures("<w:p>" + drawing("rIdP1", "a", 1260000, 720000) + "</w:p>").bytes());
    write_file(folder / "out", "a file");
    const Saved saved = save_to(folder / "in.docx", folder / "out.md");
    // A file where the media folder should be does not fail the conversion: status stays 0.
    EXPECT_EQ(saved.status, 0);
    const std::string media = folder / "out";
    // One warning for the folder and one for each picture that could not be saved, each followed
    // by a blank line.
    EXPECT_EQ(saved.messages, "※ 警告: 画像の保存先「" + media + "」と同名のファイルが存在します\n\n"
                              "※ 警告: 画像「a.png」を保存できません\n\n");
    // The file standing in the folder's place is left as it was, and the Markdown file is still
    // written.
    EXPECT_EQ(read_file(folder / "out"), "a file");
    EXPECT_TRUE(std::filesystem::exists(folder / "out.md"));
}

TEST(PictureSaving, MissingPartWarnsAndOthersAreSaved)
{
    TempDir folder;
    write_file(folder / "in.docx", with_pictures("<w:p>" + drawing("rIdMissing", "gone", 1260000, 720000) + "</w:p><w:p>"
                                                 + drawing("rIdP1", "a", 1260000, 720000) + "</w:p>")
                                       .bytes());
    const Saved saved = save_to(folder / "in.docx", folder / "out.md");
    // Only the missing part is warned about, named by its cleaned file name; the picture after it
    // is still saved.
    EXPECT_EQ(saved.messages, "※ 警告: 画像「gone.png」を保存できません\n\n");
    EXPECT_EQ(read_file(folder / "out/a.png"), red_png);
}

TEST(PictureSaving, HostileTitleStaysInsideFolder)
{
    TempDir folder;
    write_file(folder / "in.docx", with_pictures("<w:p>" + vml("rIdP1", "../../escape") + "</w:p>").bytes());
    const Saved saved = save_to(folder / "in.docx", folder / "out.md");
    EXPECT_EQ(saved.messages, "");
    // The hostile title is cleaned into a plain name inside "out/", and nothing is written next to
    // the folder.
    EXPECT_EQ(read_file(folder / "out/_._.._escape.png"), red_png);
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.png"));
}

// md (with a picture beside it) -> docx -> md (picture saved) -> docx: the
// second Markdown text is the first, and the picture comes back whole.
TEST(PictureRoundTrip, ReferenceSizeAndFileSurvive)
{
    struct Case {
        std::string markdown;
        std::string reference;
    };
    // Each case runs md0 to one.docx to md1 to two.docx to md2. After the first step the reference
    // points into "doc/", the folder named after doc.md.
    for (const Case& c : std::vector<Case>{
             {"![pic.png:3.0x2.0](pic.png)\n", "![pic.png:3.0x2.0](doc/pic.png)"},
             {"![pic.png:3.0x2.0](pic.png \"図1\")\n", "![pic.png:3.0x2.0](doc/pic.png \"図1\")"},
             {"![pic.png:-1x](pic.png)\n", "![pic.png:-1x](doc/pic.png)"},
             {"前文\n\n![pic.png:-0.5x](pic.png)\n\n後文\n", "![pic.png:-0.5x](doc/pic.png)"},
         }) {
        SCOPED_TRACE(c.markdown);
        TempDir folder;
        // Each step gets its own folder, so every picture folder starts empty and each saved file
        // comes from that step alone.
        for (const char* sub : {"md0", "md1", "md2"})
            std::filesystem::create_directory(folder / sub);
        write_file(folder / "md0/pic.png", red_png);
        write_file(folder / "md0/doc.md", c.markdown);
        ASSERT_EQ(run_program(MD2DOCX, {folder / "md0/doc.md", folder / "one.docx"}, {}).exit_status, 0);
        const Saved first = save_to(folder / "one.docx", folder / "md1/doc.md");
        ASSERT_EQ(first.messages, "");
        const std::string md1 = read_file(folder / "md1/doc.md");
        EXPECT_NE(md1.find(c.reference), std::string::npos) << md1;
        EXPECT_EQ(read_file(folder / "md1/doc/pic.png"), red_png);
        ASSERT_EQ(run_program(MD2DOCX, {folder / "md1/doc.md", folder / "two.docx"}, {}).exit_status, 0);
        // The status of the second save is not checked; the equality of the two Markdown files
        // below covers it.
        save_to(folder / "two.docx", folder / "md2/doc.md");
        EXPECT_EQ(read_file(folder / "md2/doc.md"), md1);
        EXPECT_EQ(read_file(folder / "md2/doc/pic.png"), red_png);
    }
}

} // namespace
