#pragma once
// The one wrapper over PCRE2 (32-bit code units, UTF and Unicode properties),
// so patterns run on std::u32string directly. \s, \w and \d are Unicode-aware;
// a pattern that means ASCII digits says [0-9]. Subjects must be valid
// UTF-32 (no surrogates, nothing beyond U+10FFFF), as every text made by
// utf.hpp and decode.hpp is.

#include <cstddef>
#include <memory>
#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::common {

// A match that gave up at the matchers' limits: the pattern backtracks
// without end on that text. Other failures of a match are runtime_errors.
struct MatchLimitError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Match {
public:
    // Group 0 is the whole match. An unset group reports npos bounds.
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t begin(size_t group = 0) const { return bounds_.at(group * 2); }
    size_t end(size_t group = 0) const { return bounds_.at(group * 2 + 1); }
    bool matched(size_t group) const { return group < group_count() && begin(group) != npos; }
    size_t group_count() const { return bounds_.size() / 2; }
    // The group's text; empty for an unset group.
    std::u32string str(size_t group = 0) const;

private:
    friend class Regex;
    std::u32string_view subject_;
    std::vector<size_t> bounds_;
};

class Regex {
public:
    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::u32string_view pattern, bool caseless = false);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    // A match that starts exactly at `pos`.
    std::optional<Match> match_at(std::u32string_view subject, size_t pos = 0) const;
    // A match that covers the whole subject.
    std::optional<Match> full_match(std::u32string_view subject) const;
    // The first match at or after `start`.
    std::optional<Match> search(std::u32string_view subject, size_t start = 0) const;
    bool contains(std::u32string_view subject) const { return search(subject).has_value(); }
    // Non-overlapping matches from left to right.
    std::vector<Match> find_all(std::u32string_view subject) const;
    // A match refers to its subject: a text that dies with the call would
    // leave it dangling.
    template <class S>
        requires std::same_as<S, std::u32string>
    std::optional<Match> match_at(S&&, size_t = 0) const = delete;
    template <class S>
        requires std::same_as<S, std::u32string>
    std::optional<Match> full_match(S&&) const = delete;
    template <class S>
        requires std::same_as<S, std::u32string>
    std::optional<Match> search(S&&, size_t = 0) const = delete;
    template <class S>
        requires std::same_as<S, std::u32string>
    std::vector<Match> find_all(S&&) const = delete;
    // Replaces matches (all, or the first `count`); in the replacement "$1" or
    // "${1}" stands for a group and "$$" for a dollar sign.
    std::u32string replace(std::u32string_view subject, std::u32string_view replacement,
                           size_t count = 0) const;
    // The pieces between matches; captured groups are not included.
    std::vector<std::u32string> split(std::u32string_view subject) const;

private:
    std::optional<Match> run(std::u32string_view subject, size_t pos, unsigned options) const;

    struct Code;
    std::unique_ptr<Code> code_;
};

} // namespace zelto::common
