/*
 * Splits a formula's source into tokens and settles their pairings in four passes that the
 * constructor runs in a fixed order. split copies the source into buffer_, padding missing braces
 * at either end, then cuts it into tokens whose texts are views into buffer_. balance_braces and
 * pair_brackets record each pair in partner. settle_changes runs last because it rebuilds the
 * vector, keeping only the change markers that pair and remapping every partner index.
 */
#include "zelto_md2docx/math/formula_tokens.hpp"

#include "common/unicode.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zelto::md2docx {

namespace {

constexpr auto npos = std::u32string::npos;

// 0 for "(", 1 for "[", 2 for "\{"; the same for their closers.
std::size_t bracket_kind(std::u32string_view text)
{
    // Any other text counts as 2; an escaped brace's token text is the brace alone.
    return text == U"(" || text == U")" ? 0 : text == U"[" || text == U"]" ? 1 : 2;
}

} // namespace

FormulaTokens::FormulaTokens(std::u32string_view source, TrackChange change)
{
    split(source);
    balance_braces();
    pair_brackets();
    settle_changes(change);
}

void FormulaTokens::split(std::u32string_view source)
{
    // Braces the source lacks are added at its ends, so the buffer is
    // settled before any token points into it.
    long depth = 0;
    long lowest = 0;
    // Counts depth as the tokenizer will, skipping the character after each backslash so that
    // escaped braces do not count. For "}a{{" depth ends at 1 and lowest at -1, so one "{" goes
    // before and two "}" go after: "{}a{{}}".
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == U'\\')
            ++i;
        else if (source[i] == U'{')
            ++depth;
        else if (source[i] == U'}')
            lowest = std::min(lowest, --depth);
    }
    buffer_.reserve(source.size() + static_cast<std::size_t>(depth - 2 * lowest));
    buffer_.append(static_cast<std::size_t>(-lowest), U'{');
    buffer_.append(source);
    buffer_.append(static_cast<std::size_t>(depth - lowest), U'}');

    const std::u32string_view text = buffer_;
    // A backslash that ends the source escapes nothing: not the braces added after it.
    const std::size_t source_end = static_cast<std::size_t>(-lowest) + source.size();
    // Each token takes at least one character, so the buffer's length bounds the count.
    tokens_.reserve(text.size());
    auto add = [&](TokenKind kind, std::size_t at, std::size_t length) {
        tokens_.push_back({kind, text.substr(at, length)});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : U'\0';
        // Command names run over ASCII letters only, so "\alpha2" gives the command alpha and then
        // 2. "\{" and "\}" become brackets, and a backslash before anything else escapes that one
        // character, a blank included.
        if (c == U'\\') {
            if (i + 1 == source_end) {
                add(TokenKind::ordinary, i, 1);
            } else if (common::is_ascii_letter(next)) {
                std::size_t end = i + 1;
                while (end < text.size() && common::is_ascii_letter(text[end]))
                    ++end;
                add(TokenKind::command, i + 1, end - i - 1);
                i = end - 1;
            } else if (next == U'\\') {
                add(TokenKind::command, i, 2);
                ++i;
            } else if (next == U'{' || next == U'}') {
                add(next == U'{' ? TokenKind::open_bracket : TokenKind::close_bracket, i + 1, 1);
                ++i;
            } else {
                add(TokenKind::escape, i + 1, 1);
                ++i;
            }
        } else if (common::is_white_space(c)) {
            continue; // blanks are no part of a formula
        } else if (c == U'{' || c == U'}') {
            add(c == U'{' ? TokenKind::open_brace : TokenKind::close_brace, i, 1);
        } else if (c == U'(' || c == U'[') {
            add(TokenKind::open_bracket, i, 1);
        } else if (c == U')' || c == U']') {
            add(TokenKind::close_bracket, i, 1);
        } else if (c == U'_') {
            add(TokenKind::subscript, i, 1);
        } else if (c == U'^') {
            add(TokenKind::superscript, i, 1);
        } else if (c == U'&') {
            add(TokenKind::ampersand, i, 1);
        } else if ((c == U'-' || c == U'+') && next == U'>') {
            add(TokenKind::change, i, 2);
            ++i;
        } else if (c == U'<' && (next == U'-' || next == U'+')) {
            add(TokenKind::change, i, 2);
            ++i;
        } else {
            add(TokenKind::ordinary, i, 1);
        }
    }
}

