#pragma once
// What a script expression gives: a number, a string, text that could not be
// computed (it is carried and printed as it stands), or "〓" for a value that
// failed.

#include "common/numeric_value.hpp"

#include <map>
#include <string>
#include <variant>

namespace zelto::md2docx {

class ScriptValue {
public:
    struct QuotedString {
        std::u32string content;
    };
    struct PlainText {
        std::u32string text;
    };
    struct Failed {};

    ScriptValue(common::NumericValue number) : value_(std::move(number)) {}
    ScriptValue(QuotedString string) : value_(std::move(string)) {}
    ScriptValue(PlainText text) : value_(std::move(text)) {}
    ScriptValue(Failed failed) : value_(failed) {}

    const common::NumericValue* number() const { return std::get_if<common::NumericValue>(&value_); }
    const QuotedString* string() const { return std::get_if<QuotedString>(&value_); }
    bool failed() const { return std::holds_alternative<Failed>(value_); }
    // The value as text: strings in single quotes, numbers as number_text.
    std::u32string written() const;
    // The same text with the content moved out; the value is spent after this.
    std::u32string take_written();

private:
    std::variant<common::NumericValue, QuotedString, PlainText, Failed> value_;
};

// The variables of one conversion, by name.
using ScriptVariables = std::map<std::u32string, ScriptValue, std::less<>>;

// "pi" and "e" only.
ScriptVariables initial_script_variables();

} // namespace zelto::md2docx
