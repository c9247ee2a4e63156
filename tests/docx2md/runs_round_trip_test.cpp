// Every inline decoration md2docx writes reads back as the marker text that
// md2docx turns into the same runs.
#include "../support/run_program.hpp"

#include "common/ooxml/package_reader.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"
#include "zelto_docx2md/runs/head_space.hpp"
#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zelto::docx2md;

// Written text and the text read back, where the reading has a canonical
// spelling or sizes within its thresholds.
const std::vector<std::pair<std::string, std::string>> CONSTRUCTS = {
    {"a *b* c", "a *b* c"},
    {"a **b** c", "a **b** c"},
    {"a ***b*** c", "a ***b*** c"},
    {"a //b// c", "a *b* c"},
    {"a ~~b~~ c", "a ~~b~~ c"},
    {"a [|b|] c", "a [|b|] c"},
    {"a __b__ c", "a __b__ c"},
    {"a _=_b_=_ c", "a _=_b_=_ c"},
    {"a _~_b_~_ c", "a _~_b_~_ c"},
    {"a ^red^b^red^ c", "a ^red^b^red^ c"},
    {"a ^R^b^R^ c", "a ^red^b^red^ c"},
    {"a ^F80^b^F80^ c", "a ^FF8800^b^FF8800^ c"},
    {"a ^^b^^ c", "a ^^b^^ c"},
    {"a _yellow_b_yellow_ c", "a _yellow_b_yellow_ c"},
    {"a ---b--- c", "a ---b--- c"},
    {"a --b-- c", "a --b-- c"},
    {"a ++b++ c", "a ++b++ c"},
    {"a +++b+++ c", "a +++b+++ c"},
    {"a @4@b@4@ c", "a @4@b@4@ c"},
    {"a @24@b@24@ c", "a @24@b@24@ c"},
    {"a >>>b<<< c", "a >>>b<<< c"},
    {"a >>b<< c", "a >>b<< c"},
    {"a <<b>> c", "a <<b>> c"},
    {"a <<<b>>> c", "a <<<b>>> c"},
    {"a `b` c", "a `b` c"},
    {"a _{b} c", "a _{b} c"},
    {"a ^{b} c", "a ^{b} c"},
    {"a ->b<- c", "a ->b<- c"},
    {"a +>b<+ c", "a +>b<+ c"},
    {"a <漢/かん> c", "a <漢/かん> c"},
    {"a **b *c* d** e", "a **b *c* d** e"},
    {"a \\* b", "a \\* b"},
    {"a<2>c", "a<2>c"},
    {"a @Arial@b@Arial@ c", "a @Arial@b@Arial@ c"},
    {"a 辻1; c", "a 辻1; c"},
    {"a x1; c", "a x\\1; c"},
    {"a \\-\\- b", "a \\-\\- b"},
    {"a \\<b\\> c", "a \\<b\\> c"},
};

TEST(RunsRoundTrip, EveryInlineConstructReadsBack)
{
    TempDir folder;
    std::string markdown;
    // A blank line after each construct makes it a paragraph of its own.
    for (const auto& construct : CONSTRUCTS)
        markdown += construct.first + "\n\n";
    std::ofstream(folder / "in.md") << markdown;
    const ProgramRun made =
        run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", {folder / "in.md", folder / "in.docx"}, {});
    ASSERT_EQ(made.exit_status, 0) << made.err;
    // The document part is read from the package md2docx wrote.
    const auto package = zelto::ooxml::PackageReader::open(folder / "in.docx");
    const auto lines = canonical_lines(package.read("word/document.xml"));
    ASSERT_TRUE(lines.has_value());
    const Form frm;
    std::vector<std::string> read_back;
    // Only paragraph blocks of the body are read; tables and other blocks are skipped.
    for (const auto& block : XML::get_blocks(XML::get_body("w:body", *lines))) {
        if (block.empty() || !block.front().opens("w:p"))
            continue;
        // No numbering or footnote tables are given, so only the runs' own properties count.
        auto runs = get_chars_data(block, RunVariant::normal, RunReaderTables{frm});
        const std::u32string raw = get_raw_text(runs.chars_data, frm);
        // The blanks at both ends are split off, leaving the construct's text to compare.
        const std::u32string text = separate_tail_space(separate_head_space(raw).text).text;
        // Empty paragraphs, such as those the blank lines may produce, are not counted, so there
        // must be exactly one text per construct.
        if (!text.empty())
            read_back.push_back(zelto::common::to_utf8(text));
    }
    // ASSERT stops before the indexed comparison can read past the end of read_back.
    ASSERT_EQ(read_back.size(), CONSTRUCTS.size());
    for (size_t i = 0; i < CONSTRUCTS.size(); ++i)
        EXPECT_EQ(read_back[i], CONSTRUCTS[i].second) << "written as " << CONSTRUCTS[i].first;
}

} // namespace
