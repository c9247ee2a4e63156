#pragma once
// Writing one run of decorated text, and the page-number fields of the footer.

#include "common/ooxml/document.hpp"

#include <string>
#include <string_view>

namespace zelto::md2docx {

class CharsState;
class Form;

// The container that runs in this state go into: a new tracked deletion or
// insertion inside `container` when one is open, else `container` itself.
ooxml::RunContainer tracked_container(ooxml::RunContainer container, const CharsState& state);

// One run of text after escape processing; nothing for an empty text.
void write_chars(ooxml::RunContainer container, const CharsState& state, const Form& form,
                 std::u32string_view text);
// One run of text taken literally (generated text that holds no escapes).
void write_plain_chars(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       std::u32string_view text);

// A page-number field for the footer letter "n" (page), "N" (pages in the
// section) or "M" (pages in the document).
void write_page_number(ooxml::RunContainer container, const CharsState& state, const Form& form,
                       char32_t letter);

} // namespace zelto::md2docx
