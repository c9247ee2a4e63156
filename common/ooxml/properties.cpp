/*
 * Builds line spacing values and appends run properties to raw elements.
 */
#include "common/ooxml/properties.hpp"

#include "common/ooxml/properties_xml.hpp"

#include <algorithm>
#include <cmath>

namespace zelto::ooxml {

LineSpacing LineSpacing::multiple(double lines)
{
    // Bounded again when written; here only so that the integer holds it.
    constexpr double most = 1e15;
    // Multiples are stored in 240ths of a line, so 1.5 lines gives 360; NaN gives 0.
    return {LineRule::multiple, std::isnan(lines) ? 0 : std::llround(std::clamp(lines * 240.0, -most, most))};
}

LineSpacing LineSpacing::exactly(Length height)
{
    return {LineRule::exact, height.twips()};
}

LineSpacing LineSpacing::at_least(Length height)
{
    return {LineRule::at_least, height.twips()};
}

void append_run_properties(Element& parent, const RunProperties& properties)
{
    // Nothing is appended when no property is set.
    if (auto element = make_run_properties(properties)) {
        parent.append_child(std::move(element));
    }
}

} // namespace zelto::ooxml
