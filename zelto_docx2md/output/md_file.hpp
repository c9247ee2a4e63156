#pragma once
// Writing the Markdown file: UTF-8 with line feeds, to standard output for
// "-"; a previous file is kept under the name with "~" appended.

#include <string>
#include <string_view>

namespace zelto::docx2md {

class MdFile {
public:
    explicit MdFile(std::string name) : name(std::move(name)) {}

    // Failures stop the conversion.
    void write_file(std::u32string_view text) const;

    std::string name;
};

} // namespace zelto::docx2md
