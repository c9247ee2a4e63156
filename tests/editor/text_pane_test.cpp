/*
 * Tests TextPane, whose positions are line (from 1) and column (from 0) counted in code points,
 * never UTF-16 units. The tests cover text access, cursor clamping, movement, marks with gravity,
 * named tags and their display styles, undo steps, selection, scrolling and option copying. Each
 * test gets a new pane from SetUp. Only the tests that send keys or ask about visible lines call
 * show() first, since those need a shown, active and focused window.
 */
#include "harness.hpp"

#include "editor/text_pane.hpp"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

using Range = std::pair<Position, Position>;

// SetUp makes sure the application object exists before any pane creates its widget.
class TextPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::ensure_application();
        pane = std::make_unique<TextPane>();
    }

    // The pane gets a fixed 400 by 200 size and must become the active, focused window, so that
    // QTest key clicks reach it and the number of visible lines is steady.
    void show()
    {
        pane->widget()->resize(400, 200);
        pane->widget()->show();
        pane->widget()->activateWindow();
        QApplication::setActiveWindow(pane->widget());
        ASSERT_TRUE(QTest::qWaitForWindowActive(pane->widget()));
        pane->widget()->setFocus();
    }

    std::unique_ptr<TextPane> pane;
};

// 𠮷 is one code point outside the BMP; 葛 followed by the variation selector
// U+E0100 is two code points, the second again outside the BMP.
const std::u32string WIDE_TEXT = U"a𠮷b\n葛\U000E0100c\n";

TEST_F(TextPaneTest, PositionsCountCodePoints)
{
    pane->insert(Position{1, 0}, WIDE_TEXT);
    EXPECT_EQ(pane->text(), WIDE_TEXT);
    EXPECT_EQ(pane->line_count(), 3);
    EXPECT_EQ(pane->line_text(1), U"a𠮷b");
    EXPECT_EQ(pane->line_end(1), (Position{1, 3}));
    EXPECT_EQ(pane->line_end(2), (Position{2, 3}));
    EXPECT_EQ(pane->get(Position{1, 1}, Position{1, 2}), U"𠮷");
    EXPECT_EQ(pane->get(Position{2, 1}, Position{2, 2}), U"\U000E0100");
    EXPECT_EQ(pane->get(Position{1, 2}, Position{2, 1}), U"b\n葛");
    EXPECT_EQ(pane->end(), (Position{3, 0}));
}

TEST_F(TextPaneTest, CursorStaysOnCodePointBoundaries)
{
    pane->insert(Position{1, 0}, WIDE_TEXT);
    for (Position position : {Position{1, 2}, Position{2, 1}, Position{2, 2}, Position{3, 0}}) {
        pane->set_insert(position);
        EXPECT_EQ(pane->insert_position(), position);
    }
    // Beyond the end of a line or of the text, positions come back to it.
    pane->set_insert(Position{1, 99});
    EXPECT_EQ(pane->insert_position(), (Position{1, 3}));
    pane->set_insert(Position{9, 9});
    EXPECT_EQ(pane->insert_position(), (Position{3, 0}));
}

