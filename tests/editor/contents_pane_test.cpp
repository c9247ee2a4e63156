/*
 * Checks the editor's contents pane through a test harness. The tests cover the rows shown for a
 * document, the mark that follows the cursor, colours and fonts, clicks, keys, scrolling, the
 * settings menu item and folding. Each test builds an editor, sets the text and cursor with
 * show_text, and reads back the mark and text labels of each row from toc_screen_data.
 */
#include "harness.hpp"

#include "editor/contents_pane.hpp"
#include "editor/painting/palette.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

using testing::EditorHarness;
using testing::HarnessOptions;

// toc_cvs is cast to ContentsPane, so the result is null while the pane is hidden.
ContentsPane* pane_of(Zelto& editor)
{
    return dynamic_cast<ContentsPane*>(editor.toc_cvs);
}

struct Row {
    std::string mark;
    std::string text;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "[" << row.mark << "|" << row.text << "]";
}

std::vector<Row> rows_of(Zelto& editor)
{
    std::vector<Row> rows;
    for (const TocScreenDatum& datum : pane_of(editor)->toc_screen_data())
        rows.push_back({datum.mark_label->text().toStdString(), datum.text_label->text().toStdString()});
    return rows;
}

// update_toc runs after the text and cursor are set, so both the rows and the mark reflect this
// cursor line.
void show_text(EditorHarness& harness, const std::u32string& text, int cursor_line)
{
    harness.editor().txt->set_text(text);
    harness.editor().txt->set_insert(Position{cursor_line, 0});
    harness.editor().update_toc();
}

const std::u32string DOCUMENT = U"前文\n\n$$ 第１章\n\n## 第１\n本文\n\n###\n  題名\n\n## 第２...[1]\n\n"
                                U"<!--【以下は必要なデータですので編集しないでください】-->\n\n...[1]## 第２\n## 隠\n";

TEST(ContentsPane, ShownAtStartAndListsTheHeadingsWithTheirLines)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    ASSERT_NE(pane_of(editor), nullptr);
    EXPECT_EQ(editor.pnd->indexOf(editor.toc_cvs), 0);
    show_text(harness, DOCUMENT, 6);
    const std::vector<Row> expected{
        {" ", "$$ 第１章 (3)"}, {"*", "## 第１ (5)"}, {" ", "### / 題名 (8)"}, {" ", "## > 第２ (11)"}};
    EXPECT_EQ(rows_of(editor), expected);
}

TEST(ContentsPane, TheMarkFollowsTheCursor)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    const struct {
        int line;
        int marked;  // -1 for none
    } cases[] = {{1, -1}, {2, -1}, {3, 0}, {4, 0}, {5, 1}, {10, 2}, {11, 3}, {16, 3}};
    for (const auto& c : cases) {
        show_text(harness, DOCUMENT, c.line);
        std::vector<Row> rows = rows_of(editor);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            EXPECT_EQ(rows[i].mark, i == c.marked ? "*" : " ") << "line " << c.line << " row " << i;
    }
}

TEST(ContentsPane, EntriesAreColouredLikeTheirHeadings)
{
    EditorHarness harness(HarnessOptions().with_configuration("background_color: B\n"));
    Zelto& editor = harness.editor();
    show_text(harness, U"$$ 第１章\n### 一\n", 1);
    // Colour lists are indexed by heading level minus one: the level-2 chapter takes cp[1], the
    // level-3 section takes sc[2], and the mark uses the foreground colour.
    const painting::ColorSet& colors = painting::paint_scheme("B").colors;
    const auto& data = pane_of(editor)->toc_screen_data();
    ASSERT_EQ(data.size(), 2u);
    auto text_color = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
    EXPECT_EQ(text_color(data[0].text_label), QColor(QString::fromStdString(colors.cp[1])));
    EXPECT_EQ(text_color(data[1].text_label), QColor(QString::fromStdString(colors.sc[2])));
    EXPECT_EQ(text_color(data[0].mark_label), QColor(QString::fromStdString(colors.fg)));
    QFont font = data[0].text_label->font();
    EXPECT_TRUE(font.bold());
    // The row font is bold and three pixels smaller than the editor's font size.
    EXPECT_EQ(font.pixelSize(), editor.settings.font_size - 3);
}

TEST(ContentsPane, RowsFollowEditsAndUnchangedRowsStay)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    show_text(harness, U"# A\n# B\n# C\n", 1);
    // The first row's widget is saved, so the test can check that the widget is reused when its
    // entry does not change.
    const QWidget* first_row = pane_of(editor)->toc_screen_data()[0].row;
    show_text(harness, U"# A\n# C\n", 1);
    EXPECT_EQ(rows_of(editor), (std::vector<Row>{{"*", "# A (1)"}, {" ", "# C (2)"}}));
    EXPECT_EQ(pane_of(editor)->toc_screen_data()[0].row, first_row);
    show_text(harness, U"本文\n", 1);
    EXPECT_TRUE(rows_of(editor).empty());
}

TEST(ContentsPane, ClickingAnEntryMovesTheCursorToItsLine)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    std::u32string text;
    for (int i = 1; i <= 200; ++i)
        text += (i % 50 == 0 ? U"## 見出し" : U"本文") + std::u32string(U"\n");
    show_text(harness, text, 1);
    editor.toc_cvs->setFocus();
    editor.current_pane = "toc";
    const auto& data = pane_of(editor)->toc_screen_data();
    ASSERT_EQ(data.size(), 4u);
    QTest::mouseClick(data[3].text_label, Qt::LeftButton);
    harness.settle();
    EXPECT_EQ(editor.txt->insert_position(), (Position{200, 0}));
    EXPECT_EQ(editor.current_pane, "txt");
    EXPECT_EQ(QApplication::focusWidget(), editor.txt->widget());
    EXPECT_EQ(rows_of(editor)[3].mark, "*");
    EXPECT_GE(editor.txt->last_visible_line(), 200);
}

