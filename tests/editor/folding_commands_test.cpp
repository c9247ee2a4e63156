/*
 * Tests for the section-folding commands of the editor. Folding moves the body of the section
 * under the cursor to the end of the text, after the don't-edit line D, and marks the heading with
 * a number such as "...[1]"; unfolding puts it back. The tests check the resulting text, the
 * cursor, the undo history, the error dialogs of refused commands and the explanation dialog shown
 * on the first fold. start_with sets the text and cursor, and explanations counts the explanation
 * dialogs recorded by the harness.
 */
#include "harness.hpp"

#include "editor/folding/fold_marks.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

using testing::EditorHarness;
using testing::HarnessOptions;

// The don't-edit line that the folded area begins with.
const std::u32string D(folding::DONT_EDIT_MESSAGE);
const std::u32string THREE_SECTIONS = U"## A\na\n\n## B\nb\n\n## C\nc\n";

int explanations(const EditorHarness& harness)
{
    int n = 0;
    for (const auto& box : harness.dialogs.shown)
        n += box.title == "ご説明" && box.text.starts_with("セクションを折り畳みます．") ? 1 : 0;
    return n;
}

void start_with(EditorHarness& harness, const std::u32string& text, int line)
{
    harness.editor().txt->set_text(text);
    // Column 2 sits inside a heading's "##" marks, so only the line decides which section is
    // meant.
    harness.editor().txt->set_insert(Position{line, 2});
}

TEST(FoldingCommands, FoldAndUnfoldTheSectionUnderTheCursor)
{
    EditorHarness harness;
    // Clears what the harness recorded so far, so the dialog count below starts from zero.
    harness.dialogs.shown.clear();
    start_with(harness, THREE_SECTIONS, 4);
    harness.editor().fold_or_unfold_section();
    EXPECT_EQ(harness.main_text(), U"## A\na\n\n## B...[1]\n## C\nc\n\n" + D + U"\n\n...[1]## B\nb\n\n");
    // The cursor stays on the heading, so the same command unfolds.
    EXPECT_EQ(harness.editor().txt->insert_position().line, 4);
    harness.editor().fold_or_unfold_section();
    // The unfolded text ends in an extra blank line.
    EXPECT_EQ(harness.main_text(), THREE_SECTIONS + U"\n");
    EXPECT_EQ(explanations(harness), 1);
    // One fold and one unfold show the explanation once and no other dialog.
    EXPECT_EQ(harness.dialogs.shown.size(), 1u);
}

TEST(FoldingCommands, AFoldIsOneUndoStep)
{
    EditorHarness harness;
    start_with(harness, THREE_SECTIONS, 1);
    // An empty undo history, so a single undo must take back the whole fold.
    harness.editor().txt->edit_reset();
    ASSERT_TRUE(harness.editor().fold_section());
    EXPECT_NE(harness.main_text(), THREE_SECTIONS);
    EXPECT_TRUE(harness.editor().txt->edit_undo());
    EXPECT_EQ(harness.main_text(), THREE_SECTIONS);
}

TEST(FoldingCommands, RefusalsLeaveTheTextAlone)
{
    const struct {
        std::u32string text;
        bool fold;
        std::string error;
    } cases[] = {
        {U"本文\n", true, "行がセクションの見出し（\"#\"から始まる行）ではありません．"},
        {U"## A...[1]\n", true, "セクションは折り畳まれています．"},
        {U"## A\n本文\n", false, "セクションが折り畳まれていません．"},
        {U"## A...[4]\n\n...[1]## A\nb\n", false, "折り畳み先が見付かりません．"},
    };
    for (const auto& c : cases) {
        EditorHarness harness;
        start_with(harness, c.text, 1);
        // Folding cases are refused by fold_section, unfolding cases by unfold_section; in the
        // last case no block "...[4]" exists.
        EXPECT_FALSE(c.fold ? harness.editor().fold_section() : harness.editor().unfold_section());
        EXPECT_EQ(harness.main_text(), c.text);
        EXPECT_EQ(harness.dialogs.count("エラー", c.error), 1) << c.error;
        EXPECT_EQ(explanations(harness), 0);
    }
}

TEST(FoldingCommands, NoExplanationWhenExplanationsAreOff)
{
    // With help turned off in the configuration no explanation is shown.
    EditorHarness harness(HarnessOptions().with_configuration("dont_show_help: True\n"));
    start_with(harness, THREE_SECTIONS, 1);
    ASSERT_TRUE(harness.editor().fold_section());
    EXPECT_EQ(explanations(harness), 0);
}

TEST(FoldingCommands, UnfoldFullyRestoresEverySectionAndGoesToTheStart)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    start_with(harness, THREE_SECTIONS, 1);
    ASSERT_TRUE(editor.fold_section());
    editor.txt->set_insert(Position{2, 0});
    ASSERT_TRUE(editor.fold_section());
    editor.txt->set_insert(Position{3, 1});
    editor.unfold_section_fully();
    EXPECT_EQ(harness.main_text(), THREE_SECTIONS);
    // The cursor goes to the start of the text, in the main pane.
    EXPECT_EQ(editor.txt->insert_position(), (Position{1, 0}));
    EXPECT_EQ(editor.current_pane, "txt");
    EXPECT_EQ(harness.dialogs.count("エラー", "折り畳まれたセクションが残っています．"), 0);
}

TEST(FoldingCommands, LeftOverBlocksAreKeptAndReportedOnce)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    // Neither block belongs to a marked heading, so both are left over.
    std::u32string damaged = U"## A\n\n" + D + U"\n\n...[1]## A\na\n\n" + D + U"\n\n...[2]## B\nb\n";
    EXPECT_EQ(editor.get_fully_unfolded_document(damaged), U"## A\n\n...[1]## A\na\n\n" + D + U"\n\n...[2]## B\nb\n");
    EXPECT_EQ(harness.dialogs.count("エラー", "折り畳まれたセクションが残っています．"), 1);
    // False turns the report off; the count stays at 1.
    editor.get_fully_unfolded_document(damaged, false);
    EXPECT_EQ(harness.dialogs.count("エラー", "折り畳まれたセクションが残っています．"), 1);
}

TEST(FoldingCommands, UnfoldFullyOfAnEmptyPaneDoesNothing)
{
    EditorHarness harness;
    // An empty text stays empty.
    harness.editor().unfold_section_fully();
    EXPECT_EQ(harness.main_text(), U"");
}

} // namespace
} // namespace zelto::editor
