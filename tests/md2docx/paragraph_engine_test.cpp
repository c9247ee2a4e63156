/*
 * Runs Markdown text through made_paragraphs with a freshly reset Form and new footnote numbers,
 * and checks the paragraph objects it returns. The checks cover their written text with numbering
 * and reviser markers, kind, depth, spacing and per-line warnings. Because the helpers build a new
 * context on each call, numbering never carries over between checks. get_raw_paragraphs and
 * lines_of are used directly where the raw inserted and deleted text is checked.
 */
#include "converted.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;

namespace {

// The paragraph objects of a text, with neighbours adjusted.
std::vector<std::unique_ptr<Paragraph>> paragraphs_of(std::u32string_view text, std::u32string style = U"n")
{
    static Form form; // outlives the paragraphs' states
    // Reset to defaults on each call while the object stays at one address; then the document
    // style picks the numbering style.
    form = Form();
    form.set_document_style(style);
    FootnoteNumbers footnotes;
    ParagraphContext context(form, footnotes);
    return made_paragraphs(text, context);
}

std::vector<std::u32string> texts_of(std::u32string_view text, std::u32string style = U"n")
{
    std::vector<std::u32string> texts;
    for (const auto& p : paragraphs_of(text, style))
        texts.push_back(p->text_to_write_with_reviser);
    return texts;
}

using Texts = std::vector<std::u32string>;

TEST(ParagraphEngine, NumberedHeadingsInEachStyle)
{
    const std::u32string contract = U"## A\n\n## B\n\n### x\n\n### y\n\n## C\n";
    // "##" is depth 1 and "###" depth 2, so the heads match those in the Numbering tests, with the
    // title joined after them.
    EXPECT_EQ(texts_of(contract, U"k"), (Texts{U"第１条　A", U"第２条　B", U"１　x", U"２　y", U"第３条　C"}));
    EXPECT_EQ(texts_of(contract, U"j"), (Texts{U"第１条　A", U"第２条　B", U"２　x", U"３　y", U"第３条　C"}));
    // "##=5" on its own line before "## A" sets the start, giving 5 and then 6.
    EXPECT_EQ(texts_of(U"##=5\n## A\n\n## B\n", U"k"), (Texts{U"第５条　A", U"第６条　B"}));
    // A bare marker with revisers of its own becomes a depth setter; its
    // revisers are read off the joined lines and number what follows.
    EXPECT_EQ(texts_of(U"## A\n\n##-# ##=5 ##-#=3\n\n## B\n", U"k"),
              (Texts{U"第１条　A", U"", U"第５条　B"}));
    EXPECT_EQ(texts_of(U"## A\n\n## B\n\n## C\n\n##-# X\n\n##-# Y\n\n## Z\n", U"k"),
              (Texts{U"第１条　A", U"第２条　B", U"第３条　C", U"第３条の２　X", U"第３条の３　Y", U"第４条　Z"}));
    // A "#" title resets the article count, so B is article 1 again.
    EXPECT_EQ(texts_of(U"## A\n\n# T\n\n## B\n", U"k"), (Texts{U"第１条　A", U"T", U"第１条　B"}));
    // In the default style "n", "$" gives the outer chapter level and "$$" the inner one, which
    // restarts under each new "$".
    EXPECT_EQ(texts_of(U"$ 総則\n\n$$ 通則\n\n$ 各則\n\n$$ 売買\n"),
              (Texts{U"第１編　総則", U"第１章　通則", U"第２編　各則", U"第１章　売買"}));
    // "####" is depth 3, the parenthesised-number level.
    EXPECT_EQ(texts_of(U"#### x\n"), (Texts{U"⑴　x"}));
}

TEST(ParagraphEngine, Lists)
{
    // A two-space indent steps one list depth.
    EXPECT_EQ(texts_of(U"- a\n  - b\n- c\n"), (Texts{U"・　a", U"○　b", U"・　c"}));
    EXPECT_EQ(texts_of(U"1. a\n1. b\n  1) c\n1. d\n"), (Texts{U"①　a", U"②　b", U"㋐　c", U"③　d"}));
    // A plain paragraph in between ends the list, so the next item starts again at ①.
    EXPECT_EQ(texts_of(U"1. a\n\n文\n\n1. b\n"), (Texts{U"①　a", U"文", U"①　b"}));
    // Eight spaces reach a depth with no ordered mark, so a placeholder head is used.
    EXPECT_EQ(texts_of(U"        1. deep\n"), (Texts{U"〓　deep"}));
    auto lists = paragraphs_of(U"- a\n  - b\n    - c\n");
    ASSERT_EQ(lists.size(), 3u);
    // proper_depth counts from 1 for the outermost item.
    EXPECT_EQ(lists[0]->proper_depth, 1);
    EXPECT_EQ(lists[1]->proper_depth, 2);
    EXPECT_EQ(lists[2]->proper_depth, 3);
}

TEST(ParagraphEngine, Grouping)
{
    // Heading lines one under the other are two paragraphs; a heading with text under it is one.
    EXPECT_EQ(texts_of(U"## A\n## B\n"), (Texts{U"第１　A", U"第２　B"}));
    EXPECT_EQ(texts_of(U"## A\n本文\n"), (Texts{U"第１　A本文"}));
    // The blank-only line does not break the paragraph, and the lines a and b are joined by one
    // space.
    EXPECT_EQ(texts_of(U"a\n   \nb\n"), (Texts{U"a b"}));
    // A fenced block with an empty line inside stays one paragraph, so the text after it is the
    // second.
    EXPECT_EQ(texts_of(U"```\ncode\n\nmore\n```\n\nafter\n").size(), 2u);
    // A remark line followed by plain text gives two paragraphs, not one.
    EXPECT_EQ(texts_of(U"\"\" 備考\n本文\n").size(), 2u);
}

TEST(ParagraphEngine, KindsInTheirOrder)
{
    // Each case is one line that must give one paragraph of the stated kind. "- - - -" is a list,
    // not a horizontal line. "Wow! Great!" is a breakdown but "Great!" alone a sentence. Nine bare
    // hashes are a section, while fifteen hashes with text are a sentence.
    const std::pair<std::u32string, ParagraphKind> cases[] = {
        {U"$ 総則", ParagraphKind::chapter},          {U"## A", ParagraphKind::section},
        {U"############### x", ParagraphKind::sentence}, {U"- a", ParagraphKind::list},
        {U"|a|b|", ParagraphKind::table},              {U"![x](a.png)", ParagraphKind::image},
        {U"\\[x^2\\]", ParagraphKind::math},            {U": 右寄せ", ParagraphKind::alignment},
        {U"```\ncode\n```", ParagraphKind::preformatted}, {U"|-|", ParagraphKind::multicolumns},
        {U"<pgbr>", ParagraphKind::pagebreak},          {U"----", ParagraphKind::horizontalline}, {U"- - - -", ParagraphKind::list},
        {U"Wow! Great!", ParagraphKind::breakdown},    {U"Great!", ParagraphKind::sentence},
        {U"\"\" 備考", ParagraphKind::remarks},          {U"[^1]: 注記", ParagraphKind::footnotes},
        {U"本文です。", ParagraphKind::sentence},         {U"#########", ParagraphKind::section},
    };
    for (const auto& [text, kind] : cases) {
        auto paragraphs = paragraphs_of(text + U"\n");
        ASSERT_EQ(paragraphs.size(), 1u) << paragraph_class_name(kind).size();
        EXPECT_EQ(paragraphs[0]->paragraph_class, kind) << int(kind);
    }
}

TEST(ParagraphEngine, MarkersOfEmptyParagraphsPassOn)
{
    // A bold marker alone in a paragraph makes no paragraph of its own; it is passed to the next
    // one as head_font_revisers.
    auto bold = paragraphs_of(U"**\n\n本文\n");
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_EQ(bold[0]->head_font_revisers, (Texts{U"**"}));
    // Each reviser paragraph is absorbed. The paragraphs after v=1 and after V=1 get space_before
    // 1.0, while the one after X=1 keeps 0.0.
    auto spaced = paragraphs_of(U"a\n\nv=1\n\nb\n\nV=1\n\nc\n\nX=1\n\nd\n");
    ASSERT_EQ(spaced.size(), 4u);
    EXPECT_DOUBLE_EQ(spaced[1]->length_docx.space_before, 1.0);
    EXPECT_DOUBLE_EQ(spaced[2]->length_docx.space_before, 1.0);
    EXPECT_DOUBLE_EQ(spaced[3]->length_docx.space_before, 0.0);
}

TEST(ParagraphEngine, SectionDepthSetter)
{
    // A bare "###" sets section depth 3 for the text after it. That text stays a sentence,
    // indented by 1 on both the first line and the left.
    auto paragraphs = paragraphs_of(U"###\n\n本文\n");
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0]->tail_section_depth, 3);
    EXPECT_EQ(paragraphs[0]->paragraph_class, ParagraphKind::sentence);
    EXPECT_DOUBLE_EQ(paragraphs[0]->length_docx.first_indent, 1);
    EXPECT_DOUBLE_EQ(paragraphs[0]->length_docx.left_indent, 1);
}

