#pragma once
// Evaluating one script expression: numbers, names, strings and joining,
// parentheses, int(), and the operators by precedence, all associating to
// the left ("2^3^2" is 64). Problems are warnings on the line and "〓" (or
// the text as it stands) as the value; nothing is thrown.

#include "common/warning_target.hpp"
#include "zelto_md2docx/scripts/script_value.hpp"

#include <string_view>

namespace zelto::md2docx {

ScriptValue evaluate_expression(std::u32string_view expression, const ScriptVariables& variables,
                                common::WarningTarget& line);

} // namespace zelto::md2docx
