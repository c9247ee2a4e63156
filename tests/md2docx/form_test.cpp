/*
 * Tests how Form takes its settings. They come from a comment header at the start of the Markdown,
 * from setters that normalise a value and report whether they took it, and from configure, which
 * also applies command options, issues warnings and fills derived values. A refused value leaves
 * the default in place and prints a warning that MessageCapture collects, so each case checks both
 * the form and the exact message text. The round-trip test ties read_header to
 * dialect::get_configurations, which writes a form back out as a header.
 */
#include "zelto_md2docx/form/form.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"
#include "dialect/form_options.hpp"
#include "dialect/header.hpp"
#include "lines_of.hpp"

#include <gtest/gtest.h>

#include <functional>

using zelto::common::MessageCapture;
using zelto::md2docx::Form;
using zelto::dialect::FormItem;
using Options = zelto::dialect::FormOptions;

namespace {

// Builds the warning printed for a value that is neither an integer nor a decimal, naming the item
// as the input spelled it.
const std::string number_refusal(const std::string& item)
{
    return "※ 警告: 「" + item + "」の値は整数又は小数でなければなりません\n\n";
}

// One header text, a check on the form it produces, and the exact warnings expected, empty when
// there are none.
struct HeaderCase {
    std::u32string text;
    std::function<bool(const Form&)> holds;
    std::string messages;
};

TEST(FormHeader, SettingsAndRefusals)
{
    // Full-width digits and units such as pt, cm and 倍 are accepted. '.5', '1.', '10,5', a wrong
    // unit, a negative margin and a 401-digit number are refused and keep the defaults: font 12,
    // top margin 3.5, left margin 3.0. List entries separated by 、 become commas and spaces are
    // dropped, but seven entries are refused.
    const HeaderCase cases[] = {
        {U"<!--\n文字サ: １０．５ ｐｔ\n-->\n", [](const Form& f) { return f.font_size == 10.5; }, ""},
        {U"<!-- 文字サ: 10.5pt -->", [](const Form& f) { return f.font_size == 10.5; }, ""},
        {U"<!-- font_size: 1.5 -->", [](const Form& f) { return f.font_size == 1.5; }, ""},
        {U"<!-- font_size: .5 -->", [](const Form& f) { return f.font_size == 12.0; }, number_refusal("font_size")},
        {U"<!-- 文字サ: 10,5 -->", [](const Form& f) { return f.font_size == 12.0; }, number_refusal("文字サ")},
        {U"<!-- 文字サ: 1. -->", [](const Form& f) { return f.font_size == 12.0; }, number_refusal("文字サ")},
        {U"<!-- 文字サ: 12cm -->", [](const Form& f) { return f.font_size == 12.0; }, number_refusal("文字サ")},
        {U"<!-- 上余白: 1" + std::u32string(400, U'0') + U" -->", [](const Form& f) { return f.top_margin == 3.5; },
         number_refusal("上余白")},
        {U"<!-- 上余白: 2.5 cm -->", [](const Form& f) { return f.top_margin == 2.5; }, ""},
        {U"<!-- 左余白：-1 -->", [](const Form& f) { return f.left_margin == 3.0; }, number_refusal("左余白")},
        {U"<!-- 行間隔: 2倍 -->", [](const Form& f) { return f.line_spacing == 2.0; }, ""},
        {U"<!--\n前余白: 0.5倍、1倍、、\n-->", [](const Form& f) { return f.space_before == U"0.5,1,,"; }, ""},
        {U"<!-- 後余白: 1, 2 , -->", [](const Form& f) { return f.space_after == U"1,2,"; }, ""},
        {U"<!-- 後余白: 1,2,3,4,5,6,7 -->", [](const Form& f) { return f.space_after.empty(); },
         "※ 警告: 「後余白」の値は整数又は小数をカンマで区切って並べたものでなければなりません\n\n"},
        {U"<!-- 頁番号: 無 -->", [](const Form& f) { return f.page_number.empty(); }, ""},
        {U"<!--\n頁番号: None\n頁番号: 有\n-->", [](const Form& f) { return f.page_number == U": n :"; }, ""},
        {U"<!-- 頁番号: －ｎ－ -->", [](const Form& f) { return f.page_number == U"-n-"; }, ""},
        {U"<!-- 用紙サ: A4 -->", [](const Form& f) { return f.paper_size == U"A4"; }, ""},
        {U"<!-- 用紙サ: Ａ３横 -->", [](const Form& f) { return f.paper_size == U"A3L"; }, ""},
        {U"<!-- 用紙サ: B5 -->", [](const Form& f) { return f.paper_size == U"A4"; },
         "※ 警告: 「用紙サ」の値は\"A3横\"、\"A3縦\"、\"A4横\"又は\"A4縦\"でなければなりません\n\n"},
        {U"<!-- 文書式: 契約 -->", [](const Form& f) { return f.document_style == U"k"; }, ""},
        {U"<!-- document_style: 小説 -->", [](const Form& f) { return f.document_style == U"n"; },
         "※ 警告: 「document_style」の値は\"普通\"、\"契約\"又は\"条文\"でなければなりません\n\n"},
        {U"<!-- 行番号: 有 -->", [](const Form& f) { return f.line_number; }, ""},
        {U"<!-- 字間整: たぶん -->", [](const Form& f) { return !f.auto_space; },
         "※ 警告: 「字間整」の値は\"有\"又は\"無\"でなければなりません\n\n"},
        {U"<!-- 完成稿: 有 -->", [](const Form& f) { return !f.has_completed; },
         "※ 警告: 「完成稿」の値は\"真\"又は\"偽\"でなければなりません\n\n"},
        {U"<!-- 明朝体: IPA明朝 / IPAex明朝 -->", [](const Form& f) { return f.mincho_font == U"IPA明朝 / IPAex明朝"; },
         ""},
        {U"<!-- 作成時: 2024-04-01T09:00:00 -->",
         [](const Form& f) { return f.created_time == U"2024-04-01T09:00:00"; }, ""},
        {U"<!--\nfontsize: 10\n-->", [](const Form& f) { return f.font_size == 12.0; },
         "※ 警告: 「fontsize」という設定項目は存在しません\n\n"},
        {U"<!--\nFont_Size: 10\n-->", [](const Form& f) { return f.font_size == 12.0; },
         "※ 警告: 「Font_Size」という設定項目は存在しません\n\n"},
        {U"<!--\n# 文字サ: 10\n-----------\n-->", [](const Form& f) { return f.font_size == 12.0; }, ""},
        {U" <!--\n文字サ: 10\n-->", [](const Form& f) { return f.font_size == 12.0; }, ""},
        {U"\u3000<!-- 文字サ: 10 -->", [](const Form& f) { return f.font_size == 12.0; }, ""},
        {U"<!-- 文字サ: 10 -->\n本文\n<!-- 行間隔: 3 -->", [](const Form& f) { return f.line_spacing == 2.14; }, ""},
        {U"<!-- 文字サ: 10 -->本文<!-- 行間隔: 3 -->", [](const Form& f) { return f.line_spacing == 2.14; }, ""},
        {U"<!--\n文字サ: 10\n-->\n<!-- 行間隔: 3 -->", [](const Form& f) { return f.line_spacing == 2.14; }, ""},
        {U"<!--\n文字サ: 9\nfont_size: 11\n-->", [](const Form& f) { return f.font_size == 11.0; }, ""},
    };
    // Later keys overwrite earlier ones, keys are case-sensitive, and lines not of the form key:
    // value are skipped without a warning. A header counts only when the comment opens the text at
    // column zero, and only that first comment is read, so the line spacing keeps its default of
    // 2.14. A fresh Form and capture per case keep warnings from leaking between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.text));
        Form form;
        MessageCapture capture;
        form.read_header(lines_of(c.text));
        EXPECT_TRUE(c.holds(form));
        EXPECT_EQ(capture.text(), c.messages);
    }
}

