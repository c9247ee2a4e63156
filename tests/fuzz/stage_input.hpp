#pragma once
// What the stage entry points make of their bytes, and the checks they share.

#include "zelto_md2docx/input/md_line.hpp"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace zelto::fuzz {

// The bytes as UTF-8 text; each byte that begins no character becomes U+FFFD.
std::u32string text_of(std::string_view bytes);

// The text's lines as the converter numbers them after reading the file.
std::vector<md2docx::MdLine> md_lines_of(std::u32string_view text);

// The XML of a paragraph (or a part of one) inside an element that declares
// the prefixes of a story part, as the package would hold it; serialising
// the whole package would cost most of the time of an input.
std::string in_story(const std::string& xml);

// The text of the runs and math runs below the node, deleted text included.
std::u32string written_text(pugi::xml_node node);

// The limits a stage's written XML keeps, per character of its input.
struct WrittenLimits {
    std::size_t bytes_per_character;      // of XML
    std::size_t characters_per_character; // of text in runs
};

// Checks the XML written for `text` inside a story element: well-formed,
// within the limits, and its text only of the input's characters and
// `generated`. Throws Violation naming `what`.
void expect_sound_story(const std::string& content, std::u32string_view text, std::u32string_view generated,
                        WrittenLimits limits, const std::string& what);

// Throws Violation naming `what` when `produced` holds a character that is
// neither in `source` nor in `generated`.
void expect_characters_from(std::u32string_view produced, std::u32string_view source,
                            std::u32string_view generated, const std::string& what);

} // namespace zelto::fuzz
