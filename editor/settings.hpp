#pragma once
// The editor's settings: what the command line gave, what the configuration
// file gave, and the working values resolved from both.

#include <map>
#include <optional>
#include <string>

namespace zelto::editor {

// From the command line; a switch is set only when given, so an absent
// switch leaves the file's value in force.
struct ArgsSettings {
    std::optional<bool> dont_show_help;
    std::optional<std::string> background_color;
    std::optional<int> font_size;
    std::optional<bool> paint_keywords;
    std::optional<std::u32string> keywords_to_paint;
    std::optional<bool> use_regexps;
    std::optional<std::string> digit_separator;
    std::optional<bool> make_backup_file;
    std::optional<bool> read_only;
    std::optional<std::string> input_file;
};

// From the configuration file; each value is set only when a line gave an
// accepted value.
struct FileSettings {
    std::optional<bool> dont_show_help;
    std::optional<bool> is_toc_display_mode;
    std::optional<std::string> background_color;
    std::optional<int> font_size;
    std::optional<bool> paint_keywords;
    std::optional<std::u32string> keywords_to_paint;
    std::optional<bool> use_regexps;
    std::optional<std::string> digit_separator;
    std::optional<bool> make_backup_file;
    std::optional<std::string> onedrive_directory;
    // Values of features this editor does not offer, kept to be written back
    // unchanged, by key.
    std::map<std::string, std::u32string> kept_values;
};

struct WorkingSettings {
    bool is_toc_display_mode = true;
    bool is_read_only = false;
    bool dont_show_help = false;
    std::string background_color = "W";  // "W", "B" or "G"
    int font_size = 18;
    bool paint_keywords = false;
    std::u32string keywords_to_paint;
    bool use_regexps = false;
    bool make_backup_file = false;
    std::string digit_separator = "4";  // "0", "3" or "4"
};

// The command line first, then the file, then the defaults.
WorkingSettings resolve_settings(const ArgsSettings& args, const FileSettings& file);

} // namespace zelto::editor
