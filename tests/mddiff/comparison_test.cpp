/*
 * Tests the Comparison that compare_texts builds from two texts: the plain, full and HTML reports
 * with their statuses, the ID of each record, applying one difference, reverse IDs, and how heads
 * are compared and written back. Record 0 is always the head, and each later record is one step of
 * the script marked by ses_symbol ('.', '&', '-' or '+'). The helper id rebuilds an ID from its
 * definition, so expected reports need no stored hashes. IdsDoNotChangeBetweenVersions pins a few
 * real hashes so that any change to the definition fails.
 */
#include "compare_texts.hpp"
#include "zelto_mddiff/compare_files.hpp"
#include "zelto_mddiff/difference_id.hpp"
#include "zelto_mddiff/step_report.hpp"

#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace zelto::mddiff {
namespace {

using common::to_utf8;

// The ID as defined: MD5 over the salt, the place of the step and its texts.
std::string id(std::size_t position, std::size_t counter, char symbol, std::u32string main, std::u32string sub)
{
    // A deletion hashes only its main text and an addition only its sub text. Deleting 甲乙丙丁 at (2,
    // 0) therefore hashes SALT, then "2+0(-)", then 甲乙丙丁 followed by an empty sub part.
    if (symbol == '-')
        sub.clear();
    if (symbol == '+')
        main.clear();
    // The salt and the place are on their own lines: position and counter are joined by "+", the
    // symbol is in parentheses, and main and sub are separated by a blank line.
    return md5_hex(std::string(SALT) + "\n" + std::to_string(position) + "+" + std::to_string(counter) + "(" +
                   symbol + ")\n" + to_utf8(main) + "\n\n" + to_utf8(sub));
}

struct ReportCase {
    std::string name;
    std::u32string main_text;
    std::u32string sub_text;
    std::string report;
    int status;
};

TEST(Comparison, PlainReports)
{
    // Status 0 means no difference; head values alone or runs of empty lines count as none. Rates
    // come from both lengths: 12 and 15 characters at distance 3 give 24/27 = 88.89%. 甲乙丙丁 against
    // 甲戊己庚 has distance 3, more than a quarter of 8, so it becomes a deletion and an addition.
    const ReportCase cases[] = {
        {"equal files", U"<!--\n版番号: 1\n-->\n\n甲\n\n乙\n", U"<!--\n版番号: 1\n-->\n\n甲\n\n乙\n", "", 0},
        {"head values only", U"<!--\n版番号: 1\n更新時: a\n-->\n\n甲\n", U"<!--\n版番号: 2\n更新時: b\n-->\n\n甲\n", "", 0},
        {"runs of empty lines", U"甲\n\n\n\n乙", U"甲\n\n乙\n", "", 0},
        {"edit", U"甲は乙に物件を引き渡す。\n", U"甲は乙に物件を直ちに引き渡す。\n",
         "【第1/1段落】 編集（" + id(1, 0, '&', U"甲は乙に物件を引き渡す。", U"甲は乙に物件を直ちに引き渡す。") +
             "）一致率=88.89%\nx| 甲は乙に物件を引き渡す。\no| 甲は乙に物件を直ちに引き渡す。\n\n",
         1},
        {"changed beyond a quarter", U"見出し\n\n甲乙丙丁\n", U"見出し\n\n甲戊己庚\n",
         "【第2/1+1段落】 削除（" + id(2, 0, '-', U"甲乙丙丁", U"") + "）\nX| 甲乙丙丁\n\n" +
             "【第2+1/2段落】 追加（" + id(3, 1, '+', U"", U"甲戊己庚") + "）\nO| 甲戊己庚\n\n",
         1},
        {"a run of additions", U"A\n\nB\n\nC\n", U"A\n\nX1\n\nX2\n\nX3\n\nC\n",
         "【第2/1+1段落】 削除（" + id(2, 0, '-', U"B", U"") + "）\nX| B\n\n" +
             "【第2+1/2段落】 追加（" + id(3, 1, '+', U"", U"X1") + "）\nO| X1\n\n" +
             "【第2+2/3段落】 追加（" + id(3, 2, '+', U"", U"X2") + "）\nO| X2\n\n" +
             "【第2+3/4段落】 追加（" + id(3, 3, '+', U"", U"X3") + "）\nO| X3\n\n",
         1},
        {"no head against a head", U"甲\n", U"<!--\nx\n-->\n\n甲\n",
         "【第0/0段落】 編集（" + id(0, 0, '&', U"", U"<!--\nx\n-->") + "）一致率=0.0%\nO| <!--\nO| x\nO| -->\n\n", 1},
        {"head against no head", U"<!--\nx\n-->\n甲\n", U"甲\n",
         "【第0/0段落】 編集（" + id(0, 0, '&', U"<!--\nx\n-->", U"") + "）一致率=0.0%\nX| <!--\nX| x\nX| -->\n\n", 1},
        {"lines of an edit", U"見出し\n甲は乙に\n同じ\n", U"見出し\n甲は丙に\n同じ\n追加の行\n",
         "【第1/1段落】 編集（" + id(1, 0, '&', U"見出し\n甲は乙に\n同じ", U"見出し\n甲は丙に\n同じ\n追加の行") +
             "）一致率=77.78%\n | 見出し\nx| 甲は乙に\no| 甲は丙に\n | 同じ\nO| 追加の行\n\n",
         1},
    };
    for (const ReportCase& c : cases) {
        std::ostringstream out;
        // print_diff_text writes the report to out and returns the status.
        EXPECT_EQ(compare_texts(c.main_text, c.sub_text).print_diff_text(out), c.status) << c.name;
        EXPECT_EQ(out.str(), c.report) << c.name;
    }
}

TEST(Comparison, FullReportListsEqualParagraphsToo)
{
    std::ostringstream out;
    // Only head values differ, so the status is 0, yet every paragraph is listed.
    EXPECT_EQ(compare_texts(U"<!--\n版番号: 1\n-->\n\n甲\n", U"<!--\n版番号: 2\n-->\n\n甲\n").print_all_diff_text(out), 0);
    // The report shows the heads as compared, with their values reset.
    EXPECT_EQ(out.str(), "【第0/0段落】\n | <!--\n | 版番号:-\n | -->\n\n【第1/1段落】\n | 甲\n\n");
}

TEST(Comparison, IdsDoNotChangeBetweenVersions)
{
    // Worked out independently; an ID printed by one version must apply in the next.
    Comparison comparison = compare_texts(U"甲は乙に物件を引き渡す。\n", U"甲は乙に物件を直ちに引き渡す。\n");
    // Fixed digests: any change to the salt, the layout of the hashed text or the digest breaks
    // them, and IDs printed earlier would stop applying.
    EXPECT_EQ(comparison.paragraphs.at(1).diff_id, "f0a4bf60c6eca5fa338192cfb0effc9d");
    comparison = compare_texts(U"A\n\nC\n", U"A\n\n追加\n\nC\n");
    EXPECT_EQ(comparison.paragraphs.at(2).diff_id, "4648fe22e7703b95ad5ead6ceefd87a2");
    // The digest function and the salt length are pinned as well, since both feed every ID.
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SALT.size(), 40u);
}

