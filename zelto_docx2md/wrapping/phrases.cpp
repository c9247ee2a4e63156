/*
 * Cuts one paragraph's text into phrases, the pieces that line packing keeps whole. PhraseCutter
 * appends each character to the current phrase, then take_character decides whether the phrase
 * ends there, testing the cases in a fixed order. The escape, decorator, picture, script-group and
 * formula-end tables are built once in the constructor and read through cursors that only move
 * forward as pos_ grows. Decorators are gathered apart and emitted as phrases of their own.
 * Brackets follow get_parens' pairing: a group that fits KEPT_GROUP_WIDTH stays in one phrase,
 * while a longer one has its runs of opening and closing brackets split off.
 */
#include "zelto_docx2md/wrapping/phrases.hpp"

#include "zelto_docx2md/wrapping/marks.hpp"

#include <algorithm>
#include <optional>

namespace zelto::docx2md {

namespace {

bool is_digit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

// Asked twice of every character: a switch, not a search of a string.
bool is_stop(char32_t c)
{
    switch (c) {
    case U',':
    case U'.':
    case U'，':
    case U'、':
    case U'．':
    case U'。':
        return true;
    default:
        return false;
    }
}

// Characters whose runs find_decorator takes as decorators; a run of two or three counts, and a
// lone "*" counts too.
bool may_repeat_into_decorator(char32_t c)
{
    return c == U'*' || c == U'-' || c == U'+' || c == U'>' || c == U'<';
}

// A phrase that opens with "@" and has no closing "@" yet is an unfinished font name, which may
// hold blanks. take_character does not let a blank end it.
bool is_open_font_decorator(std::u32string_view phrase)
{
    constexpr size_t max_font_name = 66;
    return !phrase.empty() && phrase.front() == U'@' && phrase.size() - 1 <= max_font_name &&
           phrase.find(U'@', 1) == std::u32string_view::npos;
}

// Length of the run of brackets of one side that ends the text.
size_t bracket_run_at_end(std::u32string_view text, bool opening)
{
    // Example: "ab（「" with `opening` true gives 2, and with `opening` false gives 0.
    size_t run = 0;
    while (run < text.size()) {
        const int code = paren_code(text[text.size() - 1 - run]);
        if (code == 0 || (code > 0) != opening)
            break;
        ++run;
    }
    return run;
}

// The positions after which a sub- or superscript group "_{…}" (without
// inner braces) would be cut: from just before its "_" to just before its "}".
std::vector<bool> inside_script_groups(std::u32string_view text)
{
    // Example: "x_{ab}" marks positions 0 to 4, so no cut falls after "x" or inside the group. A
    // group holding another "{" is left unmarked.
    std::vector<bool> inside(text.size(), false);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] != U'_' && text[i] != U'^') || text[i + 1] != U'{')
            continue;
        size_t close = i + 2;
        while (close < text.size() && text[close] != U'{' && text[close] != U'}')
            ++close;
        if (close == text.size() || text[close] != U'}')
            continue;
        for (size_t k = i == 0 ? 0 : i - 1; k < close; ++k)
            inside[k] = true;
    }
    return inside;
}

// The positions of the "]" of every unescaped "\]".
std::vector<size_t> formula_ends(std::u32string_view text, const std::vector<bool>& escaped)
{
    std::vector<size_t> ends;
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == U']' && text[i - 1] == U'\\' && !escaped[i - 1])
            ends.push_back(i);
    return ends;
}

// The span among `spans` (ordered, not overlapping) that holds `pos`,
// advancing `cursor` as the positions grow.
const Span* span_holding(const std::vector<Span>& spans, size_t& cursor, size_t pos)
{
    while (cursor < spans.size() && spans[cursor].end <= pos)
        ++cursor;
    return cursor < spans.size() && spans[cursor].begin <= pos ? &spans[cursor] : nullptr;
}

