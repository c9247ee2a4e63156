/*
 * Checks how the configuration file is read, resolved and written. parse_configuration turns
 * UTF-32 text into FileSettings, where a key stays unset unless a line gives it an accepted value.
 * resolve_settings fills the unset values with defaults to make WorkingSettings, and
 * format_configuration turns WorkingSettings back into text. The folder tests run under a
 * temporary home and check three things: reading creates a missing file, writing keeps one backup
 * named with a trailing tilde, and the files are left with particular permissions.
 */
#include "editor/config_file.hpp"
#include "editor/config_folder.hpp"

#include "common/utf.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::editor {
namespace {

namespace fs = std::filesystem;

// Path tests that reject every path, so no folder or file key can be taken in cases that use them.
const PathTests NO_PATHS{[](const std::string&) { return false; }, [](const std::string&) { return false; }};

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ConfigFile, EmptyFileLeavesEverythingUnset)
{
    FileSettings file = parse_configuration(U"", NO_PATHS);
    // With nothing from the command line and nothing from the file, every value below is a
    // default.
    WorkingSettings settings = resolve_settings({}, file);
    EXPECT_TRUE(settings.is_toc_display_mode);
    EXPECT_EQ(settings.background_color, "W");
    EXPECT_EQ(settings.font_size, 18);
    EXPECT_FALSE(settings.paint_keywords);
    EXPECT_FALSE(settings.use_regexps);
    EXPECT_FALSE(settings.make_backup_file);
    EXPECT_EQ(settings.digit_separator, "4");
    EXPECT_FALSE(settings.dont_show_help);
    EXPECT_TRUE(settings.keywords_to_paint.empty());
}

