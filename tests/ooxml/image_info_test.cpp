/*
 * Checks read_image_info and image_format against small pictures in five formats. It covers the
 * reported size, resolution and format, how truncated or malformed input fails with ImageError,
 * and how ImageInfo turns pixels and dpi into natural sizes in EMU. The SAMPLES table drives the
 * per-format loops. Hand-built JPEG, TIFF and BMP headers, assembled with the byte helpers below,
 * cover cases the samples do not reach.
 */
#include "common/ooxml/image_info.hpp"

#include "sample_images.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace zelto::ooxml {
namespace {

// One sample picture and what read_image_info must report for it; bytes builds the data on each
// call, and a single dpi value is expected on both axes.
struct Sample {
    const char* label;
    std::function<std::string()> bytes;
    ImageFormat format;
    long width, height;
    double dpi;
};

const Sample SAMPLES[] = {
    {"png", samples::sample_png, ImageFormat::png, 8, 4, 150},
    {"jpeg", samples::sample_jpeg, ImageFormat::jpeg, 16, 8, 96},
    {"gif", samples::sample_gif, ImageFormat::gif, 2, 2, 72},
    {"bmp", samples::sample_bmp, ImageFormat::bmp, 3, 2, 96},
    {"tiff", samples::sample_tiff, ImageFormat::tiff, 2, 2, 150},
};

TEST(ImageInfo, ReadsSizeAndResolutionOfEachFormat)
{
    for (const Sample& s : SAMPLES) {
        const ImageInfo info = read_image_info(s.bytes());
        EXPECT_EQ(info.format, s.format) << s.label;
        EXPECT_EQ(info.width, s.width) << s.label;
        EXPECT_EQ(info.height, s.height) << s.label;
        EXPECT_EQ(info.dpi_x, s.dpi) << s.label;
        EXPECT_EQ(info.dpi_y, s.dpi) << s.label;
    }
}

// Each prefix, from empty up to one byte short of the whole, must either throw ImageError or still
// report the full size; any other exception or a wrong size fails the test.
TEST(ImageInfo, EveryTruncationFailsCleanlyOrStillReadsTheHeader)
{
    for (const Sample& s : SAMPLES) {
        const std::string bytes = s.bytes();
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            try {
                const ImageInfo info = read_image_info(bytes.substr(0, length));
                EXPECT_EQ(info.width, s.width) << s.label << " cut at " << length;
                EXPECT_EQ(info.height, s.height) << s.label << " cut at " << length;
            } catch (const ImageError&) {
            }
        }
    }
}

TEST(ImageInfo, UnknownDataFails)
{
    // Empty input, a GIF signature cut short, a PDF header and a PNG signature with one letter
    // changed must all be refused.
    for (const std::string& bytes : {std::string(), std::string("GIF8"), std::string("%PDF-1.4"),
                                    std::string("\x89PNX\r\n\x1a\n", 8)}) {
        EXPECT_THROW(read_image_info(bytes), ImageError) << bytes;
    }
}

TEST(ImageInfo, AFileWithoutPixelsFails)
{
    std::string gif = samples::sample_gif();
    // Zeroes the GIF logical screen width, stored little-endian in bytes 6 and 7, so the header
    // claims no pixels.
    gif[6] = gif[7] = '\0';
    EXPECT_THROW(read_image_info(gif), ImageError);
}

// Byte helpers for building headers by hand: be16 and le16 take v in 0 to 65535, and the 32-bit
// forms split a value into two 16-bit halves.
std::string be16(int v)
{
    return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}

std::string le16(int v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// With a negative v the shifts keep the two's-complement bits, so le32(-6) gives the bytes that
// the top-down bitmap height below needs.
std::string le32(std::int32_t v)
{
    return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF);
}

std::string be32(std::uint32_t v)
{
    return be16(static_cast<int>(v >> 16)) + be16(static_cast<int>(v & 0xFFFF));
}

TEST(ImageInfo, JpegInDotsPerCentimetreWithTheFrameAfterOtherSegments)
{
    std::string jpeg = "\xFF\xD8";
    // A JFIF segment with units 2, meaning dots per centimetre, densities 40 and 20, and no
    // thumbnail; the explicit length keeps the embedded zero byte.
    jpeg += "\xFF\xE0" + be16(16) + std::string("JFIF\0\x01\x02\x02", 8) + be16(40) + be16(20) +
            std::string("\0\0", 2);
    jpeg += "\xFF\xFE" + be16(5) + "abc";                        // comment
    // A fill byte 0xFF comes before the frame marker. The frame stores height 30 before width 50,
    // and it follows a comment segment that the reader must skip.
    jpeg += "\xFF\xFF\xC2" + be16(11) + "\x08" + be16(30) + be16(50) + "\x01" + std::string("\x01\x11\0", 3); // progressive
    jpeg += "\xFF\xD9";
    const ImageInfo info = read_image_info(jpeg);
    EXPECT_EQ(info.width, 50);
    EXPECT_EQ(info.height, 30);
    // 40 per cm times 2.54 is 101.6, expected rounded to 102; 20 per cm gives 50.8, hence 51.
    EXPECT_EQ(info.dpi_x, 102); // 40 per cm
    EXPECT_EQ(info.dpi_y, 51);
}

TEST(ImageInfo, JpegWithoutFrameFails)
{
    // A scan with no frame before it must fail, and so must an APP0 segment whose length field of
    // 1 is shorter than its own two length bytes.
    std::string jpeg = std::string("\xFF\xD8\xFF\xDA", 4) + be16(2);
    EXPECT_THROW(read_image_info(jpeg), ImageError);
    EXPECT_THROW(read_image_info(std::string("\xFF\xD8\xFF\xE0\x00\x01", 6)), ImageError);
}

