// Where a paragraph's markers end and where its group of lines ends: the
// markers at the end of plain-text kinds and of a table's last row, and code
// fences that nothing closes.
#include "converted.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zelto::md2docx;
using zelto::common::to_utf8;

namespace {

using Texts = std::vector<std::u32string>;

// Groups text into raw paragraphs the way the converter reads it, so tests can count each
// paragraph's lines and inspect its tail markers.
std::vector<RawParagraph> raw_paragraphs_of(std::u32string_view text)
{
    return get_raw_paragraphs(lines_of(text));
}

// The runs of the last paragraph written, which show the character state
// that the paragraphs before it left.
std::string last_paragraph_runs(const Converted& converted)
{
    auto body = converted.body();
    // With no paragraph written the result is an empty string, which differs from the runs of any
    // real paragraph.
    return body.empty() ? std::string() : body.back()->content().to_string();
}

// The baseline for comparisons: the runs a text gets when nothing before it has changed the
// character state.
std::string runs_of_plain(std::u32string_view text)
{
    return last_paragraph_runs(Converted(text));
}

TEST(MarkersAndGroups, FenceThatNothingClosesIsNoFence)
{
    struct Case {
        std::u32string text;
        std::vector<size_t> lines_per_paragraph;
    };
    // "```" with nothing closing it starts no block, so an empty line still ends the paragraph:
    // "```\ncode\n\n後" gives two lines and then one. Once a closing fence follows, everything up
    // to it is one block, empty lines included. In one case the trailing "```" of "末" closes the
    // first line's opener and makes five lines. A leading empty line is counted in the first
    // paragraph.
    const Case cases[] = {
        {U"```one line```\n\n後\n", {1, 1}},
        {U"```\ncode\n\n後\n", {2, 1}},
        {U"前\n\n```\ncode\n\nmore\n\n後\n", {1, 2, 1, 1}},
        {U"前\n\n```one line```\n\n後\n", {1, 1, 1}},
        // Closed later: empty lines stay inside the block.
        {U"```\ncode\n\nmore\n```\n\n後\n", {5, 1}},
        {U"```one line```\n\n中\n\n末```\n\n後\n", {5, 1}},
        // At the top, after empty lines.
        {U"\n```\ncode\n\nmore\n```\n\n後\n", {6, 1}},
        {U"\n```\ncode\n\n後\n", {3, 1}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<size_t> lines;
        for (const auto& raw : raw_paragraphs_of(text))
            lines.push_back(raw.md_lines.size());
        EXPECT_EQ(lines, expected) << to_utf8(text);
    }
}

TEST(MarkersAndGroups, ChangeRunsOnAcrossAnEmptyParagraph)
{
    // The deletion or insertion opened in the first paragraph must run on through empty and
    // format-only paragraphs up to the last one.
    const struct {
        std::u32string text;
        std::string element; // the change the last paragraph is written in
    } cases[] = {
        {U"->一\n\nv=1\n\n二<-\n", "w:del"},
        {U"->一\n\n**\n\n二<-\n", "w:del"},
        {U"->一\n\n###\n\n二<-\n", "w:del"},
        {U"->一\n\nv=1\n\nv=2\n\n二<-\n", "w:del"},
        {U"->\n\n二<-\n", "w:del"},
        {U"+>一\n\nv=1\n\n二<+\n", "w:ins"},
    };
    for (const auto& c : cases) {
        const std::string runs = runs_of_plain(c.text);
        const size_t text = runs.find("二");
        ASSERT_NE(text, std::string::npos) << to_utf8(c.text) << "\n" << runs;
        // The change's opening tag must come before "二" and its closing tag after it, so the text
        // sits inside the change element.
        EXPECT_LT(runs.rfind("<" + c.element, text), text) << to_utf8(c.text) << "\n" << runs;
        EXPECT_GT(runs.find("</" + c.element + ">", text), text) << to_utf8(c.text) << "\n" << runs;
    }
}

TEST(MarkersAndGroups, EscapedCommentOpenerIsText)
{
    // An escaped comment opener is written as text, and only the backslash is removed.
    const Converted converted(U"\\<!-- x -->\n");
    ASSERT_EQ(converted.body().size(), 1u);
    EXPECT_EQ(element_text(converted.body()[0]->content()), U"<!-- x -->");
}

TEST(MarkersAndGroups, OneLineCodeBlockKeepsItsKind)
{
    // The one-line fence keeps the preformatted kind, and the paragraph after the empty line is a
    // plain sentence again.
    auto raw = raw_paragraphs_of(U"```one line```\n\n後\n");
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].paragraph_class, ParagraphKind::preformatted);
    EXPECT_EQ(raw[1].paragraph_class, ParagraphKind::sentence);
}

TEST(MarkersAndGroups, RowFormatStaysWithTheLastRow)
{
    struct Case {
        std::u32string last_line;
        std::u32string text_left;
        Texts tail_markers;
    };
    // The format characters on a table's last row stay on its line and are never taken as tail
    // markers. Markers after the format are moved into tail_font_revisers. An escaped bar closes
    // no row, so the "--" after it is a marker.
    const Case cases[] = {
        {U"|c|d|^^", U"|c|d|^^", {}},
        {U"|c|d|--", U"|c|d|--", {}},
        {U"|c|d|---", U"|c|d|---", {}},
        {U"|c|d|:--:", U"|c|d|:--:", {}},
        {U"|c|d|c[|", U"|c|d|c[|", {}},
        // Markers after the format are still markers.
        {U"|c|d|--**", U"|c|d|--", {U"**"}},
        {U"|c|d|^^@red@", U"|c|d|^^", {U"@red@"}},
        // An escaped bar closes no row.
        {U"a\\|--", U"a\\|", {U"--"}},
        {U"a--", U"a", {U"--"}},
    };
    for (const auto& [last_line, text_left, tail_markers] : cases) {
        auto raw = raw_paragraphs_of(U"|a|b|\n" + last_line + U"\n");
        ASSERT_EQ(raw.size(), 1u) << to_utf8(last_line);
        EXPECT_EQ(raw[0].md_lines.back().text, text_left) << to_utf8(last_line);
        EXPECT_EQ(raw[0].tail_font_revisers, tail_markers) << to_utf8(last_line);
    }
}

