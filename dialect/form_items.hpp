#pragma once
// The items of the document form, one row each. The form's values, its
// setters, the configuration header (read and written), the command-line
// options of both converters and their library accessors are all made from
// these rows: adding an item means adding a row.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::dialect {

enum class Converter { md2docx, docx2md };

// How a setter reduces and checks the text it is given, and how the header
// writes the value back.
enum class SetterRule {
    text,                // any text, kept as it is
    font_pair,           // any text, kept as it is; written as a pair ("= / " before one name)
    document_style,      // "n", "普通", "-" / "k", "契約" / "j", "条文"
    paper_size,          // NFKC; "A3", "A3L", "A3横", "A3P", "A3縦", the same for A4
    length_cm,           // NFKC; a number, optionally followed by "cm"
    size_pt,             // NFKC; a number, optionally followed by "pt"
    times,               // NFKC; a number, optionally followed by "倍"
    number_list,         // NFKC; up to six numbers separated by commas
    page_format,         // NFKC; "True", "有" the default format; "False", "無" none; else the format
    page_format_or_none, // the same, "None" also meaning none
    presence_flag,       // NFKC; "True", "有" / "False", "無"
    truth_flag,          // NFKC; "True", "真" / "False", "偽"
};

struct CommandLineOption {
    std::string_view short_name = {}; // empty when there is only the long name
    std::string_view metavar = {};    // empty: the choices are shown
    std::string_view help = {};
    std::string_view choices = {}; // separated by blanks; empty for any value
};

struct FormItemSpec {
    std::u32string_view name; // also the English key of the header
    std::u32string_view key;  // the Japanese key, always three characters
    SetterRule rule;
    // The header's remark line written before the item; empty when the item
    // belongs to the group of the item before it.
    std::u32string_view remark = {};
    // The group of this item is left out of the header while the value is empty.
    bool written_only_when_given = false;
    CommandLineOption option = {}; // no short name, metavar or help: no option
    std::optional<SetterRule> docx2md_rule = std::nullopt;
    std::string_view docx2md_help = {};

    SetterRule rule_of(Converter converter) const
    {
        return converter == Converter::docx2md && docx2md_rule ? *docx2md_rule : rule;
    }
    bool has_option() const { return !option.help.empty(); }
    std::string_view help_of(Converter converter) const
    {
        return converter == Converter::docx2md && !docx2md_help.empty() ? docx2md_help : option.help;
    }
};

