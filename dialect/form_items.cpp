/*
 * Scans the table rows in order, comparing the key exactly with each row's English and Japanese
 * key.
 */
#include "dialect/form_items.hpp"

namespace zelto::dialect {

std::optional<FormItem> find_form_item(std::u32string_view key)
{
    for (size_t i = 0; i < FORM_ITEMS.size(); ++i)
        if (key == FORM_ITEMS[i].name || key == FORM_ITEMS[i].key)
            return static_cast<FormItem>(i);
    return std::nullopt;
}

} // namespace zelto::dialect
