#pragma once
// Pictures inside a paragraph: "![alt:WxH](path)".

#include "common/ooxml/document.hpp"

#include <string>

namespace zelto::md2docx {

class CharsState;
struct InlineContext;

struct InlineImageSource {
    std::u32string source; // the construct as written, kept when the picture fails
    std::u32string alt;
    std::u32string path;
};

// Adds the picture, or writes its source text and warns on the line that
// holds it when the file is no readable picture.
void write_inline_image(ooxml::RunContainer container, const CharsState& state, const InlineContext& context,
                        const InlineImageSource& image);

} // namespace zelto::md2docx
