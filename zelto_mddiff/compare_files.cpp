#include "zelto_mddiff/compare_files.hpp"

namespace zelto::mddiff {

Comparison compare_files(const File& main, const File& sub)
{
    const HeadValues values = File::get_configs(main.raw_paragraphs);
    std::vector<std::u32string> main_items = main.cmp_paragraphs;
    std::vector<std::u32string> sub_items = sub.cmp_paragraphs;
    Comparison comparison(File::reset_configs(main_items), File::reset_configs(sub_items));
    comparison.set_configs(values);
    return comparison;
}

} // namespace zelto::mddiff
