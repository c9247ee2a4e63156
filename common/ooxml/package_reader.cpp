/*
 * Opens a package through libzip, either from a file path or from bytes kept in memory, and wraps
 * the handle in an Archive that closes it when the reader goes away. The constructor indexes the
 * archive's entries by name: it skips folder entries, keeps unsafe names apart so they can never
 * be looked up, rejects duplicate names, and then loads the content types, which need that index.
 * Every part's bytes come through inflate, which streams 64 KiB chunks to a sink and stops at the
 * part limit; read collects those chunks into a string, and extraction writes them to a file.
 */
#include "common/ooxml/package_reader.hpp"

#include "common/ooxml/package_archive.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part_paths.hpp"

#include <array>

namespace zelto::ooxml {
namespace {

// Turns a bare libzip error code into its text through a short-lived zip_error_t.
std::string zip_message(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

PackageError opening_error(int code, const std::string& what)
{
    // Failures to find, open, read or seek the file count as unreadable; any other code, such as a
    // file that is not a ZIP archive, counts as not_a_package.
    const bool unreadable =
        code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_SEEK;
    return PackageError(unreadable ? PackageError::Reason::unreadable
                                   : PackageError::Reason::not_a_package,
                        what + ": " + zip_message(code));
}

// Used as the deleter of a unique_ptr, so the entry is closed on every way out of inflate,
// including an exception thrown by the sink.
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

PackageError::PackageError(Reason reason, const std::string& detail)
    : std::runtime_error(detail), reason_(reason)
{
}

PackageReader::Archive::~Archive()
{
    if (zip) {
        // zip_discard closes the archive without writing anything back to it.
        zip_discard(zip);
    }
}

PackageReader PackageReader::open(const std::filesystem::path& path)
{
    auto archive = std::make_unique<Archive>();
    int code = ZIP_ER_OK;
    archive->zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive->zip) {
        throw opening_error(code, path.string());
    }
    return PackageReader(std::move(archive));
}

PackageReader PackageReader::from_bytes(std::string bytes)
{
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes); // the source reads it where it now stays
    zip_error_t error;
    zip_error_init(&error);
    // With freep set to 0, the source does not free the buffer, which stays valid because it lives
    // in the same Archive as the zip handle.
    zip_source_t* source =
        zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    archive->zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // The code is read before zip_error_fini releases the error.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!archive->zip) {
        // An archive that failed to open has not taken over the source, so the source is freed
        // here.
        zip_source_free(source);
        throw opening_error(code, "the bytes in memory");
    }
    return PackageReader(std::move(archive));
}

PackageReader::PackageReader(std::unique_ptr<Archive> archive) : archive_(std::move(archive))
{
    const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_->zip, index, 0);
        if (!name) {
            throw PackageError(PackageError::Reason::not_a_package,
                               "entry " + std::to_string(index) + " has no name");
        }
        const std::string_view entry = name;
        // Entries ending in "/", such as "word/", are folders and are skipped.
        if (entry.ends_with('/')) {
            continue; // a folder: parts are files
        }
        // Unsafe names are never indexed, so contains, read and extract all treat them as missing
        // parts. Only safe names are checked for duplicates.
        if (!is_safe_part_name(entry)) {
            unsafe_names_.emplace_back(entry);
            continue;
        }
        if (!indexes_.emplace(entry, index).second) {
            throw PackageError(PackageError::Reason::duplicate_part,
                               "two entries are named " + std::string(entry));
        }
        part_names_.emplace_back(entry);
    }
    // This must come after the index is built, because loading the content types uses contains and
    // read.
    read_content_types();
}

// These are defaulted here, where Archive is a complete type, because the unique_ptr needs that to
// delete it.
PackageReader::PackageReader(PackageReader&&) noexcept = default;
PackageReader& PackageReader::operator=(PackageReader&&) noexcept = default;
PackageReader::~PackageReader() = default;

bool PackageReader::contains(std::string_view part) const
{
    return indexes_.find(part) != indexes_.end();
}

std::uint64_t PackageReader::index_of(std::string_view part) const
{
    const auto found = indexes_.find(part);
    if (found == indexes_.end()) {
        throw PackageError(PackageError::Reason::missing_part, "no part " + std::string(part));
    }
    return found->second;
}

void PackageReader::inflate(std::uint64_t index,
                            const std::function<void(std::string_view)>& sink) const
{
    // The name is used only in error messages.
    const std::string name = zip_get_name(archive_->zip, index, 0);
    auto too_large = [&] {
        return PackageError(PackageError::Reason::part_too_large,
                            name + " holds more than " + std::to_string(part_limit_) + " bytes");
    };
    // What the archive claims is checked first; what inflates, all along.
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size the archive states is checked first, so a part that claims too much fails before
    // any inflating. When the size is unknown, only the running count below guards the limit.
    if (zip_stat_index(archive_->zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > part_limit_) {
        throw too_large();
    }
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive_->zip, index, 0));
    if (!file) {
        throw PackageError(PackageError::Reason::damaged_part,
                           name + ": " + zip_strerror(archive_->zip));
    }
    // The 64 KiB buffer is reused for every chunk, and each view passed to the sink points into
    // it, so a view is valid only during that call.
    std::array<char, 1 << 16> buffer;
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer.data(), buffer.size());
        if (read < 0) {
            throw PackageError(PackageError::Reason::damaged_part,
                               name + ": " + zip_file_strerror(file.get()));
        }
        if (read == 0) {
            return;
        }
        total += static_cast<std::uint64_t>(read);
        // The limit is checked before the sink receives a chunk. With a limit of 100000, the first
        // 65536-byte chunk is delivered, but the second raises the total to 131072 and is never
        // delivered.
        if (total > part_limit_) {
            throw too_large();
        }
        sink(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
    }
}

std::string PackageReader::read(std::string_view part) const
{
    const std::uint64_t index = index_of(part);
    std::string data;
    // Grown once to the stated size: a large part doubling its way up holds
    // it one and a half times over.
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Memory is reserved only when the stated size is within the limit, so a false size in the
    // header cannot cause one huge allocation.
    if (zip_stat_index(archive_->zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size <= part_limit_)
        data.reserve(static_cast<std::size_t>(stat.size));
    inflate(index, [&](std::string_view chunk) { data += chunk; });
    return data;
}

} // namespace zelto::ooxml