// ROW(name, value type, default value, the rest of its FormItemSpec).
// The items that have options and library accessors:
#define ZELTO_OPTION_FORM_ITEMS(ROW)                                                                         \
    ROW(document_title, std::u32string, U"", .key = U"書題名", .rule = SetterRule::text,                    \
        .remark = U"# プロパティに表示される文書のタイトルを指定できます。",                                \
        .option = {"-T", "STRING", "文書の標題"})                                                          \
    ROW(document_style, std::u32string, U"n", .key = U"文書式", .rule = SetterRule::document_style,         \
        .remark = U"# 3つの書式（普通、契約、条文）を指定できます。",                                       \
        .option = {"-d", "", "文書スタイルの指定（契約、条文）", "k j"})                                   \
    ROW(paper_size, std::u32string, U"A4", .key = U"用紙サ", .rule = SetterRule::paper_size,                \
        .remark = U"# 用紙のサイズ（A3横、A3縦、A4横、A4縦）を指定できます。",                              \
        .option = {"-p", "", "用紙設定（A3、A3L、A3P、A4、A4L、A4P）", "A3 A3L A3P A4 A4L A4P"})           \
    ROW(top_margin, double, 3.5, .key = U"上余白", .rule = SetterRule::length_cm,                           \
        .remark = U"# 用紙の上下左右の余白をセンチメートル単位で指定できます。",                            \
        .option = {"-t", "NUMBER", "上余白（単位cm）"})                                                    \
    ROW(bottom_margin, double, 2.2, .key = U"下余白", .rule = SetterRule::length_cm,                        \
        .option = {"-b", "NUMBER", "下余白（単位cm）"})                                                    \
    ROW(left_margin, double, 3.0, .key = U"左余白", .rule = SetterRule::length_cm,                          \
        .option = {"-l", "NUMBER", "左余白（単位cm）"})                                                    \
    ROW(right_margin, double, 2.3, .key = U"右余白", .rule = SetterRule::length_cm,                         \
        .option = {"-r", "NUMBER", "右余白（単位cm）"})                                                    \
    ROW(header_string, std::u32string, U"", .key = U"頭書き", .rule = SetterRule::text,                     \
        .remark = U"# ページのヘッダーに表示する文字列（別紙 :等）を指定できます。",                        \
        .option = {"-H", "HEADER_STRING", "ヘッダーの文字列"})                                             \
    ROW(page_number, std::u32string, U": n :", .key = U"頁番号", .rule = SetterRule::page_format_or_none,   \
        .remark = U"# ページ番号の書式（無、有、n :、-n-、n/N等）を指定できます。",                         \
        .option = {"-P", "PAGE_NUMBER", "ページ番号の書式"}, .docx2md_rule = SetterRule::page_format)      \
    ROW(line_number, bool, false, .key = U"行番号", .rule = SetterRule::presence_flag,                      \
        .remark = U"# 行番号の記載（無、有）を指定できます。",                                              \
        .option = {"-L", "", "行番号を出力します"})                                                        \
    ROW(mincho_font, std::u32string, U"Times New Roman / ＭＳ 明朝", .key = U"明朝体",                      \
        .rule = SetterRule::font_pair,                                                                      \
        .remark = U"# 明朝体とゴシック体と異字体（IVS）のフォントを指定できます。",                         \
        .option = {"-m", "FONT_NAME or ASCII_FONT_NAME/KANJI_FONT_NAME", "明朝フォント"})                  \
    ROW(gothic_font, std::u32string, U"ＭＳ ゴシック", .key = U"ゴシ体", .rule = SetterRule::font_pair,     \
        .option = {"-g", "FONT_NAME or ASCII_FONT_NAME/KANJI_FONT_NAME", "ゴシックフォント"})              \
    ROW(ivs_font, std::u32string, U"IPAmj明朝", .key = U"異字体", .rule = SetterRule::text,                 \
        .option = {"-i", "FONT_NAME", "異字体（IVS）フォント"})                                            \
    ROW(font_size, double, 12.0, .key = U"文字サ", .rule = SetterRule::size_pt,                             \
        .remark = U"# 基本の文字の大きさをポイント単位で指定できます。",                                    \
        .option = {"-f", "NUMBER", "フォントサイズ（単位pt）"})                                            \
    ROW(line_spacing, double, 2.14, .key = U"行間隔", .rule = SetterRule::times,                            \
        .remark = U"# 行間隔を基本の文字の高さの何倍にするかを指定できます。",                              \
        .option = {"-s", "NUMBER", "行間隔（単位文字）"})                                                  \
    ROW(space_before, std::u32string, U"", .key = U"前余白", .rule = SetterRule::number_list,               \
        .remark = U"# セクションタイトル前後の余白を行間隔の倍数で指定できます。",                          \
        .option = {"-B", "NUMBER,NUMBER,...", "セクションタイトル前の空白"})                               \
    ROW(space_after, std::u32string, U"", .key = U"後余白", .rule = SetterRule::number_list,                \
        .option = {"-A", "NUMBER,NUMBER,...", "セクションタイトル後の空白"})                               \
    ROW(auto_space, bool, false, .key = U"字間整", .rule = SetterRule::presence_flag,                       \
        .remark = U"# 半角文字と全角文字の間の間隔調整（無、有）を指定できます。",                          \
        .option = {"-a", "", "全角文字と半角文字との間の間隔を微調整します"})                              \
    ROW(version_number, std::u32string, U"", .key = U"版番号", .rule = SetterRule::text,                    \
        .remark = U"# 文書のバージョン番号を文字列で指定できます。", .written_only_when_given = true,       \
        .option = {"", "VERSION_NUMBER", "バージョン番号"})                                                \
    ROW(content_status, std::u32string, U"", .key = U"書状態", .rule = SetterRule::text,                    \
        .remark = U"# 文書の状態を文字列で指定できます。", .written_only_when_given = true,                 \
        .option = {"", "CONTENT_STATUS", "文書の状態"}, .docx2md_help = "書面の状態")                      \
    ROW(has_completed, bool, false, .key = U"完成稿", .rule = SetterRule::truth_flag,                       \
        .remark = U"# 備考書（コメント）などを消して完成させます。",                                        \
        .option = {"-c", "", "備考書（コメント）などを消して完成させます"})

// The time stamps, kept in the header but given by no option:
#define ZELTO_STAMP_FORM_ITEMS(ROW)                                                                          \
    ROW(created_time, std::u32string, U"", .key = U"作成時", .rule = SetterRule::text,                      \
        .remark = U"# 原稿の作成日時と更新日時が自動で記録されます。")                                      \
    ROW(modified_time, std::u32string, U"", .key = U"更新時", .rule = SetterRule::text)

#define ZELTO_FORM_ITEMS(ROW) ZELTO_OPTION_FORM_ITEMS(ROW) ZELTO_STAMP_FORM_ITEMS(ROW)

#define ZELTO_DIALECT_ITEM_ENUMERATOR(name, ...) name,
enum class FormItem { ZELTO_FORM_ITEMS(ZELTO_DIALECT_ITEM_ENUMERATOR) };
#undef ZELTO_DIALECT_ITEM_ENUMERATOR

#define ZELTO_DIALECT_ITEM_SPEC(item, type, default_value, ...) FormItemSpec{.name = U"" #item, __VA_ARGS__},
inline constexpr std::array FORM_ITEMS = {ZELTO_FORM_ITEMS(ZELTO_DIALECT_ITEM_SPEC)};
#undef ZELTO_DIALECT_ITEM_SPEC

constexpr const FormItemSpec& spec_of(FormItem item)
{
    return FORM_ITEMS[static_cast<std::size_t>(item)];
}

// The item whose English or Japanese key this is (compared exactly).
std::optional<FormItem> find_form_item(std::u32string_view key);

} // namespace zelto::dialect
