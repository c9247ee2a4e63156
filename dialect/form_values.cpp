/*
 * Checks and stores the form's item values. set picks the item's rule for the current converter
 * and lets the apply_rule overload for the field's type reduce and check the text. It then tests
 * the bounds that tie the new value to other items. Every refusal prints a warning naming the key;
 * a value that breaks a bound is undone by restoring a copy of the whole form taken beforehand.
 */
#include "dialect/form_values.hpp"

#include "common/messages.hpp"
#include "common/number_text.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "common/utf.hpp"
#include "dialect/font_pair.hpp"
#include "dialect/form_numbers.hpp"

#include <array>
#include <utility>

namespace zelto::dialect {

namespace {

// Prints "the value of {key} must be {what}" and refuses.
bool refuse(std::u32string_view key, std::u32string_view what)
{
    std::u32string message = U"※ 警告: 「";
    message += key;
    message += U"」の値は";
    message += what;
    message += U"でなければなりません";
    common::print_message(message);
    // Always false, so each setter can return the refusal directly.
    return false;
}

std::u32string_view unit_of(SetterRule rule)
{
    switch (rule) {
    case SetterRule::length_cm:
        return U"cm";
    case SetterRule::size_pt:
        return U"pt";
    default:
        // The double fields in the table use length_cm, size_pt or times, so this default stands
        // for times.
        return U"倍";
    }
}

// A number after NFKC, its unit (and any white space before it) removed. A
// number too large for a double is refused like any non-number.
bool set_number(double& target, SetterRule rule, std::u32string_view value, std::u32string_view key)
{
    // NFKC makes full-width digits and units ASCII: "１２ｐｔ" reads as 12.
    std::u32string text = common::nfkc(value);
    const std::u32string_view unit = unit_of(rule);
    if (text.ends_with(unit)) {
        text.resize(text.size() - unit.size());
        // Only white space between number and unit is trimmed: "12 pt" gives 12, but "12 " with no
        // unit and " 12" are refused.
        text.resize(text.size() - common::trailing_white_space(text));
    }
    if (auto number = parse_number(text)) {
        target = *number;
        return true;
    }
    return refuse(key, U"整数又は小数");
}

bool set_flag(bool& target, SetterRule rule, std::u32string_view value, std::u32string_view key)
{
    const bool presence = rule == SetterRule::presence_flag;
    const std::u32string_view yes = presence ? U"有" : U"真";
    const std::u32string_view no = presence ? U"無" : U"偽";
    std::u32string text = common::nfkc(value);
    // Compared after NFKC, and "True" or "False" serve both flag kinds.
    if (text == U"True" || text == yes) {
        target = true;
        return true;
    }
    if (text == U"False" || text == no) {
        target = false;
        return true;
    }
    return refuse(key, presence ? U"\"有\"又は\"無\"" : U"\"真\"又は\"偽\"");
}

bool set_document_style(std::u32string& target, std::u32string_view value, std::u32string_view key)
{
    // Compared without NFKC, so only these spellings are taken; each is stored as one letter.
    if (value == U"n" || value == U"普通" || value == U"-")
        target = U"n";
    else if (value == U"k" || value == U"契約")
        target = U"k";
    else if (value == U"j" || value == U"条文")
        target = U"j";
    else
        return refuse(key, U"\"普通\"、\"契約\"又は\"条文\"");
    return true;
}

bool set_paper_size(std::u32string& target, std::u32string_view value, std::u32string_view key)
{
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 10> names = {{
        {U"A3", U"A3"}, {U"A3L", U"A3L"}, {U"A3横", U"A3L"}, {U"A3P", U"A3P"}, {U"A3縦", U"A3P"},
        {U"A4", U"A4"}, {U"A4L", U"A4L"}, {U"A4横", U"A4L"}, {U"A4P", U"A4P"}, {U"A4縦", U"A4P"},
    }};
    // After NFKC, full-width "Ａ４横" matches "A4横"; lower-case "a4" is refused.
    const std::u32string text = common::nfkc(value);
    for (const auto& [name, size] : names) {
        if (text == name) {
            target = size;
            return true;
        }
    }
    return refuse(key, U"\"A3横\"、\"A3縦\"、\"A4横\"又は\"A4縦\"");
}

bool set_number_list(std::u32string& target, std::u32string_view value, std::u32string_view key)
{
    std::u32string text;
    // The ideographic comma becomes a comma, and every 倍 and ASCII space is dropped (NFKC has
    // already made a full-width space ASCII). "1.5倍、 2" is stored as "1.5,2".
    for (char32_t c : common::nfkc(value)) {
        if (c == U'、')
            text.push_back(U',');
        else if (c != U'倍' && c != U' ')
            text.push_back(c);
    }
    if (!is_number_list(text))
        return refuse(key, U"整数又は小数をカンマで区切って並べたもの");
    target = std::move(text);
    return true;
}

bool set_page_format(std::u32string& target, SetterRule rule, std::u32string_view value)
{
    std::u32string text = common::nfkc(value);
    if (text == U"True" || text == U"有")
        target = U": n :";
    else if (text == U"False" || text == U"無" || (rule == SetterRule::page_format_or_none && text == U"None"))
        target.clear();
    else
        target = std::move(text);
    // A page format is never refused here; its length is checked afterwards by unmet_bound.
    return true;
}

bool apply_rule(std::u32string& target, SetterRule rule, std::u32string_view value, std::u32string_view key)
{
    switch (rule) {
    case SetterRule::document_style:
        return set_document_style(target, value, key);
    case SetterRule::paper_size:
        return set_paper_size(target, value, key);
    case SetterRule::number_list:
        return set_number_list(target, value, key);
    case SetterRule::page_format:
    case SetterRule::page_format_or_none:
        return set_page_format(target, rule, value);
    // text and font_pair store the value as given, without NFKC.
    default:
        target = value;
        return true;
    }
}

bool apply_rule(double& target, SetterRule rule, std::u32string_view value, std::u32string_view key)
{
    return set_number(target, rule, value, key);
}

bool apply_rule(bool& target, SetterRule rule, std::u32string_view value, std::u32string_view key)
{
    return set_flag(target, rule, value, key);
}

} // namespace

bool FormValues::set(FormItem item, std::u32string_view value, std::u32string_view key)
{
    const SetterRule rule = spec_of(item).rule_of(converter_);
    // A copy of the whole form, so a value that breaks a bound with other items can be undone.
    const FormValues before = *this;
    bool taken = false;
    switch (item) {
#define ZELTO_DIALECT_SET_CASE(name, ...)                                                                    \
    case FormItem::name:                                                                                     \
        taken = apply_rule(name, rule, value, key);                                                          \
        break;
        // One case per table row, each calling the apply_rule overload for that field's type.
        ZELTO_FORM_ITEMS(ZELTO_DIALECT_SET_CASE)
#undef ZELTO_DIALECT_SET_CASE
    }
    if (!taken)
        return false;
    const std::u32string_view bound = unmet_bound(item);
    if (bound.empty())
        return true;
    *this = before;
    return refuse(key, bound);
}

std::u32string_view FormValues::unmet_bound(FormItem item) const
{
    // Word stops at font names of this length, as "@NAME@" does; longer
    // texts only cost time and memory on every page.
    constexpr size_t longest_font_name = 66;
    constexpr size_t longest_page_text = 1000;
    switch (item) {
    case FormItem::mincho_font:
    case FormItem::gothic_font: {
        // Each half is checked after splitting and trimming, in code points: "A / B" is checked as
        // "A" and "B".
        const FontPair pair = font_pair(item == FormItem::mincho_font ? mincho_font : gothic_font);
        const bool fits = pair.ascii.size() <= longest_font_name && pair.kanji.size() <= longest_font_name;
        return fits ? U"" : U"66文字以内のフォント名";
    }
    case FormItem::ivs_font:
        return ivs_font.size() <= longest_font_name ? U"" : U"66文字以内のフォント名";
    case FormItem::header_string:
    case FormItem::page_number: {
        // Both lengths are checked whichever of the two was set.
        const bool fits = header_string.size() <= longest_page_text && page_number.size() <= longest_page_text;
        return fits ? U"" : U"1000文字以内";
    }
    case FormItem::font_size:
    case FormItem::line_spacing:
    case FormItem::top_margin:
    case FormItem::bottom_margin:
    case FormItem::left_margin:
    case FormItem::right_margin:
        // Layout values are judged together: on A4 portrait, a left margin of 10 and a right
        // margin of 11 sum to 21, not below the 21 cm width, so whichever is set second is
        // refused.
        return lays_out_a_page() ? U"" : U"整数又は小数";
    default:
        // A form read from a document may not lay out a page; that is no
        // reason to refuse its other items.
        return U"";
    }
}

bool FormValues::lays_out_a_page() const
{
    // Word takes font sizes from 1 to 1638 points; margins are distances from
    // the edge and must leave room for text.
    const PaperSize sheet = paper();
    // A font size of 1638 is accepted and 0.5 refused; line spacing only has to be above zero.
    return font_size >= 1.0 && font_size <= 1638.0 && line_spacing > 0.0 && top_margin >= 0.0 &&
           bottom_margin >= 0.0 && left_margin >= 0.0 && right_margin >= 0.0 &&
           left_margin + right_margin < sheet.width_cm && top_margin + bottom_margin < sheet.height_cm;
}

std::u32string value_text(double value)
{
    return common::to_u32(common::format_number(value));
}

std::u32string value_text(bool value)
{
    // The English words, which set_flag takes back for both flag kinds.
    return value ? U"True" : U"False";
}

PaperSize FormValues::paper() const
{
    // Plain A3 is measured as landscape, but plain A4 as portrait; "A4", "A4P" and any unlisted
    // text fall through to 21 by 29.7 cm.
    if (paper_size == U"A3" || paper_size == U"A3L")
        return {42.0, 29.7};
    if (paper_size == U"A3P")
        return {29.7, 42.0};
    if (paper_size == U"A4L")
        return {29.7, 21.0};
    return {21.0, 29.7};
}

} // namespace zelto::dialect
