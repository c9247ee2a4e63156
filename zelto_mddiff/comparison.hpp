#pragma once
// A paragraph comparison of a main and a sub list of texts: one record per
// step of the cheapest edit script, each named by a difference ID, with the
// reports, the merged text and the applying of one difference.

#include "zelto_mddiff/head_values.hpp"
#include "zelto_mddiff/paragraph.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::mddiff {

class Comparison {
public:
    Comparison(const std::vector<std::u32string>& main_items, const std::vector<std::u32string>& sub_items);

    // Writes saved head values into both texts of the first record (the heads).
    void set_configs(const HeadValues& values);

    // 0 when a record has that ID (the first such is marked applied), else 1.
    int apply_difference(std::string_view id);
    // 0 and the reverse ID on a line of its own when a record has that ID,
    // else 1 and nothing written.
    int print_reverse_id(std::string_view id, std::ostream& out) const;

    // The current paragraphs, empty ones left out, one empty line between them.
    std::u32string get_current_text() const;
    void print_current_paragraphs(std::ostream& out) const;

    // The reports return 1 when there is a difference, else 0.
    int print_diff_text(std::ostream& out) const;
    int print_all_diff_text(std::ostream& out) const;
    int print_diff_html(std::ostream& out) const;

    bool has_difference() const;

    std::vector<Paragraph> paragraphs;

private:
    std::optional<std::size_t> index_of(std::string_view id) const;
    int print_reports(std::ostream& out, bool all) const;
};

} // namespace zelto::mddiff
