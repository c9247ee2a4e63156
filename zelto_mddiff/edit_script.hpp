#pragma once
// The cheapest way through a direction table, as one step symbol per step.

#include "zelto_mddiff/cost_table.hpp"

#include <string>

namespace zelto::mddiff {

// Walks from cell (0, 0) until the end cell. With `pair_heads`, the first
// step is an edit whatever the table says unless the two first items are
// equal, so that the heads of two files are always paired (when both lists
// have one).
std::string get_shortest_edit_script(const DirectionTable& directions, bool pair_heads);

} // namespace zelto::mddiff
