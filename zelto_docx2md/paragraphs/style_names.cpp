/*
 * Maps style ids to names by walking the styles part line by line: an opening w:style sets the
 * current id, its closing tag clears it, and a w:name inside records the name.
 */
#include "zelto_docx2md/paragraphs/style_names.hpp"

namespace zelto::docx2md {

StyleNames get_style_names(const XmlLines& styles_part)
{
    StyleNames names;
    // A w:style without w:styleId leaves id null, so its name is skipped; for a repeated id,
    // emplace keeps the first name.
    const std::string_view* id = nullptr;
    for (const XmlLine& line : styles_part) {
        if (line.opens("w:style"))
            id = line.attribute("w:styleId");
        else if (line.closes("w:style"))
            id = nullptr;
        else if (id && line.starts("w:name"))
            if (const std::string_view* name = line.attribute("w:val"))
                names.emplace(*id, *name);
    }
    return names;
}

} // namespace zelto::docx2md
