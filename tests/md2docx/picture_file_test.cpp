// Picture files as the converter reads them: only whole pictures are taken,
// other files are known by their first bytes, and a size claimed by a header
// stays within what a document can hold; relative paths are also looked up
// beside the Markdown file.
#include "converted.hpp"
#include "red_png.hpp"
#include "../support/temp_dir.hpp"

#include "common/ooxml/image_info.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/inline/picture_file.hpp"
#include "zelto_md2docx/md2docx.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace zelto;
using namespace zelto::md2docx;

namespace {

constexpr size_t png_end_chunk = 12;

// 1 x 1 pixel: a frame, tables left out, one scan and the end marker.
const std::string small_jpeg("\xFF\xD8\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"
                             "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x12\xFF\x00\x34\xFF\xD9",
                             31);

// Bytes this process has read from files so far.
long long bytes_read()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

TEST(PictureFile, OnlyWholePicturesAreRead)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    };
    const Case cases[] = {
        {"whole.png", red_png, true},
        {"cut.png", red_png.substr(0, red_png.size() - png_end_chunk), false},
        {"whole.jpg", small_jpeg, true},
        {"cut.jpg", small_jpeg.substr(0, small_jpeg.size() - 2), false},
        {"text.png", "no picture", false},
    };
    for (const Case& c : cases) {
        write_file(dir / c.name, c.bytes);
        const auto read = read_picture(common::to_u32(dir / c.name), {});
        EXPECT_EQ(read.has_value(), c.read) << c.name;
        if (read) {
            EXPECT_EQ(*read, c.bytes) << c.name;
        }
    }
}

TEST(PictureFile, ACutPictureKeepsItsSourceWithAWarning)
{
    TempDir dir;
    write_file(dir / "cut.png", red_png.substr(0, red_png.size() - png_end_chunk));
    const std::u32string cut = common::to_u32(dir / "cut.png");
    Converted block(U"![図](" + cut + U")\n");
    ASSERT_EQ(block.body().size(), 1u);
    EXPECT_EQ(element_text(block.body()[0]->content()), U"![図](" + cut + U")");
    EXPECT_EQ(block.warnings(), (std::vector<std::pair<int, std::u32string>>{
                                    {1, U"※ 警告: 画像「" + cut + U"」が読み込めません"}}));
    Converted inline_(U"文中の![図](" + cut + U")画像\n");
    EXPECT_EQ(inline_.warnings(), (std::vector<std::pair<int, std::u32string>>{
                                      {1, U"※ 警告: インライン画像「" + cut + U"」が読み込めません"}}));
}

TEST(PictureFile, AnotherKindOfFileIsNotReadWhole)
{
    TempDir dir;
    const std::string large = dir / "large.png";
    write_file(large, "");
    std::filesystem::resize_file(large, 32 << 20);
    const long long before = bytes_read();
    ASSERT_GE(before, 0);
    EXPECT_FALSE(read_picture(common::to_u32(large), {}));
    EXPECT_LT(bytes_read() - before, 1 << 20);
}

TEST(PictureFile, SizeClaimedByAHeaderStaysWithinADrawing)
{
    TempDir dir;
    std::string huge = red_png;
    huge.replace(16, 4, "\xFF\xFF\xFF\xF0");
    write_file(dir / "huge.png", huge);
    Converted converted(U"![図](" + common::to_u32(dir / "huge.png") + U")\n");
    ASSERT_EQ(converted.body().size(), 1u);
    const ooxml::Element* extent = find_element(converted.body()[0]->content(), "wp:extent");
    ASSERT_NE(extent, nullptr);
    EXPECT_EQ(*extent->attribute("cx"), common::to_u32(std::to_string(ooxml::largest_picture_extent.emu())));
    EXPECT_EQ(*extent->attribute("cy"), U"25400"); // 2 pixels at 72 dpi
}

// Drawings in one part of the package.
size_t drawings_in(const md2docx::Md2Docx& converter, const std::string& part_name)
{
    for (const auto& [name, xml] : converter.files().ms_doc->parts()) {
        if (name != part_name)
            continue;
        size_t count = 0;
        for (size_t at = xml.find("<w:drawing>"); at != std::string::npos; at = xml.find("<w:drawing>", at + 1))
            ++count;
        return count;
    }
    return 0;
}

TEST(PictureFile, RelativePathsAreAlsoLookedUpBesideTheMarkdownFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "pictures");
    // Not beside the tests' working directory: only the Markdown file's folder has it.
    const std::string picture = "pictures/beside-the-markdown-file.png";
    write_file(dir / picture, red_png);
    write_file(dir / "doc.md", "![図](" + picture + ")\n\n文中の![図](" + picture + ")画像\n\n|![表](" + picture + ")|\n");
    md2docx::Md2Docx converter(dir / "doc.md");
    converter.set_header_string(common::to_u32("![頭](" + picture + ")"));
    converter.build_docx();
    EXPECT_EQ(drawings_in(converter, "word/document.xml"), 3u);
    EXPECT_EQ(drawings_in(converter, "word/header1.xml"), 1u);
}

} // namespace
