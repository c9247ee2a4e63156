#pragma once
// Running one script: statements separated by ";" (assignments, compound
// assignments, print) that change the variables and give the printed text.

#include "common/warning_target.hpp"
#include "zelto_md2docx/scripts/script_value.hpp"

#include <string>
#include <string_view>

namespace zelto::md2docx {

// The text the script prints. Warnings go to `line`.
std::u32string execute_script(std::u32string_view script, ScriptVariables& variables, common::WarningTarget& line);

// The printed form of a value: "0" before a leading ".", the option's
// grouping ("3", "4", "4s", "4-") for non-negative decimal numbers, and one
// pair of enclosing quotes removed. An unknown option is warned about and
// not applied; an empty one is no option.
std::u32string printed_text(std::u32string written, std::u32string_view option, common::WarningTarget& line);

} // namespace zelto::md2docx
