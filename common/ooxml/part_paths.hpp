#pragma once
// Part names as paths: which names are safe to take from an archive, where
// a part's relationships are kept, and relationship targets to part names
// and back. Part names have no leading "/" and "/" between segments
// ("word/media/image1.png"); the package itself is the empty name.

#include <string>
#include <string_view>

namespace zelto::ooxml {

// False for what must never become a file path: an empty name, an absolute
// one ("/etc/x", "c:/x"), empty, "." or ".." segments, backslashes and NUL.
bool is_safe_part_name(std::string_view name);

// "word/document.xml" gives "word/_rels/document.xml.rels"; the package
// ("") gives "_rels/.rels".
std::string relationships_part_name(std::string_view source);

// The part an internal target names, seen from the source part: relative
// to the source's folder, or package-absolute when it starts with "/".
// Empty when the target climbs above the package root, has a scheme
// ("http:") or is no safe name.
std::string resolve_target(std::string_view source, std::string_view target);

// The target that names the part from the source: relative when the part
// is inside the source's folder, else package-absolute.
std::string relative_target(std::string_view source, std::string_view part);

} // namespace zelto::ooxml
