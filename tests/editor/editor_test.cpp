/*
 * Drives a Zelto editor through EditorHarness, which supplies a fake clock and scripted dialog
 * answers, and can also take a configuration text, arguments or a home folder. The tests cover the
 * status bar, the sub, main and contents panes, shared text routines, configuration saving,
 * quitting, dropped files and the periodic task. Each test builds its own harness and acts either
 * through simulated keys or by calling editor members directly. It then reads back pane text,
 * status strings or the dialog questions the harness recorded. The periodic tests call
 * run_periodic_step by hand and read elapsed_ms, whose step they expect to be 20 ms with focus and
 * 1000 ms without.
 */
#include "harness.hpp"

#include "editor/config_folder.hpp"
#include "editor/japan_time.hpp"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zelto::editor {
namespace {

namespace fs = std::filesystem;
using testing::EditorHarness;
using testing::HarnessOptions;
using testing::HomeFolder;

// Reads the file as raw bytes; if it cannot be opened the stream yields nothing and the result is
// an empty string.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// --- status bar

TEST(Editor, PositionOnTheStatusBarAfterTyping)
{
    EditorHarness harness;
    harness.press("a b c Return d e");
    EXPECT_EQ(harness.main_text(), U"abc\nde");
    EXPECT_EQ(harness.status_position(), "2x2/2x2");
    harness.type(U"甲乙");
    harness.press("Left");
    EXPECT_EQ(harness.status_position(), "2x4/2x6");
    harness.press("Up");
    EXPECT_EQ(harness.status_position(), "1x3/2x3");
}

TEST(Editor, PositionAtTheEndOfThreeLines)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.txt->insert(Position{1, 0}, U"x\ny\nabc");
    editor.txt->set_insert(editor.txt->end());
    editor.set_position_info_on_status_bar();
    EXPECT_EQ(harness.status_position(), "3x3/3x3");
}

TEST(Editor, MessagesOnTheStatusBar)
{
    EditorHarness harness;
    harness.editor().set_message_on_status_bar("保存しました", true);
    EXPECT_EQ(harness.status_message(), "→ 保存しました");
    // An empty message leaves the field empty, with no arrow in front.
    harness.editor().set_message_on_status_bar("");
    EXPECT_EQ(harness.status_message(), "");
}

// --- panes

TEST(Editor, SubPaneOpensBelowTheMainPane)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    // The second argument false opens the pane editable; the call returns true when a pane was
    // opened.
    ASSERT_TRUE(editor._open_sub_pane(U"メモ\n", false));
    harness.settle();
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 2);
    EXPECT_EQ(harness.sub_text(), U"メモ\n");
    EXPECT_EQ(editor.current_pane, "sub");
    EXPECT_TRUE(editor.sub->widget()->hasFocus());
    EXPECT_EQ(editor.sub->insert_position(), (Position{1, 0}));
    // edit_undo finds nothing to revert, so the starting text was not recorded as an edit of the
    // sub pane.
    EXPECT_FALSE(editor.sub->edit_undo());
    QList<int> sizes = editor.pnd_r->sizes();
    // The splitter shares its height between the two panes; three pixels of slack cover rounding.
    EXPECT_NEAR(sizes[0], sizes[1], 3);
    EXPECT_EQ(editor.sub->font(), editor.txt->font());
    // Keys go to the focused sub pane, so "x" lands at its start and not in the main pane.
    harness.press("x");
    EXPECT_EQ(harness.sub_text(), U"xメモ\n");
    ASSERT_TRUE(editor._close_sub_pane());
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 1);
    EXPECT_EQ(editor.current_pane, "txt");
    EXPECT_TRUE(editor.txt->widget()->hasFocus());
    // With no sub pane left, closing again reports false.
    EXPECT_FALSE(editor._close_sub_pane());
}

TEST(Editor, SecondSubPaneIsRefused)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    ASSERT_TRUE(editor._open_sub_pane(U"first", true));
    EXPECT_FALSE(editor._open_sub_pane(U"second", false));
    // The refusal shows an error box, which the harness counts by title and text.
    EXPECT_EQ(harness.dialogs.count("エラー", "別のサブウィンドウが開いています．"), 1);
    EXPECT_EQ(harness.sub_text(), U"first");
    // Opened with true, the first sub pane is read-only.
    EXPECT_TRUE(editor._is_read_only_pane(*editor.sub));
    // The comparison view takes the same place.
    editor._close_sub_pane();
    // Showing pnd3 alone is enough to refuse a new sub pane, which raises the count of error boxes
    // to two.
    editor.pnd3->show();
    EXPECT_FALSE(editor._open_sub_pane(U"third", false));
    EXPECT_EQ(harness.dialogs.count("エラー", "別のサブウィンドウが開いています．"), 2);
}

