/*
 * Rewrites picture references in Markdown text. In each "![name:WxH](path)", a width within 2% of
 * the area's width, or within 2% of half of it, becomes "-1" or "-0.5", and the height is treated
 * the same way against the area's height. A dimension that matches neither is left empty. A
 * reference where neither dimension matches is copied unchanged.
 */
#include "zelto_docx2md/images/fixed_size.hpp"

#include "common/regex.hpp"
#include "common/utf.hpp"

#include <cstdlib>

namespace zelto::docx2md {

namespace {

// "-1" for the whole measure, "-0.5" for half of it, else nothing.
std::u32string fraction_of(std::u32string_view measure, double whole)
{
    const double value = std::strtod(common::to_utf8(measure).c_str(), nullptr);
    // With a 16 cm area, 15.68 to 16.32 gives "-1" and 7.68 to 8.32 gives "-0.5".
    if (value >= 0.98 * whole && value <= 1.02 * whole)
        return U"-1";
    if (value >= 0.48 * whole && value <= 0.52 * whole)
        return U"-0.5";
    return {};
}

} // namespace

std::u32string replace_with_fixed_size(std::u32string_view text, double area_width_cm, double area_height_cm)
{
    static const common::Regex sized(
        U"!\\[([^\\[\\]]*):((?:[0-9]*\\.)?[0-9]+)x((?:[0-9]*\\.)?[0-9]+)\\]\\(([^()]*)\\)");
    std::u32string result;
    std::size_t done = 0;
    for (const auto& match : sized.find_all(text)) {
        const std::u32string width = fraction_of(match.str(2), area_width_cm);
        const std::u32string height = fraction_of(match.str(3), area_height_cm);
        // The text between matches is copied as it is. `done` marks the end of the last text
        // copied.
        result += text.substr(done, match.begin() - done);
        if (width.empty() && height.empty())
            result += match.str();
        else
            result += U"![" + match.str(1) + U":" + width + U"x" + height + U"](" + match.str(4) + U")";
        done = match.end();
    }
    result += text.substr(done);
    return result;
}

} // namespace zelto::docx2md
