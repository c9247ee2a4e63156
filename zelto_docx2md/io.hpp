#pragma once
// The files of one conversion: the package read, the Markdown file written
// and the folder its pictures go to.

#include "zelto_docx2md/images/image_map.hpp"
#include "zelto_docx2md/input/docx_file.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::docx2md {

class IO {
public:
    // Checks the input name; a failed check prints its message and throws a
    // ConversionError with the check's exit status.
    void set_docx_file(const std::string& docx_file);
    // Opens the package; stops the conversion when it is no Word package.
    void unpack_docx_file();

    // Settles and checks the output name; 0 when it may be written, else the
    // exit status of the failed check (whose message has been printed).
    int set_md_file(const std::string& md_file);
    // The folder for the pictures: the output name without ".md" (any
    // case), else with ".dir" appended; empty for standard output.
    std::string get_media_dir() const;

    // The text in UTF-8.
    void write_md_file(std::string_view text) const;
    // Into the media folder, from the package; failures are warnings.
    void save_images(const ImageMap& images) const;

    std::string inputed_docx_file;
    std::string docx_file;
    std::string inputed_md_file;
    std::string md_file;
    std::optional<DocxFile> docx;
};

} // namespace zelto::docx2md
