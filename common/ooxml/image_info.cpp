/*
 * Reads the pixel size and, where the file stores it, the resolution of an image by walking its
 * header bytes directly. read_image_info picks a reader from the leading signature. Each reader
 * fills an ImageInfo through the bounds-checked Bytes view, and the result is then checked for a
 * positive size, with the resolution falling back to 72 dpi. The PNG and JPEG readers follow the
 * chunk or segment chain to its end, so a cut-off file fails; the GIF, BMP and TIFF readers read
 * fixed header fields only. Any read past the data throws ImageError, so the readers need no
 * length checks of their own.
 */
#include "common/ooxml/image_info.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace zelto::ooxml {
namespace {

const char* const TRUNCATED = "画像ファイルが途中で切れています";
const char* const NO_SIZE = "画像の大きさが読み取れません";

// Bounds-checked reads; every read past the end is a truncated file.
class Bytes {
public:
    // Holds a view, not a copy, so the bytes must outlive the reader.
    explicit Bytes(std::string_view data) : data_(data) {}

    std::size_t size() const { return data_.size(); }
    bool has(std::size_t offset, std::size_t count) const
    {
        // Written as a subtraction so that a huge count cannot overflow offset + count. With size
        // 10, has(8, 2) is true, while has(8, 3) and has(11, 0) are false.
        return offset <= data_.size() && count <= data_.size() - offset;
    }
    std::uint32_t u8(std::size_t offset) const { return byte(offset); }
    // Multi-byte reads go through byte(), so a value that would straddle the end throws even when
    // its first byte exists.
    std::uint32_t be16(std::size_t o) const { return byte(o) << 8 | byte(o + 1); }
    std::uint32_t le16(std::size_t o) const { return byte(o) | byte(o + 1) << 8; }
    std::uint32_t be32(std::size_t o) const { return be16(o) << 16 | be16(o + 2); }
    std::uint32_t le32(std::size_t o) const { return le16(o) | le16(o + 2) << 16; }
    // The offset of the next such byte at or after `offset`.
    std::size_t find_byte(unsigned char value, std::size_t offset) const
    {
        const std::size_t found = data_.find(static_cast<char>(value), offset);
        // A byte that is never found means the scan ran off the end, which is treated like any
        // other overrun.
        if (found == std::string_view::npos) {
            throw ImageError(TRUNCATED);
        }
        return found;
    }
    std::string_view text(std::size_t offset, std::size_t count) const
    {
        if (!has(offset, count)) {
            throw ImageError(TRUNCATED);
        }
        return data_.substr(offset, count);
    }

private:
    std::uint32_t byte(std::size_t offset) const
    {
        if (offset >= data_.size()) {
            throw ImageError(TRUNCATED);
        }
        return static_cast<unsigned char>(data_[offset]);
    }
    std::string_view data_;
};

double dpi_from_per_metre(double per_metre)
{
    // Converts pixels per metre to dots per inch and rounds to whole dots: 2835 per metre gives
    // 72.009, so 72.
    return std::round(per_metre * 0.0254);
}

// Every chunk up to the end chunk, so that a file cut short is refused
// rather than drawn as a black box.
ImageInfo read_png(const Bytes& b)
{
    ImageInfo info;
    info.format = ImageFormat::png;
    // The first chunk after the 8-byte signature must be IHDR; its data starts at 16 and holds
    // width, then height, as big-endian 32-bit values.
    if (b.text(12, 4) != "IHDR") {
        throw ImageError("PNG画像の見出しがありません");
    }
    info.width = b.be32(16);
    info.height = b.be32(20);
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so the next chunk
    // starts 12 + length further on. The loop ends only at IEND or by throwing.
    for (std::size_t offset = 8;;) {
        const std::size_t length = b.be32(offset);
        const std::string_view type = b.text(offset + 4, 4);
        // The chunk's data and CRC must both be present before it is used or skipped.
        if (!b.has(offset + 8, length + 4)) {
            throw ImageError(TRUNCATED);
        }
        if (type == "IEND") {
            return info;
        }
        // pHYs holds the x and y counts, then a unit byte at offset 8 within the data; only unit 1
        // (per metre) sets a resolution.
        if (type == "pHYs" && length >= 9 && b.u8(offset + 16) == 1) {
            info.dpi_x = dpi_from_per_metre(b.be32(offset + 8));
            info.dpi_y = dpi_from_per_metre(b.be32(offset + 12));
        }
        offset += 12 + length;
    }
}

bool is_start_of_frame(std::uint32_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
           marker != 0xCC;
}

bool is_restart(std::uint32_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The offset of the marker that ends the coded data from `offset` on: a
// 0xFF there is followed by a stuffed zero, a restart or another 0xFF.
std::size_t end_of_coded_data(const Bytes& b, std::size_t offset)
{
    while (true) {
        offset = b.find_byte(0xFF, offset);
        const std::uint32_t next = b.u8(offset + 1);
        // In coded data, 0xFF followed by 0x00 (a stuffed byte) or by a restart marker continues
        // the scan, so both skip two bytes. After 0xFF 0xFF the step is one byte, so the second
        // 0xFF is examined as a possible marker start.
        if (next == 0x00 || next == 0xFF || is_restart(next)) {
            offset += next == 0xFF ? 1 : 2;
            continue;
        }
        // Returns the offset of the marker's 0xFF, which the main loop then reads again.
        return offset;
    }
}

// Every segment and scan up to the end marker, so that a file cut short is
// refused rather than drawn as a black box.
ImageInfo read_jpeg(const Bytes& b)
{
    ImageInfo info;
    info.format = ImageFormat::jpeg;
    bool has_frame = false;
    // Starts just after the two-byte start marker that image_format matched.
    std::size_t offset = 2;
    while (true) {
        if (b.u8(offset) != 0xFF) {
            throw ImageError("JPEG画像の構造が壊れています");
        }
        std::uint32_t marker = b.u8(offset + 1);
        if (marker == 0xFF) { // fill byte
            ++offset;
            continue;
        }
        // These markers are two bytes long and carry no length field.
        if (marker == 0xD8 || is_restart(marker) || marker == 0x01) {
            offset += 2;
            continue;
        }
        // A scan or end marker before any frame header means no size can be known.
        if ((marker == 0xD9 || marker == 0xDA) && !has_frame) {
            throw ImageError(NO_SIZE);
        }
        if (marker == 0xD9) {
            return info;
        }
        // The length counts its own two bytes but not the marker. That makes anything below 2
        // invalid and puts the next marker at offset + 2 + length.
        std::size_t length = b.be16(offset + 2);
        if (length < 2) {
            throw ImageError("JPEG画像の構造が壊れています");
        }
        std::size_t segment = offset + 4;
        // JFIF APP0 has the units byte at 7 and the densities at 8 and 10. Unit 1 is per inch and
        // 2 per centimetre, so 118 per cm × 2.54 = 299.72, rounded to 300. Unit 0 leaves 72 dpi.
        if (marker == 0xE0 && length >= 16 && b.text(segment, 5) == std::string_view("JFIF\0", 5)) {
            std::uint32_t units = b.u8(segment + 7);
            double x = b.be16(segment + 8);
            double y = b.be16(segment + 10);
            if (units == 1 || units == 2) {
                double factor = units == 2 ? 2.54 : 1.0;
                info.dpi_x = std::round(x * factor);
                info.dpi_y = std::round(y * factor);
            }
        }
        // Only the first frame's size is kept; its data is a precision byte, then height before
        // width.
        if (is_start_of_frame(marker) && !has_frame) {
            info.height = b.be16(segment + 1);
            info.width = b.be16(segment + 3);
            has_frame = true;
        }
        offset += 2 + length;
        // The coded data after a scan header has no length, so it is searched for the next real
        // marker.
        if (marker == 0xDA) {
            offset = end_of_coded_data(b, offset);
        }
    }
}

ImageInfo read_gif(const Bytes& b)
{
    ImageInfo info;
    info.format = ImageFormat::gif;
    // Only the screen size fields are read, not the rest of the file. GIF carries no resolution,
    // so the 72 dpi default stays.
    info.width = b.le16(6);
    info.height = b.le16(8);
    return info;
}

ImageInfo read_bmp(const Bytes& b)
{
    ImageInfo info;
    info.format = ImageFormat::bmp;
    // The info header size at 14 picks the layout. A size of 12 means 16-bit sizes; larger headers
    // have signed 32-bit sizes and, from 40 bytes on, pixels per metre at 38 and 42.
    std::uint32_t header = b.le32(14);
    if (header == 12) { // OS/2 bitmap
        info.width = b.le16(18);
        info.height = b.le16(20);
        return info;
    }
    info.width = static_cast<std::int32_t>(b.le32(18));
    info.height = std::labs(static_cast<std::int32_t>(b.le32(22))); // negative: top-down rows
    if (header >= 40) {
        auto x = static_cast<std::int32_t>(b.le32(38));
        auto y = static_cast<std::int32_t>(b.le32(42));
        // Zero or negative resolutions are ignored, which keeps 72 dpi.
        if (x > 0 && y > 0) {
            info.dpi_x = dpi_from_per_metre(x);
            info.dpi_y = dpi_from_per_metre(y);
        }
    }
    return info;
}

ImageInfo read_tiff(const Bytes& b)
{
    ImageInfo info;
    info.format = ImageFormat::tiff;
    // The byte order comes from the first byte: 'M' is big-endian, anything else little-endian.
    const bool big = b.u8(0) == 'M';
    auto u16 = [&](std::size_t o) { return big ? b.be16(o) : b.le16(o); };
    auto u32 = [&](std::size_t o) { return big ? b.be32(o) : b.le32(o); };
    // Only the first directory is read. Each 12-byte entry holds tag, type, count and, at 8, the
    // value or, for rationals, an offset to the numerator and denominator.
    std::size_t directory = u32(4);
    std::uint32_t entries = u16(directory);
    std::optional<double> x_resolution;
    std::optional<double> y_resolution;
    std::uint32_t unit = 2; // inches
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::size_t entry = directory + 2 + 12 * static_cast<std::size_t>(i);
        std::uint32_t tag = u16(entry);
        std::uint32_t type = u16(entry + 2);
        std::uint32_t value = type == 3 ? u16(entry + 8) : u32(entry + 8);
        auto rational = [&] {
            std::size_t at = u32(entry + 8);
            double denominator = u32(at + 4);
            // A zero denominator yields 0, which later fails the > 0 test and leaves 72 dpi.
            return denominator > 0 ? u32(at) / denominator : 0.0;
        };
        switch (tag) {
        case 256: info.width = value; break;
        case 257: info.height = value; break;
        case 282: if (type == 5) x_resolution = rational(); break;
        case 283: if (type == 5) y_resolution = rational(); break;
        case 296: unit = value; break;
        default: break;
        }
    }
    // Unit 3 is per centimetre and 2 (also the default) per inch. Any other unit gives factor 0
    // and keeps 72 dpi. For example, 300/1 per inch gives 300 dpi.
    double factor = unit == 3 ? 2.54 : unit == 2 ? 1.0 : 0.0;
    if (x_resolution && y_resolution && factor > 0 && *x_resolution > 0 && *y_resolution > 0) {
        info.dpi_x = std::round(*x_resolution * factor);
        info.dpi_y = std::round(*y_resolution * factor);
    }
    return info;
}

Length natural_length(long pixels, double dpi)
{
    // There are 914400 EMU per inch, so 600 pixels at 72 dpi give 600 × 12700 = 7,620,000 EMU. The
    // value is capped at largest_picture_extent before rounding.
    const double emu = static_cast<double>(pixels) * 914400.0 / dpi;
    return Length::emu(std::llround(std::min(emu, static_cast<double>(largest_picture_extent.emu()))));
}

} // namespace