class PhraseCutter {
public:
    PhraseCutter(std::u32string_view text, const std::vector<Paren>& parens)
        : text_(text), parens_(parens), escaped_(escaped_positions(text)),
          decorator_spans_(enclosed_decorator_spans(text, escaped_)), picture_spans_(picture_spans(text)),
          in_script_group_(inside_script_groups(text)), formula_ends_(formula_ends(text, escaped_))
    {
    }

    std::vector<std::u32string> cut()
    {
        // pos_ is a member so every helper reads the same position. The character is appended
        // before take_character runs, so on entry phrase_ ends with text_[pos_].
        for (pos_ = 0; pos_ < text_.size(); ++pos_) {
            phrase_ += text_[pos_];
            take_character();
        }
        close_decorators();
        close(phrase_);
        return std::move(phrases_);
    }

private:
    char32_t next() const { return pos_ + 1 < text_.size() ? text_[pos_ + 1] : 0; }
    bool is_last() const { return pos_ + 1 == text_.size(); }

    // Whether the phrase ends with `marker` and the marker is unescaped.
    bool ends_with(std::u32string_view marker) const
    {
        // escaped_ is read at the marker's first character, which lies at pos_ + 1 - marker.size()
        // because the phrase ends at pos_.
        return std::u32string_view(phrase_).ends_with(marker) && !escaped_[pos_ + 1 - marker.size()];
    }

    void close(std::u32string_view phrase)
    {
        if (!phrase.empty())
            phrases_.emplace_back(phrase);
    }

    // Closes the phrase without its last `length` characters, which stay.
    void close_before_last(size_t length)
    {
        // Clamping makes a length beyond the phrase keep all of it and close nothing. Example: on
        // "ab\[", length 2 closes "ab" and keeps "\[".
        length = std::min(length, phrase_.size());
        close(std::u32string_view(phrase_).substr(0, phrase_.size() - length));
        phrase_.erase(0, phrase_.size() - length);
    }

    void close_phrase()
    {
        close(phrase_);
        phrase_.clear();
    }

    void close_decorators()
    {
        close(decorators_);
        decorators_.clear();
    }

    void take_character()
    {
        const char32_t c = text_[pos_];
        const Decorator decorator = find_decorator();
        // A decorator that ends here moves out of the phrase into decorators_. Adjacent decorators
        // thus build one phrase, which is emitted at the first character that neither ends a
        // decorator nor waits for one, or at the text's end.
        if (decorator.length > 0) {
            close_before_last(decorator.length);
            decorators_ += phrase_;
            phrase_.clear();
        }
        if ((decorator.length == 0 && !decorator.waits) || is_last())
            close_decorators();
        if (decorator.length > 0 || decorator.waits)
            return;
        // Inside a short formula nothing cuts, until its "]" closes the phrase with the whole
        // formula.
        if (short_formula_end_) {
            if (pos_ == *short_formula_end_) {
                close_phrase();
                short_formula_end_.reset();
            }
            return;
        }
        // At the next-to-last character of a text that ends in line space, no cut is made, so that
        // trailing space stays on the phrase before it.
        if (pos_ + 2 == text_.size() && is_line_space(text_.back()))
            return;
        // Tabs and ideographic spaces never end a phrase; only a blank can.
        if (c == U'\t' || c == U'　')
            return;
        if (in_script_group_[pos_])
            return;
        // The line feed itself is dropped, and "<br>" becomes a phrase that line packing puts on a
        // line of its own.
        if (c == U'\n') {
            phrase_.pop_back();
            close_phrase();
            phrases_.emplace_back(U"<br>");
            return;
        }
        // At a picture reference's last character, the text before the reference is closed first,
        // and then the reference is closed as one phrase. Example: "see ![a](b)" gives "see " and
        // "![a](b)".
        if (const Span* picture = span_holding(picture_spans_, picture_cursor_, pos_)) {
            if (pos_ + 1 == picture->end) {
                close_before_last(picture->end - picture->begin);
                close_phrase();
            }
            return;
        }
        // A separator between digits, as in "1,000" or "3.14", does not end the phrase.
        if ((c == U',' || c == U'.' || c == U'，' || c == U'．') && pos_ > 0 && is_digit(text_[pos_ - 1]) &&
            is_digit(next()))
            return;
        if (take_formula_mark())
            return;
        if (c == U'\\' && !escaped_[pos_] && (next() == U'[' || next() == U']'))
            return;
        if (take_change_mark())
            return;
        if (kept_group_end_) {
            if (pos_ == *kept_group_end_) {
                close_phrase();
                kept_group_end_.reset();
            }
            return;
        }
        if (take_bracket())
            return;
        // A stop ends the phrase unless it is escaped, another stop follows, or a closing bracket
        // follows (paren_code below 0). In "です。」" the bracket stays with the stop.
        if (is_stop(c) && !escaped_[pos_] && !is_stop(next()) && paren_code(next()) >= 0) {
            close_phrase();
            return;
        }
        // The blank is already in phrase_, so the cut falls after it.
        if (c == U' ' && phrase_.front() != U' ' && !is_open_font_decorator(phrase_))
            close_phrase();
    }

