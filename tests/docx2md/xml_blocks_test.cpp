// The body of an element and its top-level blocks, as stretches of the
// part's own lines.
#include "zelto_docx2md/xml/xml_helpers.hpp"
#include "zelto_docx2md/xml/xml_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zelto::docx2md::XML;
using zelto::docx2md::XmlLine;
using zelto::docx2md::XmlLines;
using zelto::docx2md::XmlSpan;
using Kind = XmlLine::Kind;

// "<p" opens, "</p" closes, "<p/" is empty, anything else is text.
XmlLines lines_of(const std::vector<std::string>& items)
{
    // The tag name is the item without "<", "</" or the final "/", and the item itself becomes the
    // line text, so texts() gives the inputs back.
    XmlLines lines;
    for (const std::string& item : items) {
        // "</" is tested first because a closing item also starts with "<".
        if (item.starts_with("</"))
            lines.add(Kind::close, item.substr(2), {}, item);
        else if (item.starts_with("<") && item.ends_with("/"))
            lines.add(Kind::empty, item.substr(1, item.size() - 2), {}, item);
        else if (item.starts_with("<"))
            lines.add(Kind::open, item.substr(1), {}, item);
        else
            lines.add_text(item);
    }
    return lines;
}

// Collects the text of each line in a span, for comparing with the input strings.
std::vector<std::string> texts(XmlSpan lines)
{
    std::vector<std::string> out;
    for (const XmlLine& line : lines)
        out.emplace_back(line.text());
    return out;
}

struct BodyCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> body;
};

class Body : public testing::TestWithParam<BodyCase> {};

TEST_P(Body, IsTheLinesBetweenTheFirstTwoTagsOfTheName)
{
    const XmlLines lines = lines_of(GetParam().lines);
    // get_body takes the first two tags named w:body as its bounds, whichever kind each is.
    const XmlSpan body = XML::get_body("w:body", lines);
    EXPECT_EQ(texts(body), GetParam().body);
    if (!body.empty()) { // a view of the part's lines, not a copy
        EXPECT_TRUE(body.data() >= lines.data() && body.data() + body.size() <= lines.data() + lines.size());
    }
}

// A closing tag is a bound too, so "</w:body", "a", "<w:body" yields only "a"; a tag with nothing
// after it, or one closed at once, gives an empty span, and a body never closed runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Body,
    testing::Values(BodyCase{"inner", {"<w:document", "<w:body", "<w:p", "a", "</w:p", "</w:body", "</w:document"},
                             {"<w:p", "a", "</w:p"}},
                    BodyCase{"unclosed_runs_to_the_end", {"<w:body", "<w:p/", "x"}, {"<w:p/", "x"}},
                    BodyCase{"a_closing_tag_also_toggles", {"</w:body", "a", "<w:body", "b"}, {"a"}},
                    BodyCase{"none", {"<w:p", "a", "</w:p"}, {}},
                    BodyCase{"tag_last", {"a", "<w:body"}, {}},
                    BodyCase{"empty_body", {"<w:body", "</w:body"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlocksCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> blocks;
};

class Blocks : public testing::TestWithParam<BlocksCase> {};

TEST_P(Blocks, SplitAtTopLevelElementsAndText)
{
    const XmlLines lines = lines_of(GetParam().lines);
    std::vector<std::vector<std::string>> blocks;
    // get_blocks cuts the lines into spans of top-level content, each turned back into strings.
    for (const XmlSpan block : XML::get_blocks(lines))
        blocks.push_back(texts(block));
    EXPECT_EQ(blocks, GetParam().blocks);
}

// A nested element of the same name ends only at its matching depth; consecutive text lines form
// one block until a tag; a stray end tag, or an element never closed, takes all remaining lines;
// no lines give no blocks.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blocks,
    testing::Values(
        BlocksCase{"paragraphs_and_an_empty_element",
                   {"<w:p", "a", "</w:p", "<w:sectPr/", "<w:p", "b", "</w:p"},
                   {{"<w:p", "a", "</w:p"}, {"<w:sectPr/"}, {"<w:p", "b", "</w:p"}}},
        BlocksCase{"nested_element_of_the_same_name",
                   {"<w:tbl", "<w:tbl", "</w:tbl", "</w:tbl", "<w:p/"},
                   {{"<w:tbl", "<w:tbl", "</w:tbl", "</w:tbl"}, {"<w:p/"}}},
        BlocksCase{"text_runs_until_a_tag", {"a", "b", "<w:p/", "c"}, {{"a", "b"}, {"<w:p/"}, {"c"}}},
        BlocksCase{"stray_end_tag_takes_the_rest", {"<w:p/", "</w:p", "<w:p", "</w:p"},
                   {{"<w:p/"}, {"</w:p", "<w:p", "</w:p"}}},
        BlocksCase{"unclosed_element_takes_the_rest", {"<w:p", "a"}, {{"<w:p", "a"}}},
        BlocksCase{"nothing", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