// A form read from the header the Word-to-Markdown converter writes is
// written again as the same header and read again as the same form.
TEST(FormHeader, WrittenHeaderReadsBackUnchanged)
{
    // A full header, a header that only clears the page number, and a text with no header at all,
    // which reads as the defaults.
    const std::u32string headers[] = {
        U"<!--\n文書式: 条文\n用紙サ: A3横\n上余白: 2.25\n頁番号: -n-\n行番号: 有\n明朝体: IPA明朝\n"
        U"文字サ: 10.5pt\n前余白: 1,,0.5\n版番号: 2\n完成稿: 真\n作成時: 2024-04-01T09:00:00\n-->",
        U"<!-- 頁番号: None -->",
        U"本文",
    };
    auto read = [](std::u32string_view text) {
        Form form;
        form.read_header(lines_of(text));
        return form;
    };
    for (const auto& text : headers) {
        SCOPED_TRACE(zelto::common::to_utf8(text));
        MessageCapture capture;
        // The first written header may differ from the input. From then on it must be stable:
        // reading it gives first, and writing and reading first again gives an equal form and the
        // same header text.
        const std::u32string written = zelto::dialect::get_configurations(read(text));
        const Form first = read(written + U"本文");
        const Form second = read(zelto::dialect::get_configurations(first) + U"本文");
        EXPECT_TRUE(second == first);
        EXPECT_EQ(zelto::dialect::get_configurations(second), written);
        EXPECT_EQ(capture.text(), "");
    }
}

