/*
 * Reads the cheapest edit script off a direction table, one symbol per move.
 */
#include "zelto_mddiff/edit_script.hpp"

namespace zelto::mddiff {

std::string get_shortest_edit_script(const DirectionTable& directions, bool pair_heads)
{
    std::string script;
    std::size_t i = 0;
    std::size_t j = 0;
    char step = directions.at(i, j);
    if (pair_heads && step != STEP_SAME && directions.main_count() > 0 && directions.sub_count() > 0)
        step = STEP_EDIT;
    while (step != STEP_END) {
        script.push_back(step);
        // Deletions move only down the main list and additions only along the sub list; every
        // other step moves along both.
        if (step != STEP_ADD)
            ++i;
        if (step != STEP_DELETE)
            ++j;
        step = directions.at(i, j);
    }
    return script;
}

} // namespace zelto::mddiff