TEST(MarkersAndGroups, TailSearchStopsAtAHorizontalLine)
{
    struct Case {
        std::u32string last_line;
        std::u32string text_left;
        Texts tail_markers;
    };
    // A line of hyphens or spaced stars is a horizontal line and keeps its characters. Only
    // markers after the line are moved to the tail. In "---a---" the first hyphens are text, so
    // the last three are a marker.
    const Case cases[] = {
        {U"--------", U"--------", {}},
        {U"-----**", U"-----", {U"**"}},
        {U"* * * *--", U"* * * *", {U"--"}},
        {U"- - -**", U"- - -", {U"**"}},
        {U"---a---", U"---a", {U"---"}},
    };
    for (const auto& [last_line, text_left, tail_markers] : cases) {
        auto raw = raw_paragraphs_of(U"前\n" + last_line + U"\n");
        ASSERT_EQ(raw.size(), 1u) << to_utf8(last_line);
        EXPECT_EQ(raw[0].md_lines.back().text, text_left) << to_utf8(last_line);
        EXPECT_EQ(raw[0].tail_font_revisers, tail_markers) << to_utf8(last_line);
    }
}

TEST(MarkersAndGroups, TableLeavesTheCharactersBelowAsTheyWere)
{
    // A row format must not leave the characters below changed: the paragraph after the table is
    // written as if it stood alone.
    for (std::u32string format : {U"^^", U"--", U"---"}) {
        Converted written(U"|a|b|\n|c|d|" + format + U"\n\n後\n");
        EXPECT_EQ(last_paragraph_runs(written), runs_of_plain(U"後\n")) << to_utf8(format);
    }
}

TEST(MarkersAndGroups, PlainTextKindsKeepTheirClosingMarkers)
{
    struct Case {
        std::u32string text;
        std::u32string shown; // the plain kind's text as written
        std::function<void(Form&)> set_up;
    };
    // A remark, shown with "●", and a footnote body, shown with its number, keep their trailing
    // markers as visible text, and those markers reach nothing below. With has_completed set the
    // remark is dropped, so only two paragraphs are written.
    const Case cases[] = {
        {U"\"\" 要確認 **重要**", U"●要確認 **重要**", {}},
        {U"\"\" 一つ目\n\"\" 二つ目 @red@", U"●一つ目●二つ目 @red@", {}},
        {U"\"\" 要確認 ^^", U"●要確認 ^^", {}},
        {U"[^a]: 注の本文 **太字**", U"1）注の本文 **太字**", {}},
        {U"[^a]: 注の本文 --", U"1）注の本文 --", {}},
        // A dropped remark passes nothing on either.
        {U"\"\" 要確認 **重要**", U"", [](Form& form) { form.has_completed = true; }},
    };
    for (const auto& [text, shown, set_up] : cases) {
        Converted written(U"前\n\n" + text + U"\n\n後\n", set_up);
        auto body = written.body();
        ASSERT_GE(body.size(), 2u) << to_utf8(text);
        if (!shown.empty()) {
            ASSERT_EQ(body.size(), 3u) << to_utf8(text);
            EXPECT_EQ(element_text(body[1]->content()), shown) << to_utf8(text);
        } else {
            EXPECT_EQ(body.size(), 2u) << to_utf8(text);
        }
        EXPECT_EQ(last_paragraph_runs(written), runs_of_plain(U"後\n")) << to_utf8(text);
    }
}

TEST(MarkersAndGroups, PlainTextKindsPassOnWhatEmptyParagraphsCarriedIn)
{
    // What an earlier paragraph opened is still passed on through a remark or footnote body. Here
    // bold opened by the first "**" reaches "後" unchanged, and each middle paragraph's own "**" is
    // left as text.
    const std::string bold = runs_of_plain(U"**後\n");
    for (std::u32string middle : {U"\"\" 備考 **", U"[^1]: 注 **"}) {
        Converted written(U"**\n\n" + middle + U"\n\n後\n");
        EXPECT_EQ(last_paragraph_runs(written), bold) << to_utf8(middle);
    }
}

TEST(MarkersAndGroups, RemarkClosingADeletionStillClosesIt)
{
    // The deletion carried into the remark is closed by the remark's "<-",
    // which stays a marker: the text below is not deleted.
    Converted written(U"->前\n\n\"\" 備考 **<-\n\n後\n");
    // Three paragraphs; the remark's "<-" is the only tail marker of the middle one.
    ASSERT_EQ(written.paragraphs.size(), 3u);
    EXPECT_EQ(written.paragraphs[1]->tail_font_revisers, (Texts{U"<-"}));
    EXPECT_EQ(last_paragraph_runs(written), runs_of_plain(U"後\n"));
}

TEST(MarkersAndGroups, HardBreakBeforeGivenBackMarkersIsTwoBlanksAgain)
{
    // With two spaces for a hard break before them, the markers are not taken as tail markers, and
    // the line keeps its text as written.
    auto raw = raw_paragraphs_of(U"\"\" 備考  **\n");
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].md_lines[0].text, U"\"\" 備考  **");
    EXPECT_TRUE(raw[0].tail_font_revisers.empty());
}

} // namespace