// A pointer to a Form setter, the value given to it, whether it should take the value, and a check
// on the form afterwards.
struct SetterCase {
    bool (Form::*setter)(std::u32string_view, std::u32string_view);
    std::u32string value;
    bool taken;
    std::function<bool(const Form&)> holds;
};

TEST(FormSetters, ReduceValuesAndReportTakingThem)
{
    // The setters normalise: 'A4縦' becomes A4P, '-' the style n, '１２ｐｔ' 12, and 'True' or 'False'
    // the page number ': n :' or none. Lowercase 'a4', exponent notation, an empty number, a
    // negative margin, an all-empty list and a semicolon-separated list are refused and keep the
    // default. An empty list is taken.
    const SetterCase cases[] = {
        {&Form::set_paper_size, U"A4縦", true, [](const Form& f) { return f.paper_size == U"A4P"; }},
        {&Form::set_paper_size, U"A3P", true, [](const Form& f) { return f.paper_size == U"A3P"; }},
        {&Form::set_paper_size, U"a4", false, [](const Form& f) { return f.paper_size == U"A4"; }},
        {&Form::set_document_style, U"-", true, [](const Form& f) { return f.document_style == U"n"; }},
        {&Form::set_document_style, U"条文", true, [](const Form& f) { return f.document_style == U"j"; }},
        {&Form::set_font_size, U"１２ｐｔ", true, [](const Form& f) { return f.font_size == 12.0; }},
        {&Form::set_font_size, U"+9", true, [](const Form& f) { return f.font_size == 9.0; }},
        {&Form::set_font_size, U"1e3", false, [](const Form& f) { return f.font_size == 12.0; }},
        {&Form::set_font_size, U"", false, [](const Form& f) { return f.font_size == 12.0; }},
        {&Form::set_right_margin, U".5cm", true, [](const Form& f) { return f.right_margin == 0.5; }},
        {&Form::set_right_margin, U"-.5cm", false, [](const Form& f) { return f.right_margin == 2.3; }},
        {&Form::set_line_spacing, U"1.5 倍", true, [](const Form& f) { return f.line_spacing == 1.5; }},
        {&Form::set_space_before, U"", true, [](const Form& f) { return f.space_before.empty(); }},
        {&Form::set_space_before, U"1,2,3,4,5,6,", true, [](const Form& f) { return f.space_before == U"1,2,3,4,5,6,"; }},
        {&Form::set_space_before, U",,,,,,,", false, [](const Form& f) { return f.space_before.empty(); }},
        {&Form::set_space_before, U"1;2", false, [](const Form& f) { return f.space_before.empty(); }},
        {&Form::set_page_number, U"True", true, [](const Form& f) { return f.page_number == U": n :"; }},
        {&Form::set_page_number, U"False", true, [](const Form& f) { return f.page_number.empty(); }},
        {&Form::set_line_number, U"True", true, [](const Form& f) { return f.line_number; }},
        {&Form::set_auto_space, U"有", true, [](const Form& f) { return f.auto_space; }},
        {&Form::set_has_completed, U"真", true, [](const Form& f) { return f.has_completed; }},
        {&Form::set_has_completed, U"True", true, [](const Form& f) { return f.has_completed; }},
        {&Form::set_header_string, U"別紙 :", true, [](const Form& f) { return f.header_string == U"別紙 :"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.value));
        Form form;
        MessageCapture capture;
        // A warning is expected exactly when the setter returns false.
        EXPECT_EQ((form.*c.setter)(c.value, U"item"), c.taken);
        EXPECT_TRUE(c.holds(form));
        EXPECT_EQ(capture.text().empty(), c.taken);
    }
}

// Called without an item name, the setter names the English key, top_margin, in its warning.
TEST(FormSetters, RefusalNamesTheEnglishKeyByDefault)
{
    Form form;
    MessageCapture capture;
    EXPECT_FALSE(form.set_top_margin(U"広め"));
    EXPECT_EQ(capture.text(), number_refusal("top_margin"));
}

// Runs configure with optional command options and a start time in microseconds, which is used for
// the default title.
Form configured(std::u32string_view text, const Options* options = nullptr, long long microseconds = 0x1234)
{
    Form form;
    form.configure(lines_of(text), options, microseconds);
    return form;
}

