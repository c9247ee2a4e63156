#pragma once
// The formula commands by name: the symbols they stand for and the objects
// and decorations they make.

#include "zelto_md2docx/math/formula.hpp"

#include <optional>
#include <string_view>

namespace zelto::md2docx {

// The character of a symbol command ("alpha" gives U"α"), or empty.
std::u32string_view formula_symbol(std::u32string_view name);
// "\mathbb{N}" and the like.
std::u32string_view double_struck_symbol(std::u32string_view letter);
// Every character that a command writes of its own, symbols and accents.
std::u32string formula_command_characters();

struct NaryCommand {
    std::u32string_view character; // empty: the integral sign by default
    bool limits_under;
};
std::optional<NaryCommand> nary_command(std::u32string_view name);

// "sin", "cos", "tan" (superscript), "log", "lim" (subscript), "exp" (none).
std::optional<FunctionScript> function_command(std::u32string_view name);

// Decorations with one argument ("mathrm" ... "underline"), or with a colour
// first ("textcolor", "colorbox").
std::optional<FormulaStyle> style_command(std::u32string_view name);
// The scale of a size command ("small" gives 0.8), or none.
std::optional<double> size_command(std::u32string_view name);
// Commands that write nothing: sizes of brackets, which Word sets itself.
bool is_silent_command(std::u32string_view name);

} // namespace zelto::md2docx
