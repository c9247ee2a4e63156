/*
 * Gives each picture part a file name for the media folder that is unique, safe to use and
 * repeatable. `add` first looks up the pair of target and requested name in `given_names_`, so
 * asking again returns the earlier answer. Otherwise it looks for a free numbered name, starting
 * from the counter kept in `last_numbers_` for that base and extension. `targets_` records which
 * target owns each file name, and `entries_` gets one row only when a new file name is handed out.
 */
#include "zelto_docx2md/images/image_map.hpp"

#include "common/unicode.hpp"
#include "common/utf.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

bool is_control(char32_t c)
{
    // C0 controls below 0x20, plus DEL and the C1 range 0x7F–0x9F.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool breaks_file_name(char32_t c)
{
    return is_control(c) || common::is_white_space(c) || c == U'/' || c == U'\\' || c == U'(' || c == U')'
           || c == U'[' || c == U']';
}

} // namespace

std::u32string extension_of(std::string_view target)
{
    // With no dot the whole target comes back, and `add` then turns its slashes into "_".
    const std::size_t dot = target.rfind('.');
    return common::to_u32(dot == std::string_view::npos ? target : target.substr(dot + 1));
}

std::u32string safe_name_part(std::u32string_view name)
{
    std::u32string safe(name);
    std::replace_if(safe.begin(), safe.end(), breaks_file_name, U'_');
    // This runs after the replacement and touches only the first character, so "..x" becomes
    // "_.x".
    if (!safe.empty() && safe.front() == U'.')
        safe.front() = U'_';
    return safe;
}

std::u32string ImageMap::add(const std::string& target, std::u32string_view name)
{
    // An empty title would make the hidden file ".png".
    const std::u32string base = name.empty() ? U"_" : safe_name_part(name);
    const std::u32string extension = U"." + safe_name_part(extension_of(target));
    std::u32string file_name = base + extension;
    // The key is the target with the requested name, not the base; a repeat returns the cached
    // name, while a new key starts with an empty value that is filled on return.
    const auto [given, first_time] = given_names_.try_emplace({target, file_name});
    if (!first_time)
        return given->second;
    // This is zero for a new base and extension, and the increments below persist. Three targets
    // all named "a" with png extensions get "a.png", "a1.png" (number 1), then "a2.png", because
    // the third starts at "a1.png", finds it taken and moves to 2.
    long long& number = last_numbers_[{base, extension}];
    if (number > 0) // the plain name and every number up to here are taken
        file_name = base + common::to_u32(std::to_string(number)) + extension;
    while (true) {
        const auto taken = targets_.find(file_name);
        if (taken == targets_.end()) {
            targets_.emplace(file_name, target);
            entries_.push_back({target, file_name});
            // The name is stored in the cache entry made above as well as returned.
            return given->second = file_name;
        }
        // The name already belongs to this same target, reached through another requested name, so
        // it is reused and no second entry is added.
        if (taken->second == target)
            return given->second = file_name;
        file_name = base + common::to_u32(std::to_string(++number)) + extension;
    }
}

} // namespace zelto::docx2md