// A line feed counts as one step: from 1.0, 8 steps pass "a𠮷b\n" (4) and "葛", the selector, "c"
// and "\n" (4), reaching 3.0. Past end(), forward stops at 4.0, after the closing line feed; going
// back from 1.1, it stops at 1.0.
TEST_F(TextPaneTest, ForwardAndDistanceCrossLines)
{
    pane->insert(Position{1, 0}, WIDE_TEXT);
    struct Case {
        Position from;
        int count;
        Position expected;
        bool clamped;
    };
    const Case cases[]{
        {{1, 0}, 2, {1, 2}, false},  {{1, 2}, 2, {2, 0}, false}, {{1, 0}, 8, {3, 0}, false},
        {{1, 0}, 99, {4, 0}, true},  {{2, 0}, -1, {1, 3}, false}, {{2, 2}, -4, {1, 2}, false},
        {{1, 1}, -5, {1, 0}, true},  {{4, 0}, -1, {3, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pane->forward(c.from, c.count), c.expected)
            << c.from.line << "." << c.from.column << " by " << c.count;
        // A clamped move goes fewer steps than asked, so only unclamped cases must give back count
        // as their distance.
        if (!c.clamped) {
            EXPECT_EQ(pane->distance(c.from, c.expected), c.count)
                << c.from.line << "." << c.from.column << " by " << c.count;
        }
    }
    EXPECT_EQ(pane->distance(Position{1, 0}, pane->end()), 8);
}

// Removing columns 1 to 2 takes out 𠮷 whole, and replacing 2.0 to 2.2 drops 葛 with its selector.
// Removing from 1.3 to 2.0 deletes the line feed and joins the two lines.
TEST_F(TextPaneTest, InsertAndRemoveInSurrogatePairText)
{
    pane->insert(Position{1, 0}, WIDE_TEXT);
    pane->insert(Position{1, 2}, U"X");
    EXPECT_EQ(pane->line_text(1), U"a𠮷Xb");
    pane->remove(Position{1, 1}, Position{1, 2});
    EXPECT_EQ(pane->line_text(1), U"aXb");
    pane->replace(Position{2, 0}, Position{2, 2}, U"葛");
    EXPECT_EQ(pane->line_text(2), U"葛c");
    pane->remove(Position{1, 3}, Position{2, 0});
    EXPECT_EQ(pane->text(), U"aXb葛c\n");
}

// The text holds a no-break space, a line separator and a tab, and both text() and get() over the
// whole text must return each of them unchanged.
TEST_F(TextPaneTest, TextKeepsCharactersThatPlainTextWouldAlter)
{
    const std::u32string text = U"a\u00A0b\u2028c\td";
    pane->set_text(text);
    EXPECT_EQ(pane->text(), text);
    EXPECT_EQ(pane->get(Position{1, 0}, pane->end()), text);
}

// Inserting "XY" at 3 moves the right-gravity mark to 5 but leaves the left one at 3. Removing 2
// to 6 of "abcXYdef" pulls both marks to 2, and moves "late" from 7 to 7 - 4 = 3.
TEST_F(TextPaneTest, MarksFollowEditsByGravity)
{
    pane->insert(Position{1, 0}, U"abcdef");
    pane->set_mark("right", Position{1, 3});
    pane->set_mark("left", Position{1, 3}, Gravity::left);
    pane->set_mark("late", Position{1, 5});
    pane->insert(Position{1, 3}, U"XY");
    EXPECT_EQ(pane->mark("right"), (Position{1, 5}));
    EXPECT_EQ(pane->mark("left"), (Position{1, 3}));
    EXPECT_EQ(pane->mark("late"), (Position{1, 7}));
    pane->remove(Position{1, 2}, Position{1, 6});
    EXPECT_EQ(pane->mark("right"), (Position{1, 2}));
    EXPECT_EQ(pane->mark("left"), (Position{1, 2}));
    EXPECT_EQ(pane->mark("late"), (Position{1, 3}));
    pane->unset_mark("late");
    EXPECT_FALSE(pane->mark("late"));
}

TEST_F(TextPaneTest, TagsFollowEditsAndTakeInsertedTextOnlyInside)
{
    pane->insert(Position{1, 0}, U"abcdef\nghi");
    pane->tag_add("t", Position{1, 2}, Position{1, 4});
    pane->insert(Position{1, 3}, U"𠮷");  // inside: taken
    pane->insert(Position{1, 2}, U"<");   // at the start: not taken
    pane->insert(Position{1, 6}, U">");   // at the end: not taken
    EXPECT_EQ(pane->line_text(1), U"ab<c𠮷d>ef");
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{1, 3}, {1, 6}}}));
    pane->insert(Position{1, 0}, U"\n");
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{2, 3}, {2, 6}}}));
    pane->remove(Position{2, 4}, Position{2, 7});
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{2, 3}, {2, 4}}}));
    EXPECT_EQ(pane->tag_names(Position{2, 3}), (std::vector<std::string>{"t"}));
    EXPECT_TRUE(pane->tag_names(Position{2, 4}).empty());
}

// A tag may cover the closing line feed from end() to after_end(); text inserted at its start
// shifts it to 1.3. get() over that span returns nothing.
TEST_F(TextPaneTest, TagsOnTheClosingLineFeed)
{
    pane->insert(Position{1, 0}, U"ab");
    pane->tag_add("eof", pane->end(), pane->after_end());
    EXPECT_EQ(pane->tag_ranges("eof"), (std::vector<Range>{{{1, 2}, {2, 0}}}));
    pane->insert(pane->end(), U"c");
    EXPECT_EQ(pane->tag_ranges("eof"), (std::vector<Range>{{{1, 3}, {2, 0}}}));
    EXPECT_EQ(pane->get(pane->end(), pane->after_end()), U"");
}