    struct Decorator {
        size_t length = 0; // of the decorator that ends here
        bool waits = false; // the decorator may go on with the next character
    };

    Decorator find_decorator()
    {
        // Nothing inside a short formula or a picture reference is a decorator.
        if (short_formula_end_ || span_holding(picture_spans_, picture_cursor_, pos_))
            return {};
        if (const Span* span = span_holding(decorator_spans_, decorator_cursor_, pos_)) {
            // An enclosed decorator waits until its last character and then takes its whole span,
            // clamped to what the phrase still holds.
            if (pos_ + 1 < span->end)
                return {.waits = true};
            return {.length = std::min(span->end - span->begin, phrase_.size())};
        }
        const char32_t c = text_[pos_];
        if (c == U'`')
            return {.length = escaped_[pos_] ? 0u : 1u};
        if (c == U'~' || c == U'/')
            return {.length = ends_with(std::u32string(2, c)) ? 2u : 0u};
        if (!may_repeat_into_decorator(c))
            return {};
        size_t run = 0;
        while (run < 3 && run < phrase_.size() && phrase_[phrase_.size() - 1 - run] == c)
            ++run;
        // A run shorter than three with the same character next may still grow, so the decision
        // waits for the next character.
        if (run < 3 && next() == c)
            return {.waits = true};
        // The longest suffix of the run that starts unescaped decides: two or three characters are
        // taken, and a single "*" is taken only when no "*" follows. Example: at the second "*" of
        // "a**b", the run is 2 and "**" is taken; a lone "-" of "->" is not.
        for (size_t length = run; length > 0; --length) {
            if (escaped_[pos_ + 1 - length])
                continue;
            const bool taken = length >= 2 || (c == U'*' && next() != U'*');
            return {.length = taken ? length : 0};
        }
        return {};
    }

    // "\[" and "\]": a formula of at most half a line stays in one phrase,
    // a longer one has its marks as phrases of their own.
    bool take_formula_mark()
    {
        // Both characters must already be in the phrase, and the backslash must be unescaped. An
        // "\[" with no later "\]" is left as plain text.
        if (pos_ == 0 || text_[pos_ - 1] != U'\\' || escaped_[pos_ - 1] || phrase_.size() < 2)
            return false;
        if (text_[pos_] == U'[') {
            while (formula_cursor_ < formula_ends_.size() && formula_ends_[formula_cursor_] <= pos_)
                ++formula_cursor_;
            if (formula_cursor_ == formula_ends_.size())
                return false;
            const size_t end = formula_ends_[formula_cursor_];
            close_before_last(2);
            // The width runs from the backslash to the closing "]". A formula that fits keeps
            // growing in one phrase until short_formula_end_. A longer one makes "\[" a phrase of
            // its own and sets long_formula_open_, so that its "\]" is split off too, as line
            // packing expects.
            if (fits_width(text_.substr(pos_ - 1, end - pos_ + 2), KEPT_GROUP_WIDTH)) {
                short_formula_end_ = end;
            } else {
                close_phrase();
                long_formula_open_ = true;
            }
            return true;
        }
        if (text_[pos_] == U']' && long_formula_open_) {
            close_before_last(2);
            close_phrase();
            long_formula_open_ = false;
            return true;
        }
        return false;
    }

