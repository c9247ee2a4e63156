#pragma once
// Writing the Markdown file: UTF-8 with line feeds, to standard output for
// "-"; a previous file is kept under the name with "~" appended.

#include <string>
#include <string_view>

namespace zelto::docx2md {

class MdFile {
public:
    explicit MdFile(std::string name) : name(std::move(name)) {}

    // The text in UTF-8; failures stop the conversion.
    void write_file(std::string_view text) const;

    std::string name;
};

} // namespace zelto::docx2md
