#pragma once
// Comparing two files as both the command line and the editor do it.

#include "zelto_mddiff/comparison.hpp"
#include "zelto_mddiff/file.hpp"

namespace zelto::mddiff {

// The version numbers and modified times of both heads are set aside and
// reset in both comparison lists, so they never make a difference nor enter
// an ID; afterwards they are written back into the heads of the first record
// (Comparison::set_configs), so a merged text keeps the main file's values.
// The files are taken by value so that a caller done with them can move
// them in: their paragraphs become the comparison's without a copy.
Comparison compare_files(File main, File sub);

} // namespace zelto::mddiff
