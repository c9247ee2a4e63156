// The tests of the inline reader, in the order they are tried.

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/font_decorators.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/image.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/inline/math.hpp"
#include "zelto_md2docx/inline/pieces.hpp"
#include "zelto_md2docx/inline/suffix.hpp"

#include <algorithm>
#include <charconv>

namespace zelto::md2docx {

namespace {

// A sized space wider than this is written this wide: nobody means more,
// and the blanks would only swell the document.
constexpr double widest_sized_space = 1000.0;
// Scripts nested deeper than this are written as they stand.
constexpr int deepest_script = 32;
// Longer numbers than this are no marker: the bound keeps each test short.
constexpr size_t longest_number_marker = 64;

// Presetting the widest value means a number that from_chars cannot store, such as one past the
// range of double, comes out widest; "5000" is clamped to 1000.
double parse_characters(const std::u32string& digits)
{
    std::string ascii = common::to_utf8(digits);
    double value = widest_sized_space;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return std::min(value, widest_sized_space);
}

} // namespace

bool InlineReader::test_full_width(char32_t next)
{
    // Waits while the next character still extends a forced full-width run.
    if (is_forced_full_width(next))
        return false;
    // The run's start splits the pending text: what comes before is written as ordinary runs, and
    // the run itself is written by write_full_width.
    auto begin = full_width_run_begin(pending_);
    if (!begin)
        return false;
    write_full_width(container_, state_, context_.form, take(*begin));
    return true;
}

bool InlineReader::test_relax(char32_t next)
{
    // Before the ">" of a relax symbol, the "<" is removed for a moment and the text before it is
    // tested as if it ended there, so a marker such as "**" just before "<>" applies.
    if (next != U'>' || !ends_with_marker(pending_, U"<"))
        return false;
    // Markers just before a relax symbol take effect.
    pending_.pop_back();
    if (!must_grow(end_mark))
        test(end_mark);
    // The "<" comes back to pair with the next character. Returning true stops later tests,
    // whether or not the inner test acted.
    pending_.push_back(U'<');
    return true;
}

bool InlineReader::test_math()
{
    // Text before "\[" is written and the opener alone is kept pending; must_grow then keeps the
    // math growing until "\]".
    if (ends_with_marker(pending_, U"\\[") && pending_.size() > 2) {
        pending_ = take(pending_.size() - 2);
        return true;
    }
    if (!pending_.starts_with(U"\\[") || pending_.size() < 4 || !ends_with_marker(pending_, U"\\]"))
        return false;
    // "\[x^2\]" gives "x^2": two characters come off each end.
    std::u32string math = pending_.substr(2, pending_.size() - 4);
    pending_.clear();
    // The math is written in italic, and the earlier setting is put back afterward.
    bool was_italic = state_.is_italic;
    state_.is_italic = true;
    write_inline_math(container_, state_, context_.form, math);
    state_.is_italic = was_italic;
    return true;
}

bool InlineReader::test_script()
{
    for (std::u32string_view opener : {U"_{", U"^{"}) {
        // Text before "_{" or "^{" is written, so that the opener starts the pending text.
        if (ends_with_marker(pending_, opener) && pending_.size() > 2) {
            pending_ = take(pending_.size() - 2);
            return true;
        }
    }
    if (!(pending_.starts_with(U"_{") || pending_.starts_with(U"^{")) || !closes_script())
        return false;
    // The inside runs up to the last "}", which closes_script found to balance the first "{".
    std::u32string inside = pending_.substr(2, pending_.size() - 3);
    // The position is kept in the state as the string "sub" or "sup".
    std::u32string position = pending_[0] == U'_' ? U"sub" : U"sup";
    pending_.clear();
    // Restoring rather than clearing keeps the outer position of nested scripts.
    std::u32string outer = state_.sub_or_sup;
    state_.sub_or_sup = position;
    // Nested readers share the container and the state, so a marker opened inside stays open after
    // the script. Past deepest_script, the inside is written as plain characters.
    if (depth_ < deepest_script)
        InlineReader(context_, container_, state_, mode_, depth_ + 1).read(inside);
    else
        write_chars(container_, state_, context_.form, inside);
    // Putting the outer value back is what returns "^{a_{b}c}" to superscript for "c".
    state_.sub_or_sup = outer;
    return true;
}

bool InlineReader::test_image()
{
    auto image = image_suffix(pending_);
    if (!image)
        return false;
    // take returns the construct as written, which is passed on so that a failing picture can be
    // written as its source text.
    std::u32string source = take(image->begin);
    write_inline_image(container_, state_, context_, {source, image->alt, image->path});
    return true;
}

bool InlineReader::test_toggle()
{
    // Longest markers come first, so "***" is not taken as "**" or "*".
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
    // When ends_with_scheme finds a web-address scheme before the slashes, they stay pending as
    // text; true is returned either way.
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
    // Two "_" around up to four signs, six characters at most; "__" has an empty group.
    auto match = match_suffix(pattern, pending_, U'_', 6);
    if (!match)
        return false;
    // A marker of these signs that names no underline is text, and no other marker.
    if (!underline_of(match->groups[0]).empty())
        apply(take(match->begin));
    // Returns true even when no underline is named, so the signs are left as text.
    return true;
}

bool InlineReader::test_scale(char32_t sign)
{
    std::u32string three(3, sign);
    std::u32string two(2, sign);
    // "---" ("+++") right after small (large) type closes it, and a hyphen (plus) follows.
    double closed_by_pair = sign == U'-' ? 0.8 : 1.2;
    // Example: with font_scale at 0.8, "---" applies "--", which undoes that scale, and keeps one
    // "-" pending as text. With any other scale, "---" is applied as it stands. For "+" the scale
    // compared is 1.2.
    if (ends_with_marker(pending_, three)) {
        take(pending_.size() - 3);
        if (state_.font_scale == closed_by_pair) {
            apply(two);
            pending_.push_back(sign);
        } else {
            apply(three);
        }
        return true;
    }
    // Two signs are applied as they stand.
    if (ends_with_marker(pending_, two)) {
        apply(take(pending_.size() - 2));
        return true;
    }
    return false;
}

bool InlineReader::test_wide()
{
    // "<<<" while font_width is 0.8 applies "<<" and keeps one "<" pending; otherwise "<<<" is
    // applied whole.
    if (ends_with_marker(pending_, U"<<<")) {
        take(pending_.size() - 3);
        if (state_.font_width == 0.8) {
            apply(U"<<");
            pending_.push_back(U'<');
        } else {
            apply(U"<<<");
        }
        return true;
    }
    if (ends_with_marker(pending_, U"<<")) {
        apply(take(pending_.size() - 2));
        return true;
    }
    return false;
}

bool InlineReader::test_narrow()
{
    if (ends_with_marker(pending_, U">>>")) {
        // After a relax symbol, the text through "<>" is written and the ">>" is applied.
        if (ends_with_marker(pending_, U"<>>>")) {
            apply(take(pending_.size() - 2));
            return true;
        }
        take(pending_.size() - 3);
        // Otherwise, three ">" at width 1.2 apply ">>" and leave one ">" as text.
        if (state_.font_width == 1.2) {
            apply(U">>");
            pending_.push_back(U'>');
        } else {
            apply(U">>>");
        }
        return true;
    }
    if (ends_with_marker(pending_, U">>")) {
        apply(take(pending_.size() - 2));
        return true;
    }
    return false;
}

bool InlineReader::test_size_or_font()
{
    // The size form, such as "@-1.5@" or "@12@", is tried before taking any 1 to 66 non-"@"
    // characters as a font name.
    static const common::Regex size(U"@[-+]?(?:[0-9]*\\.)?[0-9]+@\\z");
    static const common::Regex font(U"@[^@]{1,66}@\\z");
    if (pending_.back() != U'@')
        return false;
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
    // Selectors past last_variation_selector are left as text.
    if (!variation || variation->selector > last_variation_selector)
        return false;
    take(variation->begin);
    write_variation_sequence(container_, state_, context_.form, variation->base, variation->selector);
    return true;
}

bool InlineReader::test_color()
{
    static const common::Regex pattern(U"\\^([0-9A-Za-z]{0,11})\\^\\z");
    auto match = match_suffix(pattern, pending_, U'^', 13);
    // An unknown colour name returns false and leaves the text to later tests; an empty name
    // reaches font_color_of too.
    if (!match || font_color_of(match->groups[0]).empty())
        return false;
    apply(take(match->begin));
    return true;
}

bool InlineReader::test_highlight()
{
    static const common::Regex pattern(U"_([0-9A-Za-z]{1,11})_\\z");
    auto match = match_suffix(pattern, pending_, U'_', 13);
    // A highlight name needs 1 to 11 letters or digits that highlight_of knows.
    if (!match || highlight_of(match->groups[0]).empty())
        return false;
    apply(take(match->begin));
    return true;
}

bool InlineReader::test_track_change()
{
    // All four markers have two characters.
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
    // 77 is "<", "/" and ">" plus up to 37 characters on each side.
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
    // Matches "<3>" or "< 2.5 >"; the number is the width in characters, clamped by
    // parse_characters.
    static const common::Regex pattern(U"< *([0-9]+(?:\\.[0-9]+)?) *>\\z");
    if (pending_.back() != U'>')
        return false;
    auto match = match_suffix(pattern, pending_, U'<', longest_number_marker);
    if (!match)
        return false;
    double characters = parse_characters(match->groups[0]);
    take(match->begin);
    write_sized_space(container_, state_, context_.form, characters);
    return true;
}

bool InlineReader::test_page_number()
{
    if (mode_ != InlineMode::footer)
        return false;
    char32_t letter = pending_.back();
    // Works in the footer only; the letter stays text when it is escaped or when it ends inside a
    // font name.
    if ((letter != U'n' && letter != U'N' && letter != U'M') || !common::is_unescaped(pending_, pending_.size() - 1) ||
        ends_inside_font_name(pending_))
        return false;
    // The letter itself is dropped, and write_page_number writes the field in its place.
    take(pending_.size() - 1);
    write_page_number(container_, state_, context_.form, letter);
    return true;
}

bool InlineReader::test_footnote()
{
    static const common::Regex pattern(U"\\[\\^(\\S{1,20})\\]\\z");
    if (pending_.back() != U']')
        return false;
    // 23 is "[^", "]" and up to 20 non-space characters of identifier.
    auto match = match_suffix(pattern, pending_, U'[', 23, FirstInside::allowed);
    if (!match)
        return false;
    // The identifier is looked up in the conversion's footnote numbers before the reference is
    // written.
    int number = context_.footnote_numbers.number_of(match->groups[0]);
    take(match->begin);
    write_footnote_reference(container_, state_, context_.form, number);
    return true;
}

} // namespace zelto::md2docx
