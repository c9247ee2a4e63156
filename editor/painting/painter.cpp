/*
 * Paints one line into tagged character runs, starting from the state the previous line ended in
 * and returning the runs with the line's end state. paint makes sure the line ends in a line feed
 * and hands it to LinePainter, whose run first tries whole-line forms such as page breaks,
 * horizontal lines and table rules and otherwise scans character by character. The scan keeps a
 * pending start: text after it waits to be closed into one run in whatever state is then current,
 * while marks and special characters are tagged at once and may take back earlier runs.
 * begin_state_after turns a line's end state into the next line's start.
 */
#include "editor/painting/painter.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace zelto::editor::painting {

namespace {

using common::Regex;

// Used inside the horizontal-line pattern as the optional colour between carets; color_kind turns
// the matched mark back into a kind.
constexpr std::u32string_view COLOR_NAMES = U"R|red|Y|yellow|G|green|C|cyan|B|blue|M|magenta";
// The D-prefixed names count only as inline colour marks; horizontal lines accept just the first
// twelve.
constexpr std::array<std::u32string_view, 18> COLOR_MARK_NAMES{
    U"R", U"red", U"Y", U"yellow", U"G", U"green", U"C", U"cyan", U"B", U"blue", U"M", U"magenta",
    U"DR", U"DY", U"DG", U"DC", U"DB", U"DM",
};

struct Patterns {
    // Five or more dashes, optionally framed by caret marks naming a colour: "^R^-----" fills
    // groups 1 and 2.
    Regex horizontal_line{U"(\\^(?:" + std::u32string(COLOR_NAMES) + U")?\\^)?(-{5,})(\\^(?:" +
                          std::u32string(COLOR_NAMES) + U")?\\^)?"};
    Regex reviser{U"(?:(?:<<|[<>vVxX])=[-+]?[0-9.]+\\s+)+"};
    // The revisers so far, the last group possibly unfinished.
    Regex reviser_prefix{U"(?:(?:<<|[<>vVxX])=[-+]?[0-9.]+\\s+)*(?:(?:<<?|[>vVxX])(?:=[-+]?[0-9.]*)?)?"};
    // Group 1 is the leading run of dollar signs; its length, at most 5, becomes the chapter
    // depth.
    Regex chapter{U"(\\$+)(?:-\\$+)*(?:=[0-9]+)?(?:\\s.*)?"};
    Regex section{U"(#+)(?:-#+)*(?:=[0-9]+)?(?:\\s.*)?"};
    Regex folded_section{U"(\\.\\.\\.\\[[0-9]+\\])(#+)(?:-#+)*(?:=[0-9]+)?(?:\\s.*)?"};
    Regex table_rule{U"(?::\\s+)?(?:\\|:?-+:?[\\^=]?)+(?:\\|(?:\\s*:)?|\\\\)?"};
    Regex only_hline{U"\\^+|=+"};
    Regex fold_at_end{U"\\.\\.\\.\\[[0-9]+\\]\\z"};
    Regex image{U"\\[[^\\]]*\\]\\([^)]*\\)"};
    Regex space_mark{U" *[0-9.]+ *>"};
    Regex ruby{U"[^<>/\\n]+/[^<>/\\n]+>"};
    Regex number_after_reviser{U"=[-+]?[0-9.]+"};
    // Table cell formats, read before and after a character.
    Regex ends_in_colon_dashes{U":-+\\z"};
    Regex begins_with_dashes_colon{U"-*:"};
    Regex rest_of_cell_format{U"-+:?[\\^|=]?"};
    Regex ends_in_cell_before_colon{U"\\|:?-+:\\z"};
    Regex cell_end{U"[\\^=]?(?:\\||\\z)"};
    Regex ends_in_long_dashes{U"\\|:?-{4,}\\z"};
    Regex rest_of_long_dashes{U"-*:?[\\^=]?(?:\\||\\z)"};
    Regex ends_in_cell{U"\\|:?-+:?\\z"};
};

const Patterns& patterns()
{
    // Compiled once on first use and shared by every line painted after.
    static const Patterns compiled;
    return compiled;
}

bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

std::string blank_kind(char32_t c)
{
    return c == U' ' ? " " : c == U'\t' ? "\t" : "\u3000";
}

bool is_full_number(char32_t c)
{
    // Full-width digits, two enclosed-number ranges and the listed kanji numerals all count as
    // full numbers.
    return (c >= U'０' && c <= U'９') || (c >= U'⑴' && c <= U'⒇') || (c >= U'①' && c <= U'⑳') ||
           std::u32string_view(U"零一二三四五六七八九十").find(c) != std::u32string_view::npos;
}

// The hue digits of each dash-like character: every kind shows apart.
const char* dash_digits(char32_t c)
{
    static constexpr std::pair<char32_t, const char*> DASHES[]{
        {0x2010, "000"}, {0x2015, "010"}, {0x2212, "020"}, {0x2500, "030"}, {0x2501, "040"}, {0xFF70, "050"},
        {0x00AD, "060"}, {0x058A, "070"}, {0x05BE, "080"}, {0x1806, "090"}, {0x180A, "100"}, {0x2011, "110"},
        {0x2012, "120"}, {0x2013, "130"}, {0x2014, "140"}, {0x2043, "150"}, {0x207B, "160"}, {0x208B, "170"},
        {0x2796, "180"}, {0x2E3A, "190"}, {0x2E3B, "200"}, {0x3127, "210"}, {0x3161, "220"}, {0xFE58, "230"},
        {0xFE63, "240"}, {0xFF0D, "250"},
    };
    // A character missing from the table gives null, which paint_character reads as no dash.
    for (const auto& [dash, digits] : DASHES)
        if (dash == c)
            return digits;
    return nullptr;
}

// Characters that pass for common kanji or are easily mistaken.
bool is_confusable(char32_t c)
{
    return std::u32string_view(U"★\u2E9F\u2EA0\u2EC1\u2EC4\u2ED1\u2ED8\u2EDD\u2EE4\u2EE8\u2EE9\u2EEB\u2EED"
                               U"\u2EEF\u2EF2\u6236\u9ED1")
               .find(c) != std::u32string_view::npos;
}

bool is_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool ends_with(std::u32string_view text, std::u32string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

class LinePainter {
public:
    // content_ drops the final line feed; paint guarantees one is there, so size() - 1 cannot
    // wrap.
    LinePainter(std::u32string_view line, const CharsState& begin, const PaintOptions& options)
        : line_(line), content_(line.substr(0, line.size() - 1)), state_(begin), options_(options)
    {
    }

    Painted run()
    {
        if (content_.empty()) {
            // A blank line ends a table.
            state_.standard_size.clear();
            // A line holding only its line feed yields no runs.
            return {{}, state_};
        }
        // Inside a comment the whole-line forms are skipped, so a table rule within a comment is
        // scanned as plain text.
        if (state_.is_in_comment || !paint_whole_line())
            scan();
        return {std::move(runs_), std::move(state_)};
    }

private:
    // --- runs

    void put(size_t from, size_t to, std::string tag)
    {
        // Settling earlier runs first keeps runs_ ordered and free of overlaps.
        restart_pending(from);
        runs_.push_back({from, to, std::move(tag)});
        pending_ = to;
    }

    void tag(size_t from, size_t to, std::string_view kind) { put(from, to, state_.get_key(kind)); }

    void close(size_t to, std::string_view kind = {})
    {
        // The pending text [pending_, to) becomes one run in the current state; nothing is added
        // when it is empty.
        if (pending_ < to) {
            runs_.push_back({pending_, to, state_.get_key(kind)});
            pending_ = to;
        }
    }

    // Closes the pending run before `at`, or takes back what was tagged from
    // there on: the last rule to reach a character decides its colour.
    void restart_pending(size_t at)
    {
        close(at);
        // Runs reaching past at are cut to end there or dropped if they start at or after it: runs
        // [0,4) and [4,6) restarted at 3 leave [0,3).
        while (!runs_.empty() && runs_.back().end > at) {
            if (runs_.back().begin >= at)
                runs_.pop_back();
            else
                runs_.back().end = at;
        }
        pending_ = at;
    }

    // The line feed gets its own run in the state in force at the line's end.
    void tag_line_feed() { put(content_.size(), line_.size(), state_.get_key({})); }

    // --- whole-line forms; true when the line is done

    bool paint_whole_line()
    {
        const Patterns& p = patterns();
        if (content_ == U"<pgbr>") {
            tag(0, content_.size(), "<pgbr>");
            tag_line_feed();
            return true;
        }
        if (auto match = p.horizontal_line.full_match(content_)) {
            // Groups 1 and 3 are the colour marks and group 2 the dashes; a "^^" mark with no name
            // becomes "gray".
            for (size_t group : {1, 2, 3})
                if (match->matched(group))
                    tag(match->begin(group), match->end(group),
                        group == 2 ? std::string("hline") : color_kind(match->str(group)));
            tag_line_feed();
            return true;
        }
        // The forms below only adjust the state the scan then paints with; they do not end the
        // line.
        if (p.reviser.match_at(content_))
            state_.is_length_reviser = true;
        // The match starts at 0, so end(1) counts the leading dollar signs: "$$ title" sets depth
        // 2, and six or more leave the depth alone.
        if (auto match = p.chapter.full_match(content_); match && match->end(1) <= 5)
            state_.set_chapter_depth(static_cast<int>(match->end(1)));
        if (auto match = p.section.full_match(content_); match && match->end(1) <= 8)
            state_.set_section_depth(static_cast<int>(match->end(1)));
        // "...[3]## title" sets section depth 2 and records the fold prefix, which the scan tags
        // as one fold run.
        if (auto match = p.folded_section.full_match(content_); match && match->end(2) - match->begin(2) <= 8) {
            state_.set_section_depth(static_cast<int>(match->end(2) - match->begin(2)));
            fold_ = {0, match->end(1)};
        }
        // In a heading ending in "...[n]", that tail becomes the fold range instead.
        if (content_[0] == U'#')
            if (auto match = p.fold_at_end.search(content_))
                fold_ = {match->begin(), match->end()};
        // The first table line records the size in force as the table's standard; a blank line
        // clears it again.
        if (content_[0] == U'|' && state_.standard_size.empty())
            state_.standard_size = state_.is_resized;
        if (p.table_rule.full_match(content_)) {
            // Each character of a rule line gets its own tag by its role in the rule.
            for (size_t i = 0; i < content_.size(); ++i)
                tag(i, i + 1, rule_line_kind(content_[i]));
            tag_line_feed();
            return true;
        }
        if (p.only_hline.full_match(content_)) {
            tag(0, content_.size(), "hline");
            tag_line_feed();
            return true;
        }
        return false;
    }

    static std::string color_kind(std::u32string_view mark)
    {
        // Strips the two caret marks: "^R^" gives "R", "^^" gives "gray".
        std::u32string_view name = mark.substr(1, mark.size() - 2);
        return name.empty() ? "gray" : std::string(name.begin(), name.end());
    }

    static std::string rule_line_kind(char32_t c)
    {
        switch (c) {
        case U'|': return "table";
        case U':': return "alignment";
        case U'-': return "font decorator";
        case U'^':
        case U'=': return "hline";
        case U'\\': return "escape";
        // Any other character, such as a letter, gets the empty kind.
        default: return is_blank(c) ? blank_kind(c) : std::string();
        }
    }

    // --- the scan

    void scan()
    {
        for (size_t i = 0; i < line_.size(); ++i) {
            const char32_t c = line_[i];
            // The final line feed closes the last pending run through itself and ends the scan.
            if (c == U'\n') {
                close(i + 1);
                return;
            }
            // The opener is found at its last character; the pending text is closed before it so
            // "<!--" itself falls in the comment run.
            if (!state_.is_in_comment && i >= 3 && line_.substr(i - 3, 4) == U"<!--" &&
                common::is_unescaped(line_, i - 3)) {
                restart_pending(i - 3);
                state_.toggle_is_in_comment();
                continue;
            }
            if (state_.is_in_comment) {
                // The closing "-->" is put in the comment run before the state switches off; an
                // unclosed comment carries over to the next line.
                if (i >= 2 && line_.substr(i - 2, 3) == U"-->" && common::is_unescaped(line_, i - 2)) {
                    close(i + 1);
                    state_.toggle_is_in_comment();
                }
                continue;
            }
            // Once a character leaves the reviser prefix, the rest of the line loses the reviser
            // hue.
            if (state_.is_length_reviser && !still_reviser(i))
                state_.is_length_reviser = false;
            // Characters of the fold range are skipped until its last, which tags the whole range.
            if (fold_ && i >= fold_->first && i < fold_->second) {
                if (i + 1 == fold_->second)
                    tag(fold_->first, fold_->second, "fold");
                continue;
            }
            // Only ASCII punctuation is offered to the mark rules; letters and digits go straight
            // on.
            if (c < 0x80 && !is_digit(c) && !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z') &&
                paint_ascii_mark(i))
                continue;
            if (paint_character(i))
                continue;
            // A character no rule takes stays pending, and keywords are sought in the pending text
            // ending with it.
            paint_keywords(i);
        }
    }

    bool still_reviser(size_t i) const
    {
        const char32_t c = line_[i];
        if (!(std::u32string_view(U"<>vVxX=-+.").find(c) != std::u32string_view::npos || is_digit(c) || is_blank(c)))
            return false;
        // The line so far must read as complete revisers plus at most one unfinished: after "<=12
        // ", a following "x=" still passes.
        return patterns().reviser_prefix.full_match(content_.substr(0, i + 1)).has_value();
    }

    // Outside the line both give NUL, so look-around tests need no bounds checks of their own.
    char32_t at(size_t i) const { return i < line_.size() ? line_[i] : U'\0'; }
    char32_t before(size_t i, size_t back) const { return i >= back ? line_[i - back] : U'\0'; }

    // A mark of `length` characters ending at i, unescaped and not yet tagged.
    bool is_pending_mark(size_t i, size_t length) const
    {
        // The mark must start at or after pending_, so already tagged text cannot begin a mark,
        // and its first character must be unescaped.
        return i + 1 >= length && i + 1 - length >= pending_ && common::is_unescaped(line_, i + 1 - length);
    }

    // Inside "@" font name "@": blanks and digits belong to the mark.
    bool is_in_font_mark(size_t i) const
    {
        // Both the opening and the closing "@" must lie within 66 characters, the limit font_mark
        // also uses.
        size_t open = line_.rfind(U'@', i);
        if (open == std::u32string_view::npos || open < pending_ || i - open > 66 ||
            !common::is_unescaped(line_, open))
            return false;
        size_t close = content_.find(U'@', i);
        return close != std::u32string_view::npos && close - open - 1 <= 66;
    }

    bool is_cell_format_around(size_t last) const
    {
        const Patterns& p = patterns();
        // A size mark inside a cell format such as ":---" or "--:" is painted but changes no size.
        return p.ends_in_colon_dashes.search(content_.substr(0, last + 1)).has_value() ||
               p.begins_with_dashes_colon.match_at(content_, last + 1).has_value();
    }

    void change_size_or_width(std::u32string_view mark)
    {
        // The "-" and "+" families resize; "<" and ">" families stretch.
        if (mark[0] == U'-' || mark[0] == U'+')
            state_.set_is_resized(mark);
        else
            state_.set_is_stretched(mark);
    }

    // Rule group for ASCII marks; false when none took the character.
    bool paint_ascii_mark(size_t i)
    {
        const Patterns& p = patterns();
        const char32_t c = line_[i];
        const char32_t next = at(i + 1);
        const char32_t previous = before(i, 1);
        if (c == U'\\') {
            tag(i, i + 1, "escape");
            return true;
        }
        if (c == U'>' && previous == U'<') {
            tag(i - 1, i + 1, "font decorator");
            return true;
        }
        // A hyphen at column 0 before a blank is a list mark; for "12. " the digits and dot are
        // tagged together, taking back their number runs.
        if (c == U'-' && i == 0 && is_blank(next)) {
            tag(i, i + 1, "list");
            return true;
        }
        if (c == U'.' && i > 0 && is_blank(next) &&
            std::all_of(line_.begin(), line_.begin() + static_cast<long>(i), is_digit)) {
            tag(0, i + 1, "list");
            return true;
        }
        // A colon is alignment at line start before a blank, or at line end after a blank.
        if (c == U':' && ((i == 0 && is_blank(next)) || (next == U'\n' && i >= 2 && is_blank(previous)))) {
            tag(i, i + 1, "alignment");
            return true;
        }
        // These marks use fixed tags instead of get_key, so their colour ignores brackets and
        // every other state.
        if (tracked_change(i, U'-', "del", "c-20-1-g-x") || tracked_change(i, U'+', "ins", "c-200-1-g-x"))
            return true;
        if (c == U'>' && i >= 3 && line_.substr(i - 3, 4) == U"<br>") {
            tag(i - 3, i + 1, "<br>");
            return true;
        }
        // Colour marks are tried before the gray rule so "^R^" is read whole.
        if ((c == U'_' || c == U'^') && color_mark(i))
            return true;
        if (c == U'^' && previous == U'^') {
            tag(i - 1, i + 1, "gray");
            return true;
        }
        if (size_or_width_mark(i))
            return true;
        if (c == U'_' && underline_mark(i))
            return true;
        if (c == U'@' && font_mark(i))
            return true;
        // "[|" and "|]" wait for their second character, where the frame is attached or removed.
        if ((c == U'[' && next == U'|') || (c == U'|' && next == U']'))
            return true;  // the pair is painted at its second character
        if ((c == U'|' && previous == U'[') || (c == U']' && previous == U'|')) {
            tag(i - 1, i + 1, "font decorator");
            state_.attach_or_remove_frame(line_.substr(i - 1, 2));
            return true;
        }
        if (c == U'|') {
            tag(i, i + 1, "table");
            return true;
        }
        // A colon is alignment when it begins a cell format after "|" running to the line's end,
        // or closes one such as "|:--:" right before the cell's end.
        if (c == U':' && ((previous == U'|' && p.rest_of_cell_format.full_match(content_.substr(i + 1))) ||
                          (p.ends_in_cell_before_colon.search(content_.substr(0, i + 1)) &&
                           p.cell_end.match_at(content_, i + 1)))) {
            tag(i, i + 1, "alignment");
            return true;
        }
        // Four or more dashes in a cell format are decorators, one tag each, and only while
        // nothing is pending.
        if (c == U'-' && pending_ == i && p.ends_in_long_dashes.search(content_.substr(0, i + 1)) &&
            p.rest_of_long_dashes.match_at(content_, i + 1)) {
            tag(i, i + 1, "font decorator");
            return true;
        }
        // A final "^" or "=" right after a cell format marks a horizontal line.
        if ((c == U'^' || c == U'=') && next == U'\n' && p.ends_in_cell.search(content_.substr(0, i))) {
            tag(i, i + 1, "hline");
            return true;
        }
        // Only the "!" is tagged, in the colour of one bracket level deeper than the current
        // depth.
        if (c == U'!' && p.image.match_at(line_, i + 1)) {
            tag(i, i + 1, "image");
            return true;
        }
        // The "<" opens a space mark; digits inside extend it and the ">" closes everything since
        // as one "<sp>" run.
        if (c == U'<' && p.space_mark.match_at(line_, i + 1)) {
            tag(i, i + 1, "<sp>");
            in_space_mark_ = true;
            return true;
        }
        if (c == U'>' && in_space_mark_) {
            close(i + 1, "<sp>");
            in_space_mark_ = false;
            return true;
        }
        if (ruby_mark(i))
            return true;
        // Every backtick is a decorator; the third of three in a row leaves preformatting as it
        // is.
        if (c == U'`' && common::is_unescaped(line_, i)) {
            tag(i, i + 1, "font decorator");
            if (!ends_with(line_.substr(0, i + 1), U"```"))
                state_.toggle_is_in_preformatted();
            return true;
        }
        return false;
    }

    // "->" opens a deletion and "<-" closes it; "+>" and "<+" an insertion.
    bool tracked_change(size_t i, char32_t sign, const std::string& kind, const char* fixed_tag)
    {
        const char32_t c = line_[i];
        // A change opens only while none is open and closes only the kind that is open.
        bool opens = c == U'>' && before(i, 1) == sign && state_.del_or_ins.empty();
        bool closes = c == sign && before(i, 1) == U'<' && state_.del_or_ins == kind;
        // At i 0 both tests fail through before, so i - 1 is only read when a character precedes.
        if (!(opens || closes) || !common::is_unescaped(line_, i - 1))
            return false;
        put(i - 1, i + 1, fixed_tag);
        state_.set_del_or_ins(kind);
        return true;
    }

    bool color_mark(size_t i)
    {
        const char32_t c = line_[i];
        for (std::u32string_view name : COLOR_MARK_NAMES) {
            // The name must sit between two copies of the closing character, as in "_red_" or
            // "^G^", read backward from the closing one.
            if (i < name.size() + 1 || line_[i - name.size() - 1] != c || line_.substr(i - name.size(), name.size()) != name)
                continue;
            tag(i - name.size() - 1, i + 1, std::string(name.begin(), name.end()));
            return true;
        }
        return false;
    }

    bool size_or_width_mark(size_t i)
    {
        const char32_t c = line_[i];
        if (c != U'-' && c != U'+' && c != U'>' && c != U'<')
            return false;
        if (before(i, 1) != c)
            return false;
        // Three equal signs make the long form, such as "+++" or ">>>".
        if (before(i, 2) == c && is_pending_mark(i, 3)) {
            tag(i - 2, i + 1, "font decorator");
            if (!is_cell_format_around(i))
                change_size_or_width(line_.substr(i - 2, 3));
            return true;
        }
        bool closes_width = (c == U'>' && state_.is_stretched == U"<<") || (c == U'<' && state_.is_stretched == U">>");
        // A pair followed by the same sign waits to become a triple, unless it closes the opposite
        // stretch: with "<<" open, ">>>" closes at its second ">".
        if (!is_pending_mark(i, 2) || (at(i + 1) == c && !closes_width))
            return false;
        tag(i - 1, i + 1, "font decorator");
        // "<<=" followed by a number is a length reviser, not a stretch.
        bool is_reviser = c == U'<' && patterns().number_after_reviser.match_at(line_, i + 1);
        if (!is_reviser && !is_cell_format_around(i))
            change_size_or_width(line_.substr(i - 1, 2));
        return true;
    }

    bool underline_mark(size_t i)
    {
        // Up to four characters from "$=.#-~+" may sit between the underscores, as in "__" or
        // "_$=_".
        for (size_t length = 0; length <= 4 && i >= length + 1; ++length) {
            size_t open = i - length - 1;
            if (line_[open] != U'_')
                continue;
            std::u32string_view code = line_.substr(open + 1, length);
            if (code.find_first_not_of(U"$=.#-~+") != std::u32string_view::npos || !is_pending_mark(i, length + 2))
                return false;
            // The text before the mark is closed in the old state before the toggle.
            close(open);
            toggle_around(&CharsState::toggle_has_underline, state_.has_underline,
                          [&] { tag(open, i + 1, "font decorator"); });
            return true;
        }
        return false;
    }

    bool font_mark(size_t i)
    {
        if (i == 0)
            return false;
        size_t open = line_.rfind(U'@', i - 1);
        // The nearest earlier "@" opens the mark; "@@" and names over 66 characters are no font
        // mark.
        if (open == std::u32string_view::npos || open + 1 == i || i - open - 1 > 66 || !is_pending_mark(i, i - open + 1))
            return false;
        close(open);
        toggle_around(&CharsState::toggle_has_specific_font, state_.has_specific_font, [&] {
            // Blanks in a font name keep their blank tags; every other character of the mark is a
            // decorator.
            for (size_t j = open; j <= i; ++j)
                tag(j, j + 1, is_blank(line_[j]) ? blank_kind(line_[j]) : "font decorator");
        });
        return true;
    }

    // The text before the mark is closed first, in the state it was written
    // in; a mark that ends a decoration is painted after switching it off,
    // one that begins it before switching it on.
    template <typename Paint>
    void toggle_around(void (CharsState::*toggle)(), bool is_on, Paint paint_mark)
    {
        if (is_on)
            (state_.*toggle)();
        paint_mark();
        if (!is_on)
            (state_.*toggle)();
    }

    bool ruby_mark(size_t i)
    {
        const char32_t c = line_[i];
        // The ruby pattern must match past the "<", so the phases walk "<", base, "/", reading,
        // ">".
        if (c == U'<' && ruby_phase_ == RubyPhase::none && patterns().ruby.match_at(line_, i + 1)) {
            tag(i, i + 1, "ruby");
            state_.set_or_unset_has_ruby(true);
            ruby_phase_ = RubyPhase::base;
            return true;
        }
        if (c == U'/' && ruby_phase_ == RubyPhase::base) {
            // The base text is closed with the ruby flag on; the slash itself is painted with it
            // off.
            close(i);
            state_.set_or_unset_has_ruby(false);
            tag(i, i + 1, "ruby");
            state_.set_or_unset_has_ruby(true);
            ruby_phase_ = RubyPhase::reading;
            return true;
        }
        if (c == U'>' && ruby_phase_ == RubyPhase::reading) {
            // The reading is closed likewise, and the ">" is painted with the flag off, where it
            // stays.
            close(i);
            state_.set_or_unset_has_ruby(false);
            tag(i, i + 1, "ruby");
            ruby_phase_ = RubyPhase::none;
            return true;
        }
        return false;
    }

    // Digits, blanks, brackets and the characters with a look of their own;
    // false when the character goes on to the keywords.
    bool paint_character(size_t i)
    {
        const char32_t c = line_[i];
        if (is_digit(c)) {
            // Digits inside a space mark extend the "<sp>" run; those inside a font mark stay
            // pending.
            if (in_space_mark_)
                close(i + 1, "<sp>");
            else if (!is_in_font_mark(i))
                tag(i, i + 1, "half number");
            return true;
        }
        if (is_full_number(c)) {
            // 第三者 and 第三債務者 stay whole for the keywords.
            if (c == U'三' && before(i, 1) == U'第' &&
                (line_.substr(i + 1, 1) == U"者" || line_.substr(i + 1, 3) == U"債務者"))
                return false;
            tag(i, i + 1, "full number");
            return true;
        }
        if (is_blank(c)) {
            if (!is_in_font_mark(i))
                tag(i, i + 1, blank_kind(c));
            return true;
        }
        if (is_opening_bracket(c)) {
            // The bracket takes the colour of the depth it opens.
            close(i);
            state_.apply_parenthesis(c);
            return true;
        }
        if (is_closing_bracket(c)) {
            close(i + 1);
            state_.apply_parenthesis(c);
            return true;
        }
        if (c == U'ー') {
            tag(i, i + 1, "mincho");
            return true;
        }
        if (const char* digits = dash_digits(c)) {
            tag(i, i + 1, std::string("horizontalline") + digits);
            return true;
        }
        if (is_confusable(c)) {
            // put skips get_key, so these characters are flagged the same inside brackets or
            // decorations.
            put(i, i + 1, "error_tag");
            return true;
        }
        return false;
    }

    void paint_keywords(size_t i)
    {
        std::u32string_view pending = line_.substr(pending_, i + 1 - pending_);
        // User keywords are tried first and tagged "red"; legal keywords follow only when enabled.
        if (options_.user_keywords) {
            if (size_t length = options_.user_keywords->match_at_end(pending)) {
                tag(i + 1 - length, i + 1, "red");
                return;
            }
        }
        if (!options_.paint_keywords)
            return;
        std::u32string_view rest = line_.substr(i + 1);
        for (const KeywordGroup& group : legal_keywords()) {
            std::u32string_view word;
            // Within a group the longest word ending the text wins, so "本訴被告" beats "被告".
            for (const std::u32string& candidate : group.words)
                if (candidate.size() > word.size() && ends_with(pending, candidate))
                    word = candidate;
            if (word.empty())
                continue;
            std::u32string_view before_word = pending.substr(0, pending.size() - word.size());
            bool is_party_before = rest.starts_with(U"原告") || rest.starts_with(U"被告");
            bool follows_suit = ends_with(before_word, U"本訴") || ends_with(before_word, U"反訴") ||
                                ends_with(before_word, U"別訴");
            // These exceptions keep compounds whole: for "反訴原告" the cyan group finds "原告" after
            // "反訴" and skips, letting the magenta group tag all four characters.
            if (((word == U"本訴" || word == U"反訴" || word == U"別訴") && is_party_before) ||
                ((word == U"原告" || word == U"被告") && follows_suit) || (word == U"被告" && rest.starts_with(U"人")) ||
                (word == U"債務者" && ends_with(before_word, U"第三")))
                continue;
            tag(i + 1 - word.size(), i + 1, group.color);
            return;
        }
    }

    enum class RubyPhase { none, base, reading };

    std::u32string_view line_;
    std::u32string_view content_;
    CharsState state_;
    const PaintOptions& options_;
    std::vector<Run> runs_;
    // Start of the text not yet tagged; runs before it stay unless restart_pending takes them
    // back.
    size_t pending_ = 0;
    // Character range of a fold marker from paint_whole_line, tagged whole during the scan.
    std::optional<std::pair<size_t, size_t>> fold_;
    bool in_space_mark_ = false;
    // Ruby progress lasts only for one line, since each painter starts at none.
    RubyPhase ruby_phase_ = RubyPhase::none;
};

} // namespace

Painted paint(std::u32string_view line, const CharsState& begin_state, const PaintOptions& options)
{
    // A line without a final line feed is painted from a copy with one added, so the runs then
    // reach one position past the given text.
    if (line.empty() || line.back() != U'\n') {
        std::u32string terminated(line);
        terminated += U'\n';
        return LinePainter(terminated, begin_state, options).run();
    }
    return LinePainter(line, begin_state, options).run();
}

CharsState begin_state_after(const CharsState& previous_end)
{
    // Brackets, comments, decorations and tracked changes carry over; only the reviser flag and
    // heading depths start fresh.
    CharsState state = previous_end.copy();
    state.reset_partially();
    return state;
}

} // namespace zelto::editor::painting
