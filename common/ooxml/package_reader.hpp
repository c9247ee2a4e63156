#pragma once
// Reading a package (a .docx) written by Word, LibreOffice, pandoc or
// anyone else, with the archive treated as hostile: entry names that could
// leave a folder are never resolved, every part is inflated only up to a
// limit, and extraction writes below the given folder and nowhere else.
//
//   PackageReader package = PackageReader::open("in.docx");
//   if (!package.contains(part_name::DOCUMENT)) { ... }
//   std::string xml = package.read(part_name::DOCUMENT);
//   for (const auto& r : package.relationships(part_name::DOCUMENT))
//       if (r.type == relationship_type::IMAGE && !r.part.empty())
//           package.extract(r.part, media_folder, file_name); // media_folder/file_name

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::ooxml {

// What went wrong, for the caller's own message; what() is a technical
// detail for logs.
class PackageError : public std::runtime_error {
public:
    enum class Reason {
        unreadable,     // the file cannot be opened or read
        not_a_package,  // no ZIP archive
        duplicate_part, // two entries of the same name: which one counts is unclear
        missing_part,   // no such part (unsafe names are never parts)
        part_too_large, // the part inflates to more than the limit
        damaged_part,   // the part's data does not inflate or fails its checksum
        bad_xml,        // a relationships or content types part that is no XML
        cannot_write,   // extraction: the destination cannot be made or written
    };
    PackageError(Reason reason, const std::string& detail);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

class PackageReader {
public:
    static constexpr std::uint64_t DEFAULT_PART_LIMIT = 256u << 20;

    struct Relationship {
        std::string id;
        std::string type;   // URI
        std::string target; // as written
        bool external = false;
        // The part the target names; empty when external or outside the package.
        std::string part;
    };

    // Both throw PackageError (unreadable, not_a_package, duplicate_part,
    // and those of read for "[Content_Types].xml" and bad_xml).
    static PackageReader open(const std::filesystem::path& path);
    static PackageReader from_bytes(std::string bytes);

    PackageReader(PackageReader&&) noexcept;
    PackageReader& operator=(PackageReader&&) noexcept;
    ~PackageReader();

    // Safe part names in archive order; folder entries are left out.
    const std::vector<std::string>& part_names() const { return part_names_; }
    // Entry names refused as unsafe, as the archive has them.
    const std::vector<std::string>& unsafe_names() const { return unsafe_names_; }
    bool contains(std::string_view part) const;

    // The most a part may inflate to when read or extracted.
    void set_part_limit(std::uint64_t bytes) { part_limit_ = bytes; }
    std::uint64_t part_limit() const { return part_limit_; }

    // Throws PackageError (missing_part, part_too_large, damaged_part).
    std::string read(std::string_view part) const;

    // From "[Content_Types].xml": the override for the part, else the
    // default for its extension (in any letter case); none when neither.
    std::optional<std::string> content_type(std::string_view part) const;

    // The relationships of a part, or of the package for "". None when the
    // relationships part is absent; bad_xml when it is no XML.
    std::vector<Relationship> relationships(std::string_view source) const;

    // Writes the part to a file below the folder, which must exist: under
    // the relative path `as` (a safe part name such as "image1.png"), or
    // under the part's own name when `as` is empty. Symbolic links on the
    // way are not followed but refused, as are names that are not safe; a
    // part over the limit leaves no file. Returns the file written. Throws
    // PackageError (cannot_write besides those of read).
    std::filesystem::path extract(std::string_view part, const std::filesystem::path& folder,
                                  std::string_view as = {}) const;

private:
    struct Archive;
    explicit PackageReader(std::unique_ptr<Archive> archive);
    std::uint64_t index_of(std::string_view part) const;
    // Hands the part's bytes to the sink as they inflate, up to the limit.
    void inflate(std::uint64_t index, const std::function<void(std::string_view)>& sink) const;
    void read_content_types();

    std::unique_ptr<Archive> archive_;
    std::vector<std::string> part_names_;
    std::vector<std::string> unsafe_names_;
    std::map<std::string, std::uint64_t, std::less<>> indexes_;
    std::map<std::string, std::string, std::less<>> default_types_;  // lower-case extension
    std::map<std::string, std::string, std::less<>> override_types_; // lower-case part name
    std::uint64_t part_limit_ = DEFAULT_PART_LIMIT;
};

} // namespace zelto::ooxml