TEST(ContentsPane, ClickingBesideTheEntriesFocusesThePane)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    ASSERT_EQ(editor.current_pane, "txt");
    // A click on the viewport away from every label gives focus to the pane itself.
    QTest::mouseClick(pane_of(editor)->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(editor.current_pane, "toc");
    EXPECT_EQ(QApplication::focusWidget(), editor.toc_cvs);
}

TEST(ContentsPane, KeysInThePane)
{
    // Tab, F19 pressed twice, or F19 followed by Up or Down returns to the text and shows its
    // status message. Other keys keep the pane focused and show the pane's message.
    const struct {
        std::string keys;
        std::string pane;
        std::string message;
    } cases[] = {
        {"Tab", "txt", "→ メインウィンドウです"},
        {"F19 F19", "txt", "→ メインウィンドウです"},
        {"F19 Down", "txt", "→ メインウィンドウです"},
        {"F19 Up", "txt", "→ メインウィンドウです"},
        {"a", "toc", "→ 目次ウィンドウです"},
        {"Down", "toc", "→ 目次ウィンドウです"},
    };
    for (const auto& c : cases) {
        EditorHarness harness;
        Zelto& editor = harness.editor();
        editor.toc_cvs->setFocus();
        editor.current_pane = "toc";
        editor.set_message_on_status_bar("");
        harness.press(c.keys);
        EXPECT_EQ(editor.current_pane, c.pane) << c.keys;
        EXPECT_EQ(harness.status_message(), c.message) << c.keys;
    }
}

TEST(ContentsPane, ThirdF19StartsANewPair)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.toc_cvs->setFocus();
    editor.current_pane = "toc";
    harness.press("F19 F19");
    ASSERT_EQ(editor.current_pane, "txt");
    // After a completed pair the last history entry is empty, so the next F19 counts as a first
    // press and the pane keeps focus.
    EXPECT_EQ(editor.key_history.back(), "");
    editor.toc_cvs->setFocus();
    editor.current_pane = "toc";
    harness.press("F19");
    EXPECT_EQ(editor.current_pane, "toc");
}

TEST(ContentsPane, KeysAndWheelScroll)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    std::u32string text;
    for (int i = 1; i <= 300; ++i)
        text += U"# 見出し\n";
    show_text(harness, text, 1);
    editor.win->resize(900, 600);
    harness.settle();
    ContentsPane* pane = pane_of(editor);
    QScrollBar* bar = pane->verticalScrollBar();
    // The rows are laid out over a few turns of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return bar->maximum() > 20 * bar->singleStep(); }));
    pane->setFocus();
    // Next scrolls down ten steps, Up scrolls back one step, and Prior returns to the top.
    harness.press("Next");
    EXPECT_EQ(bar->value(), 10 * bar->singleStep());
    harness.press("Up");
    EXPECT_EQ(bar->value(), 9 * bar->singleStep());
    harness.press("Prior");
    EXPECT_EQ(bar->value(), 0);
    // A wheel delta of -360 is three notches of 120 each, so the bar moves down three steps.
    QWheelEvent down(QPointF(5, 5), pane->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -360), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane->viewport(), &down);
    EXPECT_EQ(bar->value(), 3 * bar->singleStep());
}

TEST(ContentsPane, TheMenuItemShowsAndHidesThePane)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    QAction* item = nullptr;
    for (QAction* action : editor.settings_menu->actions())
        if (action->text() == QString::fromUtf8("目次を表示"))
            item = action;
    ASSERT_NE(item, nullptr);
    // The item must be the first in the settings menu, and it must start checked because the pane
    // is shown.
    EXPECT_EQ(editor.settings_menu->actions().value(0), item);
    ASSERT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(editor.settings.is_toc_display_mode);
    EXPECT_EQ(editor.toc_cvs, nullptr);
    // Turning the pane off removes its widget, leaving only the text in the splitter, and sets the
    // current pane back to txt.
    EXPECT_EQ(editor.pnd->count(), 1);
    EXPECT_EQ(editor.current_pane, "txt");
    // With the setting off, nothing is gathered.
    show_text(harness, U"# A\n", 1);
    EXPECT_TRUE(editor.toc_lines.empty());
    item->trigger();
    ASSERT_NE(pane_of(editor), nullptr);
    EXPECT_EQ(rows_of(editor), (std::vector<Row>{{"*", "# A (1)"}}));
    // When shown again, the pane gets at most 256 pixels of the splitter.
    EXPECT_LE(editor.pnd->sizes().value(0), 256);
}

TEST(ContentsPane, OffFromTheConfigurationFile)
{
    EditorHarness harness(HarnessOptions().with_configuration("is_toc_display_mode: False\n"));
    EXPECT_EQ(harness.editor().toc_cvs, nullptr);
}

TEST(ContentsPane, FoldingUpdatesTheEntries)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    show_text(harness, U"## A\n### a\n\n## B\n", 1);
    ASSERT_TRUE(editor.fold_section());
    EXPECT_EQ(rows_of(editor), (std::vector<Row>{{"*", "## > A (1)"}, {" ", "## B (2)"}}));
}

} // namespace
} // namespace zelto::editor
