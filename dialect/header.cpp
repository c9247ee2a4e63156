/*
 * Writes the form back as the configuration header and splits single header comments into key and
 * value. get_configurations visits the items in table order and renders each value with the
 * written_value overload for its type, worded by the item's setter rule. It starts a group at each
 * item with a remark, and is_given decides whether a group written only when given appears.
 */
#include "dialect/header.hpp"

#include "common/number_text.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

namespace zelto::dialect {

namespace {

// Rounds to `digits` places with common::round_half_even before formatting.
std::u32string decimal(double value, int digits)
{
    return common::to_u32(common::format_number(common::round_half_even(value, digits)));
}

// Turns stored text into header wording: a font pair without "/" gets "= / " in front, and each
// entry of a number list gets " 倍", so "1.0,1.5" gives "1.0 倍,1.5 倍".
std::u32string written_value(SetterRule rule, const std::u32string& value)
{
    switch (rule) {
    case SetterRule::font_pair:
        return value.find(U'/') == std::u32string::npos ? U"= / " + value : value;
    case SetterRule::document_style:
        return value == U"k" ? U"契約" : value == U"j" ? U"条文" : U"普通";
    case SetterRule::paper_size:
        // Both "A3L" and a bare "A3" become "A3横"; any other value, "A4" included, ends as "A4縦".
        if (value == U"A3L" || value == U"A3")
            return U"A3横";
        return value == U"A3P" ? U"A3縦" : value == U"A4L" ? U"A4横" : U"A4縦";
    case SetterRule::number_list: {
        std::u32string list;
        for (char32_t c : value)
            list += c == U',' ? std::u32string(U" 倍,") : std::u32string(1, c);
        return list + U" 倍";
    }
    case SetterRule::page_format:
    case SetterRule::page_format_or_none:
        return value.empty() ? U"無" : value == U": n :" ? U"有" : value;
    default:
        return value;
    }
}

std::u32string written_value(SetterRule rule, double value)
{
    switch (rule) {
    case SetterRule::length_cm:
        return decimal(value, 1) + U" cm";
    case SetterRule::size_pt: {
        // When the formatted number ends in ".0", as "12.0" would, it is cut to "12 pt"; otherwise
        // it is rounded to one place, so 10.5 stays "10.5 pt".
        const std::u32string whole = common::to_u32(common::format_number(value));
        return (whole.ends_with(U".0") ? whole.substr(0, whole.size() - 2) : decimal(value, 1)) + U" pt";
    }
    default:
        return decimal(value, 2) + U" 倍";
    }
}

std::u32string written_value(SetterRule rule, bool value)
{
    if (rule == SetterRule::presence_flag)
        return value ? U"有" : U"無";
    return value ? U"真" : U"偽";
}

bool is_given(const std::u32string& value)
{
    return !value.empty();
}

bool is_given(double)
{
    return true;
}

bool is_given(bool)
{
    return true;
}

} // namespace

std::optional<HeaderSetting> read_header_setting(std::u32string_view comment)
{
    const std::u32string_view setting = comment.substr(common::leading_white_space(comment));
    if (setting.starts_with(U'#'))
        return std::nullopt;
    const size_t colon = setting.find_first_of(U":：");
    if (colon == std::u32string_view::npos)
        return std::nullopt;
    return HeaderSetting{common::strip_white_space(setting.substr(0, colon)),
                         common::strip_white_space(setting.substr(colon + 1))};
}

std::u32string get_configurations(const FormValues& form)
{
    std::u32string header = U"<!" + std::u32string(26, U'-') + U"【設定】" + std::u32string(29, U'-') + U"\n";
    bool group_written = false;
    form.visit_values([&](FormItem item, const auto& value) {
        const FormItemSpec& spec = spec_of(item);
        if (!spec.remark.empty()) {
            // Clearing group_written here leaves out the items up to the next remark as well.
            if (spec.written_only_when_given && !is_given(value)) {
                group_written = false;
                return;
            }
            header += U"\n";
            header += spec.remark;
            header += U"\n";
            group_written = true;
        }
        if (!group_written)
            return;
        header += spec.key;
        header += U": ";
        header += written_value(spec.rule, value);
        header += U"\n";
    });
    header += U"\n" + std::u32string(64, U'-') + U">\n\n";
    return header;
}

} // namespace zelto::dialect
