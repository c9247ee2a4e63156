#include "zelto_mddiff/compare_files.hpp"

#include <utility>

namespace zelto::mddiff {

namespace {

HeadLineValues head_line_values_of(const File& file)
{
    return file.raw_paragraphs.empty() ? HeadLineValues() : get_head_line_values(file.raw_paragraphs.front());
}

} // namespace

Comparison compare_files(File main, File sub)
{
    const HeadLineValues main_values = head_line_values_of(main);
    const HeadLineValues sub_values = head_line_values_of(sub);
    std::vector<std::u32string> main_items = std::move(main.cmp_paragraphs);
    std::vector<std::u32string> sub_items = std::move(sub.cmp_paragraphs);
    // Of a long text the files hold two more copies; freed now, their pages
    // serve the reports and IDs without faulting in new ones.
    main = File();
    sub = File();
    File::reset_configs(main_items);
    File::reset_configs(sub_items);
    Comparison comparison(std::move(main_items), std::move(sub_items));
    comparison.set_configs(main_values, sub_values);
    return comparison;
}

} // namespace zelto::mddiff
