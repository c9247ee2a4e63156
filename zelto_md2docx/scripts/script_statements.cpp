/*
 * Runs one script by cutting it at each ";" into statements, writing out compound assignments, and
 * then reading each statement as print(...), as an assignment, or as invalid with a warning. An
 * assignment evaluates its right side with evaluate_expression and stores the result in the shared
 * variables. A print evaluates its argument the same way and appends printed_text of the written
 * value to the output. A warning never stops the later statements, so one script can give both
 * printed text and several warnings.
 */
#include "zelto_md2docx/scripts/script_statements.hpp"

#include "zelto_md2docx/scripts/script_expression.hpp"
#include "zelto_md2docx/scripts/script_tokens.hpp"

#include "common/digit_grouping.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

#include <optional>

namespace zelto::md2docx {

namespace {

constexpr std::u32string_view print_opener = U"print(";
constexpr std::u32string_view str_opener = U"str(";

bool is_quote(char32_t c)
{
    return c == U'\'' || c == U'"';
}

bool is_blank(char32_t c)
{
    // Unlike the tokenizer's blank test, a line feed is not a blank here.
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// The length of the name at the start of `text` (0 for none).
size_t name_length(std::u32string_view text)
{
    if (text.empty() || !is_name_start(text[0]))
        return 0;
    size_t length = 1;
    while (length < text.size() && is_name_part(text[length]))
        ++length;
    return length;
}

std::u32string_view after_blanks(std::u32string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::u32string_view before_blanks(std::u32string_view text)
{
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "name op= expression" becomes "name = name op (expression)"; other
// statements stay as they are.
std::u32string with_compound_assignment_written_out(std::u32string_view statement)
{
    const size_t length = name_length(statement);
    if (length == 0)
        return std::u32string(statement);
    const std::u32string_view name = statement.substr(0, length);
    const std::u32string_view rest = after_blanks(statement.substr(length));
    // Only a single operator character directly before "=" counts. For example, "x *= 1 + 2" gives
    // name "x" and rest "*= 1 + 2", and becomes "x = x * ( 1 + 2)", where the parentheses keep the
    // precedence. "x == 1" stays as it is because "=" is not in the set.
    if (rest.size() < 2 || rest[1] != U'=' || std::u32string_view(U"+-*/%").find(rest[0]) == std::u32string_view::npos)
        return std::u32string(statement);
    return std::u32string(name) + U" = " + std::u32string(name) + U" " + rest[0] + U" (" +
           std::u32string(rest.substr(2)) + U")";
}

// Whether the parenthesis at `open` is closed by the last character.
bool closes_at_end(std::u32string_view text, size_t open)
{
    // Depth is counted from `open`, and parentheses inside quotes are skipped. The result is true
    // only if the first return to depth 0 is the last character: "print(a)(b)" closes at index 7
    // and gives false. An unclosed parenthesis or quote also gives false.
    int depth = 0;
    std::optional<char32_t> quote;
    for (size_t i = open; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (quote) {
            if (c == *quote)
                quote.reset();
        } else if (is_quote(c)) {
            quote = c;
        } else if (c == U'(') {
            ++depth;
        } else if (c == U')' && --depth == 0) {
            return i + 1 == text.size();
        }
    }
    return false;
}

struct PrintArguments {
    std::u32string_view expression;
    std::u32string_view option;
};

// The inside of "print(...)" split into the expression and a quoted option
// after a final comma.
PrintArguments print_arguments(std::u32string_view inside)
{
    inside = before_blanks(inside);
    // For "x, '3'", the last quote is at 5, and find_last_of searches back from 4 and finds the
    // opening quote at 3. The head "x," ends with a comma, so the expression is "x" and the option
    // is "3". For "'abc'" the head is empty, so the whole text is the expression.
    if (inside.size() >= 2 && is_quote(inside.back())) {
        const size_t open_quote = inside.find_last_of(inside.back(), inside.size() - 2);
        if (open_quote != std::u32string_view::npos) {
            const std::u32string_view head = before_blanks(inside.substr(0, open_quote));
            if (head.ends_with(U','))
                return {common::strip_white_space(head.substr(0, head.size() - 1)),
                        inside.substr(open_quote + 1, inside.size() - open_quote - 2)};
        }
    }
    return {common::strip_white_space(inside), {}};
}

bool is_plain_decimal(std::u32string_view text)
{
    const size_t point = text.find(U'.');
    const std::u32string_view whole = text.substr(0, point);
    const std::u32string_view fraction = point == std::u32string_view::npos ? U"" : text.substr(point + 1);
    // Digits with at most one point and digits on both sides of it. "-5" and "5." fail, so
    // negatives and such forms are never grouped; ".5" is already "0.5" by the time printed_text
    // calls this.
    if (whole.empty() || (point != std::u32string_view::npos && fraction.empty()))
        return false;
    for (std::u32string_view part : {whole, fraction})
        for (char32_t c : part)
            if (c < U'0' || c > U'9')
                return false;
    return true;
}

// Trailing "0000", then "0000万", then "0000億" dropped, in that order.
std::u32string without_empty_myriads(std::u32string grouped)
{
    // The suffixes are tried in this order, each at most once, and each after the one before has
    // gone.
    for (std::u32string_view empty : {U"0000", U"0000万", U"0000億"})
        if (grouped.ends_with(empty))
            grouped.resize(grouped.size() - empty.size());
    return grouped;
}

std::u32string grouped_whole_part(std::u32string_view number, std::u32string_view option)
{
    const size_t point = number.find(U'.');
    const std::string whole = common::to_utf8(number.substr(0, point));
    const std::u32string_view fraction = point == std::u32string_view::npos ? U"" : number.substr(point);
    std::u32string grouped;
    // Only the whole part is grouped; the fraction is put back with its point. Any option other
    // than "3" and "4" that reaches this point ("4s" or "4-") drops the empty groups.
    if (option == U"3")
        grouped = common::group_by_three(whole);
    else if (option == U"4")
        grouped = common::group_by_myriads(whole);
    else
        grouped = without_empty_myriads(common::group_by_myriads(whole));
    return grouped + std::u32string(fraction);
}

void print(std::u32string_view inside, ScriptVariables& variables, common::WarningTarget& line,
           std::u32string& output)
{
    auto [expression, option] = print_arguments(inside);
    // A wrapping str(...) is taken off only when its parenthesis closes at the end, and the inside
    // is evaluated directly.
    if (expression.starts_with(str_opener) && closes_at_end(expression, str_opener.size() - 1))
        expression = expression.substr(str_opener.size(), expression.size() - str_opener.size() - 1);
    output += printed_text(evaluate_expression(expression, variables, line).take_written(), option, line);
}

} // namespace

std::u32string printed_text(std::u32string written, std::u32string_view option, common::WarningTarget& line)
{
    // This turns ".5" into "0.5", before the decimal check, so that the value can be grouped.
    if (written.starts_with(U'.'))
        written.insert(written.begin(), U'0');
    const bool known_option = option.empty() || option == U"3" || option == U"4" || option == U"4s" || option == U"4-";
    if (!known_option)
        line.append_warning_message(U"※ 警告: 「" + std::u32string(option) + U"」は不正なオプションです");
    else if (!option.empty() && is_plain_decimal(written))
        written = grouped_whole_part(written, option);
    // A string value comes from take_written in single quotes, so this gives its content. Grouping
    // has already run, so a quoted "'123'" is not taken as a decimal and is not grouped.
    if (written.size() >= 2 && is_quote(written.front()) && written.back() == written.front())
        written = written.substr(1, written.size() - 2);
    return written;
}

std::u32string execute_script(std::u32string_view script, ScriptVariables& variables, common::WarningTarget& line)
{
    // Only one exact trailing "<br>" is removed, so it never becomes a statement of its own.
    if (script.ends_with(U"<br>"))
        script.remove_suffix(4);
    std::u32string output;
    while (true) {
        // For the last statement `end` is npos, and substr then takes the rest of the script.
        const size_t end = script.find(U';');
        const std::u32string statement =
            with_compound_assignment_written_out(common::strip_white_space(script.substr(0, end)));
        // Empty statements, as in "a=1;;b=2" or after a final ";", are skipped without a warning.
        if (statement.empty()) {
            // Nothing to do.
        } else if (statement.starts_with(print_opener) && closes_at_end(statement, print_opener.size() - 1)) {
            print(std::u32string_view(statement).substr(print_opener.size(),
                                                        statement.size() - print_opener.size() - 1),
                  variables, line, output);
        } else if (const size_t length = name_length(statement);
                   length > 0 && after_blanks(std::u32string_view(statement).substr(length)).starts_with(U'=')) {
            const std::u32string_view expression =
                common::strip_white_space(after_blanks(std::u32string_view(statement).substr(length)).substr(1));
            ScriptValue value = evaluate_expression(expression, variables, line);
            // Whatever evaluate_expression gives, a failed value included, is stored: a new name
            // is added and an existing one is replaced.
            variables.insert_or_assign(statement.substr(0, length), std::move(value));
        } else {
            line.append_warning_message(U"※ 警告: 「" + statement + U"」は不正なスクリプトです");
        }
        if (end == std::u32string_view::npos)
            break;
        // This moves past the ";" to the next statement.
        script.remove_prefix(end + 1);
    }
    return output;
}

} // namespace zelto::md2docx
