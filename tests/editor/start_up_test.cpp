/*
 * Starts the editor through the test harness with different command lines, configuration texts,
 * available fonts, home folders and converter results. It then checks the window, status bar,
 * settings, dialogs and loaded text. The harness records shown dialogs and converter calls, and
 * with_prepare lets a test set converter output before start-up runs. The last test runs the built
 * program as a separate process, because argument errors, version and help end it before a window
 * exists.
 */
#include "harness.hpp"

#include "editor/explanations.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSplitter>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zelto::editor {
namespace {

using testing::EditorHarness;
using testing::HarnessOptions;
using testing::HomeFolder;

TEST(StartUp, WindowWithoutAFile)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    // Without a file the title is the bare program name, and the position reads 1x0/1x0: one line
    // with no columns on both sides.
    EXPECT_EQ(harness.window_title(), "ZELTO");
    EXPECT_EQ(editor.win->size(), QSize(900, 600));
    EXPECT_FALSE(editor.win->windowIcon().isNull());
    EXPECT_EQ(editor.win->windowIcon().availableSizes().value(0), QSize(256, 256));
    EXPECT_EQ(harness.status_position(), "1x0/1x0");
    EXPECT_EQ(harness.status_file_name(), "");
    EXPECT_EQ(editor.current_pane, "txt");
    EXPECT_TRUE(editor.txt->widget()->hasFocus());
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 1);
    // Key history starts as 21 empty entries and the clipboard list as one empty text;
    // formula_number starts at -1.
    EXPECT_EQ(editor.key_history, std::vector<std::string>(21));
    EXPECT_EQ(editor.clipboard_list, std::vector<std::u32string>{U""});
    EXPECT_EQ(editor.formula_number, -1);
    ASSERT_TRUE(editor.temp_dir->isValid());
    // The first explanation is shown once at start-up and is the only dialog.
    EXPECT_EQ(harness.dialogs.count("ご説明", FIRST_EXPLANATION), 1);
    EXPECT_EQ(harness.dialogs.shown.size(), 1u);
}

TEST(StartUp, TenMenusInOrderWithAccessLetters)
{
    EditorHarness harness;
    QStringList titles;
    for (QAction* action : harness.editor().mnb->actions())
        titles << action->text();
    // The ampersand marks each menu's access letter.
    EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "編集(&E)", "挿入(&I)", "段落(&P)", "移動(&M)", "ツール(&T)",
                                   "設定(&S)", "ネット(&N)", "裏の技(&Z)", "ヘルプ(&H)"}));
    // Tear-off is off on every menu.
    for (QAction* action : harness.editor().mnb->actions())
        EXPECT_FALSE(action->menu()->isTearOffEnabled());
}

TEST(StartUp, ExplanationsAreSuppressed)
{
    // Each case gives harness options and how often the first explanation and the font explanation
    // appear.
    struct Case {
        HarnessOptions options;
        int first_explanations;
        int font_explanations;
    };
    std::vector<Case> cases;
    // With only one sans family available, both explanations appear; -H or a configured True
    // suppresses both.
    cases.push_back({HarnessOptions().with_fonts({"DejaVu Sans"}), 1, 1});
    cases.push_back({HarnessOptions().with_arguments({"-H"}).with_fonts({"DejaVu Sans"}), 0, 0});
    cases.push_back(
        {HarnessOptions().with_configuration("dont_show_help: True\n").with_fonts({"DejaVu Sans"}), 0, 0});
    // yes is not taken as true, so the first explanation still shows; with the default fonts no
    // font explanation appears.
    cases.push_back({HarnessOptions().with_configuration("dont_show_help: yes\n"), 1, 0});
    for (Case& c : cases) {
        EditorHarness harness(c.options);
        EXPECT_EQ(harness.dialogs.count("ご説明", FIRST_EXPLANATION), c.first_explanations);
        EXPECT_EQ(harness.dialogs.count("ご説明", FONT_EXPLANATION), c.font_explanations);
    }
}

TEST(StartUp, FixedWidthFontStandsInForMissingFonts)
{
    // When the preferred families are missing, an 18 px fixed-width font is used for the gothic
    // font and the main pane.
    EditorHarness harness(HarnessOptions().with_fonts({"DejaVu Sans"}));
    EXPECT_EQ(harness.editor().gothic_font.pixelSize(), 18);
    EXPECT_EQ(harness.editor().txt->font().pixelSize(), 18);
    // A default harness finds the preferred gothic and mincho families.
    EditorHarness with_fonts;
    EXPECT_EQ(with_fonts.editor().gothic_font.family(), "BIZ UDGothic");
    EXPECT_EQ(with_fonts.editor().mincho_font.family(), "BIZ UDMincho");
}

