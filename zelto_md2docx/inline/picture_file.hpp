#pragma once
// Pictures named in the text, "![alt:WxH](path "caption")": the size asked
// for, the caption, and the picture file itself.

#include "common/ooxml/length.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace zelto::md2docx {

struct RequestedSize {
    std::u32string alt; // without the size
    std::optional<double> width_cm;  // negative: a fraction of the text width
    std::optional<double> height_cm; // negative: a fraction of the text height
};

// The size at the end of the alternative text: ":", an optional width, and
// optionally "x" and an optional height.
RequestedSize requested_size(const std::u32string& alt);

struct CaptionedPath {
    std::u32string path;
    std::u32string caption; // empty when there is none
};

// A path followed by blanks and a caption in double quotes.
CaptionedPath split_caption(const std::u32string& path);

// A size in cm, a negative one taken as that fraction of `whole_cm`; nothing
// when it comes to no positive length (the picture then keeps proportions).
std::optional<ooxml::Length> picture_length(std::optional<double> cm, double whole_cm);

// The file's name without its folders, as the picture's name in the document.
std::u32string picture_name(const std::u32string& path);

// The bytes of the file when it is a picture the document can hold. A
// relative path not found from the working directory is looked up in
// `md_folder`, the Markdown file's folder (empty for standard input).
std::optional<std::string> read_picture(const std::u32string& path, const std::filesystem::path& md_folder);

} // namespace zelto::md2docx
