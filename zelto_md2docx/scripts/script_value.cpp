/*
 * Gives the text form of a script value and the starting variables. take_written moves a string's
 * content out instead of copying it. written runs take_written on a copy, so the value it is
 * called on stays whole. A failed value is written as "〓".
 */
#include "zelto_md2docx/scripts/script_value.hpp"

#include "common/utf.hpp"

namespace zelto::md2docx {

namespace {

constexpr std::u32string_view failed_text = U"〓";

} // namespace

std::u32string ScriptValue::written() const
{
    return ScriptValue(*this).take_written();
}

std::u32string ScriptValue::take_written()
{
    if (const auto* value = number())
        return common::to_u32(common::number_text(*value));
    if (auto* string = std::get_if<QuotedString>(&value_))
        return U"'" + std::move(string->content) + U"'";
    if (auto* text = std::get_if<PlainText>(&value_))
        return std::move(text->text);
    return std::u32string(failed_text);
}

ScriptVariables initial_script_variables()
{
    ScriptVariables variables;
    variables.emplace(U"pi", common::NumericValue(3.141592653589793));
    variables.emplace(U"e", common::NumericValue(2.718281828459045));
    return variables;
}

} // namespace zelto::md2docx