TEST_F(TextPaneTest, RemoveAllKeepsNamedTags)
{
    pane->insert(Position{1, 0}, U"abcdef");
    for (const char* tag : {"a", "b", "search_tag"})
        pane->tag_add(tag, Position{1, 0}, Position{1, 6});
    pane->tag_remove_all(Position{1, 1}, Position{1, 5}, {"search_tag"});
    EXPECT_EQ(pane->tag_ranges("a"), (std::vector<Range>{{{1, 0}, {1, 1}}, {{1, 5}, {1, 6}}}));
    EXPECT_EQ(pane->tag_ranges("search_tag"), (std::vector<Range>{{{1, 0}, {1, 6}}}));
}

// "high" is named after "low", so its style wins where both cover 1..3, though it was added first.
// Fields high leaves empty, such as the background, still come from low. The result is three
// format ranges: low, merged, low.
TEST_F(TextPaneTest, LaterTagWinsInTheDisplay)
{
    pane->insert(Position{1, 0}, U"abcd");
    pane->configure_tag("low", TagStyle{QColor("#FF0000"), QColor("#00FF00"), {}, {}});
    pane->configure_tag("high", TagStyle{QColor("#0000FF"), {}, {}, true});
    pane->tag_add("high", Position{1, 1}, Position{1, 3});
    pane->tag_add("low", Position{1, 0}, Position{1, 4});
    // Tag formats must be flushed into the document layout before the block's formats show them.
    pane->flush_tags();
    QList<QTextLayout::FormatRange> formats = pane->widget()->document()->firstBlock().layout()->formats();
    ASSERT_EQ(formats.size(), 3);
    EXPECT_EQ(formats[0].start, 0);
    EXPECT_EQ(formats[0].format.foreground().color(), QColor("#FF0000"));
    EXPECT_EQ(formats[1].start, 1);
    EXPECT_EQ(formats[1].length, 2);
    EXPECT_EQ(formats[1].format.foreground().color(), QColor("#0000FF"));
    EXPECT_EQ(formats[1].format.background().color(), QColor("#00FF00"));
    EXPECT_TRUE(formats[1].format.fontUnderline());
    EXPECT_EQ(formats[2].start, 3);
}

// Undo takes back the insert of "d" but leaves the tag as it was, since it neither widened at its
// end nor belongs to any undo step.
TEST_F(TextPaneTest, TagsAreNotPartOfTheUndoHistory)
{
    pane->insert(Position{1, 0}, U"abc");
    pane->edit_separator();
    pane->tag_add("t", Position{1, 0}, Position{1, 3});
    pane->insert(Position{1, 3}, U"d");
    ASSERT_TRUE(pane->edit_undo());
    EXPECT_EQ(pane->text(), U"abc");
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{1, 0}, {1, 3}}}));
}

// "a" and "b" have no separator between them and form one step; "c" is another. UndoStep groups
// "[" and "]" into one step, and "d" after it is separate again. The undos therefore give "[abc]",
// "abc", "ab", and redo gives "abc". edit_reset leaves the text but empties both histories.
TEST_F(TextPaneTest, UndoStepsAndSeparators)
{
    pane->insert(Position{1, 0}, U"a");
    pane->insert(Position{1, 1}, U"b");
    pane->edit_separator();
    pane->insert(Position{1, 2}, U"c");
    pane->edit_separator();
    {
        // The step covers the edits made while this object lives, so the braces keep "d" out of
        // it.
        TextPane::UndoStep step(*pane);
        pane->insert(Position{1, 0}, U"[");
        pane->insert(pane->end(), U"]");
    }
    pane->insert(pane->end(), U"d");
    EXPECT_EQ(pane->text(), U"[abc]d");
    ASSERT_TRUE(pane->edit_undo());
    EXPECT_EQ(pane->text(), U"[abc]");
    ASSERT_TRUE(pane->edit_undo());
    EXPECT_EQ(pane->text(), U"abc");
    ASSERT_TRUE(pane->edit_undo());
    EXPECT_EQ(pane->text(), U"ab");
    ASSERT_TRUE(pane->edit_redo());
    EXPECT_EQ(pane->text(), U"abc");
    pane->edit_reset();
    EXPECT_FALSE(pane->edit_undo());
    EXPECT_FALSE(pane->edit_redo());
    EXPECT_EQ(pane->text(), U"abc");
}

