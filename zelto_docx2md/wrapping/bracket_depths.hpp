#pragma once
// The depth counters of the three bracket families, one set per conversion:
// they run on from paragraph to paragraph, so an unbalanced bracket shifts
// the depths of later paragraphs without changing how their brackets pair.

#include <array>

namespace zelto::docx2md {

struct BracketDepths {
    // Indexed by family: 0 round, 1 corner "「」", 2 white corner "『』".
    std::array<int, 3> depths{};
};

} // namespace zelto::docx2md
