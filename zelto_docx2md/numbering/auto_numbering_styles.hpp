#pragma once
// The numbering levels of the Word document that write heading numbers,
// under the key "list id-level"; every list of one abstract definition shares
// its levels and so its running counts.

#include "zelto_docx2md/numbering/auto_numbering_style.hpp"
#include "zelto_docx2md/xml/xml_lines.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::docx2md {

class AutoNumberingStyles {
public:
    // From the lines of the numbering part (none for an absent part).
    static AutoNumberingStyles get_auto_numbering_styles(const XmlLines& lines);

    // The level of a concrete list; null when it writes no heading number.
    AutoNumberingStyle* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // "list id-level"
    static std::string key_of(std::string_view list_id, std::string_view level);

private:
    // Abstract and concrete ids are kept apart: list 0 is not abstract 0.
    std::map<std::string, std::shared_ptr<AutoNumberingStyle>, std::less<>> abstract_levels_;
    std::map<std::string, std::shared_ptr<AutoNumberingStyle>, std::less<>> levels_;
};

// The list id that a paragraph style "ListNumber" with an optional digit
// names: the digit, or empty (no list) for the style without one.
std::optional<std::string> list_id_of_style(std::string_view style);

// The key of a paragraph block when the table holds it: the last w:numId (or
// the digit of a "ListNumber" style) and the last w:ilvl, 0 when none.
std::optional<std::string> get_style_key_from_xml_lines(XmlSpan lines, const AutoNumberingStyles& styles);

// The number Word shows for the next paragraph of that level, as the level
// text with its number written in the level's series; counts the paragraph.
std::u32string next_number_text(AutoNumberingStyle& style);

} // namespace zelto::docx2md
