#pragma once
// Counters of chapters, sections and lists, and the head strings ("第３条の２",
// "⑴", "①") they give. Depths and branches count from 0 here: "#" is depth 0.

#include "common/warning_target.hpp"

#include <array>
#include <optional>
#include <string>

namespace zelto::md2docx {

enum class HeadingKind { chapter, section };

constexpr int CHAPTER_DEPTHS = 5;
constexpr int SECTION_DEPTHS = 8;
constexpr int BRANCHES = 10;
constexpr int LIST_DEPTHS = 4;

// The depth of a list item from its indentation: an ideographic space or a
// tab counts as two blanks, each pair of blanks one level, a blank left over
// one more; no indentation is depth 1.
int list_depth_of_indent(std::u32string_view indent);

struct Numbering {
    std::array<std::array<long long, BRANCHES>, CHAPTER_DEPTHS> chapters{};
    std::array<std::array<long long, BRANCHES>, SECTION_DEPTHS> sections{};
    std::array<long long, LIST_DEPTHS> lists{};

    // Steps the counter (depth, branch), or sets it to `value`; later branches
    // and deeper counters become 0. Warnings go to `line`.
    void set_counter(HeadingKind kind, int depth, int branch, std::optional<long long> value,
                     common::WarningTarget* line);

    // The article number, which the statute style and the indentation rules read.
    long long article_counter() const { return sections[1][0]; }

    // "第１編", "第３条の２", "１", "⑴" ... for the next heading of that depth
    // and branch; `style` is the document style ("n", "k" or "j").
    std::u32string chapter_head_string(int depth, int branch, common::WarningTarget* line) const;
    std::u32string section_head_string(int depth, int branch, std::u32string_view style,
                                       common::WarningTarget* line) const;

    // A list reviser: the next numbered item of `depth` (0-based) gets `value`.
    void revise_list(int depth, long long value);
    // The head of a list item at `depth` (0-based); a numbered item counts.
    std::u32string list_head_string(int depth, bool numbered, common::WarningTarget* line);
    void reset_lists() { lists.fill(0); }
};

} // namespace zelto::md2docx
