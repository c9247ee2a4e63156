#pragma once
// The fuzzing entry points, shared by the libFuzzer programs and by the test
// that replays the seed corpus. Each takes any bytes and returns normally,
// or throws Violation when its output breaks a rule that must always hold;
// crashes and sanitizer reports speak for themselves.

#include <stdexcept>
#include <string_view>

namespace zelto::fuzz {

class Violation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The bytes as a Markdown file converted to a Word package in memory; every
// XML part of the package must be well-formed.
void convert_markdown(std::string_view bytes);

// The bytes up to the first NUL as the main file and the rest as the sub
// file, compared with every report and every difference applied.
void compare_markdown(std::string_view bytes);

// The bytes as a Word package (or, when they are no ZIP archive, as its XML
// parts separated by NULs: document, styles, numbering, footnotes, comments
// and a picture) converted to Markdown; the text must be writable.
void read_word_package(std::string_view bytes);

} // namespace zelto::fuzz
