#include "fuzz_targets.hpp"
#include "stage_input.hpp"

#include "common/messages.hpp"
#include "common/ooxml/document.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/math/formula_commands.hpp"

namespace zelto::fuzz {

namespace {

// The characters the reader writes of its own: footnote reference numbers
// and their bracket, the blanks of sized spaces, the variation selectors
// of "葛1;" and the symbols and spaces of formulas.
std::u32string generated_characters()
{
    std::u32string characters = U"0123456789）\u3000" + md2docx::formula_command_characters();
    for (char32_t selector = 0xE0100; selector <= 0xE01EF; ++selector)
        characters.push_back(selector);
    return characters;
}

// A sized space writes at most 1000 characters' width in blanks of five
// characters each, from a marker of three characters at least; a footnote
// reference, a few digits from four.
constexpr size_t most_characters_per_character = 100;
// A run with all properties set is some hundreds of bytes of XML.
constexpr size_t most_bytes_per_character = 4096;



void read_in_mode(std::u32string_view text, md2docx::InlineMode mode, const std::u32string& generated)
{
    md2docx::Form form;
    md2docx::FootnoteNumbers footnote_numbers;
    bool comment_open = false;
    std::vector<md2docx::MdLine> lines;
    lines.emplace_back(1, std::u32string(text), comment_open);
    md2docx::CharsState state(form);
    ooxml::Document document;
    ooxml::Paragraph& paragraph = document.body().add_paragraph();
    md2docx::InlineReader({form, footnote_numbers, lines, {}}, paragraph, state, mode).read(text);

    expect_sound_story(paragraph.content().to_string(), text, generated,
                       {most_bytes_per_character, most_characters_per_character}, "the paragraph");
}

} // namespace

void read_inline_text(std::string_view bytes)
{
    static const std::u32string generated = generated_characters();
    const common::MessageCapture messages;
    const std::u32string text = text_of(bytes);
    read_in_mode(text, md2docx::InlineMode::normal, generated);
    read_in_mode(text, md2docx::InlineMode::footer, generated);
}

} // namespace zelto::fuzz