TEST_F(TextPaneTest, TypingMovesTagsAndMarks)
{
    show();
    pane->insert(Position{1, 0}, U"abc\ndef");
    pane->tag_add("t", Position{2, 0}, Position{2, 3});
    pane->set_mark("m", Position{2, 1});
    pane->set_insert(Position{1, 1});
    QTest::keyClick(pane->widget(), Qt::Key_X);
    QTest::keyClick(pane->widget(), Qt::Key_Return);
    EXPECT_EQ(pane->text(), U"ax\nbc\ndef");
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{3, 0}, {3, 3}}}));
    EXPECT_EQ(pane->mark("m"), (Position{3, 1}));
    pane->set_insert(Position{3, 2});
    QTest::keyClick(pane->widget(), Qt::Key_Backspace);
    EXPECT_EQ(pane->tag_ranges("t"), (std::vector<Range>{{{3, 0}, {3, 2}}}));
    EXPECT_EQ(pane->mark("m"), (Position{3, 1}));
}

// Inserting "and " moves "last" to 12..17; undo must bring it back to 8..13 and leave "first",
// which is before the change, alone.
TEST_F(TextPaneTest, UndoByTheWidgetKeepsTagsOutsideTheChange)
{
    pane->insert(Position{1, 0}, U"one two three");
    pane->tag_add("first", Position{1, 0}, Position{1, 3});
    pane->tag_add("last", Position{1, 8}, Position{1, 13});
    pane->edit_separator();
    pane->insert(Position{1, 4}, U"and ");
    ASSERT_TRUE(pane->edit_undo());
    EXPECT_EQ(pane->text(), U"one two three");
    EXPECT_EQ(pane->tag_ranges("first"), (std::vector<Range>{{{1, 0}, {1, 3}}}));
    EXPECT_EQ(pane->tag_ranges("last"), (std::vector<Range>{{{1, 8}, {1, 13}}}));
}

TEST_F(TextPaneTest, SelectionInCodePoints)
{
    pane->insert(Position{1, 0}, WIDE_TEXT);
    EXPECT_FALSE(pane->has_selection());
    // The anchor comes after the other end, yet selection() returns the range in text order, while
    // the insert position follows the second argument.
    pane->select(Position{2, 2}, Position{1, 1});
    ASSERT_TRUE(pane->has_selection());
    EXPECT_EQ(pane->selection(), (Range{{1, 1}, {2, 2}}));
    EXPECT_EQ(pane->insert_position(), (Position{1, 1}));
    pane->clear_selection();
    EXPECT_FALSE(pane->selection());
}

// update_layout is called after each change of text or scroll and before the visible lines are
// read. A 200-pixel pane shows more than 2 but fewer than 100 lines.
TEST_F(TextPaneTest, PositionsFromPixelsAndScrolling)
{
    show();
    std::u32string text;
    for (int i = 1; i <= 100; ++i)
        text += U"line " + QString::number(i).toStdU32String() + U"\n";
    pane->insert(Position{1, 0}, text);
    pane->update_layout();
    EXPECT_EQ(pane->first_visible_line(), 1);
    int last = pane->last_visible_line();
    EXPECT_GT(last, 2);
    EXPECT_LT(last, 100);
    pane->scroll_to_top(40);
    pane->update_layout();
    EXPECT_EQ(pane->first_visible_line(), 40);
    // Pixel 0,0 is the start of the top visible line, here 40.
    EXPECT_EQ(pane->index_at(QPoint(0, 0)), (Position{40, 0}));
    pane->see(Position{90, 0});
    pane->update_layout();
    EXPECT_LE(pane->first_visible_line(), 90);
    EXPECT_GE(pane->last_visible_line(), 90);
    pane->see(Position{5, 0});
    pane->update_layout();
    EXPECT_EQ(pane->first_visible_line(), 5);
}

// The copy takes the font, the colors, with the first one as the Base background, the tab stop
// distance and the configured tag styles.
TEST_F(TextPaneTest, CopiesOptionsOfAnotherPane)
{
    TextPane other;
    QFont font("DejaVu Sans");
    font.setPixelSize(21);
    other.set_font(font);
    other.set_colors(QColor("black"), QColor("white"));
    other.set_tab_width(37);
    other.configure_tag("error_tag", TagStyle{QColor("#FF0000"), {}, {}, {}});
    pane->copy_options_from(other);
    EXPECT_EQ(pane->font().pixelSize(), 21);
    EXPECT_EQ(pane->widget()->palette().color(QPalette::Base), QColor("black"));
    EXPECT_EQ(pane->widget()->tabStopDistance(), 37);
    ASSERT_TRUE(pane->tag_style("error_tag"));
    EXPECT_EQ(pane->tag_style("error_tag")->foreground, QColor("#FF0000"));
}

} // namespace
} // namespace zelto::editor
