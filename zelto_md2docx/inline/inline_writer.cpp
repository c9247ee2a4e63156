/*
 * Gives InlineWriter its one call, which reads each text with a new InlineReader built from the
 * writer's context. Also defines the reader's driving loop: the character-by-character read, the
 * rules that hold testing back, and the ordered chain of tests. Only CharsState carries over from
 * one write_text call to the next; the pending text and the script scan start empty each time.
 */
#include "zelto_md2docx/inline/inline_writer.hpp"

#include "common/text.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/inline/suffix.hpp"

namespace zelto::md2docx {

namespace {

// Unescaped "<br>" and "<br/>" become line feeds.
std::u32string with_line_feeds(std::u32string_view text)
{
    // Copies one character at a time, putting one line feed in place of each unescaped tag:
    // "a<br/>b" becomes "a", a line feed and "b".
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        std::u32string_view rest = text.substr(i);
        size_t length = rest.starts_with(U"<br>") ? 4 : rest.starts_with(U"<br/>") ? 5 : 0;
        if (length > 0 && common::is_unescaped(text, i)) {
            out.push_back(U'\n');
            // Skips the rest of the tag; the loop's own step then moves past its last character.
            i += length - 1;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool ends_with_three(std::u32string_view text, char32_t c)
{
    return text.size() >= 3 && text[text.size() - 1] == c && text[text.size() - 2] == c &&
           text[text.size() - 3] == c;
}

} // namespace

void InlineWriter::write_text(ooxml::RunContainer container, CharsState& state, std::u32string_view text,
                              InlineMode mode) const
{
    // The reader is built for this text only, so nothing pending is left over for the next call.
    InlineReader(context_, container, state, mode).read(text);
}

InlineReader::InlineReader(const InlineContext& context, ooxml::RunContainer container, CharsState& state,
                           InlineMode mode, int depth)
    : context_(context), container_(container), state_(state), mode_(mode), depth_(depth)
{
}

void InlineReader::read(std::u32string_view text)
{
    // Each character first serves as the look-ahead of a test on the text before it, and only then
    // is appended.
    for (char32_t c : with_line_feeds(text)) {
        if (!must_grow(c))
            test(c);
        pending_.push_back(c);
    }
    if (!must_grow(end_mark))
        test(end_mark);
    // Whatever no construct consumed is written as plain runs.
    take(pending_.size());
}

bool InlineReader::must_grow(char32_t next) const
{
    std::u32string_view text = pending_;
    if (text.empty())
        return false;
    // A text ending with "<>" grows whatever comes next.
    if (ends_with_marker(text, U"<>"))
        return true;
    if (text.starts_with(U"\\["))
        return !(text.size() >= 4 && ends_with_marker(text, U"\\]"));
    if (text.starts_with(U"_{") || text.starts_with(U"^{"))
        return !closes_script();
    char32_t last = text.back();
    // Every rule below needs one of these at the end.
    if (last != U'*' && last != U'-' && last != U'+' && last != U'<' && last != U'>')
        return false;
    // Doubling signs grow up to three: "a-" followed by "-" grows, while "a---" is tested.
    if ((last == U'*' || last == U'-' || last == U'+') && next == last && common::is_unescaped(text, text.size() - 1) &&
        !ends_with_three(text, last))
        return true;
    // The ">" of a relax symbol never starts ">>".
    if (ends_with_marker(text, U"<>>") || (ends_with_marker(text, U"<>>>") && next == U'>'))
        return true;
    if (next == U'>' && ends_with_marker(text, U">") && !ends_with_three(text, U'>'))
        return true;
    if (next == U'<' && ends_with_marker(text, U"<") && !ends_with_three(text, U'<'))
        return true;
    return false;
}

bool InlineReader::closes_script() const
{
    for (; script_.scanned < pending_.size(); ++script_.scanned) {
        char32_t c = pending_[script_.scanned];
        if (script_.scanned == 0)
            continue;
        if (script_.escaped)
            script_.escaped = false;
        else if (c == U'\\')
            script_.escaped = true;
        else if (c == U'{')
            ++script_.depth;
        else if (c == U'}')
            --script_.depth;
    }
    // The braces balance once the depth, 1 after the opening "{", falls back to 0.
    return script_.depth == 0;
}

// Whether a construct may end with this character: every construct the
// tests look for does, so other characters need no test.
bool InlineReader::may_end_construct(char32_t c) const
{
    static constexpr std::u32string_view last_characters = U"*~|]`/_-+<>@;^[{})";
    // A listed character, any forced full-width character, and in the footer the page-number
    // letters n, N and M may end a construct.
    return last_characters.find(c) != std::u32string_view::npos || is_forced_full_width(c) ||
           (mode_ == InlineMode::footer && (c == U'n' || c == U'N' || c == U'M'));
}

bool InlineReader::test(char32_t next)
{
    if (pending_.empty() || !may_end_construct(pending_.back()))
        return false;
    // The tests may change the pending text in any way.
    script_ = {};
    // The first test to act ends the chain; the "-" and "+" runs are tried before the "<<" and
    // ">>" ones.
    bool acted = test_full_width(next) || test_relax(next) || test_math() || test_script() || test_image() ||
                 test_toggle() || test_slashes() || test_underline() || test_scale(U'-') || test_scale(U'+') ||
                 test_wide() || test_narrow() || test_size_or_font() || test_variation() || test_color() ||
                 test_highlight() || test_track_change() || test_ruby() || test_sized_space() ||
                 test_page_number() || test_footnote();
    script_ = {};
    return acted;
}

std::u32string InlineReader::take(size_t marker_begin)
{
    // An index equal to the size writes everything and returns an empty marker.
    write_chars(container_, state_, context_.form, std::u32string_view(pending_).substr(0, marker_begin));
    std::u32string marker = pending_.substr(marker_begin);
    pending_.clear();
    return marker;
}

void InlineReader::apply(std::u32string_view marker)
{
    state_.apply_font_decorator(marker);
}

} // namespace zelto::md2docx
