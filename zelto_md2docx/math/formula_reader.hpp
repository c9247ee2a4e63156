#pragma once
// Reading a formula's source ("x^2", "\frac{a}{b}", "\sum_{i=1}^{n}{a_i}")
// into its tree, by the binding rules of the dialect: a unit is a braced
// group, one ordinary character or one command with its arguments; "_" and
// "^" bind the unit before them to the unit after them. Reading is linear
// in the length of the source.

#include "zelto_md2docx/math/formula.hpp"

#include <stdexcept>
#include <string_view>

namespace zelto::md2docx {

// A formula that Word math cannot hold: nested too deeply, or a matrix
// beyond 64 rows or columns.
class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `change` is the tracked change the formula starts in.
FormulaList read_formula(std::u32string_view source, TrackChange change = TrackChange::none);

} // namespace zelto::md2docx
