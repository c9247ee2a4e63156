/*
 * Tests inline images written as ![alt:size](path), comparing each picture's alt text and size in
 * EMU. Before each test a fixture writes a 4 by 2 pixel PNG and a file that is not a picture into
 * a fresh temporary folder, and it removes the folder afterwards. The size after the colon is
 * width x height in centimetres, and a missing side follows the picture's 2:1 shape. Without a
 * size, the picture is as high as the text.
 */
#include "inline_runs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using inline_runs::InlineFixture;
using zelto::common::to_u32;
using zelto::md2docx::InlineMode;
using zelto::md2docx::ParagraphIndents;

namespace {

// 4 x 2 pixels, no resolution given (72 dpi).
const std::string wide_png(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x02\x08\x02\x00"
    "\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x47\x0c\xc8\x1c\x00\x6f"
    "\xaa\x07\xf9\x80\xdc\x00\x28\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

class InlineImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("zelto-inline-image-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // Binary mode writes the PNG bytes unchanged.
        std::ofstream(folder / "wide.png", std::ios::binary) << wide_png;
        std::ofstream(folder / "note.png", std::ios::binary) << "no picture";
        png = to_u32((folder / "wide.png").string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::u32string png;
};

struct ImageCase {
    std::u32string alt_and_size;
    ParagraphIndents indents;
    std::string picture;
};

TEST_F(InlineImage, Sizes)
{
    // At 12700 EMU per point, 12 pt high is 152400, and the 2:1 picture is 304800 wide; 2 cm is
    // 720000. Negative sizes are fractions of the text area: half of 15.7 cm is 2826000, and with
    // 48 pt (609600) taken off, half of 5042400 is 2521200. A zero or overflowing size falls back
    // to the default, and a non-number after the colon stays in the alt text.
    const ImageCase cases[] = {
        // Neither size: as high as the characters, 12 pt.
        {U"図", {}, "picture(図:304800x152400)"},
        {U"図:", {}, "picture(図:304800x152400)"},
        {U"図:2x1", {}, "picture(図:720000x360000)"},
        {U"図:2", {}, "picture(図:720000x360000)"},
        {U"図:x1", {}, "picture(図:720000x360000)"},
        {U"図:2x", {}, "picture(図:720000x360000)"},
        // Fractions of the text width (21 - 3 - 2.3 cm) and height (29.7 - 3.5 - 2.2 cm).
        {U"図:-0.5", {}, "picture(図:2826000x1413000)"},
        {U"図:-0.1x-0.1", {}, "picture(図:565200x864000)"},
        // Indents of 4 characters of 12 pt narrow the text width by 48 pt.
        {U"図:-0.5", {1, 2, 1}, "picture(図:2521200x1260600)"},
        {U"図:0", {}, "picture(図:304800x152400)"},
        {U"図:1" + std::u32string(400, U'0'), {}, "picture(図:304800x152400)"},
        {U"a:b", {}, "picture(a:b:304800x152400)"},
    };
    for (const auto& c : cases) {
        InlineFixture fixture;
        auto runs = fixture.write(U"![" + c.alt_and_size + U"](" + png + U")", InlineMode::normal, c.indents);
        EXPECT_EQ(runs, std::vector<std::string>{c.picture}) << zelto::common::to_utf8(c.alt_and_size);
    }
}

TEST_F(InlineImage, InText)
{
    InlineFixture fixture;
    EXPECT_EQ(fixture.write(U"文![図](" + png + U")字"),
              (std::vector<std::string>{"文", "picture(図:304800x152400)", "字"}));
    // Spaces between the parts and a quoted title still make a picture. An escaped ! leaves the
    // source as text with no warning.
    EXPECT_EQ(fixture.write(U"! [図] (" + png + U" \"案内図\")"),
              (std::vector<std::string>{"picture(図:304800x152400)"}));
    // Small type makes a smaller picture: 9.6 pt high.
    EXPECT_EQ(fixture.write(U"--![図](" + png + U")--"), (std::vector<std::string>{"picture(図:243840x121920)"}));
    EXPECT_EQ(fixture.write(U"->![図](" + png + U")<-"),
              (std::vector<std::string>{"picture(図:304800x152400) [del]"}));
    EXPECT_EQ(fixture.write(U"\\![図](" + png + U")"), (std::vector<std::string>{"![図](" + zelto::common::to_utf8(png) + ")"}));
    EXPECT_TRUE(fixture.lines[0].warning_messages.empty());
}

TEST_F(InlineImage, UnreadableKeepsSourceAndWarnsOnItsLine)
{
    InlineFixture fixture;
    bool comment_open = false;
    std::u32string missing = to_u32((folder / "missing.png").string());
    std::u32string note = to_u32((folder / "note.png").string());
    fixture.lines.emplace_back(8, U"次の![地図:8](" + missing + U")と", comment_open);

    auto runs = fixture.write(U"本文 次の![地図:8](" + missing + U")と![地図:8](" + missing + U")");
    EXPECT_EQ(runs, (std::vector<std::string>{"本文 次の", "![地図:8](" + zelto::common::to_utf8(missing) + ")", "と",
                                              "![地図:8](" + zelto::common::to_utf8(missing) + ")"}));
    EXPECT_TRUE(fixture.lines[0].warning_messages.empty());
    EXPECT_EQ(fixture.lines[1].warning_messages,
              std::vector<std::u32string>{U"※ 警告: インライン画像「" + missing + U"」が読み込めません"});

    // Not on any line as written (the lines were joined): the first line.
    fixture.write(U"![注](" + note + U" \"説明\")");
    EXPECT_EQ(fixture.lines[0].warning_messages,
              std::vector<std::u32string>{U"※ 警告: インライン画像「" + note + U"」が読み込めません"});
}

} // namespace
