/*
 * Checks the header and footer that IO::get_ms_doc makes when header_string and page_number hold
 * the same setting. runs_of requires one paragraph with the expected alignment and describes its
 * runs. Colons at the ends, even inside a decoration's markers, set the alignment. In the footer,
 * n, M and N become PAGE, NUMPAGES and SECTIONPAGES fields, while the header keeps them as text.
 */
#include "inline_runs.hpp"

#include "zelto_md2docx/io.hpp"

#include <gtest/gtest.h>

namespace {

using namespace zelto;

struct MarginCase {
    std::u32string setting;
    ooxml::Alignment alignment;
    std::vector<std::string> header_runs;
    std::vector<std::string> footer_runs;
};

// EXPECT rather than ASSERT lets the description go on after a wrong count or alignment. std::get
// throws if the first block is not a paragraph.
std::vector<std::string> runs_of(const ooxml::HeaderFooter& part, ooxml::Alignment alignment)
{
    EXPECT_EQ(part.blocks().size(), 1u);
    const auto& paragraph = *std::get<std::unique_ptr<ooxml::Paragraph>>(part.blocks().front());
    EXPECT_EQ(paragraph.properties().alignment, alignment);
    pugi::xml_document xml;
    std::string source = paragraph.content().to_string();
    xml.load_buffer(source.data(), source.size());
    std::vector<std::string> out;
    inline_runs::describe_runs(xml.first_child(), "", out);
    return out;
}

TEST(InlinePageMargins, HeaderDecoratedFooterWithFields)
{
    const MarginCase cases[] = {
        {U": n :", ooxml::Alignment::center, {"n"}, {"field(PAGE)"}},
        {U"-n-", ooxml::Alignment::left, {"-n-"}, {"-", "field(PAGE)", "-"}},
        {U"n / M", ooxml::Alignment::left, {"n / M"}, {"field(PAGE)", " / ", "field(NUMPAGES)"}},
        {U"**別紙** :", ooxml::Alignment::right, {"別紙 [b]"}, {"別紙 [b]"}},
        // The colons inside the markers at the ends align the line.
        {U"**: 別紙 :**", ooxml::Alignment::center, {"別紙 [b]"}, {"別紙 [b]"}},
        {U"^R^別紙 :^R^", ooxml::Alignment::right, {"別紙 [color=FF0000]"}, {"別紙 [color=FF0000]"}},
        {U": --N-- :", ooxml::Alignment::center, {"N [sz=19]"}, {"field(SECTIONPAGES) [sz=19]"}},
        {U"@Century@n", ooxml::Alignment::left, {"n [font=Century/Century]"},
         {"field(PAGE) [font=Century/Century]"}},
    };
    for (const auto& c : cases) {
        md2docx::Form form;
        form.header_string = c.setting;
        form.page_number = c.setting;
        auto document = md2docx::IO::get_ms_doc(form);
        const auto& section = document->section();
        ASSERT_EQ(section.headers.size(), 1u);
        ASSERT_EQ(section.footers.size(), 1u);
        EXPECT_EQ(runs_of(*section.headers[0].part, c.alignment), c.header_runs) << common::to_utf8(c.setting);
        EXPECT_EQ(runs_of(*section.footers[0].part, c.alignment), c.footer_runs) << common::to_utf8(c.setting);
    }
}

} // namespace