TEST(Editor, ReadOnlySubPaneAndItsKeys)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    ASSERT_TRUE(editor._open_sub_pane(U"abc", true));
    // A key in a read-only pane leaves its text unchanged and shows a status message instead.
    harness.press("x");
    EXPECT_EQ(harness.sub_text(), U"abc");
    EXPECT_EQ(harness.status_message(), "→ 読取専用です");
    EXPECT_FALSE(editor._is_read_only_pane(*editor.txt));
    // Escape closes the sub pane and gives the focus back to the main pane.
    harness.press("Escape");
    EXPECT_EQ(editor.count_panes_in_pnd_r(), 1);
    EXPECT_EQ(editor.current_pane, "txt");
}

TEST(Editor, TheCloseButtonClosesTheSubPane)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    ASSERT_TRUE(editor._open_sub_pane(U"abc", false));
    // The close button is found as a QPushButton child of sub_btn.
    auto* button = editor.sub_btn->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "終了");
    // Clicking it closes the pane without any key or dialog.
    button->click();
    EXPECT_FALSE(editor.is_sub_pane_open());
}

TEST(Editor, MovingBetweenPanes)
{
    struct Case {
        bool sub_open;
        bool toc_shown;
        std::string from;
        std::string next;
        std::string prev;
    };
    // Forward order runs txt, sub, toc and back to txt, backward order the reverse, and panes that
    // are not shown are skipped. For example, with both shown, prev from txt wraps round to toc.
    // With neither shown, both moves stay on txt.
    const Case cases[]{
        {false, false, "txt", "txt", "txt"}, {true, false, "txt", "sub", "sub"},  {false, true, "txt", "toc", "toc"},
        {true, true, "txt", "sub", "toc"},   {true, false, "sub", "txt", "txt"},  {true, true, "sub", "toc", "txt"},
        {false, true, "toc", "txt", "txt"},  {true, true, "toc", "txt", "sub"},
    };
    const std::map<std::string, std::string> messages{
        {"txt", "→ メインウィンドウです"}, {"sub", "→ サブウィンドウです"}, {"toc", "→ 目次ウィンドウです"}};
    for (const Case& c : cases) {
        for (bool forward : {true, false}) {
            // The contents pane of each case is a stand-in.
            EditorHarness harness(HarnessOptions().with_configuration("is_toc_display_mode: False\n"));
            Zelto& editor = harness.editor();
            QWidget contents;
            if (c.toc_shown)
                editor.toc_cvs = &contents;
            if (c.sub_open)
                editor._open_sub_pane(U"", false);
            editor.current_pane = c.from;
            // Clearing the message first makes a move that stays put show up as an empty status
            // field.
            editor.set_message_on_status_bar("");
            if (forward)
                editor._jump_to_next_pane();
            else
                editor._jump_to_prev_pane();
            const std::string& expected = forward ? c.next : c.prev;
            std::string label = c.from + (forward ? " next" : " prev");
            EXPECT_EQ(editor.current_pane, expected) << label;
            // Staying on the same pane shows no message; a real move names the new pane.
            bool moved = expected != c.from;
            EXPECT_EQ(harness.status_message(), moved ? messages.at(expected) : "") << label;
            // contents is destroyed before the harness at the end of each pass, so the editor must
            // not keep pointing at it.
            editor.toc_cvs = nullptr;
        }
    }
}

TEST(Editor, PutBackCursorScrollsItIntoView)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    std::u32string text;
    for (int i = 0; i < 300; ++i)
        text += U"line\n";
    editor.txt->insert(Position{1, 0}, text);
    // The layout is brought up to date so that scrolling and the visible-line queries use real
    // geometry.
    editor.txt->update_layout();
    editor.txt->scroll_to_top(1);
    editor.txt->set_insert(Position{200, 0});
    editor.txt->scroll_to_top(1);
    editor._put_back_cursor_to_pane(*editor.txt);
    editor.txt->update_layout();
    int first = editor.txt->first_visible_line();
    int last = editor.txt->last_visible_line();
    EXPECT_LE(first, 200);
    EXPECT_GE(last, 200);
    editor.txt->set_insert(Position{10, 0});
    editor._put_back_cursor_to_pane(*editor.txt);
    editor.txt->update_layout();
    // When the cursor is above the view, the view is scrolled so that the cursor's line becomes
    // the first visible one.
    EXPECT_EQ(editor.txt->first_visible_line(), 10);
}

