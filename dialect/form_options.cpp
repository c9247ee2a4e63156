/*
 * Builds the form's command-line options from the item table and turns parsed arguments back into
 * item texts. add_form_options registers a bare flag for each presence or truth item and an option
 * with a value for the rest, using the item's name with dashes as the long name. form_options_from
 * reads each given value back under the item's name and converts it to the text its setter
 * expects. apply_to later hands those texts to the form in table order.
 */
#include "dialect/form_options.hpp"

#include "common/number_text.hpp"
#include "common/utf.hpp"
#include "dialect/form_numbers.hpp"
#include "dialect/form_values.hpp"

#include <charconv>
#include <vector>

namespace zelto::dialect {

namespace {

// The three rules whose values are single numbers with a unit; their options take the float type.
bool is_number(SetterRule rule)
{
    return rule == SetterRule::length_cm || rule == SetterRule::size_pt || rule == SetterRule::times;
}

bool is_flag(SetterRule rule)
{
    return rule == SetterRule::presence_flag || rule == SetterRule::truth_flag;
}

const common::ValueType& number_list_value()
{
    static const common::ValueType type{"6 floats separated by commas", [](const std::string& value) {
                                            // Bytes that are no UTF-8 fail the check outright.
                                            auto text = common::decode_utf8(value);
                                            return text && is_number_list(*text);
                                        }};
    return type;
}

std::vector<std::string> choices_of(std::string_view choices)
{
    std::vector<std::string> names;
    // An empty choice string gives no names; each blank ends one name, so "k j" gives "k" and "j".
    for (size_t start = 0; start < choices.size();) {
        const size_t blank = std::min(choices.find(' ', start), choices.size());
        names.emplace_back(choices.substr(start, blank - start));
        start = blank + 1;
    }
    return names;
}

// The long name: the item's name with "-" for "_".
std::string long_name_of(std::u32string_view name)
{
    std::string long_name = "--";
    for (char32_t c : name)
        long_name.push_back(c == U'_' ? '-' : static_cast<char>(c));
    return long_name;
}

// The destination the parser files a value under: the item's name.
std::string dest_of(std::u32string_view name)
{
    return common::to_utf8(name);
}

// The decimal text of a number option, as the form reads numbers ("3" gives
// "3.0"); a number too large for a double goes on as written.
std::u32string number_text(const std::string& value)
{
    // A leading "+" is stepped over because from_chars takes none, so "+3" and "3" give the same
    // text.
    const char* first = value.data() + (value.starts_with('+') ? 1 : 0);
    const char* last = value.data() + value.size();
    double number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // Text that from_chars refuses or reads only in part goes on unchanged, for the item's setter
    // to judge.
    if (error != std::errc() || end != last)
        return common::to_u32(value);
    return common::to_u32(common::format_number(number));
}

// An argument as text; bytes that are no UTF-8 show as U+FFFD rather than
// being dropped unseen.
std::u32string argument_text(const std::string& value)
{
    if (auto text = common::decode_utf8(value))
        return *text;
    std::u32string text;
    // Once the whole value fails to decode, even valid multi-byte sequences in it turn into one
    // U+FFFD per byte.
    for (unsigned char byte : value)
        text.push_back(byte < 0x80 ? byte : U'\uFFFD');
    return text;
}

} // namespace

void FormOptions::apply_to(FormValues& form) const
{
    // given_ is ordered by FormItem, which follows table order; the result of set is not checked,
    // so a refused value leaves its item alone and the rest still apply.
    for (const auto& [item, text] : given_)
        form.set(item, text, spec_of(item).name);
}

void add_form_options(common::ArgumentParser& parser, Converter converter)
{
    for (const FormItemSpec& spec : FORM_ITEMS) {
        // Items without help text, such as the time stamps, get no option.
        if (!spec.has_option())
            continue;
        const std::string short_name(spec.option.short_name);
        const std::string help(spec.help_of(converter));
        if (is_flag(spec.rule)) {
            // A flag takes no value; being given is all it says.
            parser.add_flag(short_name, long_name_of(spec.name), help);
            continue;
        }
        // Number items take the float type and list items the list type; other items get none.
        std::optional<common::ValueType> type;
        if (is_number(spec.rule))
            type = common::float_value();
        else if (spec.rule == SetterRule::number_list)
            type = number_list_value();
        parser.add_option(short_name, long_name_of(spec.name), std::string(spec.option.metavar), help,
                          choices_of(spec.option.choices), type);
    }
}

FormOptions form_options_from(const common::ParsedArguments& arguments)
{
    FormOptions options;
    for (size_t i = 0; i < FORM_ITEMS.size(); ++i) {
        const FormItemSpec& spec = FORM_ITEMS[i];
        const std::string dest = dest_of(spec.name);
        // An item whose option was not given stays out of the result, so the form keeps its own
        // value.
        if (!spec.has_option() || !arguments.has(dest))
            continue;
        const std::string value = arguments.value(dest);
        const FormItem item = static_cast<FormItem>(i);
        // A flag can only switch its item on; "True" is a text both flag setters take as true.
        if (is_flag(spec.rule))
            options.give(item, U"True");
        else if (is_number(spec.rule))
            options.give(item, number_text(value));
        else
            options.give(item, argument_text(value));
    }
    return options;
}

} // namespace zelto::dialect
