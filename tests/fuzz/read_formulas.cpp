#include "fuzz_targets.hpp"
#include "stage_input.hpp"

#include "common/ooxml/xml.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/math/formula_commands.hpp"
#include "zelto_md2docx/math/formula_reader.hpp"
#include "zelto_md2docx/math/formula_writer.hpp"

namespace zelto::fuzz {

namespace {

// An object with its properties and arguments is some hundreds of bytes;
// a matrix cell that rows of other lengths add, a few dozen.
constexpr size_t most_bytes_per_character = 4096;

} // namespace

void read_formula_text(std::string_view bytes)
{
    // Braces added to balance the source show in the text of "\mathbb{...}"
    // with an argument it has no symbol for.
    static const std::u32string generated = md2docx::formula_command_characters() + U"{}";
    const std::u32string text = text_of(bytes);
    md2docx::FormulaList formula;
    try {
        formula = md2docx::read_formula(text);
    } catch (const md2docx::FormulaError&) {
        return; // written as its source, with a warning
    }
    md2docx::Form form;
    ooxml::Element math("m:oMath");
    md2docx::write_formula(math, formula, md2docx::CharsState(form), form);

    expect_sound_story(math.to_string(), text, generated, {most_bytes_per_character, 2}, "the formula");
}

} // namespace zelto::fuzz
