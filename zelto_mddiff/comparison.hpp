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
    Comparison(std::vector<std::u32string> main_items, std::vector<std::u32string> sub_items);

    // Writes the saved head values back into the first record (the heads):
    // the main head gets its own, line by line; the sub head gets the main
    // file's, and keeps its own where the main file has none, so applying the
    // head edit loses no value.
    void set_configs(const HeadLineValues& main_values, const HeadLineValues& sub_values);

    // 0 when a record has that ID (the first such is marked applied), else 1.
    int apply_difference(std::string_view id);
    // 0 and, on a line of its own, the ID of the record of the comparison in
    // the other order that undoes the difference with that ID; 1 and nothing
    // written when there is no such difference or no such record.
    int print_reverse_id(std::string_view id, std::ostream& out) const;

    // The current paragraphs, empty ones left out, one empty line between
    // them; an empty line first when the first is not the head but opens a
    // comment.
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

    // The heads as compared, before set_configs wrote values back into the
    // first record: with the texts of the other records, the items of the
    // comparison in the other order.
    std::u32string main_head_;
    std::u32string sub_head_;
};

} // namespace zelto::mddiff