TEST(StartUp, OpensAnExistingFile)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "# 見出し\n\nabc\n");
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home));
    Zelto& editor = harness.editor();
    EXPECT_EQ(harness.main_text(), U"# 見出し\n\nabc\n");
    EXPECT_EQ(editor.file_path, path);
    EXPECT_EQ(editor.saved_text, U"# 見出し\n\nabc\n");
    EXPECT_EQ(editor.init_text, editor.saved_text);
    // file_lines splits on newlines, so the final newline adds a trailing empty entry: three lines
    // give four entries.
    EXPECT_EQ(editor.file_lines, (std::vector<std::u32string>{U"# 見出し", U"", U"abc", U""}));
    EXPECT_EQ(harness.window_title(), "doc.md - ZELTO");
    EXPECT_EQ(harness.status_file_name(), "doc.md");
    EXPECT_EQ(editor.txt->insert_position(), (Position{1, 0}));
    // The opening itself cannot be undone.
    EXPECT_FALSE(editor.txt->edit_undo());
    // Opening a file skips the first explanation.
    EXPECT_EQ(harness.dialogs.count("ご説明", FIRST_EXPLANATION), 0);
}

TEST(StartUp, OpensAnEmptyFile)
{
    HomeFolder home;
    // An empty existing file is opened with its own status message, unlike a path that does not
    // exist yet.
    std::string path = home.write("empty.md", "");
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home));
    EXPECT_EQ(harness.status_message(), "→ 空のファイルを開きました");
    EXPECT_EQ(harness.editor().file_path, path);
}

TEST(StartUp, NamesANewFile)
{
    HomeFolder home;
    // The path is never written, so it opens as a new file. The status bar shortens the
    // 21-character name to 15, while the title keeps it whole.
    std::string path = home.path() + "/abcdefghijklmnop.docx";
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home));
    EXPECT_EQ(harness.main_text(), U"");
    EXPECT_EQ(harness.status_message(), "→ 新しいファイルです");
    EXPECT_EQ(harness.status_file_name(), "abcdefghi….docx");
    EXPECT_EQ(harness.window_title(), "abcdefghijklmnop.docx - ZELTO");
    EXPECT_EQ(harness.editor().file_path, path);
}

TEST(StartUp, NewFileIsWrittenByTheFirstSave)
{
    HomeFolder home;
    std::string path = home.path() + "/new.md";
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home));
    harness.type(U"本文");
    // The first save creates the file and adds a final newline.
    ASSERT_TRUE(harness.editor().save_file());
    EXPECT_EQ(harness.status_message(), "→ 保存しました");
    std::ifstream in(path);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "本文\n");
    // A second save with no change returns false and reports that the text is already saved.
    EXPECT_FALSE(harness.editor().save_file());
    EXPECT_EQ(harness.status_message(), "→ 保存済みです");
}

TEST(StartUp, OpensAWordFileThroughTheConverter)
{
    HomeFolder home;
    std::string path = home.write("brief.docx", "PK");
    // The converter output is set in with_prepare because conversion happens during start-up,
    // inside the harness constructor.
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home).with_prepare(
        [](EditorHarness& h) { h.converters.markdown = "# 題\n\n本文\n"; }));
    // Exactly one conversion runs, from the docx path into the editor's temporary Markdown path.
    ASSERT_EQ(harness.converters.to_markdown.size(), 1u);
    EXPECT_EQ(harness.converters.to_markdown[0].input, path);
    EXPECT_EQ(harness.converters.to_markdown[0].output, harness.editor()._get_tmp_md_path());
    EXPECT_EQ(harness.main_text(), U"# 題\n\n本文\n");
    // The pane shows the converted Markdown, while file_path and the title keep the docx path.
    EXPECT_EQ(harness.editor().file_path, path);
    EXPECT_EQ(harness.window_title(), "brief.docx - ZELTO");
}