    // "->", "<-", "+>", "<+" are phrases of their own.
    bool take_change_mark()
    {
        const char32_t c = text_[pos_];
        // The first character of a mark returns true so that nothing cuts there. At the second,
        // the mark is split off as its own phrase. Example: "ab->c" gives "ab" and "->".
        if (((c == U'-' || c == U'+') && next() == U'>') || (c == U'<' && (next() == U'-' || next() == U'+')))
            return true;
        if (c != U'>' && c != U'-' && c != U'+')
            return false;
        for (std::u32string_view mark : {U"->", U"+>", U"<-", U"<+"})
            if (ends_with(mark)) {
                close_before_last(2);
                close_phrase();
                return true;
            }
        return false;
    }

    bool take_bracket()
    {
        while (paren_cursor_ < parens_.size() && parens_[paren_cursor_].position < pos_)
            ++paren_cursor_;
        if (paren_cursor_ == parens_.size() || parens_[paren_cursor_].position != pos_)
            return false;
        const Paren& paren = parens_[paren_cursor_];
        // An unpartnered bracket is ordinary text.
        if (!paren.partner)
            return false;
        if (!paren.is_opening()) {
            // A closing bracket waits while another closing bracket follows. At the run's last
            // bracket, the text before the run and then the run itself are closed as separate
            // phrases.
            if (paren_code(next()) < 0)
                return true;
            close_before_last(bracket_run_at_end(phrase_, false));
            close_phrase();
            return true;
        }
        // Opening brackets just before this one stay with it. If the group up to its partner fits
        // KEPT_GROUP_WIDTH, they begin the kept group.
        close_before_last(bracket_run_at_end(phrase_, true));
        if (fits_width(text_.substr(pos_, *paren.partner - pos_ + 1), KEPT_GROUP_WIDTH)) {
            kept_group_end_ = *paren.partner;
            return true;
        }
        // A long group's opening brackets join the previous phrase only when that phrase is still
        // the last one and holds nothing but opening brackets.
        if (!phrases_.empty() && opening_run_phrase_ == phrases_.size() - 1)
            phrases_.back() += phrase_;
        else
            phrases_.push_back(phrase_);
        opening_run_phrase_ = phrases_.size() - 1;
        phrase_.clear();
        return true;
    }

    std::u32string_view text_;
    const std::vector<Paren>& parens_;
    const std::vector<bool> escaped_;
    const std::vector<Span> decorator_spans_;
    const std::vector<Span> picture_spans_;
    const std::vector<bool> in_script_group_;
    const std::vector<size_t> formula_ends_;
    // Each cursor only moves forward, which needs the calls to come with non-decreasing positions.
    size_t decorator_cursor_ = 0;
    size_t picture_cursor_ = 0;
    size_t formula_cursor_ = 0;
    size_t paren_cursor_ = 0;

    size_t pos_ = 0;
    std::u32string phrase_;
    std::u32string decorators_;
    std::vector<std::u32string> phrases_;
    // While set, the position of the character that ends the current short formula or kept bracket
    // group.
    std::optional<size_t> short_formula_end_;
    std::optional<size_t> kept_group_end_;
    bool long_formula_open_ = false;
    // The last phrase when it holds only opening brackets, so that a run of
    // long groups' brackets goes on one line without rereading it.
    std::optional<size_t> opening_run_phrase_;
};

} // namespace

// The cursor over `parens` only moves forward, so the brackets must be in position order, as
// get_parens returns them.
std::vector<std::u32string> split_into_phrases(std::u32string_view text, const std::vector<Paren>& parens)
{
    return PhraseCutter(text, parens).cut();
}

} // namespace zelto::docx2md
