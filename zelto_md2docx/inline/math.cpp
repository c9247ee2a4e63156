/*
 * Parses an inline formula and writes it as an m:oMath element in the container. A formula that
 * fails to parse is instead written as its source characters, and a warning goes on the line that
 * holds it.
 */
#include "zelto_md2docx/inline/math.hpp"

#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/line_warnings.hpp"
#include "zelto_md2docx/math/formula_reader.hpp"
#include "zelto_md2docx/math/formula_writer.hpp"

namespace zelto::md2docx {

void write_inline_math(ooxml::RunContainer container, const CharsState& state, const InlineContext& context,
                       std::u32string_view math)
{
    FormulaList formula;
    try {
        // Parsing finishes before anything is added, so a failed formula leaves no partial math in
        // the container.
        formula = read_formula(math, state.track_changes);
    } catch (const FormulaError&) {
        warn_on_line_holding(context.lines, math, U"※ 警告: 数式を解釈できません");
        write_plain_chars(container, state, context.form, math);
        return;
    }
    // The math object stands in the paragraph; its runs carry the change.
    write_formula(container.add_element("m:oMath"), formula, state, context.form);
}

} // namespace zelto::md2docx
