#pragma once
// The input file through its stages: bytes, decoded text, cleansed text, lines.

#include <string>
#include <string_view>
#include <vector>

namespace zelto::md2docx {

class MdFile {
public:
    // Reads the named file, or standard input for "-", and decodes it.
    static MdFile read(const std::string& name);
    // Decodes bytes already read; a failed decoding stops the conversion.
    MdFile(std::string name, std::string raw_data);

    std::string name;
    std::string raw_data;
    std::string encoding;
    std::u32string decoded_data;
    std::u32string cleansed_data;
    std::vector<std::u32string> splited_data;
};

// No byte-order mark, line feeds only, and exactly one empty line after a
// comment that opens the text (the configuration header).
std::u32string cleanse(std::u32string_view text);

// The lines between line feeds, and one more empty line at the end.
std::vector<std::u32string> split_lines(std::u32string_view text);

} // namespace zelto::md2docx