TEST(ParagraphEngine, TrackedChangesAcrossParagraphs)
{
    // One "->…<-" span across three paragraphs is closed and reopened per paragraph, and the
    // fourth paragraph is untouched.
    auto paragraphs = paragraphs_of(U"->一\n\n二\n\n三<-\n\n四\n");
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0]->text_to_write_with_reviser, U"->一<-");
    EXPECT_EQ(paragraphs[1]->text_to_write_with_reviser, U"->二<-");
    EXPECT_EQ(paragraphs[2]->text_to_write_with_reviser, U"->三<-");
    EXPECT_EQ(paragraphs[3]->text_to_write_with_reviser, U"四");
    // In the raw paragraphs, all of the middle one's text is in the deleted part and none in the
    // inserted part.
    const auto raw = get_raw_paragraphs(lines_of(U"->一\n\n二\n\n三<-\n\n四\n"));
    ASSERT_EQ(raw.size(), 4u);
    EXPECT_EQ(raw[1].full_text_ins, U"");
    EXPECT_EQ(raw[1].full_text_del, U"二");
}

TEST(ParagraphEngine, DeletedHeadingKeepsDepth)
{
    // The deleted "## B" is still classed as a section, but the depth after it stays 3 from "###
    // A".
    auto paragraphs = paragraphs_of(U"### A\n\n->## B<-\n\n本文\n");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[1]->paragraph_class, ParagraphKind::section);
    EXPECT_EQ(paragraphs[2]->tail_section_depth, 3);
}