TEST(ImageInfo, BigEndianTiffInCentimetres)
{
    // A big-endian TIFF whose first directory sits at offset 8 and holds four 12-byte entries.
    // These end at 58, and the next-directory offset of 0 ends at 62, where the rational 100/1
    // follows.
    std::string tiff = std::string("MM\0*", 4) + be32(8) + be16(4);
    tiff += be16(256) + be16(4) + be32(1) + be32(640);          // LONG width
    tiff += be16(257) + be16(3) + be32(1) + be16(480) + be16(0); // SHORT height
    tiff += be16(282) + be16(5) + be32(1) + be32(62);           // X resolution at 62
    tiff += be16(296) + be16(3) + be32(1) + be16(3) + be16(0);  // centimetres
    tiff += be32(0) + be32(100) + be32(1);
    const ImageInfo info = read_image_info(tiff);
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.height, 480);
    // Only one resolution given: the default stays.
    EXPECT_EQ(info.dpi_x, 72);
}

TEST(ImageInfo, Os2AndTopDownBitmaps)
{
    // An OS/2 bitmap: after the 14-byte file header comes a 12-byte info header with 16-bit width
    // and height.
    std::string os2 = "BM" + std::string(12, '\0') + le32(12) + le16(7) + le16(9);
    const ImageInfo small = read_image_info(os2);
    EXPECT_EQ(small.width, 7);
    EXPECT_EQ(small.height, 9);

    // A 40-byte info header with height -6 marks a top-down bitmap whose height must come out
    // positive; the fields after the height are all zero, and 72 dpi is expected.
    std::string top_down = "BM" + std::string(12, '\0') + le32(40) + le32(5) + le32(-6) +
                           std::string(16, '\0') + le32(0) + le32(0);
    const ImageInfo info = read_image_info(top_down);
    EXPECT_EQ(info.height, 6);
    EXPECT_EQ(info.dpi_x, 72);
}

TEST(ImageInfo, APictureCutShortFails)
{
    const std::string png = samples::png_of(4, 2);
    const std::string jpeg = samples::sample_jpeg();
    ASSERT_EQ(read_image_info(png).width, 4);
    struct Case {
        const char* label;
        std::string bytes;
    };
    // Cutting 12 bytes from the PNG drops its data-less end chunk, while cutting 14 reaches into
    // the chunk before it. The last JPEG case stops just before the first 0xFF 0xC4 marker.
    const Case cases[] = {
        {"PNG without its end chunk", png.substr(0, png.size() - 12)},
        {"PNG cut inside its data", png.substr(0, png.size() - 14)},
        {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2)},
        {"JPEG cut inside its scan", jpeg.substr(0, jpeg.size() - 8)},
        {"JPEG without a scan after its frame", jpeg.substr(0, jpeg.find("\xFF\xC4"))},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(read_image_info(c.bytes), ImageError) << c.label;
    }
}

TEST(ImageInfo, JpegScanMayHoldStuffedBytesAndRestarts)
{
    std::string jpeg = "\xFF\xD8";
    jpeg += "\xFF\xC0" + be16(11) + "\x08" + be16(3) + be16(5) + "\x01" + std::string("\x01\x11\0", 3);
    // A scan with a zero-length header whose data holds a stuffed 0xFF 0x00, a restart marker, and
    // a fill byte before a second restart marker; none of these may end the scan.
    jpeg += "\xFF\xDA" + be16(2) + std::string("\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xFF\xD1", 10);
    // A second scan of a progressive picture, then the end.
    jpeg += "\xFF\xDA" + be16(2) + "\x78" + "\xFF\xD9";
    const ImageInfo info = read_image_info(jpeg);
    EXPECT_EQ(info.width, 5);
    EXPECT_EQ(info.height, 3);
    // Without its end marker the same data must fail.
    EXPECT_THROW(read_image_info(jpeg.substr(0, jpeg.size() - 2)), ImageError);
}

TEST(ImageInfo, FormatFromTheFirstBytes)
{
    for (const Sample& s : SAMPLES) {
        // The first image_signature_length bytes alone are enough to tell the format.
        EXPECT_EQ(image_format(s.bytes().substr(0, image_signature_length)), s.format) << s.label;
    }
    EXPECT_EQ(image_format("%PDF-1.4"), std::nullopt);
    EXPECT_EQ(image_format(""), std::nullopt);
}

TEST(ImageInfo, NaturalSizeClaimedByAHeaderIsClamped)
{
    // A width near 2^32 pixels is clamped to largest_picture_extent. The 2-pixel height at the
    // default 72 dpi gives 2 * 12700 EMU, as an inch is 914400 EMU.
    const ImageInfo huge = read_image_info(samples::png_of(0xFFFFFFF0, 2));
    EXPECT_EQ(huge.natural_width(), largest_picture_extent);
    EXPECT_EQ(huge.natural_height().emu(), 2 * 12700); // 72 dpi
}

TEST(ImageInfo, NaturalSizeFollowsTheResolution)
{
    ImageInfo info;
    info.width = 150;
    info.height = 72;
    info.dpi_x = 150;
    info.dpi_y = 72;
    // 150 pixels at 150 dpi and 72 pixels at 72 dpi both make one inch, 914400 EMU.
    EXPECT_EQ(info.natural_width().emu(), 914400);
    EXPECT_EQ(info.natural_height().emu(), 914400);
}

} // namespace
} // namespace zelto::ooxml