TEST(Comparison, HtmlReport)
{
    std::ostringstream out;
    // The HTML escapes <, & and ". Equal lines are black, removed lines red and added lines blue,
    // and the apply button's id is the record's diff ID; the status is 1.
    Comparison comparison = compare_texts(U"<!--\n-->\n\n見出し\na<b & \"q\"\n同じ行\n", U"<!--\n-->\n\n見出し\na<B & \"q\"\n同じ行\n");
    EXPECT_EQ(comparison.print_diff_html(out), 1);
    const std::string expected =
        "<pre style=\"border:3pt solid; padding:9pt; font-size:18px;\"><code>\n\n"
        "<span style=\"color:black;\">  見出し</span>\n"
        "<span style=\"color:red;\">- a&lt;b &amp; &quot;q&quot;</span>\n"
        "<span style=\"color:blue;\">+ a&lt;B &amp; &quot;q&quot;</span>\n"
        "<span style=\"color:black;\">  同じ行</span>\n"
        "<form action=\"{{ URL }}\"><input type=\"submit\" value=\"適用する\" id=\"" +
        comparison.paragraphs.at(1).diff_id + "\" /></form>\n\n</code></pre>\n";
    EXPECT_EQ(out.str(), expected);

    std::ostringstream none;
    // Without differences only the empty pre block is written, with status 0.
    EXPECT_EQ(compare_texts(U"甲\n", U"甲\n").print_diff_html(none), 0);
    EXPECT_EQ(none.str(), "<pre style=\"border:3pt solid; padding:9pt; font-size:18px;\"><code>\n\n</code></pre>\n");
}

TEST(Comparison, HtmlLeavesOutShortLines)
{
    std::ostringstream out;
    // The empty line inside the added head gives "O| " alone, which is left out.
    Comparison comparison = compare_texts(U"甲\n", U"<!--\n\n-->\n\n甲\n");
    comparison.print_diff_html(out);
    // The added head's closing line still appears, escaped.
    EXPECT_EQ(out.str().find("<span style=\"color:blue;\">+ </span>"), std::string::npos);
    EXPECT_NE(out.str().find("<span style=\"color:blue;\">+ --&gt;</span>"), std::string::npos);
}

