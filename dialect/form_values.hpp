#pragma once
// The values of the document form and their setters, which take a value as
// text (from the header, an option or a library call), reduce and check it by
// the item's rule for the converter at hand, and print the refusal.

#include "dialect/form_items.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace zelto::dialect {

// Width and height of a sheet, in cm.
struct PaperSize {
    double width_cm;
    double height_cm;
};

class FormValues {
public:
    explicit FormValues(Converter converter) : converter_(converter) {}

#define ZELTO_DIALECT_VALUE_FIELD(name, type, default_value, ...) type name = default_value;
    ZELTO_FORM_ITEMS(ZELTO_DIALECT_VALUE_FIELD)
#undef ZELTO_DIALECT_VALUE_FIELD

    // Hands the value to the item's rule; `key` names the item in the refusal
    // message. Returns false, after the message, when the rule refuses it;
    // the item then keeps its value.
    bool set(FormItem item, std::u32string_view value, std::u32string_view key);

    // set_document_title(value, key) and so on, the key defaulting to the
    // English one.
#define ZELTO_DIALECT_VALUE_SETTER(name, ...)                                                                \
    bool set_##name(std::u32string_view value, std::u32string_view key = U"" #name)                         \
    {                                                                                                        \
        return set(FormItem::name, value, key);                                                             \
    }
    ZELTO_FORM_ITEMS(ZELTO_DIALECT_VALUE_SETTER)
#undef ZELTO_DIALECT_VALUE_SETTER

    // The sheet of `paper_size` ("A3" is landscape, "A4" portrait).
    PaperSize paper() const;

    // Calls visit(item, value) for every item in table order.
    template <typename Visit>
    void visit_values(Visit&& visit) const
    {
#define ZELTO_DIALECT_VISIT_VALUE(name, ...) visit(FormItem::name, name);
        ZELTO_FORM_ITEMS(ZELTO_DIALECT_VISIT_VALUE)
#undef ZELTO_DIALECT_VISIT_VALUE
    }

    Converter converter() const { return converter_; }

    // Whether the numbers make a page a word processor lays out: a font size
    // it offers, a line spacing above 0, margins that leave room for text.
    bool lays_out_a_page() const;

    bool operator==(const FormValues&) const = default;

private:
    // After `item` took a value: what a value of it must be when the value
    // leaves the form out of bounds, else empty.
    std::u32string_view unmet_bound(FormItem item) const;

    Converter converter_;
};

// What a library setter takes for an item of this value type.
template <typename T>
using AccessorValue = std::conditional_t<std::is_same_v<T, std::u32string>, std::u32string_view, T>;

// A library setter's value as the form's setters read it: numbers as their
// decimal text, flags as "True" or "False".
inline std::u32string_view value_text(std::u32string_view value)
{
    return value;
}
std::u32string value_text(double value);
std::u32string value_text(bool value);

// get_document_title() and set_document_title(value) and so on for the items
// that have options, acting on the form that the class's `accessed_form()`
// returns: for use inside the public class of a converter.
#define ZELTO_DIALECT_ACCESSORS(name, type, ...)                                                             \
    type get_##name() const { return accessed_form().name; }                                                 \
    bool set_##name(::zelto::dialect::AccessorValue<type> value)                                             \
    {                                                                                                        \
        return accessed_form().set_##name(::zelto::dialect::value_text(value));                             \
    }

} // namespace zelto::dialect
