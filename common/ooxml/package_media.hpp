#pragma once
// The pictures of one document, shared by all its parts: each distinct
// image is stored once, under "word/media/", in the order first used, and
// every drawing gets an identifier unique in the document.

#include "common/ooxml/image_info.hpp"

#include <string>
#include <vector>

namespace zelto::ooxml {

class PackageMedia {
public:
    struct Item {
        std::string part; // "word/media/image1.png"
        std::string data;
        std::string content_type;
    };

    // The part holding these bytes, stored when they are new.
    std::string add(const std::string& data, const ImageInfo& info);
    const std::vector<Item>& items() const { return items_; }
    long next_drawing_id() { return next_drawing_id_++; }

private:
    std::vector<Item> items_;
    long next_drawing_id_ = 1;
};

} // namespace zelto::ooxml
