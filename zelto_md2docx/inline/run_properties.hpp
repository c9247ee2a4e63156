#pragma once
// The Word run properties that a character state stands for.

#include "common/ooxml/properties.hpp"

namespace zelto::md2docx {

class CharsState;
class Form;

ooxml::RunProperties decorate_chars(const CharsState& state, const Form& form);

} // namespace zelto::md2docx
