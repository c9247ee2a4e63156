#include "zelto_md2docx/scripts/script_expression.hpp"

#include "zelto_md2docx/scripts/script_tokens.hpp"

#include "common/utf.hpp"

#include <optional>
#include <vector>

namespace zelto::md2docx {

namespace {

using common::NumericError;
using common::NumericOperator;
using common::NumericValue;

// Deeper parentheses are no expression: the evaluator's stack stays small.
constexpr int max_nesting = 200;

// Joined strings and carried text beyond this are refused like huge numbers,
// so that doubling a variable again and again cannot exhaust memory.
constexpr size_t max_text_length = 1'000'000;

std::u32string error_message(NumericError error, std::u32string_view expression)
{
    const std::u32string quoted = U"※ 警告: 「" + std::u32string(expression) + U"」";
    switch (error) {
    case NumericError::zero_division: return quoted + U"はゼロで割っています";
    case NumericError::negative_fractional_power: return quoted + U"は負数の小数乗です";
    case NumericError::zero_negative_power: return quoted + U"はゼロの負数乗です";
    case NumericError::too_large: break;
    }
    return quoted + U"は大きすぎて計算できません";
}

// A value with the place of the text it came from.
struct Operand {
    ScriptValue value;
    size_t begin;
    size_t end;
};

class Evaluator {
public:
    Evaluator(std::u32string_view text, const ScriptVariables& variables)
        : text_(text), variables_(variables), tokens_(tokenize_expression(text)),
          closing_(closing_parentheses(tokens_))
    {
    }

    // Nothing when the tokens do not form an expression.
    std::optional<ScriptValue> evaluate()
    {
        if (tokens_.empty())
            return std::nullopt;
        Operand result = sum(whole_expression);
        if (malformed_ || next_ != tokens_.size())
            return std::nullopt;
        return std::move(result.value);
    }

    // The text with every known name replaced by its value, for an
    // expression that cannot be read; unknown names are warned about. A
    // value that would make the text longer than any page stays its name:
    // "x = x + x" repeated would double the text at each step.
    ScriptValue substituted_text()
    {
        constexpr size_t longest_text = 100'000;
        warnings_.clear();
        std::u32string out;
        size_t copied = 0;
        for (const auto& token : tokens_) {
            if (token.kind != TokenKind::name)
                continue;
            out += text_.substr(copied, token.begin - copied);
            std::u32string value = lookup(token).value.take_written();
            if (out.size() + value.size() <= longest_text)
                out += value;
            else
                out += text_.substr(token.begin, token.end - token.begin);
            copied = token.end;
        }
        out += text_.substr(copied);
        return ScriptValue::PlainText{std::move(out)};
    }

    const std::vector<std::u32string>& warnings() const { return warnings_; }

private:
    const ScriptToken* peek() const { return next_ < tokens_.size() ? &tokens_[next_] : nullptr; }

    bool at(TokenKind kind) const { return peek() && peek()->kind == kind; }

    // The group (the index of its opening parenthesis, or npos for the whole
    // expression) is named in the warnings of the operations directly inside it.
    Operand sum(size_t group)
    {
        Operand left = product(group);
        while (!malformed_ && (at(TokenKind::plus) || at(TokenKind::minus))) {
            const auto op = tokens_[next_++].kind == TokenKind::plus ? NumericOperator::add : NumericOperator::subtract;
            Operand right = product(group);
            left = combine(op, std::move(left), std::move(right), group);
        }
        return left;
    }

    Operand product(size_t group)
    {
        Operand left = power(group);
        while (!malformed_) {
            NumericOperator op;
            if (at(TokenKind::times))
                op = NumericOperator::multiply;
            else if (at(TokenKind::divide))
                op = NumericOperator::true_divide;
            else if (at(TokenKind::floor_divide))
                op = NumericOperator::floor_divide;
            else if (at(TokenKind::modulo))
                op = NumericOperator::modulo;
            else
                break;
            ++next_;
            Operand right = power(group);
            left = combine(op, std::move(left), std::move(right), group);
        }
        return left;
    }

    // Powers associate to the left like every other operator here.
    Operand power(size_t group)
    {
        Operand left = signed_primary();
        while (!malformed_ && at(TokenKind::power)) {
            ++next_;
            Operand right = signed_primary();
            left = combine(NumericOperator::power, std::move(left), std::move(right), group);
        }
        return left;
    }

    // A "-" is a sign only where an operand is expected: at the start, after
    // an operator or after "(". So "1-2^2" is -3, not (-2)^2 + 1, while the
    // sign binds tighter than "^" ("-2^2" is 4).
    Operand signed_primary()
    {
        if (!at(TokenKind::minus))
            return primary();
        const size_t begin = tokens_[next_++].begin;
        Operand operand = primary();
        if (malformed_)
            return operand;
        if (const auto* number = operand.value.number())
            return {common::negated(*number), begin, operand.end};
        if (operand.value.failed())
            return {std::move(operand.value), begin, operand.end};
        return {ScriptValue::PlainText{std::u32string(text_.substr(begin, operand.begin - begin)) +
                                       operand.value.take_written()},
                begin, operand.end};
    }

