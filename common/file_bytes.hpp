#pragma once
// Reading a whole input file as bytes.

#include <optional>
#include <string>

namespace zelto::common {

// The bytes of the named file, or of standard input for "-"; nothing when
// the file cannot be opened or a read fails.
std::optional<std::string> read_file_bytes(const std::string& name);

} // namespace zelto::common