// Options are applied over the header. The valid ones, font 9 and line numbers, win, while the
// refused B5 keeps the header's A3 and its warning names the English key.
TEST(FormConfigure, OptionsOverrideTheHeader)
{
    Options options;
    options.give(FormItem::font_size, U"9.0");
    options.give(FormItem::paper_size, U"B5");
    options.give(FormItem::line_number, U"True");
    MessageCapture capture;
    Form form = configured(U"<!--\n文字サ: 10\n用紙サ: A3\n-->", &options);
    EXPECT_EQ(form.font_size, 9.0);
    EXPECT_EQ(form.paper_size, U"A3");
    EXPECT_TRUE(form.line_number);
    EXPECT_EQ(capture.text(), "※ 警告: 「paper_size」の値は\"A3横\"、\"A3縦\"、\"A4横\"又は\"A4縦\"でなければなりません\n\n");
}

// An options object that gives nothing leaves the header's line-number setting in place.
TEST(FormConfigure, AbsentFlagsKeepTheHeaderValue)
{
    Options options;
    MessageCapture capture;
    Form form = configured(U"<!-- 行番号: 有 -->", &options);
    EXPECT_TRUE(form.line_number);
}

// The notice that remark comments will be removed comes after the header's own warnings.
TEST(FormConfigure, CompletionWarnsAfterTheHeader)
{
    MessageCapture capture;
    Form form = configured(U"<!--\n完成稿: 真\nfoo: 1\n-->");
    EXPECT_TRUE(form.has_completed);
    EXPECT_EQ(capture.text(), "※ 警告: 「foo」という設定項目は存在しません\n\n"
                              "※ 警告: 備考書（コメント）は削除されます\n\n");
}

// With no title in the header, the start time of 1700000000123456 µs, written in hexadecimal with
// a 0x prefix, becomes the title.
TEST(FormConfigure, EmptyTitleBecomesTheStartTimeInHexadecimal)
{
    EXPECT_EQ(configured(U"本文", nullptr, 1700000000123456).document_title, U"0x60a2418202240");
    EXPECT_EQ(configured(U"<!-- 書題名: 契約書 -->").document_title, U"契約書");
}

struct PageNumberCase {
    std::u32string text;
    std::u32string page_number;
    std::string messages;
};

TEST(FormConfigure, AdaptsThePageNumberToSectionBreaks)
{
    // A total-page N becomes M unless some paragraph consists of <Pgbr>, indented or not; then N
    // is kept and a warning given. The warning also comes when the setting already uses M. A
    // <Pgbr> without a blank line before it, the lowercase <pgbr> and an escaped \N change
    // nothing. A page number without a total gets no warning.
    const std::string break_warning =
        "※ 警告: \"<Pgbr>\"を含む場合、Libreofficeでは総ページ番号を適切に表示できません\n\n";
    const PageNumberCase cases[] = {
        {U"<!-- 頁番号: n/N -->\n本文", U"n/M", ""},
        {U"<!-- 頁番号: @Noto Sans JP@n/N -->", U"@Noto Sans JP@n/M", ""},
        {U"<!-- 頁番号: n/\\N -->", U"n/\\N", ""},
        {U"<!-- 頁番号: n/N -->\n\na\n\n<Pgbr>\n\nb", U"n/N", break_warning},
        {U"<!-- 頁番号: n/M -->\n\na\n\n  <Pgbr>\n\nb", U"n/M", break_warning},
        {U"<!-- 頁番号: @Noto Sans JP@n -->\n\n<Pgbr>\n", U"@Noto Sans JP@n", ""},
        {U"<!-- 頁番号: n/N -->\n\na\n<Pgbr>\n\nb", U"n/M", ""},
        {U"<!-- 頁番号: n/N -->\n\na\n\n<pgbr>\n\nb", U"n/M", ""},
        {U"<Pgbr>", U": n :", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.text));
        MessageCapture capture;
        Form form = configured(c.text);
        EXPECT_EQ(form.page_number, c.page_number);
        EXPECT_EQ(capture.text(), c.messages);
    }
}

// A bare A3 is landscape like A3L and a bare A4 portrait like A4P, and paper() gives the width and
// height in centimetres. The default line pitch of 25.68 equals the 2.14 spacing times the 12 pt
// font.
TEST(Form, PaperSizesInCentimetres)
{
    Form form;
    const std::pair<std::u32string, std::pair<double, double>> cases[] = {
        {U"A3", {42.0, 29.7}}, {U"A3L", {42.0, 29.7}}, {U"A3P", {29.7, 42.0}},
        {U"A4", {21.0, 29.7}}, {U"A4L", {29.7, 21.0}}, {U"A4P", {21.0, 29.7}},
    };
    for (const auto& [name, size] : cases) {
        form.paper_size = name;
        EXPECT_EQ(form.paper().width_cm, size.first);
        EXPECT_EQ(form.paper().height_cm, size.second);
    }
    EXPECT_DOUBLE_EQ(Form().line_pitch(), 25.68);
}

} // namespace
