/*
 * Checks the paragraph properties and runs that conversion gives Markdown paragraphs. A heading
 * comes out centred, and a body paragraph after a frame line such as "v=1" takes the zelto style,
 * justification and set spacing. A lone bold marker stays open into later paragraphs. Frame values
 * that are too small are clamped, with their warnings put on the paragraph's first Markdown line.
 */
#include "converted.hpp"

#include <gtest/gtest.h>

using namespace zelto::md2docx;

namespace {

// Whether any run below the element is bold.
bool has_bold_run(const zelto::ooxml::Element& element)
{
    // find_node returns an empty node when nothing matches, and that converts to false.
    const pugi::xml_document written = written_xml(element);
    return written.find_node([](pugi::xml_node node) { return node.name() == std::string_view("w:b"); });
}

TEST(ParagraphWriter, FramesAlignmentAndStyle)
{
    // Six paragraphs come out: heading, 前文, the "v=1" paragraph, ": 右 :", the code block and "Wow!
    // Great!". The "v=1" line is a line of the 本文 paragraph, not a paragraph of its own.
    Converted written(U"# 題\n\n前文\n\nv=1\n本文です。\n\n: 右 :\n\n```\ncode\n```\n\nWow! Great!\n");
    auto paragraphs = written.body();
    ASSERT_EQ(paragraphs.size(), 6u);
    const auto& title = paragraphs[0]->properties();
    EXPECT_EQ(title.alignment, zelto::ooxml::Alignment::center);
    // With the title erased, index 1 is the "v=1" paragraph, 2 is ": 右 :", 3 the code block and 4
    // "Wow! Great!".
    paragraphs.erase(paragraphs.begin());
    const auto& sentence = paragraphs[1]->properties();
    EXPECT_EQ(sentence.style, U"zelto");
    EXPECT_EQ(sentence.alignment, zelto::ooxml::Alignment::both);
    EXPECT_EQ(sentence.space_before, zelto::ooxml::Length::points(25.68));
    EXPECT_EQ(sentence.widow_control, false);
    EXPECT_EQ(sentence.auto_space_de, false);
    ASSERT_TRUE(sentence.line_spacing);
    // Line spacing is held in twips, so it is compared with the same 25.68 points turned into
    // twips.
    EXPECT_EQ(sentence.line_spacing->value(), zelto::ooxml::Length::points(25.68).twips());
    EXPECT_EQ(paragraphs[2]->properties().alignment, zelto::ooxml::Alignment::center);
    EXPECT_EQ(paragraphs[2]->properties().word_wrap, false);
    EXPECT_EQ(paragraphs[3]->properties().style, U"zelto-g");
    EXPECT_FALSE(paragraphs[4]->properties().alignment); // a breakdown is not justified
}

TEST(ParagraphWriter, OpenMarkerCarriesIntoLaterParagraphs)
{
    // The "**" paragraph gives no paragraph of its own, hence two, and its bold is never closed.
    Converted written(U"**\n\n一\n\n二\n");
    auto paragraphs = written.body();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_TRUE(has_bold_run(paragraphs[0]->content()));
    EXPECT_TRUE(has_bold_run(paragraphs[1]->content()));
    // The marker leaves no text behind in the later paragraph.
    EXPECT_EQ(element_text(paragraphs[1]->content()), U"二");
}

TEST(ParagraphWriter, FrameWarningsGoToTheFirstLine)
{
    // Both frame lines belong to the one 本文 paragraph; each value is below its floor.
    Converted written(U"v=-1\nX=-0.6\n本文\n");
    ASSERT_EQ(written.paragraphs.size(), 1u);
    const auto& lines = written.paragraphs[0]->md_lines;
    EXPECT_EQ(lines[0].warning_messages,
              (std::vector<std::u32string>{U"※ 警告: 段落前の余白「v」の値が小さすぎます",
                                           U"※ 警告: 行間隔「X」の値が少なすぎます"}));
    auto paragraphs = written.body();
    // The clamped values: 0 points before, and 12 points of line spacing in place of -0.6.
    EXPECT_EQ(paragraphs[0]->properties().space_before, zelto::ooxml::Length::points(0));
    EXPECT_EQ(paragraphs[0]->properties().line_spacing->value(), zelto::ooxml::Length::points(12).twips());
}

TEST(ParagraphWriter, NegativeSpaceAfterATableIsNamedAsSpaceAfter)
{
    // Paragraph 1 is the table, whose first Markdown line is "V=-1"; its warning names the value
    // as space after.
    Converted written(U"上\n\nV=-1\n|a|b|\n\n下\n");
    ASSERT_EQ(written.paragraphs.size(), 3u);
    EXPECT_EQ(written.paragraphs[1]->md_lines[0].warning_messages,
              (std::vector<std::u32string>{U"※ 警告: 段落後の余白「V」の値が小さすぎます"}));
}

} // namespace