TEST(StartUp, ConverterMessagesRefuseTheWordFile)
{
    HomeFolder home;
    std::string path = home.write("brief.docx", "PK");
    EditorHarness harness(
        HarnessOptions().with_arguments({path}).with_home(home).with_prepare([](EditorHarness& h) {
            h.converters.markdown = "# 題\n";
            // A converter result that carries a message is shown in an error dialog, and nothing
            // is loaded: no text, no path and a bare title.
            h.converters.result = {true, "※ 警告: 何か\n\n"};
        }));
    EXPECT_EQ(harness.dialogs.count("エラー", "※ 警告: 何か\n\n"), 1);
    EXPECT_EQ(harness.main_text(), U"");
    EXPECT_EQ(harness.editor().file_path, "");
    EXPECT_EQ(harness.window_title(), "ZELTO");
}

TEST(StartUp, OptionsSetTheWorkingSettings)
{
    EditorHarness harness(
        HarnessOptions().with_arguments({"-c", "B", "-s", "24", "-R", "-p", "-k", "甲|乙", "-d", "3", "-b"}));
    const WorkingSettings& settings = harness.editor().settings;
    EXPECT_EQ(settings.background_color, "B");
    EXPECT_EQ(settings.font_size, 24);
    EXPECT_TRUE(settings.use_regexps);
    EXPECT_TRUE(settings.paint_keywords);
    EXPECT_EQ(settings.keywords_to_paint, U"甲|乙");
    EXPECT_EQ(settings.digit_separator, "3");
    EXPECT_TRUE(settings.make_backup_file);
    EXPECT_FALSE(settings.is_read_only);
    EXPECT_EQ(harness.editor().txt->font().pixelSize(), 24);
    // The B background paints the main pane black.
    EXPECT_EQ(harness.editor().txt->widget()->palette().color(QPalette::Base), QColor("black"));
}

TEST(StartUp, CommandLineTakesPrecedenceOverTheFile)
{
    // -s 12 overrides font_size 30 from the configuration, while the other configured values stay.
    EditorHarness harness(HarnessOptions().with_arguments({"-s", "12"}).with_configuration(
        "font_size: 30\nbackground_color: G\nuse_regexps: True\nis_toc_display_mode: False\n"));
    const WorkingSettings& settings = harness.editor().settings;
    EXPECT_EQ(settings.font_size, 12);
    EXPECT_EQ(settings.background_color, "G");
    // An absent switch leaves the file's value.
    EXPECT_TRUE(settings.use_regexps);
    EXPECT_FALSE(settings.is_toc_display_mode);
}

TEST(StartUp, ReadOnlyMainPaneRefusesTyping)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "abc\n");
    // -r makes the main pane read-only.
    EditorHarness harness(HarnessOptions().with_arguments({"-r", path}).with_home(home));
    EXPECT_TRUE(harness.editor().settings.is_read_only);
    // Typing, Return, BackSpace and paste all leave the text unchanged and report read-only.
    harness.press("x Return BackSpace Ctrl+v");
    EXPECT_EQ(harness.main_text(), U"abc\n");
    EXPECT_EQ(harness.status_message(), "→ 読取専用です");
    // Cursor movement still works, so two Right presses reach column 2.
    harness.press("Right Right");
    EXPECT_EQ(harness.editor().txt->insert_position(), (Position{1, 2}));
}

// The program itself: its command line ends before any window is made.
TEST(StartUp, ProgramExitStatus)
{
    // The path of the built binary comes from a compile-time definition.
    const QString program = QStringLiteral(ZELTO_BINARY_DIR "/editor/zelto");
    struct Case {
        QStringList arguments;
        int status;
        QString output;
    };
    // Bad choices for -s or the background option exit with status 2 and name the rejected value;
    // -v and --help exit with 0.
    const Case cases[]{
        {{"-s", "20"}, 2, "invalid choice: '20'"},
        {{"--background-color=X"}, 2, "invalid choice: 'X'"},
        {{"-v"}, 0, "zelto " ZELTO_VERSION},
        {{"--help"}, 0, "Markdownファイルを編集します"},
    };
    for (const Case& c : cases) {
        QProcess process;
        // Merging the channels lets the check find error text written to standard error as well as
        // normal output.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, c.arguments);
        // -1 waits with no time limit.
        ASSERT_TRUE(process.waitForFinished(-1)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(process.readAll()).contains(c.output)) << c.output.toStdString();
    }
}

} // namespace
} // namespace zelto::editor
