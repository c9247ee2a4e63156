/*
 * Finds, reads and rewrites the values of known keys in a head text. find_values scans the lines
 * for a key, in either spelling, followed by a colon, and gives the key and the place of its
 * value. The readers collect these values by key. The writers replace them in place from the last
 * to the first, so the earlier places stay valid.
 */
#include "zelto_mddiff/head_values.hpp"

#include "dialect/form_items.hpp"

#include <utility>
#include <vector>

namespace zelto::mddiff {

namespace {

struct KeySpelling {
    std::u32string_view written;
    std::u32string_view key;
};

constexpr KeySpelling japanese(dialect::FormItem item)
{
    return {dialect::spec_of(item).key, dialect::spec_of(item).name};
}

constexpr KeySpelling english(dialect::FormItem item)
{
    return {dialect::spec_of(item).name, dialect::spec_of(item).name};
}

// Each item may be written in two spellings, and both are recorded under the item's name, so they
// count as one key.
constexpr KeySpelling SPELLINGS[] = {
    japanese(dialect::FormItem::version_number),
    english(dialect::FormItem::version_number),
    japanese(dialect::FormItem::modified_time),
    english(dialect::FormItem::modified_time),
};

struct ValuePlace {
    std::u32string_view key;
    std::size_t begin;
    std::size_t end;
};

std::vector<ValuePlace> find_values(std::u32string_view head)
{
    std::vector<ValuePlace> places;
    // The scan starts after the first line feed and takes only lines that end in one, so the first
    // line and an unterminated last line are never read.
    std::size_t end = head.find(U'\n');
    while (end != std::u32string_view::npos) {
        const std::size_t begin = end + 1;
        end = head.find(U'\n', begin);
        if (end == std::u32string_view::npos)
            break;
        const std::u32string_view line = head.substr(begin, end - begin);
        for (const KeySpelling& spelling : SPELLINGS) {
            if (line.starts_with(spelling.written) && line.substr(spelling.written.size()).starts_with(U':')) {
                // The value runs from just after the colon to the line feed, with no space
                // removed; only the first spelling that matches counts.
                places.push_back({spelling.key, begin + spelling.written.size() + 1, end});
                break;
            }
        }
    }
    return places;
}

} // namespace

HeadValues get_head_values(std::u32string_view head)
{
    HeadValues values;
    for (const auto& [key, line_values] : get_head_line_values(head))
        values[key] = line_values.back();
    return values;
}

void reset_head_values(std::u32string& head)
{
    const std::vector<ValuePlace> places = find_values(head);
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        head.replace(place->begin, place->end - place->begin, U"-");
}

void set_head_values(std::u32string& head, const HeadValues& values)
{
    const std::vector<ValuePlace> places = find_values(head);
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        auto value = values.find(std::u32string(place->key));
        // Keys that are missing from values keep their text.
        if (value != values.end())
            head.replace(place->begin, place->end - place->begin, value->second);
    }
}

HeadLineValues get_head_line_values(std::u32string_view head)
{
    HeadLineValues values;
    for (const ValuePlace& place : find_values(head))
        values[std::u32string(place.key)].emplace_back(head.substr(place.begin, place.end - place.begin));
    return values;
}

void set_head_line_values(std::u32string& head, const HeadLineValues& values)
{
    const std::vector<ValuePlace> places = find_values(head);
    std::map<std::u32string_view, std::size_t> ordinals;
    std::vector<std::pair<const ValuePlace*, const std::u32string*>> writes;
    for (const ValuePlace& place : places) {
        // The nth line of a key takes the nth saved value; lines beyond the saved count keep their
        // own.
        const std::size_t ordinal = ordinals[place.key]++;
        const auto saved = values.find(std::u32string(place.key));
        if (saved != values.end() && ordinal < saved->second.size())
            writes.emplace_back(&place, &saved->second[ordinal]);
    }
    // From the end, so that the places before stay where they were.
    for (auto write = writes.rbegin(); write != writes.rend(); ++write)
        head.replace(write->first->begin, write->first->end - write->first->begin, *write->second);
}

} // namespace zelto::mddiff
