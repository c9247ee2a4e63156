/*
 * Keeps the running numbers of headings and list items and turns them into head strings. Revisers
 * call set_counter and revise_list to jump a counter; the head string functions then read the
 * counters and add one for the unit about to be written, so a counter holds the last number used,
 * not the next. Setting a counter clears every later branch and deeper depth, and a numbered list
 * head clears the deeper list levels, so numbering restarts under each new unit.
 */
#include "zelto_md2docx/paragraphs/numbering.hpp"

#include "common/notation.hpp"

#include <algorithm>

namespace zelto::md2docx {

namespace {

std::u32string kind_name(HeadingKind kind)
{
    return kind == HeadingKind::chapter ? U"チャプター" : U"セクション";
}

// One unit character per chapter depth, indexed by the 0-based depth; there are as many as
// CHAPTER_DEPTHS.
constexpr std::u32string_view chapter_units = U"編章節款目";

// "の２", "の２の３": the branch levels 1 to `branch` of one depth's counters;
// the last level counts one more, as a new branch of the current number.
std::u32string branch_levels(const std::array<long long, BRANCHES>& counters, int branch,
                             common::WarningTarget* line)
{
    std::u32string levels;
    for (int level = 1; level <= branch; ++level) {
        if (level >= BRANCHES) {
            levels += U"の〓";
            continue;
        }
        // Levels with no counter get the 〓 mark instead. Example: counters {3,1,0,...} with branch
        // 2 give 1+1 = 2 at level 1 and 0+1+1 = 2 at level 2, the new branch.
        long long w = counters[static_cast<size_t>(level)] + 1 + (level == branch ? 1 : 0);
        levels += U"の" + common::n2c_n_arab(w, line);
    }
    return levels;
}

} // namespace

int list_depth_of_indent(std::u32string_view indent)
{
    int blanks = 0;
    for (char32_t c : indent)
        blanks += (c == U'\u3000' || c == U'\t') ? 2 : 1;
    // Example: no indent gives (0+1)/2+1 = 1; one or two blanks, or one tab, give 2; three blanks
    // give 3.
    return (blanks + 1) / 2 + 1;
}

void Numbering::set_counter(HeadingKind kind, int depth, int branch, std::optional<long long> value,
                            common::WarningTarget* line)
{
    int depths = kind == HeadingKind::chapter ? CHAPTER_DEPTHS : SECTION_DEPTHS;
    bool too_deep = depth < 0 || depth >= depths;
    bool too_many_branches = branch < 0 || branch >= BRANCHES;
    // Both warnings come first, but only a depth out of range stops the call; a branch out of
    // range still clears the later branches and deeper depths.
    if (too_deep)
        common::warn(line, U"※ 警告: " + kind_name(kind) + U"の深さが上限を超えています");
    if (too_many_branches)
        common::warn(line, U"※ 警告: " + kind_name(kind) + U"の枝が上限を超えています");
    if (too_deep)
        return;

    auto counter = [&](int x, int y) -> long long& {
        return kind == HeadingKind::chapter ? chapters[x][y] : sections[x][y];
    };
    // A branch beyond the last has no counter, but the heading still starts
    // a new unit: the later branches and the deeper depths start again.
    if (!too_many_branches) {
        for (int y = 0; y < branch; ++y)
            if (counter(depth, y) == 0)
                common::warn(line, U"※ 警告: " + kind_name(kind) + U"の枝が\"0\"を含んでいます");
        // Callers pass one less than the written number. Example: "##=5" arrives as depth 1,
        // branch 0, value 4, and the next heading shows 4+1 = 5.
        counter(depth, branch) = value ? *value : counter(depth, branch) + 1;
    }
    // std::max keeps a negative branch from indexing below 0; then every branch of the depth is
    // cleared.
    for (int y = std::max(branch + 1, 0); y < BRANCHES; ++y)
        counter(depth, y) = 0;
    for (int x = depth + 1; x < depths; ++x)
        for (int y = 0; y < BRANCHES; ++y)
            counter(x, y) = 0;
}

std::u32string Numbering::chapter_head_string(int depth, int branch, common::WarningTarget* line) const
{
    if (depth < 0 || depth >= CHAPTER_DEPTHS) {
        std::u32string head = U"第〓〓";
        for (int level = 1; level <= branch; ++level)
            head += U"の〓";
        return head;
    }
    bool branch_beyond = branch >= BRANCHES;
    // Only a main heading (branch 0) adds one; a branch heading keeps the current main number.
    // Example: chapters[1] = {2,0,...} gives 第３章 for branch 0 and 第２章の２ for branch 1.
    long long main = chapters[depth][0] + (branch == 0 ? 1 : 0);
    std::u32string head = U"第" + (branch_beyond ? U"〓" : common::n2c_n_arab(main, line)) +
                          std::u32string(1, chapter_units[static_cast<size_t>(depth)]);
    return head + branch_levels(chapters[static_cast<size_t>(depth)], branch, line);
}

std::u32string Numbering::section_head_string(int depth, int branch, std::u32string_view style,
                                              common::WarningTarget* line) const
{
    if (depth < 0 || depth >= SECTION_DEPTHS) {
        std::u32string head = U"〓";
        for (int level = 1; level <= branch; ++level)
            head += U"の〓";
        return head;
    }
    long long v = sections[depth][0] + (branch == 0 ? 1 : 0);
    std::u32string head;
    switch (depth) {
    case 0: break; // the title has no number
    // Style "n" drops the unit after the article number; style "j" raises the number at depth 2 by
    // one once an article has been counted.
    case 1: head = U"第" + common::n2c_n_arab(v, line) + (style == U"n" ? U"" : U"条"); break;
    case 2: head = common::n2c_n_arab(style == U"j" && article_counter() != 0 ? v + 1 : v, line); break;
    case 3: head = common::n2c_p_arab(v, line); break;
    case 4: head = common::n2c_n_kata(v, line); break;
    case 5: head = common::n2c_p_kata(v, line); break;
    case 6: head = common::n2c_n_alph(v, line); break;
    default: head = common::n2c_p_alph(v, line); break;
    }
    return head + branch_levels(sections[static_cast<size_t>(depth)], branch, line);
}

void Numbering::revise_list(int depth, long long value)
{
    if (depth < 0 || depth >= LIST_DEPTHS)
        return;
    // Stored one lower, so the +1 in list_head_string gives exactly `value`.
    lists[static_cast<size_t>(depth)] = value - 1;
    for (int x = depth + 1; x < LIST_DEPTHS; ++x)
        lists[static_cast<size_t>(x)] = 0;
}

std::u32string Numbering::list_head_string(int depth, bool numbered, common::WarningTarget* line)
{
    if (depth < 0 || depth >= LIST_DEPTHS)
        return U"〓";
    // A bullet neither reads nor changes the counters, so numbering goes on across bullets.
    if (!numbered) {
        constexpr std::u32string_view bullets = U"・○△◇";
        return std::u32string(1, bullets[static_cast<size_t>(depth)]);
    }
    long long n = lists[static_cast<size_t>(depth)] + 1;
    std::u32string head;
    switch (depth) {
    case 0: head = common::n2c_c_arab(n, line); break;
    case 1: head = common::n2c_c_kata(n, line); break;
    case 2: head = common::n2c_c_alph(n, line); break;
    default: head = common::n2c_c_kanj(n, line); break;
    }
    // Deeper levels restart, so a sub-list under this item counts from 1.
    lists[static_cast<size_t>(depth)] = n;
    for (int x = depth + 1; x < LIST_DEPTHS; ++x)
        lists[static_cast<size_t>(x)] = 0;
    return head;
}

} // namespace zelto::md2docx