    Operand primary()
    {
        const ScriptToken* token = peek();
        if (!token) {
            malformed_ = true;
            return {ScriptValue::Failed{}, text_.size(), text_.size()};
        }
        ++next_;
        switch (token->kind) {
        case TokenKind::number:
            if (auto number = common::read_number(common::to_utf8(token->text)))
                return {std::move(*number), token->begin, token->end};
            break;
        case TokenKind::string:
            return {ScriptValue::QuotedString{token->text}, token->begin, token->end};
        case TokenKind::name:
            if (token->text == U"int" && at(TokenKind::open))
                return whole_part(token->begin);
            return lookup(*token);
        case TokenKind::open: return parenthesised();
        default: break;
        }
        malformed_ = true;
        return {ScriptValue::Failed{}, token->begin, token->end};
    }

    // `next_` is just past the opening parenthesis.
    Operand parenthesised()
    {
        const size_t group = next_ - 1;
        const size_t begin = tokens_[group].begin;
        if (++depth_ > max_nesting) {
            malformed_ = true;
            return {ScriptValue::Failed{}, begin, begin};
        }
        Operand inner = sum(group);
        --depth_;
        if (malformed_ || !at(TokenKind::close)) {
            malformed_ = true;
            return inner;
        }
        const size_t end = tokens_[next_++].end;
        return {std::move(inner.value), begin, end};
    }

    Operand whole_part(size_t begin)
    {
        ++next_;
        Operand inner = parenthesised();
        if (malformed_ || inner.value.failed())
            return {std::move(inner.value), begin, inner.end};
        if (const auto* number = inner.value.number())
            return {NumericValue(common::truncated(*number)), begin, inner.end};
        warnings_.push_back(U"※ 警告: 「" + inner.value.take_written() + U"」を整数にできません");
        return {ScriptValue::PlainText{}, begin, inner.end};
    }

    Operand lookup(const ScriptToken& token)
    {
        const auto found = variables_.find(token.text);
        if (found != variables_.end())
            return {found->second, token.begin, token.end};
        warnings_.push_back(U"※ 警告: 「" + token.text + U"」という変数は未定義です");
        return {ScriptValue::PlainText{token.text}, token.begin, token.end};
    }

    Operand combine(NumericOperator op, Operand left, Operand right, size_t group)
    {
        const size_t begin = left.begin;
        const size_t end = right.end;
        if (malformed_)
            return {ScriptValue::Failed{}, begin, end};
        if (left.value.failed() || right.value.failed())
            return {ScriptValue::Failed{}, begin, end};
        const auto* l = left.value.number();
        const auto* r = right.value.number();
        if (l && r) {
            auto result = common::apply(op, *l, *r);
            if (auto* value = std::get_if<NumericValue>(&result))
                return {std::move(*value), begin, end};
            warn(std::get<NumericError>(result), group);
            return {ScriptValue::Failed{}, begin, end};
        }
        const auto* ls = left.value.string();
        const auto* rs = right.value.string();
        std::u32string joined;
        if (op == NumericOperator::add && ls && rs) {
            if (ls->content.size() + rs->content.size() > max_text_length)
                return too_long(begin, end, group);
            joined = ls->content + rs->content;
            return {ScriptValue::QuotedString{std::move(joined)}, begin, end};
        }
        // What cannot be computed stays as text, as it was written.
        joined = left.value.take_written();
        joined += text_.substr(left.end, right.begin - left.end);
        joined += right.value.take_written();
        if (joined.size() > max_text_length)
            return too_long(begin, end, group);
        return {ScriptValue::PlainText{std::move(joined)}, begin, end};
    }

    Operand too_long(size_t begin, size_t end, size_t group)
    {
        warn(NumericError::too_large, group);
        return {ScriptValue::Failed{}, begin, end};
    }

    // A group is named by the text inside its parentheses; the outermost one
    // is the whole expression.
    void warn(NumericError error, size_t group)
    {
        if (group == whole_expression) {
            warnings_.push_back(error_message(error, text_));
            return;
        }
        const size_t begin = tokens_[group].end;
        const size_t end = closing_[group] < tokens_.size() ? tokens_[closing_[group]].begin : text_.size();
        warnings_.push_back(error_message(error, text_.substr(begin, end - begin)));
    }

    // For each opening parenthesis the index of its closing one (npos for none).
    static std::vector<size_t> closing_parentheses(const std::vector<ScriptToken>& tokens)
    {
        std::vector<size_t> closing(tokens.size(), whole_expression);
        std::vector<size_t> open;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].kind == TokenKind::open) {
                open.push_back(i);
            } else if (tokens[i].kind == TokenKind::close && !open.empty()) {
                closing[open.back()] = i;
                open.pop_back();
            }
        }
        return closing;
    }

    static constexpr size_t whole_expression = std::u32string_view::npos;

    std::u32string_view text_;
    const ScriptVariables& variables_;
    std::vector<ScriptToken> tokens_;
    std::vector<size_t> closing_;
    size_t next_ = 0;
    int depth_ = 0;
    bool malformed_ = false;
    std::vector<std::u32string> warnings_;
};

} // namespace

ScriptValue evaluate_expression(std::u32string_view expression, const ScriptVariables& variables,
                                common::WarningTarget& line)
{
    Evaluator evaluator(expression, variables);
    auto value = evaluator.evaluate();
    if (!value)
        value = evaluator.substituted_text();
    for (const auto& warning : evaluator.warnings())
        line.append_warning_message(warning);
    return std::move(*value);
}

} // namespace zelto::md2docx
