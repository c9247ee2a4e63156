#pragma once
// Small but complete image files: 8 x 4 PNG at 150 dpi, 16 x 8 JPEG at 96 dpi,
// 2 x 2 GIF, 3 x 2 BMP at 96 dpi, 2 x 2 TIFF at 150 dpi.

#include <cstdint>
#include <string>

namespace zelto::ooxml::samples {

std::string sample_png();
std::string sample_jpeg();
std::string sample_gif();
std::string sample_bmp();
std::string sample_tiff();
// A PNG that claims these pixels, its image data standing for real data.
std::string png_of(std::uint32_t width, std::uint32_t height);

} // namespace zelto::ooxml::samples
