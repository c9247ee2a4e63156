#pragma once
// The words the painter colours: the legal parties by side, and the user's
// own keywords as regular expressions.

#include "common/regex.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor::painting {

struct KeywordGroup {
    std::vector<std::u32string> words;
    std::string color;  // a colour kind of CharsState::get_key
};

// KEYWORDS, tried in this order.
const std::vector<KeywordGroup>& legal_keywords();

class UserKeywords {
public:
    UserKeywords() = default;
    // `keywords_to_paint`: patterns joined by "|", a bar escaped as "\|".
    explicit UserKeywords(std::u32string_view keywords_to_paint);

    // Length of the match of a keyword that ends `text`; 0 when none does.
    size_t match_at_end(std::u32string_view text) const;
    bool empty() const { return patterns_.empty(); }
    // Pieces that were no valid regular expression; they are skipped.
    const std::vector<std::u32string>& invalid() const { return invalid_; }

private:
    std::vector<common::Regex> patterns_;
    std::vector<std::u32string> invalid_;
};

} // namespace zelto::editor::painting
