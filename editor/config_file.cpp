/*
 * Reads and writes the editor's settings file. parse_configuration cuts the text into lines,
 * split_line splits each into key and value, and read_setting stores a value in FileSettings only
 * when it passes that key's rule. Keys in KEPT_KEYS are held in kept_values, which
 * format_configuration writes back after the fixed settings.
 */
#include "editor/config_file.hpp"

#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/utf.hpp"

#include <algorithm>
#include <vector>

namespace zelto::editor {

namespace {

using common::to_utf8;

// A key kept only for writing back, and the test its value must pass: an existing folder, an
// existing file, digits, or anything.
struct KeptKey {
    const char* key;
    enum { folder, file, digits, any } accepts;
};

// Keys of features this editor does not offer, in the order they are written.
const std::vector<KeptKey> KEPT_KEYS{
    {"epwing_directory", KeptKey::folder}, {"openai_model", KeptKey::any},        {"openai_key", KeptKey::any},
    {"llama_model_file", KeptKey::file},   {"llama_context_size", KeptKey::digits},
};

constexpr int SMALLEST_FONT_SIZE = 3;
constexpr int LARGEST_FONT_SIZE = 108;

bool is_digits(std::u32string_view text)
{
    // Empty text is not digits, so an empty value fails the digits test.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

std::optional<bool> true_or_false(std::u32string_view value)
{
    // Only the exact spellings count; "true" or "1" give nothing and leave the setting as it was.
    if (value == U"True")
        return true;
    if (value == U"False")
        return false;
    return std::nullopt;
}

struct Line {
    std::string key;
    std::u32string value;
};

// The key runs from the first non-blank character to a colon or blank, and blanks may precede the
// colon: "  font_size : 18" gives "font_size" and "18". An empty key or one with a blank inside,
// as in "font size: 18", gives nothing.
std::optional<Line> split_line(std::u32string_view line)
{
    size_t start = common::leading_white_space(line);
    size_t stop = start;
    while (stop < line.size() && line[stop] != U':' && !common::is_white_space(line[stop]))
        ++stop;
    if (stop == start)
        return std::nullopt;
    size_t colon = stop;
    while (colon < line.size() && common::is_white_space(line[colon]))
        ++colon;
    if (colon == line.size() || line[colon] != U':')
        return std::nullopt;
    std::u32string_view rest = line.substr(colon + 1);
    rest.remove_prefix(common::leading_white_space(rest));
    return Line{to_utf8(line.substr(start, stop - start)), std::u32string(rest)};
}

void read_setting(FileSettings& file, const Line& line, const PathTests& paths)
{
    const std::u32string& value = line.value;
    const std::string& key = line.key;
    if (key == "dont_show_help")
        file.dont_show_help = value == U"True";
    else if (key == "is_toc_display_mode")
        file.is_toc_display_mode = value == U"True";
    else if (key == "background_color") {
        if (value == U"W" || value == U"B" || value == U"G")
            file.background_color = to_utf8(value);
    } else if (key == "font_size") {
        // Longer digit runs are far beyond any size and would not fit a number.
        if (is_digits(value) && value.size() <= 3) {
            int size = std::stoi(to_utf8(value));
            // Sizes are multiples of 3 from 3 to 108: "18" is taken, "20" and "111" are ignored,
            // and "003" passes as 3.
            if (size % 3 == 0 && size >= SMALLEST_FONT_SIZE && size <= LARGEST_FONT_SIZE)
                file.font_size = size;
        }
    } else if (key == "paint_keywords") {
        if (auto flag = true_or_false(value))
            file.paint_keywords = flag;
    } else if (key == "keywords_to_paint")
        file.keywords_to_paint = value;
    else if (key == "use_regexps") {
        if (auto flag = true_or_false(value))
            file.use_regexps = flag;
    } else if (key == "digit_separator") {
        if (value == U"3" || value == U"4")
            file.digit_separator = to_utf8(value);
    } else if (key == "make_backup_file") {
        if (auto flag = true_or_false(value))
            file.make_backup_file = flag;
    } else if (key == "onedrive_directory") {
        if (paths.is_folder(to_utf8(value)))
            file.onedrive_directory = to_utf8(value);
    } else {
        // Keys matching nothing here or in KEPT_KEYS are dropped.
        for (const KeptKey& kept : KEPT_KEYS) {
            if (key != kept.key)
                continue;
            bool accepted = kept.accepts == KeptKey::any ||
                            (kept.accepts == KeptKey::digits && is_digits(value)) ||
                            (kept.accepts == KeptKey::folder && paths.is_folder(to_utf8(value))) ||
                            (kept.accepts == KeptKey::file && paths.is_file(to_utf8(value)));
            if (accepted)
                file.kept_values[key] = value;
        }
    }
}

std::string config_line(const std::string& key, const std::string& value)
{
    std::string head = key + ":";
    // Pads "key:" so the value starts at column 24: "font_size:" is 10 characters and gets 14
    // spaces, while a head of 24 or more gets no padding.
    if (head.size() < CONFIG_VALUE_COLUMN)
        head.append(CONFIG_VALUE_COLUMN - head.size(), ' ');
    return head + value + "\n";
}

const char* true_false(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

FileSettings parse_configuration(std::u32string_view text, const PathTests& paths)
{
    FileSettings file;
    std::u32string line;
    auto finish_line = [&]() {
        std::u32string_view trimmed = line;
        trimmed.remove_suffix(common::trailing_white_space(trimmed));
        if (auto parsed = split_line(trimmed))
            read_setting(file, *parsed, paths);
        line.clear();
    };
    for (char32_t c : text) {
        if (c == U'\n')
            finish_line();
        else if (c != U'\r')
            line += c;
    }
    // Flushes the last line, which need not end in a line feed; for text ending in one, the
    // remaining empty line yields no setting.
    finish_line();
    return file;
}

std::string format_configuration(const WorkingSettings& settings, const std::optional<std::string>& onedrive_directory,
                                 const std::map<std::string, std::u32string>& kept_values)
{
    std::string out;
    out += config_line("dont_show_help", true_false(settings.dont_show_help));
    out += config_line("is_toc_display_mode", true_false(settings.is_toc_display_mode));
    out += config_line("background_color", settings.background_color);
    out += config_line("font_size", std::to_string(settings.font_size));
    out += config_line("paint_keywords", true_false(settings.paint_keywords));
    if (!settings.keywords_to_paint.empty())
        out += config_line("keywords_to_paint", to_utf8(settings.keywords_to_paint));
    out += config_line("use_regexps", true_false(settings.use_regexps));
    out += config_line("digit_separator", settings.digit_separator);
    out += config_line("make_backup_file", true_false(settings.make_backup_file));
    if (onedrive_directory)
        out += config_line("onedrive_directory", *onedrive_directory);
    // Kept values go out in KEPT_KEYS order, not the map's order, and map entries under other keys
    // are not written.
    for (const KeptKey& kept : KEPT_KEYS) {
        auto found = kept_values.find(kept.key);
        if (found != kept_values.end())
            out += config_line(kept.key, to_utf8(found->second));
    }
    return out;
}

} // namespace zelto::editor
