#pragma once
// The prefix the reading uses for a namespace, whatever prefix the file
// declares: transitional and strict URIs of one vocabulary share a prefix.

#include <optional>
#include <string_view>

namespace zelto::docx2md {

// None for a namespace the reading does not know; "" for the package's own
// vocabularies (relationships, content types), which are written unprefixed.
std::optional<std::string_view> canonical_prefix(std::string_view uri);

} // namespace zelto::docx2md
