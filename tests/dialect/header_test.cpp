/*
 * Checks the settings header. get_configurations writes a FormValues as a comment block of remark
 * lines and "key: value" lines. read_header_setting splits one such line, and find_form_item with
 * FormValues::set turns it back into a field. lines_of and read_back chain these steps, so a test
 * can compare the header line by line or check that writing and reading it again reproduces the
 * form.
 */
#include "dialect/header.hpp"

#include "common/messages.hpp"
#include "common/utf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zelto::dialect::Converter;
using zelto::dialect::FormValues;
using zelto::dialect::get_configurations;
using zelto::dialect::read_header_setting;

namespace {

std::vector<std::u32string> lines_of(std::u32string_view text)
{
    // Each line is stored without its feed. An empty text gives no lines, and a text ending in
    // "\n\n" gives a final empty line.
    std::vector<std::u32string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find(U'\n', start);
        EXPECT_NE(end, std::u32string_view::npos) << "every line ends with a line feed";
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Reads the settings of a written header line by line, as the lines between
// the opening and the closing line are comments of their own.
FormValues read_back(std::u32string_view header, Converter converter)
{
    FormValues form(converter);
    // Lines that are not settings, and settings whose key names no form item, are skipped. Every
    // known setting must be accepted.
    for (const auto& line : lines_of(header)) {
        const auto setting = read_header_setting(line);
        const auto item = setting ? zelto::dialect::find_form_item(setting->key) : std::nullopt;
        if (item) {
            EXPECT_TRUE(form.set(*item, setting->value, setting->key)) << zelto::common::to_utf8(line);
        }
    }
    return form;
}

TEST(Header, DefaultFormIsWrittenLineByLine)
{
    // The default header has 53 lines and ends with the closing line plus an empty line. The
    // version-number and content-status groups are absent. Empty space lists are still written
    // with their unit, as "前余白:  倍".
    const std::vector<std::u32string> expected = {
        U"<!--------------------------【設定】-----------------------------",
        U"",
        U"# プロパティに表示される文書のタイトルを指定できます。",
        U"書題名: ",
        U"",
        U"# 3つの書式（普通、契約、条文）を指定できます。",
        U"文書式: 普通",
        U"",
        U"# 用紙のサイズ（A3横、A3縦、A4横、A4縦）を指定できます。",
        U"用紙サ: A4縦",
        U"",
        U"# 用紙の上下左右の余白をセンチメートル単位で指定できます。",
        U"上余白: 3.5 cm",
        U"下余白: 2.2 cm",
        U"左余白: 3.0 cm",
        U"右余白: 2.3 cm",
        U"",
        U"# ページのヘッダーに表示する文字列（別紙 :等）を指定できます。",
        U"頭書き: ",
        U"",
        U"# ページ番号の書式（無、有、n :、-n-、n/N等）を指定できます。",
        U"頁番号: 有",
        U"",
        U"# 行番号の記載（無、有）を指定できます。",
        U"行番号: 無",
        U"",
        U"# 明朝体とゴシック体と異字体（IVS）のフォントを指定できます。",
        U"明朝体: Times New Roman / ＭＳ 明朝",
        U"ゴシ体: = / ＭＳ ゴシック",
        U"異字体: IPAmj明朝",
        U"",
        U"# 基本の文字の大きさをポイント単位で指定できます。",
        U"文字サ: 12 pt",
        U"",
        U"# 行間隔を基本の文字の高さの何倍にするかを指定できます。",
        U"行間隔: 2.14 倍",
        U"",
        U"# セクションタイトル前後の余白を行間隔の倍数で指定できます。",
        U"前余白:  倍",
        U"後余白:  倍",
        U"",
        U"# 半角文字と全角文字の間の間隔調整（無、有）を指定できます。",
        U"字間整: 無",
        U"",
        U"# 備考書（コメント）などを消して完成させます。",
        U"完成稿: 偽",
        U"",
        U"# 原稿の作成日時と更新日時が自動で記録されます。",
        U"作成時: ",
        U"更新時: ",
        U"",
        U"---------------------------------------------------------------->",
        U"",
    };
    // Written from a docx2md form, since each converter has its own remark wording.
    EXPECT_EQ(lines_of(get_configurations(FormValues(Converter::docx2md))), expected);
}

FormValues contract_form()
{
    // Each field moves away from its default, so every field's written form is tested at least
    // once.
    FormValues form(Converter::docx2md);
    form.document_title = U"売買契約書";
    form.document_style = U"k";
    form.paper_size = U"A3";
    form.top_margin = 2.25;
    form.header_string = U"別紙 :";
    form.page_number.clear();
    form.line_number = true;
    form.mincho_font = U"游明朝";
    form.gothic_font = U"Arial / 游ゴシック";
    form.font_size = 10.5;
    form.line_spacing = 1.999;
    form.space_before = U"0.5, 0.0, 0.0, 0.0, 0.0, 0.0";
    form.space_after = U"1,,2";
    form.auto_space = true;
    form.version_number = U"1.2";
    form.content_status = U"案";
    form.has_completed = true;
    form.created_time = U"2024-01-02T12:34:56+09:00";
    return form;
}

TEST(Header, GivenValuesAreWrittenInTheirOwnWords)
{
    // Worked conversions: style "k" is written as 契約, and paper "A3" as A3横. Margins and spacing
    // are printed with one decimal, so 2.25 shows as 2.2 and 1.999 as 2.0. A cleared page_number
    // shows as 無. In space_after "1,,2", each piece keeps its own spacing and gets the unit,
    // giving "1 倍, 倍,2 倍".
    const std::vector<std::u32string> lines = lines_of(get_configurations(contract_form()));
    // Line numbers count from 1, as the header is described.
    const std::pair<size_t, std::u32string> cases[] = {
        {4, U"書題名: 売買契約書"},
        {7, U"文書式: 契約"},
        {10, U"用紙サ: A3横"},
        {13, U"上余白: 2.2 cm"},
        {19, U"頭書き: 別紙 :"},
        {22, U"頁番号: 無"},
        {25, U"行番号: 有"},
        {28, U"明朝体: = / 游明朝"},
        {29, U"ゴシ体: Arial / 游ゴシック"},
        {33, U"文字サ: 10.5 pt"},
        {36, U"行間隔: 2.0 倍"},
        {39, U"前余白: 0.5 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍, 0.0 倍"},
        {40, U"後余白: 1 倍, 倍,2 倍"},
        {43, U"字間整: 有"},
        {45, U"# 文書のバージョン番号を文字列で指定できます。"},
        {46, U"版番号: 1.2"},
        {47, U""},
        {48, U"# 文書の状態を文字列で指定できます。"},
        {49, U"書状態: 案"},
        {50, U""},
        {52, U"完成稿: 真"},
        {55, U"作成時: 2024-01-02T12:34:56+09:00"},
        {59, U""},
    };
    // Setting version_number and content_status adds two groups of remark, setting and blank line,
    // taking the header from 53 to 59 lines.
    ASSERT_EQ(lines.size(), 59u);
    for (const auto& [number, text] : cases)
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
}

TEST(Header, PageFormatsOtherThanOnAndOffAreWrittenAsTheyAre)
{
    FormValues form(Converter::docx2md);
    form.page_number = U"- n -";
    // Page formats other than the on and off words appear verbatim between line feeds.
    EXPECT_NE(get_configurations(form).find(U"\n頁番号: - n -\n"), std::u32string::npos);
}

TEST(Header, ReadWriteReadKeepsTheForm)
{
    for (const FormValues& form : {FormValues(Converter::docx2md), contract_form()}) {
        zelto::common::MessageCapture capture;
        const std::u32string written = get_configurations(form);
        // Written from a docx2md form but read as md2docx. The first reading may normalise values,
        // so the check is that a second write-and-read cycle changes nothing further.
        const FormValues first = read_back(written, Converter::md2docx);
        const FormValues second = read_back(get_configurations(first), Converter::md2docx);
        EXPECT_EQ(second, first);
        EXPECT_EQ(get_configurations(second), get_configurations(first));
        // Font size and page number must survive the first reading unchanged, including an empty
        // page_number.
        EXPECT_EQ(first.font_size, form.font_size);
        EXPECT_EQ(first.page_number, form.page_number);
        EXPECT_EQ(capture.text(), "");
    }
}

struct SettingCase {
    std::u32string comment;
    bool is_setting;
    std::u32string key;
    std::u32string value;
};

TEST(Header, SettingsAreKeyColonValue)
{
    // Key and value are trimmed, and a full-width colon also separates them. Only the first colon
    // splits, so a time value keeps its own colons. An empty value is still a setting. A line
    // starting with "#" after spaces, or a line with no colon, is not a setting.
    const SettingCase cases[] = {
        {U" 文字サ : 10.5 pt ", true, U"文字サ", U"10.5 pt"},
        {U"左余白：2", true, U"左余白", U"2"},
        {U"作成時: 2024-04-01T09:00:00", true, U"作成時", U"2024-04-01T09:00:00"},
        {U"頭書き:", true, U"頭書き", U""},
        {U"  # 文字サ: 10", false, U"", U""},
        {U"--------", false, U"", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelto::common::to_utf8(c.comment));
        const auto setting = read_header_setting(c.comment);
        ASSERT_EQ(setting.has_value(), c.is_setting);
        if (setting) {
            EXPECT_EQ(setting->key, c.key);
            EXPECT_EQ(setting->value, c.value);
        }
    }
}

} // namespace
