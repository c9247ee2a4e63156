#pragma once
// Comparing two files as both the command line and the editor do it.

#include "zelto_mddiff/comparison.hpp"
#include "zelto_mddiff/file.hpp"

namespace zelto::mddiff {

// The version number and modified time of the main file are set aside and
// reset in both comparison lists, so they never make a difference nor enter
// an ID; afterwards they are written into both heads of the first record, so
// a merged text keeps them.
Comparison compare_files(const File& main, const File& sub);

} // namespace zelto::mddiff
