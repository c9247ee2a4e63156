/*
 * Numbers footnote identifiers from 1 in order of first appearance; repeated identifiers keep
 * their number.
 */
#include "zelto_md2docx/inline/footnote_numbers.hpp"

namespace zelto::md2docx {

int FootnoteNumbers::number_of(std::u32string_view identifier)
{
    if (auto it = numbers_.find(identifier); it != numbers_.end())
        return it->second;
    numbers_.emplace(identifier, ++highest_);
    return highest_;
}

} // namespace zelto::md2docx
