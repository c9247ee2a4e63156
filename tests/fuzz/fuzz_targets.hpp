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

// The stages of the Markdown-to-Word conversion, in process and without a
// package; all but the first take the bytes as UTF-8 (others become U+FFFD).

// The bytes as a Markdown file decoded and cut into lines, its configuration
// header read and its folded sections put back: the decoding gives
// characters, the lines give back the cleansed text, and unfolding drops no
// line but a fold's block start or an empty one, and repeats none.
void read_markdown_lines(std::string_view bytes);

// The lines grouped into raw paragraphs and made paragraph objects: every
// line with text is in one paragraph, in file order, and every paragraph
// with content makes one object.
void group_paragraphs(std::string_view bytes);

// The bytes as one paragraph's text through the inline reader, in the body
// and in the footer: the runs are sound XML of bounded size whose text holds
// only the input's characters and those the reader writes itself.
void read_inline_text(std::string_view bytes);

// The table paragraphs among the lines read and written: rows of one length,
// sizes that are numbers, cells of the input's characters, sound XML.
void read_tables(std::string_view bytes);

// The bytes as a formula read and written as Word math: sound XML of
// bounded size whose text holds only the input's characters and the symbols
// of commands; a formula too deep or too wide is refused, nothing else.
void read_formula_text(std::string_view bytes);

// The scripts of the lines run: no line is added, taken or moved, a file
// without braces is left alone, and a second run gives the same texts.
void run_markdown_scripts(std::string_view bytes);

} // namespace zelto::fuzz