TEST(ParagraphEngine, TableGivesItsSpaceToNeighbours)
{
    // The table keeps no space of its own. The paragraph above gets 0.45 after and the one below
    // 0.2 before.
    auto paragraphs = paragraphs_of(U"上\n\n|a|b|\n\n下\n");
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_DOUBLE_EQ(paragraphs[0]->length_docx.space_after, 0.45);
    EXPECT_DOUBLE_EQ(paragraphs[1]->length_docx.space_before, 0.0);
    EXPECT_DOUBLE_EQ(paragraphs[1]->length_docx.space_after, 0.0);
    EXPECT_DOUBLE_EQ(paragraphs[2]->length_docx.space_before, 0.2);
}

TEST(ParagraphEngine, LineWarnings)
{
    // The trailing single space on "a" and the "<br>" ending the last line each warn on their own
    // md_lines entry.
    auto paragraphs = paragraphs_of(U"a \nb<br>\n");
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0]->md_lines[0].warning_messages, (Texts{U"※ 警告: 行末に無意味な空白があります"}));
    EXPECT_EQ(paragraphs[0]->md_lines[1].warning_messages, (Texts{U"※ 警告: 最終行に無意味な改行があります"}));
    // Only the last line is checked: "### ##### E" jumps a depth and gets exactly that one
    // warning.
    auto skipped = paragraphs_of(U"## A\n\n#### B\n\n## C\n\n## D\n\n### ##### E\n");
    EXPECT_EQ(skipped.back()->md_lines[0].warning_messages, (Texts{U"※ 警告: セクションの深さが飛んでいます"}));
}

} // namespace
