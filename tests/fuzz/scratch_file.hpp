#pragma once
// Inputs of the fuzzing entry points go through real files, as the tools read
// them; they live in one private folder per process, removed at exit.

#include <string>
#include <string_view>

namespace zelto::fuzz {

// Writes the bytes to the file of that name in the folder; returns its path.
std::string scratch_file(const std::string& name, std::string_view bytes);

} // namespace zelto::fuzz
