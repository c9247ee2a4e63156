/*
 * Turns a paragraph's text into Word runs by growing a pending text one character at a time.
 * Before each next character, and once more with end_mark, an ordered chain of tests checks how
 * that text ends. must_grow holds testing back while the text is an unfinished construct, such as
 * an open "\[" or "_{" or a sign that may still double; test then lets the first matching test
 * act. An acting test writes the text before its construct through take, then either hands the
 * marker to CharsState through apply or writes the construct itself. Scripts are read by a nested
 * reader that shares the container and the state. In the footer, the marker_syntax_ mask, indexed
 * through next_index_, keeps letters inside colour, highlight and ruby names from becoming page
 * fields.
 */
#include "zelto_md2docx/inline/inline_reader.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "dialect/decoration_tables.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/image.hpp"
#include "zelto_md2docx/inline/marker_syntax.hpp"
#include "zelto_md2docx/inline/math.hpp"
#include "zelto_md2docx/inline/pieces.hpp"
#include "zelto_md2docx/inline/suffix.hpp"

#include <algorithm>
#include <charconv>

namespace zelto::md2docx {

namespace {

// Unescaped "<br>" and "<br/>" become line feeds.
std::u32string with_line_feeds(std::u32string_view text)
{
    // Copies the text in chunks between the "<" signs that start line feeds; `plain` marks the
    // first character not yet copied.
    std::u32string out;
    out.reserve(text.size());
    size_t plain = 0; // start of the text not yet copied
    // Each step jumps to the next "<". After a match, `i` sits on the tag's last character, so the
    // search goes on just past it. Example: "a<br>b" matches at 1, copies "a", adds a line feed,
    // and sets `i` to 4 and `plain` to 5.
    for (size_t i = text.find(U'<'); i != std::u32string_view::npos; i = text.find(U'<', i + 1)) {
        std::u32string_view rest = text.substr(i);
        // "<br/>" fails the "<br>" test at its fourth character, so the two forms never both
        // match.
        size_t length = rest.starts_with(U"<br>") ? 4 : rest.starts_with(U"<br/>") ? 5 : 0;
        // An escaped tag, as common::is_unescaped decides, stays in the text unchanged.
        if (length > 0 && common::is_unescaped(text, i)) {
            out.append(text, plain, i - plain);
            out.push_back(U'\n');
            i += length - 1;
            plain = i + 1;
        }
    }
    // Copies the tail after the last line feed, or the whole text when there was none.
    out.append(text, plain);
    return out;
}

// True when the last three characters are all `c`; a text shorter than three never is. must_grow
// uses it to stop a run of signs from growing past three.
bool ends_with_three(std::u32string_view text, char32_t c)
{
    return text.size() >= 3 && text[text.size() - 1] == c && text[text.size() - 2] == c &&
           text[text.size() - 3] == c;
}

// A sized space wider than this is written this wide: nobody means more,
// and the blanks would only swell the document.
constexpr double widest_sized_space = 1000.0;
// Scripts nested deeper than this are written as they stand.
constexpr int deepest_script = 32;
// Longer numbers than this are no marker: the bound keeps each test short.
constexpr size_t longest_number_marker = 64;

double parse_characters(const std::u32string& digits)
{
    // std::from_chars reads only ASCII, so the digits are converted to UTF-8 first.
    std::string ascii = common::to_utf8(digits);
    // The widest value is preset because from_chars leaves the value alone when it cannot store a
    // result, such as a number out of the range of double; that space then comes out at the widest
    // width.
    double value = widest_sized_space;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Example: "2.5" gives 2.5, and "5000" gives 1000.
    return std::min(value, widest_sized_space);
}

} // namespace

// The context is held by value, but its reference members still point at the caller's form and
// footnote numbers. The state is held by reference, so markers change the caller's CharsState.
InlineReader::InlineReader(InlineContext context, ooxml::RunContainer container, CharsState& state,
                           InlineMode mode, int depth)
    : context_(context), container_(container), state_(state), mode_(mode), depth_(depth)
{
}

void InlineReader::read(std::u32string_view text)
{
    // Line feeds are put in before reading, so every index below, including those of
    // marker_syntax_, counts characters of the converted line.
    const std::u32string line = with_line_feeds(text);
    if (mode_ == InlineMode::footer)
        marker_syntax_ = inside_marker_syntax(line);
    // next_index_ is a member so the tests can tell where in the line the pending text ends;
    // test_page_number reads marker_syntax_ at next_index_ - 1, the source position of the last
    // pending character.
    for (next_index_ = 0; next_index_ < line.size(); ++next_index_) {
        const char32_t c = line[next_index_];
        // The test sees the pending text with `c` as its look-ahead, and only then is `c`
        // appended. A construct is thus recognised once its last character is in and the character
        // after it is known.
        if (!must_grow(c))
            test(c);
        pending_.push_back(c);
    }
    // end_mark equals no real character, so rules waiting for a particular next character do not
    // hold the text back here. A text that still grows, such as an unclosed "\[", is written as
    // plain runs by take.
    if (!must_grow(end_mark))
        test(end_mark);
    // Whatever no test consumed is written as plain runs.
    take(pending_.size());
}

// True while acting now would split a longer construct: the pending text is an open math or
// script, or its last sign may still double. Example: "a*" followed by "*" grows, so "**" and not
// "*" is tested.
bool InlineReader::must_grow(char32_t next) const
{
    std::u32string_view text = pending_;
    if (text.empty())
        return false;
    // Each rule needs a particular first or last character: most texts are
    // ruled out without comparing strings.
    const char32_t first = text.front();
    const char32_t last = text.back();
    // A text ending with "<>" always grows, so nothing is tested while the text ends with the
    // relax symbol.
    if (last == U'>' && ends_with_marker(text, U"<>"))
        return true;
    // Math opened by "\[" grows until it is at least four characters long and ends with "\]", so
    // "\[\]" is the shortest closed math.
    if (first == U'\\' && text.starts_with(U"\\["))
        return !(text.size() >= 4 && ends_with_marker(text, U"\\]"));
    // A script grows until closes_script finds its braces balanced.
    if ((first == U'_' || first == U'^') && (text.starts_with(U"_{") || text.starts_with(U"^{")))
        return !closes_script();
    // Every rule below needs one of these at the end.
    if (last != U'*' && last != U'-' && last != U'+' && last != U'<' && last != U'>')
        return false;
    // An unescaped "*", "-" or "+" followed by the same sign grows, up to three signs: "a**"
    // followed by "*" grows, while "a***" does not and is tested.
    if ((last == U'*' || last == U'-' || last == U'+') && next == last && common::is_unescaped(text, text.size() - 1) &&
        !ends_with_three(text, last))
        return true;
    // The ">" of a relax symbol never starts ">>".
    if (ends_with_marker(text, U"<>>") || (ends_with_marker(text, U"<>>>") && next == U'>'))
        return true;
    // "<>>" always grows, and "<>>>" grows when another ">" follows, so the ">>" after a relax
    // symbol reaches test_narrow whole.
    if (next == U'>' && ends_with_marker(text, U">") && !ends_with_three(text, U'>'))
        return true;
    // As with the signs above, ">" and "<" double up to three before being tested.
    if (next == U'<' && ends_with_marker(text, U"<") && !ends_with_three(text, U'<'))
        return true;
    return false;
}

bool InlineReader::closes_script() const
{
    // Reads on from script_.scanned, so characters already counted are not read again while the
    // script grows. Index 0 is the "_" or "^" and is skipped, and the "{" at index 1 gives depth
    // 1. Example: "_{a{b}}" goes 1, 2, 1, 0 and closes at the last "}". An escaped brace counts
    // for nothing.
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
    return script_.depth == 0;
}

// Whether a construct may end with this character: every construct the
// tests look for does, so other characters need no test.
bool InlineReader::may_end_construct(char32_t c) const
{
    // Only ASCII characters are listed. A non-ASCII character may end a construct only when it is
    // forced full width. In the footer, the letters "n", "N" and "M" may also end one, as page
    // numbers.
    static constexpr std::u32string_view last_characters = U"*~|]`/_-+<>@;^[{})";
    // Most characters of a Japanese text are none of these ASCII ones.
    if (c >= 0x80)
        return is_forced_full_width(c);
    return last_characters.find(c) != std::u32string_view::npos ||
           (mode_ == InlineMode::footer && (c == U'n' || c == U'N' || c == U'M'));
}

bool InlineReader::test(char32_t next)
{
    // Most characters fail this check, so the chain below runs only after a possible last
    // character.
    if (pending_.empty() || !may_end_construct(pending_.back()))
        return false;
    // The tests may change the pending text in any way.
    script_ = {};
    // The first test that acts ends the chain, so the order decides between tests that could match
    // the same ending; for example, a text of underline signs stops at test_underline. "--" and
    // "++" switch font_scale, with 0.8 and 1.2 as the scales their pairs undo; "<<" switches
    // font_width, with 0.8.
    bool acted = test_full_width(next) || test_relax(next) || test_math() || test_script() || test_image() ||
                 test_toggle() || test_slashes() || test_underline() || test_sign_run(U'-', state_.font_scale, 0.8) ||
                 test_sign_run(U'+', state_.font_scale, 1.2) || test_sign_run(U'<', state_.font_width, 0.8) ||
                 test_narrow() || test_size_or_font() || test_variation() || test_color() ||
                 test_highlight() || test_track_change() || test_ruby() || test_sized_space() ||
                 test_page_number() || test_footnote();
    // The scan is reset again because the pending text may have changed under it.
    script_ = {};
    return acted;
}

std::u32string InlineReader::take(size_t marker_begin)
{
    // A marker_begin equal to the pending size writes everything and returns an empty string.
    // Callers that must keep the rest pending assign the result back to pending_.
    write_chars(container_, state_, context_.form, std::u32string_view(pending_).substr(0, marker_begin));
    std::u32string marker = pending_.substr(marker_begin);
    pending_.clear();
    return marker;
}

void InlineReader::apply(std::u32string_view marker)
{
    // The marker is only forwarded; CharsState decides how it changes the state.
    state_.apply_font_decorator(marker);
}

bool InlineReader::test_full_width(char32_t next)
{
    // While the next character is forced full width, the run is still growing; it is written only
    // once it ends.
    if (is_forced_full_width(next))
        return false;
    // full_width_run_begin gives where the run at the end starts; the text before it goes out as
    // ordinary runs through take.
    auto begin = full_width_run_begin(pending_);
    if (!begin)
        return false;
    write_full_width(container_, state_, context_.form, take(*begin));
    return true;
}

bool InlineReader::test_relax(char32_t next)
{
    // A "<" about to become "<>" is set aside, and the text before it is tested as if the text
    // ended there.
    if (next != U'>' || !ends_with_marker(pending_, U"<"))
        return false;
    // Markers just before a relax symbol take effect.
    pending_.pop_back();
    // Example: "**<" followed by ">" drops the "<", the inner test applies "**", and "<" is put
    // back to pair with the next character. The index moves back with the text, so
    // test_page_number reads the mask at the character before the "<".
    --next_index_; // the text tested ends before the "<"
    if (!must_grow(end_mark))
        test(end_mark);
    ++next_index_;
    pending_.push_back(U'<');
    // Acting even when the inner test does nothing keeps later tests from seeing the "<".
    return true;
}

bool InlineReader::test_math()
{
    // When the opener follows other text, that text is written and "\[" alone stays pending, so
    // must_grow sees it at the start.
    if (ends_with_marker(pending_, U"\\[") && pending_.size() > 2) {
        pending_ = take(pending_.size() - 2);
        return true;
    }
    if (!pending_.starts_with(U"\\[") || pending_.size() < 4 || !ends_with_marker(pending_, U"\\]"))
        return false;
    // Drops the two-character opener and the two-character closer.
    std::u32string math = pending_.substr(2, pending_.size() - 4);
    pending_.clear();
    // Math is written in italic, and the earlier italic setting is put back afterward.
    bool was_italic = state_.is_italic;
    state_.is_italic = true;
    write_inline_math(container_, state_, context_, math);
    state_.is_italic = was_italic;
    return true;
}

bool InlineReader::test_script()
{
    for (std::u32string_view opener : {U"_{", U"^{"}) {
        // As with math, an opener after other text is split off so that the script starts the
        // pending text.
        if (ends_with_marker(pending_, opener) && pending_.size() > 2) {
            pending_ = take(pending_.size() - 2);
            return true;
        }
    }
    if (!(pending_.starts_with(U"_{") || pending_.starts_with(U"^{")) || !closes_script())
        return false;
    // Takes the text between "{" and the balancing last "}": "^{2}" gives "2".
    std::u32string inside = pending_.substr(2, pending_.size() - 3);
    const ooxml::VerticalPosition position =
        pending_[0] == U'_' ? ooxml::VerticalPosition::subscript : ooxml::VerticalPosition::superscript;
    pending_.clear();
    // Restoring rather than clearing keeps the outer position of nested scripts.
    const ooxml::VerticalPosition outer = state_.sub_or_sup;
    state_.sub_or_sup = position;
    // The nested reader shares the container and the state, so a marker left open inside the
    // script stays in effect after it. Beyond deepest_script, the inside is written with no
    // markers read.
    if (depth_ < deepest_script)
        InlineReader(context_, container_, state_, mode_, depth_ + 1).read(inside);
    else
        write_chars(container_, state_, context_.form, inside);
    state_.sub_or_sup = outer;
    return true;
}

bool InlineReader::test_image()
{
    // image_suffix finds a picture construct at the end of the pending text.
    auto image = image_suffix(pending_);
    if (!image)
        return false;
    // The construct as written is passed along, so write_inline_image can write it back when the
    // picture fails.
    std::u32string source = take(image->begin);
    write_inline_image(container_, state_, context_, {source, image->alt, image->path});
    return true;
}

bool InlineReader::test_toggle()
{
    // Longer markers come first, so "**" is not taken for "*". Each marker is handed to apply as
    // written.
    for (std::u32string_view marker : {U"***", U"**", U"*", U"~~", U"[|", U"|]", U"`"}) {
        if (ends_with_marker(pending_, marker)) {
            apply(take(pending_.size() - marker.size()));
            return true;
        }
    }
    return false;
}

bool InlineReader::test_slashes()
{
    // Returning true after a scheme keeps the "//" pending as text, so no later test takes it.
    if (!ends_with_marker(pending_, U"//"))
        return false;
    // The slashes of a web address stay text.
    if (!ends_with_scheme(pending_))
        apply(take(pending_.size() - 2));
    return true;
}

bool InlineReader::test_underline()
{
    static const common::Regex pattern(U"_([$=.#\\-~+]{0,4})_\\z");
    // The match is at most six characters: two "_" around up to four signs. Example: "_=_" has the
    // group "=".
    auto match = match_suffix(pattern, pending_, U'_', 6);
    if (!match)
        return false;
    // A marker of these signs that names no underline is text, and no other marker.
    if (!dialect::underline_of(match->groups[0]).empty())
        apply(take(match->begin));
    // Acting without applying keeps the signs as pending text.
    return true;
}

bool InlineReader::test_sign_run(char32_t sign, double current, double closed_by_pair)
{
    std::u32string three(3, sign);
    std::u32string two(2, sign);
    // Three signs in the type that two of them undo ("---" in "--" small
    // type, "<<<" in ">>" narrow type) undo it, and one sign follows as text.
    if (ends_with_marker(pending_, three)) {
        take(pending_.size() - 3);
        if (current == closed_by_pair) {
            apply(two);
            pending_.push_back(sign);
        } else {
            apply(three);
        }
        return true;
    }
    if (ends_with_marker(pending_, two)) {
        apply(take(pending_.size() - 2));
        return true;
    }
    return false;
}

bool InlineReader::test_narrow()
{
    // A relax symbol and ">>".
    if (ends_with_marker(pending_, U"<>>>")) {
        // The text through "<>" is written, and the ">>" after it is applied.
        apply(take(pending_.size() - 2));
        return true;
    }
    // Otherwise, ">>" and ">>>" form a sign run on font_width, with 1.2 as the width that a pair
    // undoes.
    return test_sign_run(U'>', state_.font_width, 1.2);
}

bool InlineReader::test_size_or_font()
{
    // A signed number, possibly with a decimal part, between "@" signs is a size, as in "@-1.5@".
    // Any other 1 to 66 characters without "@" are taken as a font name.
    static const common::Regex size(U"@[-+]?(?:[0-9]*\\.)?[0-9]+@\\z");
    static const common::Regex font(U"@[^@]{1,66}@\\z");
    if (pending_.back() != U'@')
        return false;
    // The size form is tried first, so "@12@" is a size and never a font name.
    auto match = match_suffix(size, pending_, U'@', longest_number_marker);
    if (!match)
        match = match_suffix(font, pending_, U'@', 68);
    if (!match)
        return false;
    apply(take(match->begin));
    return true;
}

bool InlineReader::test_variation()
{
    auto variation = variation_suffix(pending_);
    // Selectors beyond last_variation_selector leave the text as it stands.
    if (!variation || variation->selector > last_variation_selector)
        return false;
    take(variation->begin);
    write_variation_sequence(container_, state_, context_.form, variation->base, variation->selector);
    return true;
}

bool InlineReader::test_color()
{
    static const common::Regex pattern(U"\\^([0-9A-Za-z]{0,11})\\^\\z");
    // The match is at most 13 characters: "^" around up to 11 letters or digits. An empty name
    // passes the pattern, and font_color_of decides on it.
    auto match = match_suffix(pattern, pending_, U'^', 13);
    // An unknown name is no colour marker, and returning false lets later tests try the text.
    if (!match || dialect::font_color_of(match->groups[0]).empty())
        return false;
    apply(take(match->begin));
    return true;
}

bool InlineReader::test_highlight()
{
    static const common::Regex pattern(U"_([0-9A-Za-z]{1,11})_\\z");
    auto match = match_suffix(pattern, pending_, U'_', 13);
    // A name of 1 to 11 letters or digits that highlight_of does not know is left to later tests.
    if (!match || dialect::highlight_of(match->groups[0]).empty())
        return false;
    apply(take(match->begin));
    return true;
}

bool InlineReader::test_track_change()
{
    // Each marker has two characters, so the text before the last two is written.
    for (std::u32string_view marker : {U"->", U"<-", U"+>", U"<+"}) {
        if (ends_with_marker(pending_, marker)) {
            apply(take(pending_.size() - 2));
            return true;
        }
    }
    return false;
}

bool InlineReader::test_ruby()
{
    // Base and reading each take 1 to 37 characters without "<" or ">"; 77 is both maximums plus
    // "<", "/" and ">".
    static const common::Regex pattern(U"<([^<>]{1,37})/([^<>]{1,37})>\\z");
    if (pending_.back() != U'>')
        return false;
    auto match = match_suffix(pattern, pending_, U'<', 77);
    if (!match)
        return false;
    // Base and reading are copied out before take clears the pending text.
    std::u32string base = match->groups[0];
    std::u32string ruby = match->groups[1];
    take(match->begin);
    write_ruby(container_, state_, context_.form, base, ruby);
    return true;
}

bool InlineReader::test_sized_space()
{
    // A number between "<" and ">", with spaces allowed around it: "< 2.5 >" is a space 2.5
    // characters wide.
    static const common::Regex pattern(U"< *([0-9]+(?:\\.[0-9]+)?) *>\\z");
    if (pending_.back() != U'>')
        return false;
    auto match = match_suffix(pattern, pending_, U'<', longest_number_marker);
    if (!match)
        return false;
    // The width is clamped to widest_sized_space by parse_characters.
    double characters = parse_characters(match->groups[0]);
    take(match->begin);
    write_sized_space(container_, state_, context_.form, characters);
    return true;
}

bool InlineReader::test_page_number()
{
    // Page-number letters exist only in the footer.
    if (mode_ != InlineMode::footer)
        return false;
    char32_t letter = pending_.back();
    // The letter stays text when it is escaped, when it ends inside a font name, or when it stands
    // inside a closed colour, highlight or ruby marker at its position in the line.
    if ((letter != U'n' && letter != U'N' && letter != U'M') || !common::is_unescaped(pending_, pending_.size() - 1) ||
        ends_inside_font_name(pending_) || marker_syntax_[next_index_ - 1])
        return false;
    // The letter is dropped, and write_page_number writes the field in its place.
    take(pending_.size() - 1);
    write_page_number(container_, state_, context_.form, letter);
    return true;
}

bool InlineReader::test_footnote()
{
    // "[^", an identifier of 1 to 20 non-space characters, and "]": 23 characters at most.
    static const common::Regex pattern(U"\\[\\^(\\S{1,20})\\]\\z");
    if (pending_.back() != U']')
        return false;
    auto match = match_suffix(pattern, pending_, U'[', 23, FirstInside::allowed);
    if (!match)
        return false;
    // The number comes from the conversion's footnote_numbers, looked up by the identifier.
    int number = context_.footnote_numbers.number_of(match->groups[0]);
    take(match->begin);
    write_footnote_reference(container_, state_, context_.form, number);
    return true;
}

} // namespace zelto::md2docx
