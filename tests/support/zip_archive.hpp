#pragma once
// ZIP archives made in memory for tests: packages of chosen entries,
// including ones no honest producer would write.

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Entries = std::vector<std::pair<std::string, std::string>>;

// The bytes of a ZIP archive that `add` fills.
inline std::string zip_with(const std::function<void(zip_t*)>& add)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    add(archive);
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot make a ZIP archive");
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// A ZIP archive of these entries under exactly these names, which libzip
// takes as they are.
inline std::string zip_of(const Entries& entries)
{
    return zip_with([&](zip_t* archive) {
        for (const auto& [name, data] : entries) {
            if (name.ends_with('/')) {
                zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
                zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
            }
        }
    });
}

// An archive of one entry of zeros, made without holding them in memory.
inline std::string zip_of_zeros(const std::string& name, std::uint64_t size)
{
    struct Zeros {
        std::uint64_t size;
        std::uint64_t at = 0;
        static zip_int64_t source(void* state, void* data, zip_uint64_t length,
                                  zip_source_cmd_t command)
        {
            auto& zeros = *static_cast<Zeros*>(state);
            switch (command) {
            case ZIP_SOURCE_OPEN: zeros.at = 0; return 0;
            case ZIP_SOURCE_READ: {
                const zip_uint64_t n = std::min<zip_uint64_t>(length, zeros.size - zeros.at);
                std::memset(data, 0, n);
                zeros.at += n;
                return static_cast<zip_int64_t>(n);
            }
            case ZIP_SOURCE_STAT: {
                auto* stat = static_cast<zip_stat_t*>(data);
                zip_stat_init(stat);
                stat->size = zeros.size;
                stat->valid |= ZIP_STAT_SIZE;
                return sizeof *stat;
            }
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                      ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                      ZIP_SOURCE_FREE, ZIP_SOURCE_ERROR, -1);
            case ZIP_SOURCE_ERROR: // none ever happens
                std::memset(data, 0, 2 * sizeof(int));
                return 2 * sizeof(int);
            default: return 0;
            }
        }
    } zeros{size};
    return zip_with([&](zip_t* archive) {
        zip_source_t* source = zip_source_function(archive, Zeros::source, &zeros);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        // The fastest level: this is much to deflate.
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    });
}
