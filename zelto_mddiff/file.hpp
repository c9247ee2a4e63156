#pragma once
// One input of a comparison: its text split into raw paragraphs (the head,
// then each paragraph with the empty lines after it) and into the items that
// are compared (the same without their final line feeds).

#include "zelto_mddiff/head_values.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::mddiff {

// A file that cannot be read; the message is for the user and not yet shown.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes that do not decode; the user's message has already gone to the
// message stream.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class File {
public:
    File() = default;
    explicit File(const std::string& name) { set_up_from_file(name); }

    // Reads the file whole ("-" is standard input) and decodes it.
    void set_up_from_file(const std::string& name);
    void set_up_from_text(std::u32string text);

    // A first line that opens a comment makes the comment the head.
    static bool opens_comment(std::u32string_view line);

    static std::vector<std::u32string> get_raw_paragraphs(std::u32string_view text);
    static std::vector<std::u32string> get_cmp_paragraphs(const std::vector<std::u32string>& raw_paragraphs);

    // The head values of item 0, and their replacement in item 0 in place.
    static HeadValues get_configs(const std::vector<std::u32string>& paragraphs);
    static std::vector<std::u32string>& set_configs(std::vector<std::u32string>& paragraphs,
                                                    const HeadValues& values);
    static std::vector<std::u32string>& reset_configs(std::vector<std::u32string>& paragraphs);

    std::string file_name;
    std::u32string file_text;
    std::vector<std::u32string> raw_paragraphs;
    std::vector<std::u32string> cmp_paragraphs;
};

} // namespace zelto::mddiff
