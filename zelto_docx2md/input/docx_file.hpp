#pragma once
// The Word package being read. Parts are read in memory, never written to
// disk; they are found through the package's relationships, with the usual
// part names as the fallback, and each is read at most up to a limit, all of
// them together up to another.

#include "common/ooxml/package_reader.hpp"
#include "zelto_docx2md/input/package_parts.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zelto::docx2md {

class DocxFile {
public:
    static constexpr std::uint64_t PART_LIMIT = 256u << 20;
    static constexpr std::uint64_t TOTAL_LIMIT = 512u << 20;

    // Opens the package ("-": standard input). Stops the conversion when it
    // cannot be read as a package or has no document part; `docx_file` is
    // the name the messages give.
    explicit DocxFile(const std::string& docx_file);

    // The parts the conversion reads, each as its lines.
    PackageParts read_parts();

    // The lines of a part; empty when the package has no such part. Stops
    // the conversion when the part cannot be inflated within the limits.
    XmlLines read_xml_file(std::string_view part);

    // Relationship id of the document part to the part it names; external
    // targets and targets outside the package are left out.
    std::map<std::string, std::string, std::less<>> document_relationships() const;

    const ooxml::PackageReader& package() const { return package_; }
    const std::string& document_part() const { return document_part_; }

private:
    [[noreturn]] void stop_unpacking() const;
    // The part's bytes as UTF-8, counted against the limits.
    std::string read_part(std::string_view part);
    std::string part_of_type(std::string_view source, std::string_view type, std::string_view fallback) const;

    std::string docx_file_;
    ooxml::PackageReader package_;
    std::string document_part_;
    std::uint64_t total_read_ = 0;
};

} // namespace zelto::docx2md
