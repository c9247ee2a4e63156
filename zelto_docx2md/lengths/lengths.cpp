/*
 * Combines a paragraph's four sets of lengths key by key and rounds each result to two decimals,
 * half to even. For example, docx 1.5, clas 1.0, conf 0 and supp 0 give a revision of 0.5.
 */
#include "zelto_docx2md/lengths/lengths.hpp"

#include "common/number_text.hpp"

namespace zelto::docx2md {

Lengths rounded(Lengths lengths)
{
    for (double& value : lengths.values)
        value = common::round_half_even(value, 2);
    return lengths;
}

Lengths get_length_revi(const Lengths& docx, const Lengths& clas, const Lengths& conf, const Lengths& supp)
{
    Lengths revi;
    for (std::size_t i = 0; i < LENGTH_KEY_COUNT; ++i)
        revi.values[i] = docx.values[i] - clas.values[i] - conf.values[i] + supp.values[i];
    return rounded(revi);
}

} // namespace zelto::docx2md