TEST(ConfigFile, ValuesAreAcceptedOrIgnored)
{
    struct Case {
        std::u32string line;
        std::optional<int> font_size;
        std::optional<std::string> background_color;
        std::optional<std::string> digit_separator;
        std::optional<bool> paint_keywords;
        std::optional<bool> dont_show_help;
    };
    // Each case is a single line. A value counts only when it matches exactly: 21 is taken, but
    // 20, 0, 111, an overlong number, full-width digits and a unit suffix all leave font_size
    // unset. Spaces, tabs and a carriage return around key and value are trimmed, but a space
    // inside the key makes it unknown. dont_show_help reads any value other than True as false,
    // while paint_keywords leaves a value other than True or False unset.
    const Case cases[]{
        {U"font_size: 21", 21, {}, {}, {}, {}},
        {U"font_size: 20", {}, {}, {}, {}, {}},
        {U"font_size: 0", {}, {}, {}, {}, {}},
        {U"font_size: 111", {}, {}, {}, {}, {}},
        {U"font_size: 99999999999999999999", {}, {}, {}, {}, {}},
        {U"font_size: ２１", {}, {}, {}, {}, {}},
        {U"font_size: 21px", {}, {}, {}, {}, {}},
        {U"background_color: B", {}, "B", {}, {}, {}},
        {U"background_color: black", {}, {}, {}, {}, {}},
        {U"digit_separator: 3", {}, {}, "3", {}, {}},
        {U"digit_separator: 0", {}, {}, {}, {}, {}},
        {U"paint_keywords: True", {}, {}, {}, true, {}},
        {U"paint_keywords: False", {}, {}, {}, false, {}},
        {U"paint_keywords: yes", {}, {}, {}, {}, {}},
        {U"dont_show_help: True", {}, {}, {}, {}, true},
        {U"dont_show_help: yes", {}, {}, {}, {}, false},
        {U"  dont_show_help  :\tTrue \r", {}, {}, {}, {}, true},
        {U"dont_show_help:True", {}, {}, {}, {}, true},
        {U"dont show_help: True", {}, {}, {}, {}, {}},
        {U"unknown_key: True", {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        FileSettings file = parse_configuration(c.line, NO_PATHS);
        std::string line = common::to_utf8(c.line);
        EXPECT_EQ(file.font_size, c.font_size) << line;
        EXPECT_EQ(file.background_color, c.background_color) << line;
        EXPECT_EQ(file.digit_separator, c.digit_separator) << line;
        EXPECT_EQ(file.paint_keywords, c.paint_keywords) << line;
        EXPECT_EQ(file.dont_show_help, c.dont_show_help) << line;
    }
}

TEST(ConfigFile, LastAcceptedValueOfAKeyWins)
{
    // A later line overrides an earlier one only when its value is accepted. Here 24 is set, 20 is
    // ignored, 30 replaces 24 and 31 is ignored, so 30 remains.
    FileSettings file = parse_configuration(U"font_size: 24\nfont_size: 20\nfont_size: 30\nfont_size: 31\n", NO_PATHS);
    EXPECT_EQ(file.font_size, 30);
}

TEST(ConfigFile, FoldersAndFilesMustExist)
{
    // Only /here passes the first test and only /model.bin the second. The folder key that passes
    // is stored in its own field, and the one that fails is dropped. The file that passes and the
    // free-text value go to kept_values, while the context size of 4k is not kept at all.
    PathTests paths{[](const std::string& path) { return path == "/here"; },
                    [](const std::string& path) { return path == "/model.bin"; }};
    FileSettings file = parse_configuration(U"onedrive_directory: /here\n"
                                            U"epwing_directory: /nowhere\n"
                                            U"llama_model_file: /model.bin\n"
                                            U"llama_context_size: 4k\n"
                                            U"openai_key: sk-secret value\n",
                                            paths);
    EXPECT_EQ(file.onedrive_directory, "/here");
    EXPECT_EQ(file.kept_values, (std::map<std::string, std::u32string>{{"llama_model_file", U"/model.bin"},
                                                                        {"openai_key", U"sk-secret value"}}));
}

TEST(ConfigFile, WritesEveryKeyInOrderWithValuesInColumn25)
{
    WorkingSettings settings;
    settings.dont_show_help = true;
    settings.background_color = "G";
    settings.font_size = 24;
    settings.digit_separator = "0";
    // Each key and its colon are padded to 24 characters, so every value starts in column 25. For
    // example, dont_show_help: has 15 characters and is followed by 9 spaces. Empty optional
    // values are not written.
    std::string text = format_configuration(settings, std::nullopt, {});
    EXPECT_EQ(text, "dont_show_help:         True\n"
                    "is_toc_display_mode:    True\n"
                    "background_color:       G\n"
                    "font_size:              24\n"
                    "paint_keywords:         False\n"
                    "use_regexps:            False\n"
                    "digit_separator:        0\n"
                    "make_backup_file:       False\n");
}

TEST(ConfigFile, WritesOptionalKeysOnlyWhenSet)
{
    WorkingSettings settings;
    settings.keywords_to_paint = U"a\\|b";
    // The optional keys follow the fixed ones: first the folder argument, then the kept values in
    // the order the last two checks require.
    std::string text = format_configuration(settings, "/home/u/OneDrive",
                                            {{"openai_key", U"sk-1"}, {"epwing_directory", U"/dic"}});
    EXPECT_NE(text.find("keywords_to_paint:      a\\|b\n"), std::string::npos);
    EXPECT_NE(text.find("onedrive_directory:     /home/u/OneDrive\n"), std::string::npos);
    // The kept keys come last, in their own order.
    EXPECT_LT(text.find("make_backup_file"), text.find("onedrive_directory"));
    EXPECT_LT(text.find("onedrive_directory"), text.find("epwing_directory"));
    EXPECT_LT(text.find("epwing_directory"), text.find("openai_key:             sk-1\n"));
}

TEST(ConfigFile, RoundTripThroughTheFolder)
{
    QTemporaryDir home;
    std::string folder = configuration_folder(home.path().toStdString());
    // A missing folder and file are made, and read as an empty file.
    auto first = read_configuration_file(folder);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->font_size);
    EXPECT_TRUE(fs::is_regular_file(configuration_file(folder)));

    WorkingSettings settings;
    settings.font_size = 36;
    settings.use_regexps = true;
    settings.keywords_to_paint = U"甲|乙";
    settings.digit_separator = "0";
    ASSERT_TRUE(write_configuration_file(folder, format_configuration(settings, std::nullopt,
                                                                       {{"openai_model", U"model-x"}})));
    auto second = read_configuration_file(folder);
    ASSERT_TRUE(second);
    WorkingSettings back = resolve_settings({}, *second);
    EXPECT_EQ(back.font_size, 36);
    EXPECT_TRUE(back.use_regexps);
    EXPECT_EQ(back.keywords_to_paint, U"甲|乙");
    // "0" is written but not read back.
    EXPECT_EQ(back.digit_separator, "4");
    EXPECT_EQ(second->kept_values.at("openai_model"), U"model-x");
}

TEST(ConfigFile, SavingTwiceKeepsTheBackupAndMakesTheFileOwnerReadOnly)
{
    QTemporaryDir home;
    std::string folder = configuration_folder(home.path().toStdString());
    // Three writes show that the backup holds only the previous content. After the third write the
    // file has third, the tilde backup has second, and first is gone.
    ASSERT_TRUE(write_configuration_file(folder, "first\n"));
    ASSERT_TRUE(write_configuration_file(folder, "second\n"));
    ASSERT_TRUE(write_configuration_file(folder, "third\n"));
    fs::path file = configuration_file(folder);
    EXPECT_EQ(read_file(file), "third\n");
    EXPECT_EQ(read_file(file.string() + "~"), "second\n");
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read);
}

TEST(ConfigFile, FilesOfTheFolderAreKeptPrivate)
{
    QTemporaryDir home;
    std::string path = home.filePath("memo.md").toStdString();
    // save_config_file keeps the same one-step backup, but leaves the file readable and writable
    // by its owner alone.
    save_config_file(path, "old");
    save_config_file(path, "new");
    EXPECT_EQ(read_file(path), "new");
    EXPECT_EQ(read_file(path + "~"), "old");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ConfigFile, UnreadableFileGivesNothing)
{
    QTemporaryDir home;
    std::string folder = configuration_folder(home.path().toStdString());
    // Both failures give an empty result rather than partial settings. In the first, a folder
    // stands where the file should be. In the second, one byte that is not valid UTF-8 fails the
    // whole file, not just its line.
    fs::create_directories(configuration_file(folder));  // a folder where the file should be
    EXPECT_FALSE(read_configuration_file(folder));
    fs::remove(configuration_file(folder));
    std::ofstream(configuration_file(folder), std::ios::binary) << "font_size: \xff 21\n";
    EXPECT_FALSE(read_configuration_file(folder));
}

} // namespace
} // namespace zelto::editor