// --- shared routines

TEST(Editor, LineBreaksAroundAnInsertedBlock)
{
    struct Case {
        std::u32string before;
        std::u32string after;
        std::u32string text;
        Position cursor;
    };
    // The routine leaves the cursor on an empty line with one blank line on each side, counting
    // blank lines already there. For example, "ab\n" + "cd" becomes ab, blank, cursor line, blank,
    // cd, with the cursor at 3,0. "ab\n\n" + "\n\ncd" gives the same text because its blank lines
    // are reused. An empty text only gains a single newline.
    const Case cases[]{
        {U"", U"", U"\n", {1, 0}},
        {U"ab", U"", U"ab\n\n\n", {3, 0}},
        {U"ab\n", U"cd", U"ab\n\n\n\ncd", {3, 0}},
        {U"ab\n\n", U"\n\ncd", U"ab\n\n\n\ncd", {3, 0}},
        {U"a", U"\n", U"a\n\n\n", {3, 0}},
    };
    for (const Case& c : cases) {
        EditorHarness harness;
        Zelto& editor = harness.editor();
        editor.txt->insert(Position{1, 0}, c.before + c.after);
        // forward counts characters, so the cursor lands exactly between before and after.
        editor.txt->set_insert(editor.txt->forward(Position{1, 0}, static_cast<int>(c.before.size())));
        editor._insert_line_break_as_necessary();
        EXPECT_EQ(harness.main_text(), c.text);
        EXPECT_EQ(editor.txt->insert_position(), c.cursor);
    }
}

TEST(Editor, NowIsTheTimeInJapan)
{
    EditorHarness harness;
    // 16:00 UTC plus nine hours is 01:00 the next day, so the local date and even the year roll
    // over.
    harness.clock.time = std::chrono::sys_days{std::chrono::year{2025} / 12 / 31} + std::chrono::hours(16);
    EXPECT_EQ(harness.editor()._get_now().iso_text(), "2026-01-01T01:00:00+09:00");
}

TEST(Editor, LinePositions)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.txt->insert(Position{1, 0}, U"a\nb\nc\n");
    editor.txt->set_insert(Position{2, 1});
    EXPECT_EQ(editor._get_v_position_of_insert(*editor.txt), 2);
    EXPECT_EQ(editor._get_max_v_position(*editor.txt), 4);
}

// --- configuration

TEST(Editor, ConfigurationRoundTrip)
{
    HomeFolder home;
    // Besides the known settings, the configuration holds an entry that is read back later through
    // kept_values, so it must survive a save.
    HarnessOptions options =
        HarnessOptions().with_configuration("font_size: 24\nopenai_key: sk-kept\nuse_regexps: True\n").with_home(home);
    {
        EditorHarness harness(options);
        Zelto& editor = harness.editor();
        EXPECT_EQ(editor.settings.font_size, 24);
        editor.settings.font_size = 30;
        editor.settings.background_color = "B";
        editor.settings.digit_separator = "0";
        editor.save_configurations();
        EXPECT_EQ(harness.status_message(), "→ 設定を保存しました");
        std::string file = configuration_file(harness.config_dir());
        std::string text = read_file(file);
        // Values are padded so they start after column 24: "font_size:" is 10 characters plus 14
        // blanks, and "background_color:" is 17 plus 7.
        EXPECT_NE(text.find("font_size:              30\n"), std::string::npos);
        EXPECT_NE(text.find("background_color:       B\n"), std::string::npos);
        EXPECT_NE(text.find("use_regexps:            True\n"), std::string::npos);
        EXPECT_NE(text.find("openai_key:             sk-kept\n"), std::string::npos);
        // The earlier file content is kept beside it under a "~" suffix, byte for byte as it was
        // first injected.
        EXPECT_EQ(read_file(file + "~"), *options.configuration);
        // The saved file ends up readable by its owner only, with no write bit at all.
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read);
    }
    // Without injected text, the second harness reads the file that the first one wrote into the
    // same home.
    options.configuration.reset();
    EditorHarness again(options);
    EXPECT_EQ(again.editor().settings.font_size, 30);
    EXPECT_EQ(again.editor().settings.background_color, "B");
    EXPECT_EQ(again.editor().settings.digit_separator, "4");
    EXPECT_EQ(again.editor().file.kept_values.at("openai_key"), U"sk-kept");
}

