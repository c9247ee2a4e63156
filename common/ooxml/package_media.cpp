/*
 * Stores each distinct picture of a document once and hands back its part name, so the same bytes
 * added twice share one part.
 */
#include "common/ooxml/package_media.hpp"

#include "common/ooxml/package_names.hpp"

#include <algorithm>

namespace zelto::ooxml {

std::string PackageMedia::add(const std::string& data, const ImageInfo& info)
{
    // Identical bytes are found by comparing every stored item in turn, so each add costs time in
    // proportion to the pictures already stored.
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const Item& item) { return item.data == data; });
    if (found != items_.end()) {
        return found->part;
    }
    // The number is the count so far plus one, so the third distinct picture becomes image3.
    items_.push_back({part_name::media(items_.size() + 1, file_extension(info.format)), data,
                      image_content_type(info.format)});
    return items_.back().part;
}

} // namespace zelto::ooxml
