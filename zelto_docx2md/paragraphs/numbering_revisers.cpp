/*
 * Keeps the running heading counters in step with the numbers the document shows, and writes
 * md2docx reviser marks where they differ. step_counter advances one row at a branch level and
 * clears everything beyond it. step_and_revise then compares each level with the shown number,
 * sets the counter to it, and returns a reviser for each level that differed.
 */
#include "zelto_docx2md/paragraphs/numbering_revisers.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"

namespace zelto::docx2md {

namespace {

std::u32string family_name(HeadingFamily family)
{
    switch (family) {
    case HeadingFamily::chapter:
        return U"チャプター";
    case HeadingFamily::section:
        return U"セクション";
    default:
        return U"リスト";
    }
}

// Example: a section at depth index 2, branch 1, value 5 gives "###-#=5"; a list item at index 1
// gives "  1.=5".
std::u32string reviser(HeadingFamily family, int x, int branch, long long value)
{
    const std::u32string number = common::to_u32(std::to_string(value));
    switch (family) {
    case HeadingFamily::chapter:
        return repeated(U"$", x + 1) + repeated(U"-$", branch) + U"=" + number;
    case HeadingFamily::section:
        return repeated(U"#", x + 1) + repeated(U"-#", branch) + U"=" + number;
    default:
        return repeated(U"  ", x) + U"1.=" + number;
    }
}

} // namespace

std::u32string repeated(std::u32string_view mark, int times)
{
    std::u32string result;
    for (int i = 0; i < times; ++i)
        result += mark;
    return result;
}

bool step_counter(HeadingFamily family, std::span<CounterRow> counters, int x, int y)
{
    // A branch level beyond the row's BRANCH_LEVELS entries is warned about, and nothing is
    // stepped.
    if (y >= static_cast<int>(BRANCH_LEVELS)) {
        common::print_message(U"※ 警告: " + family_name(family) + U"の枝が上限を超えています");
        return false;
    }
    CounterRow& row = counters[static_cast<std::size_t>(x)];
    // A higher branch level still at 0 is warned about, but the step goes ahead.
    for (int level = 0; level < y; ++level)
        if (row[static_cast<std::size_t>(level)] == 0)
            common::print_message(U"※ 警告: " + family_name(family) + U"の枝が\"0\"を含んでいます");
    ++row[static_cast<std::size_t>(y)];
    // Every row deeper than x is reset, so the counts below this heading start again.
    for (std::size_t level = static_cast<std::size_t>(y) + 1; level < BRANCH_LEVELS; ++level)
        row[level] = 0;
    for (std::size_t deeper = static_cast<std::size_t>(x) + 1; deeper < counters.size(); ++deeper)
        counters[deeper] = {};
    return true;
}

std::vector<std::u32string> step_and_revise(HeadingFamily family, std::span<CounterRow> counters,
                                            const HeadingNumber& number, bool statute)
{
    const int x = number.depth_index;
    const int y = number.branch_level();
    std::vector<std::u32string> revisers;
    if (!step_counter(family, counters, x, y))
        return revisers;
    CounterRow& row = counters[static_cast<std::size_t>(x)];
    for (int level = 0; level <= y; ++level) {
        // For a statute, the first level of section index 2 is compared with its counter plus one.
        // With shown number 3 and counter 1, a reviser with value 2 is written and the counter
        // becomes 2.
        const long long statute_offset = statute && family == HeadingFamily::section && x == 2 && level == 0 ? 1 : 0;
        const long long entry = number.entries[static_cast<std::size_t>(level)];
        long long& counter = row[static_cast<std::size_t>(level)];
        if (counter + statute_offset == entry)
            continue;
        // md2docx shows a branch heading's higher levels as the counters
        // stand, without stepping them, so their reviser names the number
        // one above the one shown; and a statute's paragraph one below it.
        const long long value = entry - statute_offset;
        // Example: shown "3の2" at branch 1, with the row at 1 and 1 after stepping. Level 0 gets
        // value 3, written as 4, and level 1 gets 2.
        revisers.push_back(reviser(family, x, level, level < y ? value + 1 : value));
        counter = value;
    }
    return revisers;
}

} // namespace zelto::docx2md
