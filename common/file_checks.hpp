#pragma once
// Checks of a converter's input and output names, before reading and before
// writing. Each failed check prints its message and throws a ConversionError
// whose exit status names the check.

#include <string>

namespace zelto::common {

// "-" (standard input) passes; a file must exist, be regular and readable.
void check_input_name(const std::string& input);

// "-" (standard output) and a name not yet taken pass; a taken one must be a
// regular, writable file no newer than the input.
void check_output_name(const std::string& input, const std::string& output);

} // namespace zelto::common