struct ApplyCase {
    std::string name;
    std::size_t record;
    std::u32string merged;
};

TEST(Comparison, ApplyingOneDifference)
{
    // main has three blank lines before 戊 and no final newline. Every merged text has single blank
    // lines and a final newline, so even applying an equal record reformats the text. The head
    // case keeps main's value 1.
    const std::u32string main_text = U"<!--\n版番号: 1\n-->\n\n甲\n\n乙は丙に対し\n\n丁\n\n\n戊";
    const std::u32string sub_text = U"<!--\n版番号: 2\n-->\n\n甲\n\n新\n\n乙は丙に対して\n\n戊\n";
    const std::u32string head = U"<!--\n版番号: 1\n-->\n\n";
    // Records: head, 甲, +新, &乙, -丁, 戊.
    const ApplyCase cases[] = {
        {"same", 1, head + U"甲\n\n乙は丙に対し\n\n丁\n\n戊\n"},
        {"addition", 2, head + U"甲\n\n新\n\n乙は丙に対し\n\n丁\n\n戊\n"},
        {"edit", 3, head + U"甲\n\n乙は丙に対して\n\n丁\n\n戊\n"},
        {"deletion", 4, head + U"甲\n\n乙は丙に対し\n\n戊\n"},
        {"head", 0, head + U"甲\n\n乙は丙に対し\n\n丁\n\n戊\n"},
    };
    for (const ApplyCase& c : cases) {
        Comparison comparison = compare_texts(main_text, sub_text);
        // Six records, as the list above gives them, so each index picks the intended step.
        ASSERT_EQ(comparison.paragraphs.size(), 6u);
        EXPECT_EQ(comparison.apply_difference(comparison.paragraphs.at(c.record).diff_id), 0) << c.name;
        EXPECT_EQ(comparison.get_current_text(), c.merged) << c.name;
    }

    Comparison comparison = compare_texts(main_text, sub_text);
    // An unknown ID returns 1 and leaves the text only reformatted.
    EXPECT_EQ(comparison.apply_difference("00000000000000000000000000000000"), 1);
    EXPECT_EQ(comparison.get_current_text(), cases[0].merged);
}

TEST(Comparison, AppliedDifferencesConvergeWhenACommentComesFirst)
{
    // sub starts with an empty line and then the comment, so the comment is a body paragraph
    // behind an empty head. Each round applies the first unequal step, and three rounds are enough
    // to converge.
    const std::u32string sub_text = U"\n<!-- c -->\n\na\n";
    std::u32string text = U"a\n";
    for (int round = 0; round < 3; ++round) {
        Comparison comparison = compare_texts(text, sub_text);
        const auto step = std::find_if(comparison.paragraphs.begin(), comparison.paragraphs.end(),
                                       [](const Paragraph& paragraph) { return paragraph.ses_symbol != '.'; });
        if (step == comparison.paragraphs.end())
            break;
        comparison.apply_difference(step->diff_id);
        text = comparison.get_current_text();
    }
    // The comment stays a paragraph behind the empty head.
    EXPECT_EQ(text, sub_text);
    EXPECT_FALSE(compare_texts(text, sub_text).has_difference());
    // A comment that is the head is written first as it is.
    EXPECT_EQ(compare_texts(U"<!-- c -->\n\na\n", U"a\n").get_current_text(), U"<!-- c -->\n\na\n");
}

TEST(Comparison, AHeadValueWithoutBlankIsKept)
{
    // main's 版番号:3 has no blank after the colon. Both the current text and record 0's
    // sub_paragraph show that line as main wrote it.
    Comparison comparison = compare_texts(U"<!--\n版番号:3\n-->\n\n甲\n", U"<!--\n版番号: 4\n-->\n\n乙\n");
    EXPECT_EQ(comparison.get_current_text(), U"<!--\n版番号:3\n-->\n\n甲\n");
    EXPECT_EQ(comparison.paragraphs.at(0).sub_paragraph, U"<!--\n版番号:3\n-->");
}

struct HeadCase {
    std::string name;
    std::u32string main_text;
    std::u32string sub_text;
    std::u32string merged;         // nothing applied
    std::u32string merged_applied; // the head edit applied
};

