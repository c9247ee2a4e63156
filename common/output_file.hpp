#pragma once
// Writing a converter's output: standard output for "-"; otherwise any
// previous file is kept under the name with "~" appended.

#include <string>
#include <string_view>

namespace zelto::common {

// Failures print their message and throw a ConversionError; `failure` is the
// message of a failed write, which leaves no file under the name (the
// previous one stays under the backup name).
void write_output_file(const std::string& name, std::string_view bytes, const std::string& failure);

} // namespace zelto::common
