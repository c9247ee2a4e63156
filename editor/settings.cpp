/*
 * Merges the command-line and configuration-file settings into the working values one field at a
 * time; for each field the first source that gave a value wins.
 */
#include "editor/settings.hpp"

namespace zelto::editor {

WorkingSettings resolve_settings(const ArgsSettings& args, const FileSettings& file)
{
    WorkingSettings settings;
    // When neither source gave a value the target keeps its WorkingSettings default; an empty
    // optional stands for a source that cannot set that field.
    auto pick = [](auto& target, const auto& first, const auto& second) {
        if (first)
            target = *first;
        else if (second)
            target = *second;
    };
    // The TOC display mode comes only from the file, and read-only only from the command line.
    pick(settings.is_toc_display_mode, std::optional<bool>{}, file.is_toc_display_mode);
    pick(settings.is_read_only, args.read_only, std::optional<bool>{});
    pick(settings.dont_show_help, args.dont_show_help, file.dont_show_help);
    pick(settings.background_color, args.background_color, file.background_color);
    pick(settings.font_size, args.font_size, file.font_size);
    pick(settings.paint_keywords, args.paint_keywords, file.paint_keywords);
    pick(settings.keywords_to_paint, args.keywords_to_paint, file.keywords_to_paint);
    pick(settings.use_regexps, args.use_regexps, file.use_regexps);
    pick(settings.make_backup_file, args.make_backup_file, file.make_backup_file);
    pick(settings.digit_separator, args.digit_separator, file.digit_separator);
    return settings;
}

} // namespace zelto::editor
