/*
 * Collects, in reference order, the comment-table text for each w:commentReference among a block's
 * lines. A reference without a w:id, or with an id the table lacks, is skipped; the transparent
 * comparator lets the id be looked up as a string_view.
 */
#include "zelto_docx2md/runs/remarks.hpp"

namespace zelto::docx2md {

std::vector<std::u32string> get_remarks(XmlSpan lines,
                                        const std::map<std::string, std::u32string, std::less<>>& comments)
{
    std::vector<std::u32string> remarks;
    for (const auto& line : lines) {
        if (!line.is_empty_element("w:commentReference"))
            continue;
        const std::string_view* id = line.attribute("w:id");
        if (!id)
            continue;
        if (const auto found = comments.find(*id); found != comments.end())
            remarks.push_back(found->second);
    }
    return remarks;
}

} // namespace zelto::docx2md
