#pragma once
// Choosing the gothic and mincho fonts among the installed families.

#include <optional>
#include <string>
#include <vector>

namespace zelto::editor {

struct FontChoice {
    // The candidate name that an installed family begins with; nothing when
    // none is installed (the fixed-width font stands in).
    std::optional<std::string> gothic;
    std::optional<std::string> mincho;
};

// The families are scanned in the order the toolkit lists them, trying every
// candidate on each, so the system's order decides between candidates.
FontChoice choose_fonts(const std::vector<std::string>& families, bool is_macos);

} // namespace zelto::editor
