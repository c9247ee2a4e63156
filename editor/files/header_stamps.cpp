/*
 * Rewrites the "key: value" lines of a leading "<!-- ... -->" header at save time. stamp_config
 * finds the header and walks its lines, and stamped rewrites one line by the first key it begins
 * with. It returns only the lines whose text actually changes, numbered from 1, for the caller to
 * apply.
 */
#include "editor/files/header_stamps.hpp"

#include "common/text.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace zelto::editor::files {

namespace {

enum class Stamp { title, creation, modification };

struct Key {
    std::u32string_view name;
    Stamp stamp;
};

// Each stamp is named in Japanese and in English; both spellings behave alike.
constexpr Key KEYS[]{
    {U"書題名", Stamp::title},         {U"document_title", Stamp::title},
    {U"作成時", Stamp::creation},      {U"created_time", Stamp::creation},
    {U"更新時", Stamp::modification}, {U"modified_time", Stamp::modification},
};

bool is_blank(char32_t c)
{
    // Line feeds are left out on purpose, since they separate header lines and are checked on
    // their own in stamp_config.
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\r' || c == U'\f' || c == U'\v';
}

// Callers check the word's length before this, since it reads from through from + count - 1
// unchecked.
bool is_digits(std::u32string_view word, size_t from, size_t count)
{
    for (size_t i = from; i < from + count; ++i)
        if (word[i] < U'0' || word[i] > U'9')
            return false;
    return true;
}

std::u32string hexadecimal_identifier(long long microseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(microseconds));
    return std::u32string(text, text + std::char_traits<char>::length(text));
}

std::optional<std::u32string> stamped(std::u32string_view line, const StampTime& now)
{
    for (const Key& key : KEYS) {
        // The key must be followed at once by ":", so "作成時 :" or a longer key sharing the prefix
        // does not match.
        if (!line.starts_with(key.name) || line.substr(key.name.size(), 1) != U":")
            continue;
        size_t value_start = key.name.size() + 1;
        while (value_start < line.size() && is_blank(line[value_start]))
            ++value_start;
        std::u32string key_part(line.substr(0, value_start));
        std::u32string_view value = line.substr(value_start);
        // The blanks after the colon stay as typed; only when there are none is one space added,
        // so "更新時:x" becomes "更新時: <time>".
        std::u32string gap = is_blank(key_part.back()) ? U"" : U" ";
        if (key.stamp == Stamp::title)
            return value.empty() ? std::optional(key_part + gap + hexadecimal_identifier(now.epoch_microseconds))
                                 : std::nullopt;
        size_t word_end = 0;
        while (word_end < value.size() && !is_blank(value[word_end]))
            ++word_end;
        // A creation time already written in stamp form is kept; any other first word is replaced.
        if (key.stamp == Stamp::creation && is_stamp_time(value.substr(0, word_end)))
            return std::nullopt;
        // Only the first word is replaced, so "更新時: old note" becomes "更新時: <now> note".
        std::u32string line_stamped = key_part + gap + now.iso_text + std::u32string(value.substr(word_end));
        // Returning none for an unchanged line keeps the change list free of no-op edits.
        return line_stamped == line ? std::nullopt : std::optional(line_stamped);
    }
    return std::nullopt;
}

} // namespace

// Only the +09:00 offset is accepted, the only one the stamps write.
bool is_stamp_time(std::u32string_view word)
{
    // 2024-05-01T09:30:00+09:00
    return word.size() == 25 && is_digits(word, 0, 4) && word[4] == U'-' && is_digits(word, 5, 2) &&
           word[7] == U'-' && is_digits(word, 8, 2) && word[10] == U'T' && is_digits(word, 11, 2) &&
           word[13] == U':' && is_digits(word, 14, 2) && word[16] == U':' && is_digits(word, 17, 2) &&
           word.substr(19) == U"+09:00";
}

std::vector<StampedLine> stamp_config(std::u32string_view text, const StampTime& now)
{
    std::vector<StampedLine> changes;
    size_t start = 0;
    // Blank lines and blanks before the header are allowed, but any other first character means
    // there is no header.
    while (start < text.size() && (is_blank(text[start]) || text[start] == U'\n'))
        ++start;
    if (!text.substr(start).starts_with(U"<!--"))
        return changes;
    // Lines are looked at only up to the end of the header; the rest of its
    // last line is kept as it is.
    size_t header_end = std::min(text.find(U"-->"), text.size());
    size_t line_start = 0;
    std::vector<std::u32string> lines = common::split_lines(text);
    for (size_t i = 0; i < lines.size() && line_start < header_end; ++i) {
        std::u32string_view line = lines[i];
        // seen is the part of the line before "-->"; for lines past it, it is empty.
        std::u32string_view seen = line.substr(0, header_end - line_start);
        if (auto line_stamped = stamped(seen, now))
            changes.push_back({static_cast<int>(i) + 1, *line_stamped + std::u32string(line.substr(seen.size()))});
        // One character is counted for each line break between lines.
        line_start += line.size() + 1;
    }
    return changes;
}

} // namespace zelto::editor::files