Length ImageInfo::natural_width() const
{
    return natural_length(width, dpi_x);
}

Length ImageInfo::natural_height() const
{
    return natural_length(height, dpi_y);
}

std::optional<ImageFormat> image_format(std::string_view head)
{
    // The longest signature here is eight bytes, matching image_signature_length.
    if (head.starts_with("\x89PNG\r\n\x1a\n")) {
        return ImageFormat::png;
    }
    if (head.starts_with("\xFF\xD8")) {
        return ImageFormat::jpeg;
    }
    if (head.starts_with("GIF87a") || head.starts_with("GIF89a")) {
        return ImageFormat::gif;
    }
    // Only two bytes are checked, so any data starting with BM goes to read_bmp, which throws if
    // the data is short.
    if (head.starts_with("BM")) {
        return ImageFormat::bmp;
    }
    if (head.starts_with(std::string_view("II*\0", 4)) || head.starts_with(std::string_view("MM\0*", 4))) {
        return ImageFormat::tiff;
    }
    return std::nullopt;
}

ImageInfo read_image_info(std::string_view bytes)
{
    const Bytes b(bytes);
    const std::optional<ImageFormat> format = image_format(bytes);
    if (!format) {
        throw ImageError("画像の形式が分かりません");
    }
    ImageInfo info;
    switch (*format) {
    case ImageFormat::png: info = read_png(b); break;
    case ImageFormat::jpeg: info = read_jpeg(b); break;
    case ImageFormat::gif: info = read_gif(b); break;
    case ImageFormat::bmp: info = read_bmp(b); break;
    case ImageFormat::tiff: info = read_tiff(b); break;
    }
    // A zero or negative size from any reader is refused here, rather than in each reader.
    if (info.width <= 0 || info.height <= 0) {
        throw ImageError(NO_SIZE);
    }
    // Covers resolutions that rounded to zero. For example, a PNG stating 10 per metre gives
    // 0.254, which rounds to 0 and is replaced by 72.
    if (info.dpi_x <= 0 || info.dpi_y <= 0) {
        info.dpi_x = info.dpi_y = 72.0;
    }
    return info;
}

std::string image_content_type(ImageFormat format)
{
    return "image/" + std::string(format == ImageFormat::jpeg ? "jpeg" : file_extension(format));
}

std::string file_extension(ImageFormat format)
{
    switch (format) {
    case ImageFormat::png: return "png";
    case ImageFormat::jpeg: return "jpeg";
    case ImageFormat::gif: return "gif";
    case ImageFormat::bmp: return "bmp";
    case ImageFormat::tiff: return "tiff";
    }
    // Reached only for a value outside the enumerators.
    return "png";
}

} // namespace zelto::ooxml