TEST(Editor, MissingConfigurationIsCreatedEmpty)
{
    EditorHarness harness;
    std::string file = configuration_file(harness.config_dir());
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(read_file(file), "");
}

// --- quitting

TEST(Editor, QuitsWithoutQuestionsWhenNothingChanged)
{
    EditorHarness harness;
    // With nothing edited, quitting asks no question and goes straight to the quit request.
    harness.editor().quit_zelto();
    EXPECT_TRUE(harness.quit_requested());
    EXPECT_TRUE(harness.dialogs.questions.empty());
}

TEST(Editor, CancelKeepsTheProgramRunning)
{
    EditorHarness harness;
    harness.press("a");
    // Scripted answers are used in order, one per question.
    harness.dialogs.answers = {Answer::cancel};
    // Closing the window asks the same question as quit_zelto; cancelling keeps both the window
    // and its text.
    harness.editor().win->close();
    EXPECT_EQ(harness.dialogs.questions, std::vector<std::string>{"保存しますか？"});
    EXPECT_FALSE(harness.quit_requested());
    EXPECT_TRUE(harness.editor().win->isVisible());
    EXPECT_EQ(harness.main_text(), U"a");
}

TEST(Editor, AnsweringNoTwiceDropsTheText)
{
    EditorHarness harness;
    harness.press("a");
    // The first no leads to a second question warning that the data will be lost; only a second no
    // gives up the text and quits.
    harness.dialogs.answers = {Answer::no, Answer::no};
    harness.editor().quit_zelto();
    EXPECT_EQ(harness.dialogs.questions,
              (std::vector<std::string>{"保存しますか？", "データが消えますが、保存しますか？"}));
    EXPECT_TRUE(harness.quit_requested());
}

TEST(Editor, AnsweringYesSavesBeforeQuitting)
{
    HomeFolder home;
    std::string path = home.write("doc.md", "abc\n");
    EditorHarness harness(HarnessOptions().with_arguments({path}).with_home(home));
    harness.press("x");
    // The document was opened from the arguments, so yes writes straight to its path with the
    // typed x in front.
    harness.dialogs.answers = {Answer::yes};
    harness.editor().quit_zelto();
    EXPECT_TRUE(harness.quit_requested());
    EXPECT_EQ(read_file(path), "xabc\n");
}

TEST(Editor, RefusedSaveKeepsTheProgramRunning)
{
    EditorHarness harness;
    harness.press("a");
    // Yes, but then no name is chosen.
    harness.dialogs.answers = {Answer::yes};
    harness.editor().quit_zelto();
    // A save that does not complete stops the quit.
    EXPECT_FALSE(harness.quit_requested());
    EXPECT_EQ(harness.main_text(), U"a");
}

// --- dropped files

TEST(Editor, DroppedFilesAreOpenedOrInserted)
{
    HomeFolder home;
    std::string markdown = home.write("dropped.md", "dropped\n");
    EditorHarness harness(HarnessOptions().with_home(home));
    Zelto& editor = harness.editor();
    // notes.txt was never written, so dropping its path leaves the text empty.
    editor.open_dropped_file({QString::fromStdString(home.path() + "/notes.txt")});
    EXPECT_EQ(harness.main_text(), U"");
    // An image path, here with an upper-case extension, is inserted as a Markdown image link with
    // placeholder text instead of being opened.
    editor.open_dropped_file({"/pictures/photo.PNG"});
    EXPECT_EQ(harness.main_text(), U"![代替テキスト:縦x横](/pictures/photo.PNG \"説明\")");
    // Opening the dropped Markdown file replaces the edited text, so the save question comes
    // first; two noes discard the text.
    harness.dialogs.answers = {Answer::no, Answer::no};
    editor.open_dropped_file({QString::fromStdString(markdown)});
    EXPECT_EQ(harness.main_text(), U"dropped\n");
    EXPECT_EQ(editor.file_path, markdown);
}

// --- the periodic task

