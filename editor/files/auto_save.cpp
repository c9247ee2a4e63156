/*
 * Names, writes and reads the auto-save archive. get_auto_path derives "~$" + shortened stem +
 * extension + ".zip" beside the document. is_auto_path checks that shape before any deletion. The
 * write and read functions go through libzip and the package reader, with the member
 * AUTO_SAVE_MEMBER holding UTF-8 text.
 */
#include "editor/files/auto_save.hpp"

#include "common/ooxml/package_reader.hpp"

#include <zip.h>

namespace zelto::editor::files {

namespace {

// The index just after the last "/" or "\", or 0 when the path has no folder part.
size_t folder_end(std::string_view path)
{
    size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::optional<std::string> get_auto_path(std::string_view path)
{
    if (path.empty())
        return std::nullopt;
    size_t name_start = folder_end(path);
    std::string_view name = path.substr(name_start);
    // The last dot splits stem and extension: "a.b.md" gives stem "a.b" and extension ".md", and
    // "README" gives "~$README.zip".
    size_t dot = name.rfind('.');
    std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    // The stem is cut by characters, not bytes, so that no UTF-8 sequence is split.
    size_t cut = 0;
    // Each outer pass takes one lead byte, and the inner loop skips its 10xxxxxx continuation
    // bytes. For example, a stem of 300 ASCII letters keeps 240 bytes, while "日本" is six bytes but
    // two characters.
    for (int characters = 0; cut < stem.size() && characters < AUTO_SAVE_STEM_LIMIT; ++characters)
        for (++cut; cut < stem.size() && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80;)
            ++cut;
    return std::string(path.substr(0, name_start)) + "~$" + std::string(stem.substr(0, cut)) +
           std::string(extension) + ".zip";
}

bool is_auto_path(std::string_view path)
{
    std::string_view name = path.substr(folder_end(path));
    // Six is the length of "~$" plus ".zip", so the name needs at least one character between
    // them.
    return name.size() > 6 && name.starts_with("~$") && name.ends_with(".zip");
}

bool write_auto_archive(const std::string& auto_path, std::string_view utf8)
{
    // libzip writes a temporary file beside the archive and renames it over
    // the old one at zip_close, so a failure leaves the earlier archive whole.
    int error = 0;
    zip_t* archive = zip_open(auto_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // With freep 0, libzip reads the caller's buffer without copying or freeing it, and utf8 stays
    // alive until zip_close below.
    zip_source_t* source = zip_source_buffer(archive, utf8.data(), utf8.size(), 0);
    zip_int64_t index = source ? zip_file_add(archive, AUTO_SAVE_MEMBER, source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A source that was not added still belongs to the caller and must be freed here.
        if (source)
            zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0 ||
        zip_close(archive) != 0) {
        // When zip_close fails the archive stays open, so it is discarded to free it without
        // writing.
        zip_discard(archive);
        return false;
    }
    return true;
}

std::optional<std::string> read_auto_archive(const std::string& auto_path)
{
    try {
        // Only PackageError becomes "none"; other exceptions from the reader pass to the caller.
        return ooxml::PackageReader::open(auto_path).read(AUTO_SAVE_MEMBER);
    } catch (const ooxml::PackageError&) {
        return std::nullopt;
    }
}

} // namespace zelto::editor::files
