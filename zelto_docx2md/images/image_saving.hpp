#pragma once
// Saving the pictures of a conversion into its media folder, copied from the
// package's bytes; a picture already there is kept with "~" appended.

#include "zelto_docx2md/images/image_map.hpp"

#include <string>

namespace zelto::ooxml {
class PackageReader;
}

namespace zelto::docx2md {

// Nothing for no pictures or no folder. Every failure is a warning, and the
// other pictures are still saved. Nothing is written outside the folder.
void save_images(const ImageMap& images, const std::string& media_dir, const ooxml::PackageReader& package);

} // namespace zelto::docx2md