TEST(Comparison, HeadValuesAreWrittenBackLineByLine)
{
    // Applying the head edit writes sub's head lines, but main's values go back into matching keys
    // in order. main's version_number counts as 版番号 here, so 7 becomes 1 while 8 has no
    // counterpart and stays. A key only sub has keeps its value.
    const HeadCase cases[] = {
        {"a key only the sub head has", U"<!--\nx\n-->\n\n甲\n", U"<!--\ny\n版番号: 4\n-->\n\n甲\n",
         U"<!--\nx\n-->\n\n甲\n", U"<!--\ny\n版番号: 4\n-->\n\n甲\n"},
        {"a key repeated", U"<!--\nx\n版番号: 1\n版番号: 2\n-->\n\n甲\n", U"<!--\ny\n版番号: 3\n版番号: 4\n-->\n\n甲\n",
         U"<!--\nx\n版番号: 1\n版番号: 2\n-->\n\n甲\n", U"<!--\ny\n版番号: 1\n版番号: 2\n-->\n\n甲\n"},
        {"more lines in the sub head", U"<!--\nx\nversion_number: 1\n更新時: t\n-->\n\n甲\n",
         U"<!--\ny\n版番号: 7\n版番号: 8\n-->\n\n甲\n", U"<!--\nx\nversion_number: 1\n更新時: t\n-->\n\n甲\n",
         U"<!--\ny\n版番号: 1\n版番号: 8\n-->\n\n甲\n"},
    };
    for (const HeadCase& c : cases) {
        Comparison comparison = compare_texts(c.main_text, c.sub_text);
        EXPECT_EQ(comparison.get_current_text(), c.merged) << c.name;
        ASSERT_EQ(comparison.paragraphs.at(0).ses_symbol, '&') << c.name;
        comparison.apply_difference(comparison.paragraphs[0].diff_id);
        EXPECT_EQ(comparison.get_current_text(), c.merged_applied) << c.name;
    }
}

TEST(Comparison, ReverseIdsNameTheSameDifferenceFromTheOtherSide)
{
    // Each pair is compared both ways. Record k's rev_id must equal the diff_id of record k in the
    // other order, and print_reverse_id must print it.
    const std::pair<std::u32string, std::u32string> pairs[] = {
        {U"A\n\nC\n", U"A\n\nB1\n\nB2\n\nC\n"},
        {U"甲は乙に物件を引き渡す。\n\n丙\n", U"甲は乙に物件を直ちに引き渡す。\n\n丙\n"},
        {U"甲\n", U"<!--\nx\n-->\n\n甲\n"},
        {U"一\n\n二\n\n三\n\n四\n", U"一\n\n三\n\n四\n\n五\n"},
        // The heads are written back with their values after comparing; the
        // comparison in the other order sees them as compared, without.
        {U"<!--\n版番号: 1\n-->\n\n甲\n", U"<!--\n版番号: 2\n-->\n\n甲\n\n乙\n"},
    };
    for (const auto& [first, second] : pairs) {
        const Comparison forward = compare_texts(first, second);
        const Comparison backward = compare_texts(second, first);
        ASSERT_EQ(forward.paragraphs.size(), backward.paragraphs.size());
        for (std::size_t k = 0; k < forward.paragraphs.size(); ++k) {
            EXPECT_EQ(forward.paragraphs[k].rev_id, backward.paragraphs[k].diff_id) << k;
            EXPECT_EQ(forward.paragraphs[k].diff_id, backward.paragraphs[k].rev_id) << k;
            std::ostringstream out;
            EXPECT_EQ(forward.print_reverse_id(forward.paragraphs[k].diff_id, out), 0) << k;
            EXPECT_EQ(out.str(), forward.paragraphs[k].rev_id + "\n") << k;
        }
    }
    std::ostringstream out;
    // An ID the comparison does not hold gives status 1 and prints nothing.
    EXPECT_EQ(compare_texts(U"甲\n", U"乙\n").print_reverse_id("unknown", out), 1);
    EXPECT_EQ(out.str(), "");
}

// Prints the reverse ID of one record, returns the printed text and stores the status in status.
std::string reverse_id(const Comparison& comparison, std::size_t record, int& status)
{
    std::ostringstream out;
    status = comparison.print_reverse_id(comparison.paragraphs.at(record).diff_id, out);
    return out.str();
}

