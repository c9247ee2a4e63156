/*
 * Recognizes section headings, fold marks and head lines with regular expressions, and builds new
 * fold marks and numbers. A heading is a run of '#', optionally joined to more runs by '-' groups.
 * A fold mark "...[N]" at a heading's end shows that its body was moved, and the head line that
 * begins with the same mark holds that body in the folded area.
 */
#include "editor/folding/fold_marks.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"

#include <algorithm>

namespace zelto::editor::folding {

namespace {

const common::Regex& heading_pattern()
{
    static const common::Regex pattern(U"#+(?:-+#+)*(?:\\s.*)?");
    return pattern;
}

} // namespace

bool is_section_heading(std::u32string_view line)
{
    return heading_pattern().full_match(line).has_value();
}

int section_level(std::u32string_view heading)
{
    // find_first_not_of gives npos for a line of only '#', so min caps it at the length; "###"
    // gives 3.
    return static_cast<int>(std::min(heading.find_first_not_of(U'#'), heading.size()));
}

bool is_marks_only(std::u32string_view heading)
{
    static const common::Regex pattern(U"#+(?:-+#+)*\\s*");
    return pattern.full_match(heading).has_value();
}

bool ends_in_escape(std::u32string_view line)
{
    return !common::is_unescaped(line, line.size());
}

std::optional<FoldMark> fold_mark_of(std::u32string_view line)
{
    static const common::Regex pattern(U"#+(?:-+#+)*(?:\\s.*)?(\\.\\.\\.\\[([0-9]+)\\])");
    auto m = pattern.full_match(line);
    // An escaped "...[" does not count as a mark; it stays part of the title.
    if (!m || !common::is_unescaped(line, m->begin(1)))
        return std::nullopt;
    return FoldMark{m->str(2), m->begin(1)};
}

bool is_head_line(std::u32string_view line)
{
    static const common::Regex pattern(U"\\.\\.\\.\\[[0-9]+\\]#+(?:-+#+)*(?:\\s|$)");
    return pattern.match_at(line).has_value();
}

std::optional<std::u32string> leading_fold_mark(std::u32string_view line)
{
    static const common::Regex pattern(U"\\.\\.\\.\\[[0-9]+\\]");
    auto m = pattern.match_at(line);
    if (!m)
        return std::nullopt;
    return m->str();
}

std::u32string fold_mark(std::u32string_view number)
{
    return U"...[" + std::u32string(number) + U"]";
}

std::u32string next_fold_number(std::u32string_view text)
{
    static const common::Regex pattern(U"(?m)^\\.\\.\\.\\[([0-9]+)\\]");
    // Compared as digit strings, so that no number is too long to count.
    std::u32string largest = U"0";
    for (const common::Match& m : pattern.find_all(text)) {
        std::u32string number = m.str(1);
        // Leading zeros are dropped so that "007" compares as "7"; the size - 1 bound keeps one
        // digit, so "000" becomes "0".
        number.erase(0, std::min(number.find_first_not_of(U'0'), number.size() - 1));
        if (number.size() > largest.size() || (number.size() == largest.size() && number > largest))
            largest = number;
    }
    // Adding one to the decimal digits.
    size_t i = largest.size();
    // Trailing nines turn to zeros and carry: "199" becomes "200", and "99" becomes "100" through
    // the inserted 1.
    while (i > 0 && largest[i - 1] == U'9')
        largest[--i] = U'0';
    if (i == 0)
        largest.insert(largest.begin(), U'1');
    else
        ++largest[i - 1];
    return largest;
}

} // namespace zelto::editor::folding
