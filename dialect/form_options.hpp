#pragma once
// The form's command-line options, common to both converters, and the values
// they gave: item by item, as the text the item's setter reads.

#include "common/options.hpp"
#include "dialect/form_items.hpp"

#include <map>
#include <string>

namespace zelto::dialect {

class FormValues;

class FormOptions {
public:
    // A number as its decimal text, a flag as "True".
    void give(FormItem item, std::u32string text) { given_[item] = std::move(text); }
    bool is_given(FormItem item) const { return given_.count(item) != 0; }

    // Hands every value given to its item's setter, in table order, under the
    // English key (which the refusal messages then name). A flag that is not
    // given leaves its item alone.
    void apply_to(FormValues& form) const;

private:
    std::map<FormItem, std::u32string> given_;
};

// Adds an option for every item that has one, with the help of `converter`.
void add_form_options(common::ArgumentParser& parser, Converter converter);

FormOptions form_options_from(const common::ParsedArguments& arguments);

} // namespace zelto::dialect