TEST(Editor, PeriodicTaskRunsTheTimedWorkOnSchedule)
{
    int tocs = 0;
    int memos = 0;
    int auto_saves = 0;
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.features.update_toc = [&]() { ++tocs; };
    editor.features.update_memo_pad = [&]() { ++memos; };
    editor.features.save_auto_file = [&]() { ++auto_saves; };
    // run_periodically does one step straight away, which saves the auto file once and brings
    // elapsed_ms to 20.
    editor.run_periodically();
    EXPECT_EQ(auto_saves, 1);
    long long start = editor.elapsed_ms();
    EXPECT_EQ(start, 20);
    // Up to the mark of 60 s in steps of 20 ms.
    while (editor.elapsed_ms() < 60000)
        editor.run_periodic_step();
    // Twelve contents updates and sixty memo updates within the minute fit intervals of 5 s and 1
    // s, and only one more auto-save follows the first.
    EXPECT_EQ(tocs, 12);
    EXPECT_EQ(memos, 60);
    EXPECT_EQ(auto_saves, 2);
}

TEST(Editor, PeriodicTaskSlowsDownWithoutFocus)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    int tocs = 0;
    editor.features.update_toc = [&]() { ++tocs; };
    editor.txt->widget()->clearFocus();
    // With no focus widget at all, a step advances elapsed_ms by 1000 ms instead of 20.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    long long before = editor.elapsed_ms();
    editor.run_periodic_step();
    EXPECT_EQ(editor.elapsed_ms() - before, 1000);
    // Timed work runs only while the main pane has the focus.
    for (int i = 0; i < 10; ++i)
        editor.run_periodic_step();
    EXPECT_EQ(tocs, 0);
}

TEST(Editor, AFailingStepLeavesTheTaskRunning)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    // The painting hook throws on every step.
    editor.features.paint_out_line = [](int, TextPane&) { throw std::runtime_error("broken"); };
    long long before = editor.elapsed_ms();
    editor.run_periodic_step();
    editor.run_periodic_step();
    // Both steps still advanced 20 ms each, so the exception was contained inside the step.
    EXPECT_EQ(editor.elapsed_ms() - before, 40);
    editor.features.paint_out_line = nullptr;
    long long waited_from = editor.elapsed_ms();
    // Waiting in the real event loop shows that the timer is still scheduled after the failures.
    harness.settle();
    QTest::qWait(200);
    EXPECT_GT(editor.elapsed_ms(), waited_from);
}

TEST(Editor, PeriodicPaintingFollowsTheCursor)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    std::u32string text;
    for (int i = 0; i < 50; ++i)
        text += U"line\n";
    editor.txt->insert(Position{1, 0}, text);
    // file_lines gets one entry per pane line: the 50 text lines plus the empty last one.
    editor.file_lines.assign(51, U"line");
    editor.txt->set_insert(Position{30, 0});
    std::vector<int> painted;
    editor.features.paint_out_line = [&](int line, TextPane& pane) {
        // Painting always targets the main pane.
        EXPECT_EQ(&pane, editor.txt.get());
        painted.push_back(line);
    };
    editor.run_periodically();
    for (int i = 0; i < 40; ++i)
        editor.run_periodic_step();
    // The local steps reached the cursor's line (29 counted from 0) and the
    // global sweep painted a line every 400 ms.
    EXPECT_NE(std::find(painted.begin(), painted.end(), 29), painted.end());
    // 41 steps at 20 ms cover 820 ms, which holds two 400 ms marks of the global sweep, on top of
    // one local line per step.
    EXPECT_EQ(painted.size(), 41u + 2u);
}

TEST(Editor, EndMarkersFollowTheCursor)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    using Ranges = std::vector<std::pair<Position, Position>>;
    editor.txt->insert(Position{1, 0}, U"ab\ncd");
    editor.txt->set_insert(Position{1, 1});
    editor.run_periodic_step();
    EXPECT_EQ(editor.txt->tag_ranges("eol_tag"), (Ranges{{{1, 2}, {2, 0}}}));
    EXPECT_EQ(editor.txt->tag_ranges("eof_tag"), (Ranges{{{2, 2}, {3, 0}}}));
    EXPECT_TRUE(editor.txt->tag_ranges("eol_and_eof_tag").empty());
    editor.txt->set_insert(Position{2, 0});
    editor.run_periodic_step();
    EXPECT_TRUE(editor.txt->tag_ranges("eol_tag").empty());
    EXPECT_TRUE(editor.txt->tag_ranges("eof_tag").empty());
    // On the last line both markers fall on the same cell, so the combined tag replaces the two
    // separate ones.
    EXPECT_EQ(editor.txt->tag_ranges("eol_and_eof_tag"), (Ranges{{{2, 2}, {3, 0}}}));
    // The empty sub pane gets its own end-of-file marker at its start.
    EXPECT_EQ(editor.sub->tag_ranges("eof_tag"), (Ranges{{{1, 0}, {2, 0}}}));
}

} // namespace
} // namespace zelto::editor
