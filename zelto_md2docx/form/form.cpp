#include "zelto_md2docx/form/form.hpp"

#include "common/messages.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/utf.hpp"

#include <array>
#include <charconv>
#include <string>

namespace zelto::md2docx {

namespace {

const common::Regex& number_pattern()
{
    static const common::Regex pattern(U"[-+]?([0-9]*\\.)?[0-9]+");
    return pattern;
}

const common::Regex& list_pattern()
{
    static const common::Regex pattern(
        U"([-+]?([0-9]*\\.)?[0-9]+)?(,([-+]?([0-9]*\\.)?[0-9]+)?){0,5},?");
    return pattern;
}

// Prints "the value of {item} must be {what}".
void refuse(std::u32string_view item, std::u32string_view what)
{
    std::u32string message = U"※ 警告: 「";
    message += item;
    message += U"」の値は";
    message += what;
    message += U"でなければなりません";
    common::print_message(message);
}

// Reads a number after NFKC, with its unit (and any white space before it)
// removed. A number too large for a double is refused like any non-number.
bool set_number(double& target, std::u32string_view value, std::u32string_view unit,
                std::u32string_view item)
{
    std::u32string text = common::nfkc(value);
    if (text.ends_with(unit)) {
        text.resize(text.size() - unit.size());
        text.resize(text.size() - common::trailing_white_space(text));
    }
    if (auto number = parse_number(text)) {
        target = *number;
        return true;
    }
    refuse(item, U"整数又は小数");
    return false;
}

bool set_list(std::u32string& target, std::u32string_view value, std::u32string_view item)
{
    std::u32string text;
    for (char32_t c : common::nfkc(value)) {
        if (c == U'、')
            text.push_back(U',');
        else if (c != U'倍' && c != U' ')
            text.push_back(c);
    }
    if (!list_pattern().full_match(text)) {
        refuse(item, U"整数又は小数をカンマで区切って並べたもの");
        return false;
    }
    target = std::move(text);
    return true;
}

// A flag from "True"/"False" or its own two words (after NFKC).
bool set_flag(bool& target, std::u32string_view value, std::u32string_view yes,
              std::u32string_view no, std::u32string_view item)
{
    std::u32string text = common::nfkc(value);
    if (text == U"True" || text == yes) {
        target = true;
        return true;
    }
    if (text == U"False" || text == no) {
        target = false;
        return true;
    }
    std::u32string words = U"\"";
    words += yes;
    words += U"\"又は\"";
    words += no;
    words += U"\"";
    refuse(item, words);
    return false;
}

bool set_text(std::u32string& target, std::u32string_view value)
{
    target = value;
    return true;
}

struct FormItem {
    std::u32string_view english;
    std::u32string_view japanese;
    bool (Form::*setter)(std::u32string_view, std::u32string_view);
};

constexpr std::array<FormItem, 23> form_items = {{
    {U"document_title", U"書題名", &Form::set_document_title},
    {U"document_style", U"文書式", &Form::set_document_style},
    {U"paper_size", U"用紙サ", &Form::set_paper_size},
    {U"top_margin", U"上余白", &Form::set_top_margin},
    {U"bottom_margin", U"下余白", &Form::set_bottom_margin},
    {U"left_margin", U"左余白", &Form::set_left_margin},
    {U"right_margin", U"右余白", &Form::set_right_margin},
    {U"header_string", U"頭書き", &Form::set_header_string},
    {U"page_number", U"頁番号", &Form::set_page_number},
    {U"line_number", U"行番号", &Form::set_line_number},
    {U"mincho_font", U"明朝体", &Form::set_mincho_font},
    {U"gothic_font", U"ゴシ体", &Form::set_gothic_font},
    {U"ivs_font", U"異字体", &Form::set_ivs_font},
    {U"font_size", U"文字サ", &Form::set_font_size},
    {U"line_spacing", U"行間隔", &Form::set_line_spacing},
    {U"space_before", U"前余白", &Form::set_space_before},
    {U"space_after", U"後余白", &Form::set_space_after},
    {U"auto_space", U"字間整", &Form::set_auto_space},
    {U"version_number", U"版番号", &Form::set_version_number},
    {U"content_status", U"書状態", &Form::set_content_status},
    {U"has_completed", U"完成稿", &Form::set_has_completed},
    {U"created_time", U"作成時", &Form::set_created_time},
    {U"modified_time", U"更新時", &Form::set_modified_time},
}};

} // namespace

bool Form::set_document_title(std::u32string_view value, std::u32string_view)
{
    return set_text(document_title, value);
}

bool Form::set_document_style(std::u32string_view value, std::u32string_view item)
{
    if (value == U"n" || value == U"普通" || value == U"-")
        document_style = U"n";
    else if (value == U"k" || value == U"契約")
        document_style = U"k";
    else if (value == U"j" || value == U"条文")
        document_style = U"j";
    else {
        refuse(item, U"\"普通\"、\"契約\"又は\"条文\"");
        return false;
    }
    return true;
}

bool Form::set_paper_size(std::u32string_view value, std::u32string_view item)
{
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 10> names = {{
        {U"A3", U"A3"}, {U"A3L", U"A3L"}, {U"A3横", U"A3L"}, {U"A3P", U"A3P"}, {U"A3縦", U"A3P"},
        {U"A4", U"A4"}, {U"A4L", U"A4L"}, {U"A4横", U"A4L"}, {U"A4P", U"A4P"}, {U"A4縦", U"A4P"},
    }};
    std::u32string text = common::nfkc(value);
    for (const auto& [name, size] : names) {
        if (text == name) {
            paper_size = size;
            return true;
        }
    }
    refuse(item, U"\"A3横\"、\"A3縦\"、\"A4横\"又は\"A4縦\"");
    return false;
}

bool Form::set_top_margin(std::u32string_view value, std::u32string_view item)
{
    return set_number(top_margin, value, U"cm", item);
}

bool Form::set_bottom_margin(std::u32string_view value, std::u32string_view item)
{
    return set_number(bottom_margin, value, U"cm", item);
}

bool Form::set_left_margin(std::u32string_view value, std::u32string_view item)
{
    return set_number(left_margin, value, U"cm", item);
}

bool Form::set_right_margin(std::u32string_view value, std::u32string_view item)
{
    return set_number(right_margin, value, U"cm", item);
}

bool Form::set_header_string(std::u32string_view value, std::u32string_view)
{
    return set_text(header_string, value);
}

bool Form::set_page_number(std::u32string_view value, std::u32string_view)
{
    std::u32string text = common::nfkc(value);
    if (text == U"True" || text == U"有")
        page_number = U": n :";
    else if (text == U"False" || text == U"None" || text == U"無")
        page_number.clear();
    else
        page_number = std::move(text);
    return true;
}

bool Form::set_line_number(std::u32string_view value, std::u32string_view item)
{
    return set_flag(line_number, value, U"有", U"無", item);
}

bool Form::set_mincho_font(std::u32string_view value, std::u32string_view)
{
    return set_text(mincho_font, value);
}

bool Form::set_gothic_font(std::u32string_view value, std::u32string_view)
{
    return set_text(gothic_font, value);
}

bool Form::set_ivs_font(std::u32string_view value, std::u32string_view)
{
    return set_text(ivs_font, value);
}

bool Form::set_font_size(std::u32string_view value, std::u32string_view item)
{
    return set_number(font_size, value, U"pt", item);
}

bool Form::set_line_spacing(std::u32string_view value, std::u32string_view item)
{
    return set_number(line_spacing, value, U"倍", item);
}

bool Form::set_space_before(std::u32string_view value, std::u32string_view item)
{
    return set_list(space_before, value, item);
}

bool Form::set_space_after(std::u32string_view value, std::u32string_view item)
{
    return set_list(space_after, value, item);
}

bool Form::set_auto_space(std::u32string_view value, std::u32string_view item)
{
    return set_flag(auto_space, value, U"有", U"無", item);
}

bool Form::set_version_number(std::u32string_view value, std::u32string_view)
{
    return set_text(version_number, value);
}

bool Form::set_content_status(std::u32string_view value, std::u32string_view)
{
    return set_text(content_status, value);
}

bool Form::set_has_completed(std::u32string_view value, std::u32string_view item)
{
    return set_flag(has_completed, value, U"真", U"偽", item);
}

bool Form::set_created_time(std::u32string_view value, std::u32string_view)
{
    return set_text(created_time, value);
}

bool Form::set_modified_time(std::u32string_view value, std::u32string_view)
{
    return set_text(modified_time, value);
}

std::optional<bool> Form::set_by_key(std::u32string_view key, std::u32string_view value)
{
    for (const FormItem& item : form_items)
        if (key == item.english || key == item.japanese)
            return (this->*item.setter)(value, key);
    return std::nullopt;
}

std::optional<double> parse_number(std::u32string_view text)
{
    if (!number_pattern().full_match(text))
        return std::nullopt;
    std::string digits = common::to_utf8(text);
    const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
    const char* last = digits.data() + digits.size();
    double number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

std::vector<std::optional<double>> list_numbers(std::u32string_view list)
{
    std::vector<std::optional<double>> places;
    for (size_t start = 0;;) {
        const size_t comma = std::min(list.find(U',', start), list.size());
        places.push_back(parse_number(list.substr(start, comma - start)));
        if (comma == list.size())
            return places;
        start = comma + 1;
    }
}

PaperSize Form::paper() const
{
    if (paper_size == U"A3" || paper_size == U"A3L")
        return {42.0, 29.7};
    if (paper_size == U"A3P")
        return {29.7, 42.0};
    if (paper_size == U"A4L")
        return {29.7, 21.0};
    return {21.0, 29.7};
}

} // namespace zelto::md2docx
