/*
 * Gives each paragraph kind the name the dialect's converters use, looked up by the enumerator's
 * position.
 */
#include "zelto_docx2md/paragraphs/paragraph_class.hpp"

#include <array>

namespace zelto::docx2md {

std::u32string_view class_name(ParagraphClass paragraph_class)
{
    // The names must stay in the enum's order; .at throws std::out_of_range for a value past the
    // 19 names.
    static constexpr std::array<std::u32string_view, 19> NAMES = {
        U"empty",        U"blank",          U"chapter",      U"section",   U"systemlist",
        U"list",         U"table",          U"image",        U"math",      U"alignment",
        U"preformatted", U"horizontalline", U"multicolumns", U"pagebreak", U"breakdown",
        U"remarks",      U"footnotes",      U"sentence",     U"configuration",
    };
    return NAMES.at(static_cast<std::size_t>(paragraph_class));
}

} // namespace zelto::docx2md