// Pairs braces with a stack. After split's padding every brace finds a partner.
void FormulaTokens::balance_braces()
{
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].kind == TokenKind::open_brace) {
            open.push_back(i);
        } else if (tokens_[i].kind == TokenKind::close_brace && !open.empty()) {
            tokens_[i].partner = open.back();
            tokens_[open.back()].partner = i;
            open.pop_back();
        }
    }
}

void FormulaTokens::pair_brackets()
{
    // Brackets pair inside their brace group only, each closer with the
    // nearest open bracket of its kind; open brackets above that one stay
    // unpaired. The counts keep the search linear.
    constexpr std::size_t barrier = npos;
    // Holds bracket indices, plus a barrier for each enclosing brace. counts gives, for each brace
    // level, how many open brackets of each kind lie above the current barrier.
    std::vector<std::size_t> open;
    std::vector<std::array<std::size_t, 3>> counts{{0, 0, 0}};
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        FormulaToken& token = tokens_[i];
        if (token.kind == TokenKind::open_brace) {
            open.push_back(barrier);
            counts.push_back({0, 0, 0});
        } else if (token.kind == TokenKind::close_brace) {
            while (!open.empty() && open.back() != barrier)
                open.pop_back();
            if (!open.empty())
                open.pop_back();
            if (counts.size() > 1)
                counts.pop_back();
        } else if (token.kind == TokenKind::open_bracket) {
            open.push_back(i);
            ++counts.back()[bracket_kind(token.text)];
        } else if (token.kind == TokenKind::close_bracket) {
            const std::size_t kind = bracket_kind(token.text);
            // A nonzero count guarantees an opener of this kind above the barrier, so the loop
            // below never pops a barrier or runs off the stack.
            if (counts.back()[kind] == 0)
                continue;
            while (true) {
                const std::size_t opener = open.back();
                open.pop_back();
                const std::size_t opener_kind = bracket_kind(tokens_[opener].text);
                --counts.back()[opener_kind];
                if (opener_kind == kind) {
                    token.partner = opener;
                    tokens_[opener].partner = i;
                    break;
                }
            }
        }
    }
}

void FormulaTokens::settle_changes(TrackChange change)
{
    // "->" in a formula may also be an arrow and "<-" a comparison with a
    // negative number: they are markers only where they make a pair.
    if (std::none_of(tokens_.begin(), tokens_.end(), [](const FormulaToken& t) { return t.kind == TokenKind::change; }))
        return;
    // The positions of the last "<-" and "<+" let each opener check in constant time whether a
    // closer of its kind comes later.
    std::size_t last_deletion_end = npos;
    std::size_t last_insertion_end = npos;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].kind != TokenKind::change)
            continue;
        if (tokens_[i].text == U"<-")
            last_deletion_end = i;
        else if (tokens_[i].text == U"<+")
            last_insertion_end = i;
    }
    auto later = [](std::size_t end, std::size_t i) { return end != npos && end > i; };
    std::vector<FormulaToken> settled;
    settled.reserve(tokens_.size());
    // Splitting a marker into two tokens shifts every later token, so each old index is mapped to
    // its new position for the partner fix-up; change tokens have no partner.
    std::vector<std::size_t> new_index(tokens_.size());
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        FormulaToken token = tokens_[i];
        if (token.kind == TokenKind::change) {
            const std::u32string_view marker = token.text;
            bool is_marker = false;
            // change is the running state, so changes do not nest: an opener counts only outside
            // any change, and a closer only inside its own kind. Starting from none, "a->b<-c"
            // deletes b, while in "x->y" with no later "<-" the "-" and ">" stay ordinary
            // characters.
            if (marker == U"->" && change == TrackChange::none && later(last_deletion_end, i)) {
                token.change = change = TrackChange::deletion;
                is_marker = true;
            } else if (marker == U"+>" && change == TrackChange::none && later(last_insertion_end, i)) {
                token.change = change = TrackChange::insertion;
                is_marker = true;
            } else if ((marker == U"<-" && change == TrackChange::deletion) ||
                       (marker == U"<+" && change == TrackChange::insertion)) {
                token.change = change = TrackChange::none;
                is_marker = true;
            }
            if (!is_marker) {
                new_index[i] = settled.size();
                settled.push_back({TokenKind::ordinary, marker.substr(0, 1)});
                settled.push_back({TokenKind::ordinary, marker.substr(1, 1)});
                continue;
            }
        }
        new_index[i] = settled.size();
        settled.push_back(token);
    }
    for (auto& token : settled)
        if (token.partner != npos)
            token.partner = new_index[token.partner];
    tokens_ = std::move(settled);
}

} // namespace zelto::md2docx
