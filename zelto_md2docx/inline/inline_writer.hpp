#pragma once
// The inline writer: a paragraph's text with its character markers becomes
// Word runs.
//
//   FootnoteNumbers footnotes;  // one per conversion
//   InlineWriter writer({form, footnotes, paragraph_lines, indents});
//   writer.write_text(word_paragraph, state, U"**重要**な<東京/とうきょう>");

#include "common/ooxml/document.hpp"
#include "zelto_md2docx/inline/inline_context.hpp"

#include <string_view>

namespace zelto::md2docx {

class CharsState;

class InlineWriter {
public:
    explicit InlineWriter(const InlineContext& context) : context_(context) {}

    // Writes the text into the container; `state` switches as markers pass
    // and is left as the end of the text leaves it.
    void write_text(ooxml::RunContainer container, CharsState& state, std::u32string_view text,
                    InlineMode mode = InlineMode::normal) const;

private:
    InlineContext context_;
};

} // namespace zelto::md2docx