TEST(Comparison, ReverseIdsComeFromTheComparisonInTheOtherOrder)
{
    // Either order lists the deletion of a replaced paragraph first, so the
    // record that undoes a deletion comes after the one undoing the addition.
    const Comparison forward = compare_texts(U"甲\n\n乙乙乙乙\n", U"甲\n\n丙丙丙丙\n");
    const Comparison backward = compare_texts(U"甲\n\n丙丙丙丙\n", U"甲\n\n乙乙乙乙\n");
    ASSERT_EQ(forward.paragraphs.size(), 4u);
    ASSERT_EQ(forward.paragraphs[2].ses_symbol, '-');
    ASSERT_EQ(backward.paragraphs[3].ses_symbol, '+');
    int status = -1;
    // Forward record 2 deletes 乙乙乙乙. Its reverse is backward record 3, the addition of 乙乙乙乙.
    EXPECT_EQ(reverse_id(forward, 2, status), backward.paragraphs[3].diff_id + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(reverse_id(forward, 3, status), backward.paragraphs[2].diff_id + "\n");
    EXPECT_EQ(status, 0);

    // The other order deletes "b" and pairs "ab" with "ba": nothing there
    // adds "aab" back.
    const Comparison uneven = compare_texts(U"aab\n\nba\n\nabc\n", U"b\n\nab\n");
    ASSERT_EQ(uneven.paragraphs.at(1).ses_symbol, '-');
    EXPECT_EQ(reverse_id(uneven, 1, status), "");
    EXPECT_EQ(status, 1);
}

TEST(Comparison, IdsAreStableAcrossRuns)
{
    // Two runs on the same texts must give the same IDs, so nothing random or run-dependent may
    // enter them.
    const Comparison first = compare_texts(U"A\n\nB\n", U"A\n\nB2\n\nC\n");
    const Comparison second = compare_texts(U"A\n\nB\n", U"A\n\nB2\n\nC\n");
    ASSERT_EQ(first.paragraphs.size(), second.paragraphs.size());
    for (std::size_t k = 0; k < first.paragraphs.size(); ++k)
        EXPECT_EQ(first.paragraphs[k].diff_id, second.paragraphs[k].diff_id);
}

// One long paragraph with one changed character, as one line and as many
// short lines: the line table would otherwise be square in the line count.
TEST(Comparison, LongParagraphWithOneChange)
{
    std::u32string one_line;
    std::u32string many_lines;
    // Builds 100,000 numbered pieces, either joined into one line or each on its own line.
    for (int k = 0; k < 100'000; ++k) {
        const std::u32string line = U"第" + common::to_u32(std::to_string(k)) + U"行";
        one_line += line;
        many_lines += line + U"\n";
    }
    for (const std::u32string& main_text : {one_line + U"\n", many_lines}) {
        // Adding 1 skips 第, so the first digit of 54321 is replaced.
        const std::size_t changed_at = main_text.find(U"第54321行") + 1;
        std::u32string sub_text = main_text;
        sub_text[changed_at] = U'＊';
        const Comparison comparison = compare_texts(main_text, sub_text);
        ASSERT_EQ(comparison.paragraphs.size(), 2u);
        const std::u32string& report = comparison.paragraphs[1].diff_text;
        // total is both lengths without the final newline. With one changed character the distance
        // is 1, so the expected rate is match_rate_text(1, total).
        const std::size_t total = 2 * (main_text.size() - 1);
        EXPECT_TRUE(report.starts_with(U"【第1/1段落】 編集（" + common::to_u32(comparison.paragraphs[1].diff_id) + U"）一致率=" +
                                       common::to_u32(match_rate_text(1, total)) + U"%\n"));
        // In the one-line text there is no newline before the change, so rfind returns npos, and
        // npos + 1 wraps to 0, the start of the text.
        const std::size_t line_start = main_text.rfind(U'\n', changed_at) + 1;
        const std::size_t line_end = main_text.find(U'\n', changed_at);
        const std::u32string changed_line = main_text.substr(line_start, line_end - line_start);
        const std::u32string edited_line = sub_text.substr(line_start, line_end - line_start);
        EXPECT_NE(report.find(U"\nx| " + changed_line + U"\no| " + edited_line + U"\n"), std::u32string::npos);
        // The report keeps every line of the paragraph, so none is merged or lost in the output.
        EXPECT_EQ(std::count(report.begin(), report.end(), U'\n'),
                  std::count(main_text.begin(), main_text.end(), U'\n') + 2);
        // Digested a piece at a time, the texts give the IDs of the whole.
        const std::u32string main_item = main_text.substr(0, main_text.size() - 1);
        const std::u32string sub_item = sub_text.substr(0, sub_text.size() - 1);
        EXPECT_EQ(comparison.paragraphs[1].diff_id, id(1, 0, '&', main_item, sub_item));
        EXPECT_EQ(comparison.paragraphs[1].rev_id, id(1, 0, '&', sub_item, main_item));
    }
}

} // namespace
} // namespace zelto::mddiff
