#pragma once
// The libzip archive behind a PackageReader, for the files that define it.

#include "common/ooxml/package_reader.hpp"

#include <zip.h>

#include <string>

namespace zelto::ooxml {

struct PackageReader::Archive {
    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    std::string bytes; // the archive itself when it was opened from memory
    zip_t* zip = nullptr;
};

} // namespace zelto::ooxml
