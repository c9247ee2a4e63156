#pragma once
// Writing the finished package: standard output for "-", otherwise the
// previous file is kept under the name with "~" appended.

#include <string>
#include <string_view>

namespace zelto::md2docx {

class DocxFile {
public:
    explicit DocxFile(std::string name) : name(std::move(name)) {}

    // Failures stop the conversion; a failed write leaves no file under the
    // name, the previous one staying under the backup name.
    void write(std::string_view package) const;

    std::string name;
};

} // namespace zelto::md2docx
