#include "harness.hpp"

#include "editor/pane_painter.hpp"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

namespace zelto::editor {
namespace {

using testing::EditorHarness;

// Tag of characters inside an HTML-style comment; PLAIN is the tag of ordinary text.
const std::string COMMENT = "c-0-1-g-x";
const std::string PLAIN = "c-XXX-1-g-x";

bool has_tag(const TextPane& pane, Position at, const std::string& tag)
{
    std::vector<std::string> names = pane.tag_names(at);
    return std::find(names.begin(), names.end(), tag) != names.end();
}

// The painter's tag on the first character of each line.
std::vector<std::string> line_tags(const TextPane& pane)
{
    std::vector<std::string> tags;
    // Only column 0 of each line is inspected. If several c- tags sit there, the last one listed
    // wins, and a line without one yields an empty string.
    for (int line = 1; line <= pane.line_count(); ++line) {
        std::string found;
        for (const std::string& name : pane.tag_names(Position{line, 0}))
            if (name.starts_with("c-"))
                found = name;
        tags.push_back(found);
    }
    return tags;
}

TEST(PanePainter, OpeningAndClosingACommentRepaintsTheLinesBelow)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.txt->insert(Position{1, 0}, U"a\nb\nc\nd\ne");
    editor.txt_painter->catch_up_all();
    EXPECT_EQ(line_tags(*editor.txt), (std::vector<std::string>(5, PLAIN)));

    editor.txt->set_insert(Position{2, 1});
    harness.type(U"<!--");
    harness.settle();
    editor.txt_painter->catch_up_all();
    EXPECT_EQ(line_tags(*editor.txt), (std::vector<std::string>{PLAIN, PLAIN, COMMENT, COMMENT, COMMENT}));
    EXPECT_TRUE(has_tag(*editor.txt, Position{2, 1}, COMMENT));

    editor.txt->set_insert(Position{3, 1});
    harness.type(U"-->");
    harness.settle();
    editor.txt_painter->catch_up_all();
    EXPECT_EQ(line_tags(*editor.txt), (std::vector<std::string>{PLAIN, PLAIN, COMMENT, PLAIN, PLAIN}));

    // Joining the comment's first line to the one above keeps the records in line.
    editor.txt->set_insert(Position{2, 0});
    harness.press("BackSpace");
    harness.settle();
    editor.txt_painter->catch_up_all();
    EXPECT_EQ(editor.txt->line_text(1), U"ab<!--");
    EXPECT_EQ(line_tags(*editor.txt), (std::vector<std::string>{PLAIN, COMMENT, PLAIN, PLAIN}));
}

TEST(PanePainter, RepaintsWithoutAnUndoStepOrAModification)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.txt->insert(Position{1, 0}, U"# 見出し\n本文");
    // Clearing the undo history and the modified flag first means that any undo step or
    // modification seen afterwards could only come from painting.
    editor.txt->edit_reset();
    QTextDocument* document = editor.txt->widget()->document();
    document->setModified(false);
    editor.paint_whole_text(*editor.txt);
    harness.settle();
    EXPECT_TRUE(has_tag(*editor.txt, Position{1, 2}, "c-30-1-g-x"));
    EXPECT_FALSE(document->isUndoAvailable());
    EXPECT_FALSE(document->isModified());
    EXPECT_EQ(harness.status_message(), "");
}

TEST(PanePainter, ALineWithASelectionWaitsForTheSelectionToGo)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    editor.txt->insert(Position{1, 0}, U"# 見出し");
    editor.txt->tag_remove_all(Position{1, 0}, editor.txt->after_end());
    // The selection covers columns 0 and 1 and the check is at column 3, outside it, so the whole
    // line waits and not only the selected part.
    editor.txt->select(Position{1, 0}, Position{1, 2});
    editor.features.paint_out_line(0, *editor.txt);
    EXPECT_FALSE(has_tag(*editor.txt, Position{1, 3}, "c-30-1-g-x"));
    editor.txt->clear_selection();
    editor.features.paint_out_line(0, *editor.txt);
    EXPECT_TRUE(has_tag(*editor.txt, Position{1, 3}, "c-30-1-g-x"));
}

TEST(PanePainter, ABrokenKeywordIsSkippedWithOneMessage)
{
    EditorHarness harness;
    Zelto& editor = harness.editor();
    // This pattern has an unbalanced parenthesis; 甲社 is still painted at column 3 of (株)甲社 while
    // the broken keyword is dropped.
    editor.settings.keywords_to_paint = U"(株|甲社";
    editor.txt->insert(Position{1, 0}, U"(株)甲社\n乙");
    editor.set_message_on_status_bar("");
    editor.features.paint_out_line(0, *editor.txt);
    EXPECT_EQ(harness.status_message(), "→ 正規表現として不正なキーワードを無視しました");
    EXPECT_TRUE(has_tag(*editor.txt, Position{1, 3}, "c-0-1-g-x"));
    editor.set_message_on_status_bar("");
    editor.features.paint_out_line(1, *editor.txt);
    EXPECT_TRUE(has_tag(*editor.txt, Position{2, 0}, PLAIN));
    EXPECT_EQ(harness.status_message(), "");
}

} // namespace
} // namespace zelto::editor
