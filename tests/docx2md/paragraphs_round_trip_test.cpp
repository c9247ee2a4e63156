// Headings, branches, lists, numbering revisers and length revisers that
// md2docx writes read back as Markdown that md2docx turns into the same
// paragraphs, in each of the three document styles.
#include "../support/run_program.hpp"
#include "converted_md.hpp"

#include "comparable_body.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The path to the built md2docx program, from the build directory that the build passes in.
const std::string MD2DOCX = ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx";

struct RoundTripCase {
    const char* name;
    std::string markdown; // after a header that sets the document style
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, SameParagraphsAfterMarkdownAgain)
{
    // Each case runs once for each of the three document styles, and the style is set in the
    // header comment written before the Markdown.
    for (const char* style : {"普通", "契約", "条文"}) {
        SCOPED_TRACE(style);
        // A fresh folder for each style, so files from one style never feed the next.
        TempDir folder;
        write_file(folder / "in.md", "<!--\n文書式: " + std::string(style) + "\n-->\n\n" + GetParam().markdown);
        ASSERT_EQ(run_program(MD2DOCX, {folder / "in.md", folder / "in.docx"}, {}).exit_status, 0);
        const ConvertedMd md = convert_package(read_file(folder / "in.docx"));
        write_file(folder / "back.md", zelto::common::to_utf8(md.text));
        ASSERT_EQ(run_program(MD2DOCX, {folder / "back.md", folder / "back.docx"}, {}).exit_status, 0);
        // The Markdown read back must keep the document style in its header, or the second md2docx
        // run would use a different style.
        ASSERT_NE(md.text.find(U"文書式: " + zelto::common::to_u32(style)), std::u32string::npos);
        // The two .docx bodies are compared rather than the two Markdown texts, so reading back
        // only has to reproduce the same paragraphs, not the same spelling.
        EXPECT_EQ(comparable_body(folder / "back.docx"), comparable_body(folder / "in.docx"))
            << zelto::common::to_utf8(md.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, testing::ValuesIn(std::vector<RoundTripCase>{
    {"sections_of_every_depth",
     "# 表題\n\n## 条\n\n本文\n\n### 項\n\n#### 号\n\n##### 細目\n\n###### 更に\n\n####### 深く\n\n"
     "######## 最も深く\n\n## 次の条\n"},
    {"chapters", "$ 編\n\n$$ 章\n\n$$$ 節\n\n$$$$ 款\n\n$$$$$ 目\n\n## 条\n\n$$ 次の章\n"},
    {"branches", "## 甲\n\n##-# 乙\n\n##-#-# 丙\n\n## 丁\n\n### 項\n\n###-# 枝項\n"},
    {"branch_after_gap", "## 甲\n\n##=5\n##-# 乙\n\n## 丙\n"},
    {"branch_of_branch_after_article", "##=3\n## 甲\n\n##-#=4\n##-#-# 乙\n\n## 丙\n"},
    {"numbering_revisers", "##=3\n## 甲\n\n###=4\n### 乙\n\n### 丙\n\n##=10\n## 丁\n"},
    {"deleted_heading", "## 甲\n\n->\n## 乙\n<-\n\n##=2\n## 丙\n\n## 丁\n"},
    {"chapter_revisers", "$$=2\n$$ 甲\n\n$$-$ 乙\n\n$$ 丙\n"},
    {"lists", "- 一\n  - 二\n    - 三\n      - 四\n\n1. 一\n1. 二\n  1. 入れ子\n\n  1.=4\n1. 四から\n"},
    {"length_revisers",
     "v=+1.0\n本文\n\nV=+0.5\n本文\n\nX=+0.5\n本文\n\n<<=+1.0\n本文\n\n<=-1.0\n本文\n\n>=+2.0\n本文\n\n"
     "v=+0.33\n本文\n\nx=+0.5\n本文\n"},
    {"length_revisers_under_headings", "## 条\n\n<=+1.0\n本文\n\n### 項\n\nv=+0.5 <=-1.0\n本文\n"},
}), [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

} // namespace
