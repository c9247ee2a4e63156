#pragma once
// Pixel size and resolution read from the header of a PNG, JPEG, GIF, BMP or
// TIFF file, without an image library.

#include "common/ooxml/length.hpp"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelto::ooxml {

enum class ImageFormat { png, jpeg, gif, bmp, tiff };

struct ImageInfo {
    ImageFormat format = ImageFormat::png;
    long width = 0;  // pixels
    long height = 0; // pixels
    double dpi_x = 72.0; // 72 when the file does not say
    double dpi_y = 72.0;

    // At most largest_picture_extent, as a header may claim any size.
    Length natural_width() const;
    Length natural_height() const;
};

// About the largest extent a drawing can hold: 75,000 cm.
constexpr Length largest_picture_extent = Length::emu(75000LL * 360000);

// Thrown for files that are no image of these formats or are cut short.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks the whole file: a PNG must end in its end chunk, a JPEG in its end marker.
ImageInfo read_image_info(std::string_view bytes);

// How many bytes at the start of a file name its format.
constexpr std::size_t image_signature_length = 8;
// The format that the first bytes of a file name; nothing for other files.
std::optional<ImageFormat> image_format(std::string_view head);

std::string image_content_type(ImageFormat format); // "image/png", ...
std::string file_extension(ImageFormat format); // "png", ...

} // namespace zelto::ooxml
