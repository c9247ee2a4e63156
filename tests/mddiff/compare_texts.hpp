#pragma once
// The comparison of two texts as the files would hold them.

#include "zelto_mddiff/compare_files.hpp"

#include <string>

namespace zelto::mddiff {

inline Comparison compare_texts(const std::u32string& main_text, const std::u32string& sub_text)
{
    File main;
    main.set_up_from_text(main_text);
    File sub;
    sub.set_up_from_text(sub_text);
    return compare_files(main, sub);
}

} // namespace zelto::mddiff
