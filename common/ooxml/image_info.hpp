#pragma once
// Pixel size and resolution read from the header of a PNG, JPEG, GIF, BMP or
// TIFF file, without an image library.

#include "common/ooxml/length.hpp"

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

    Length natural_width() const;
    Length natural_height() const;
};

// Thrown for files that are no image of these formats or are cut short.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ImageInfo read_image_info(std::string_view bytes);

std::string image_content_type(ImageFormat format); // "image/png", ...
std::string file_extension(ImageFormat format); // "png", ...

} // namespace zelto::ooxml
