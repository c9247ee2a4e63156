#include "zelto_md2docx/inline/math.hpp"

#include "zelto_md2docx/inline/chars.hpp"

namespace zelto::md2docx {

// Until formulas are typeset the source stays readable as it was written.
void write_inline_math(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       std::u32string_view math)
{
    write_plain_chars(container, state, form, math);
}

} // namespace zelto::md2docx
