#include "zelto_md2docx/paragraphs/raw_paragraph.hpp"

#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/unicode.hpp"
#include "dialect/font_decorators.hpp"
#include "dialect/form_numbers.hpp"
#include "zelto_md2docx/paragraphs/classify.hpp"
#include "zelto_md2docx/paragraphs/patterns.hpp"
#include "zelto_md2docx/tables/table_formats.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelto::md2docx {

namespace {

constexpr std::u32string_view hard_break = U"<br>";

// The white space in front of a list reviser is its depth: only what follows
// a reviser goes.
std::u32string without_trailing_space(std::u32string_view text)
{
    return std::u32string(text.substr(0, text.size() - common::trailing_white_space(text)));
}

// A hard line break is searched as the two blanks it was written as.
bool unfold_hard_break(std::u32string& text)
{
    if (!text.ends_with(hard_break))
        return false;
    text.replace(text.size() - hard_break.size(), hard_break.size(), U"  ");
    return true;
}

bool refold_hard_break(std::u32string& text)
{
    if (text.size() < 2 || !text.ends_with(U"  ") || !common::is_unescaped(text, text.size() - 2))
        return false;
    text.replace(text.size() - 2, 2, hard_break);
    return true;
}

// Takes a match of `regex` from the start of the rest of a text into `into`,
// without the white space that follows it, and moves `taken` past it; a
// match that `accepts` refuses is left where it is.
bool take_at_start(std::u32string_view rest, size_t& taken, const common::Regex& regex,
                   std::vector<std::u32string>& into, bool (*accepts)(std::u32string_view) = nullptr)
{
    auto match = regex.match_at(rest);
    if (!match)
        return false;
    std::u32string reviser = without_trailing_space(match->str());
    if (accepts && !accepts(reviser))
        return false;
    into.push_back(std::move(reviser));
    taken += match->end();
    return true;
}

// For each length of a beginning of the text, whether that beginning ends as
// a table row does: an unescaped "|", then optionally the row's own cell
// format. That format belongs to the row: "^^", "--" or "---" after the last
// row of a table are its rule and height, not character markers left open
// for the paragraphs below.
std::vector<bool> row_ends(std::u32string_view text)
{
    std::vector<bool> ends(text.size() + 1, false);
    std::optional<FormatTail> format; // what follows the last unescaped "|"
    size_t backslashes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'|' && backslashes % 2 == 0)
            format.emplace();
        else if (format)
            format->feed(c);
        backslashes = c == U'\\' ? backslashes + 1 : 0;
        ends[i + 1] = format && format->is_cell();
    }
    return ends;
}

// Length of the longest beginning of the text made of white space and one
// kind of rule mark, "-" or "*": no longer beginning is a horizontal line.
size_t rule_length(std::u32string_view text)
{
    char32_t mark = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if ((c == U'-' || c == U'*') && (mark == 0 || mark == c))
            mark = c;
        else if (!common::is_white_space(c))
            return i;
    }
    return text.size();
}

bool is_change_marker(std::u32string_view marker)
{
    return marker == U"->" || marker == U"<-" || marker == U"+>" || marker == U"<+";
}

// Start of the unescaped character marker that reaches the end of the text
// and begins earliest; npos when there is none.
size_t tail_marker_start(std::u32string_view text)
{
    constexpr size_t longest_marker = 68; // "@" + 66 characters + "@"
    if (text.empty() || std::u32string_view(U"*/^>-+<~]|_`@").find(text.back()) == std::u32string_view::npos)
        return std::u32string_view::npos;
    size_t from = text.size() > longest_marker ? text.size() - longest_marker : 0;
    for (size_t pos = from; pos < text.size(); ++pos)
        if (common::is_unescaped(text, pos) && dialect::is_font_decorator(text.substr(pos)))
            return pos;
    return std::u32string_view::npos;
}

std::u32string join_line_texts(const std::vector<MdLine>& lines)
{
    std::u32string joined;
    for (const auto& line : lines) {
        if (line.text.empty())
            continue;
        if (!joined.empty())
            joined += U' ';
        joined += line.text;
    }
    return joined;
}

// Tabs become blanks, runs of blanks one blank, one blank at each end goes.
std::u32string normalise_blanks(std::u32string_view text)
{
    std::u32string out;
    for (char32_t c : text) {
        if (c == U'\t')
            c = U' ';
        if (c == U' ' && !out.empty() && out.back() == U' ')
            continue;
        out += c;
    }
    if (!out.empty() && out.front() == U' ')
        out.erase(0, 1);
    if (!out.empty() && out.back() == U' ')
        out.pop_back();
    return out;
}

void remove_one(std::vector<std::u32string>& list, std::u32string_view item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

void advance_track_state(TrackChange& state, std::u32string_view marker)
{
    if (state == TrackChange::none && marker == U"->")
        state = TrackChange::deletion;
    else if (state == TrackChange::deletion && marker == U"<-")
        state = TrackChange::none;
    else if (state == TrackChange::none && marker == U"+>")
        state = TrackChange::insertion;
    else if (state == TrackChange::insertion && marker == U"<+")
        state = TrackChange::none;
}

// Keeps what is outside the spans from `open` to `close` and drops the
// markers of the other kind.
std::u32string without_spans(std::u32string_view text, std::u32string_view open, std::u32string_view close,
                             std::u32string_view other_open, std::u32string_view other_close)
{
    std::u32string out;
    out.reserve(text.size());
    bool inside = false;
    const auto may_begin_marker = [&](char32_t c) {
        return c == open[0] || c == close[0] || c == other_open[0] || c == other_close[0];
    };
    for (size_t i = 0; i < text.size();) {
        // Text up to the next character that may begin a marker goes as a whole.
        size_t plain_end = i;
        while (plain_end < text.size() && !may_begin_marker(text[plain_end]))
            ++plain_end;
        if (plain_end > i) {
            if (!inside)
                out.append(text, i, plain_end - i);
            i = plain_end;
            continue;
        }
        std::u32string_view rest = text.substr(i);
        bool unescaped = common::is_unescaped(text, i);
        if (unescaped && !inside && rest.starts_with(open)) {
            inside = true;
            i += open.size();
        } else if (unescaped && inside && rest.starts_with(close)) {
            inside = false;
            i += close.size();
        } else if (unescaped && (rest.starts_with(other_open) || rest.starts_with(other_close))) {
            i += 2;
        } else {
            if (!inside)
                out += text[i];
            ++i;
        }
    }
    return out;
}

// A thousand lines or characters is beyond any page Word lays out: such a
// "reviser" is a typing slip, and as text it stays where the writer sees it.
bool is_length_within_pages(std::u32string_view reviser)
{
    constexpr double most = 1000.0;
    const std::u32string_view number = reviser.substr(reviser.find(U'=') + 1);
    const auto value = dialect::parse_number(number);
    return value && std::abs(*value) <= most;
}

bool is_section_depth_setter(std::u32string_view text)
{
    static const common::Regex setter(U"#{1,8}");
    return setter.full_match(text).has_value();
}

} // namespace

RawParagraph::RawParagraph(std::vector<MdLine> lines) : md_lines(std::move(lines))
{
    take_head_markers();
    take_tail_markers();
}

void RawParagraph::take_head_markers()
{
    static const common::Regex list_reviser_head(U"[0-9]+[.)]=[0-9]+");
    static const common::Regex five_hyphens(U"-{5}");
    for (auto& line : md_lines) {
        std::u32string& text = line.text;
        if (list_reviser_head.match_at(text))
            text = line.beg_space + text;
        unfold_hard_break(text);
        // Markers are counted off the front and cut once: cutting each
        // would make a long run of markers take quadratic time.
        size_t taken = 0;
        while (taken < text.size()) {
            const std::u32string_view rest = std::u32string_view(text).substr(taken);
            if (five_hyphens.match_at(rest))
                break;
            if (take_at_start(rest, taken, patterns::chapter_reviser(), chapter_revisers) ||
                take_at_start(rest, taken, patterns::section_reviser(), section_revisers) ||
                take_at_start(rest, taken, patterns::list_reviser(), list_revisers) ||
                take_at_start(rest, taken, patterns::length_reviser(), length_revisers, is_length_within_pages))
                continue;
            if (patterns::horizontal_line().full_match(rest))
                break;
            size_t length = dialect::match_font_decorator_at(rest, 0);
            if (length == 0)
                break;
            head_font_revisers.emplace_back(rest.substr(0, length));
            taken += length + common::leading_white_space(rest.substr(length));
        }
        text.erase(0, taken);
        if (!text.empty()) {
            refold_hard_break(text);
            return;
        }
    }
}

void RawParagraph::take_tail_markers()
{
    // Found from the end backwards, put in document order at the end.
    std::vector<OwnTailMarker> found;
    for (size_t line = md_lines.size(); line-- > 0;) {
        std::u32string& text = md_lines[line].text;
        unfold_hard_break(text);
        // Worked out for the whole line at the first marker found, as asking
        // again at each cut would take quadratic time on a long run of markers.
        std::vector<bool> row_end;
        size_t rule_end = 0;
        while (!text.empty()) {
            size_t start = tail_marker_start(text);
            if (start == std::u32string::npos)
                break;
            if (row_end.empty()) {
                row_end = row_ends(text);
                rule_end = rule_length(text);
            }
            if (row_end[text.size()] || (text.size() <= rule_end && patterns::horizontal_line().full_match(text)))
                break;
            found.push_back({line, text.substr(start)});
            text.erase(start);
        }
        if (!text.empty()) {
            const bool cut_here = !found.empty() && found.back().line == line;
            tail_break_refolded = refold_hard_break(text) && cut_here;
            break;
        }
    }
    own_tail_markers.assign(std::make_move_iterator(found.rbegin()), std::make_move_iterator(found.rend()));
    for (const auto& own : own_tail_markers)
        tail_font_revisers.push_back(own.marker);
}

void RawParagraph::give_back_tail_markers()
{
    for (const auto& [line, marker] : own_tail_markers) {
        // Tracked changes run on across paragraphs: their markers stay.
        if (is_change_marker(marker))
            continue;
        std::u32string& text = md_lines[line].text;
        if (tail_break_refolded && line == own_tail_markers.front().line) {
            unfold_hard_break(text);
            tail_break_refolded = false;
        }
        text += marker;
    }
    // The markers carried in from empty paragraphs join later.
    std::erase_if(tail_font_revisers, [](const std::u32string& marker) { return !is_change_marker(marker); });
    make_full_text();
    make_tracked_texts();
}

void RawParagraph::prepare_track_changes(TrackChange& state)
{
    if (state == TrackChange::deletion)
        head_font_revisers.insert(head_font_revisers.begin(), U"->");
    else if (state == TrackChange::insertion)
        head_font_revisers.insert(head_font_revisers.begin(), U"+>");
    for (const auto& marker : head_font_revisers)
        advance_track_state(state, marker);
    cancel_change_pairs(head_font_revisers);

    for (const auto& line : md_lines) {
        std::u32string run;
        for (char32_t c : line.text) {
            if (c != U'-' && c != U'+' && c != U'>' && c != U'<') {
                run.clear();
                continue;
            }
            run += c;
            if (run == U"->" || run == U"<-" || run == U"+>" || run == U"<+")
                advance_track_state(state, run);
            if (run == U"---" || run == U"+++" || run == U">>>" || run == U"<<<")
                run.clear();
        }
    }

    for (const auto& marker : tail_font_revisers)
        advance_track_state(state, marker);
    if (state == TrackChange::deletion)
        tail_font_revisers.push_back(U"<-");
    else if (state == TrackChange::insertion)
        tail_font_revisers.push_back(U"<+");
    cancel_change_pairs(tail_font_revisers);
}

void RawParagraph::finish()
{
    take_section_revisers_of_bare_marker();
    make_full_text();
    make_tracked_texts();
    move_outer_change_markers();
    take_section_depth_setter();
    paragraph_class = classify_paragraph(examined_text(), head_font_revisers, tail_font_revisers);
    if (paragraph_class == ParagraphKind::remarks || paragraph_class == ParagraphKind::footnotes)
        give_back_tail_markers();
    std::u32string().swap(full_text);
}

void RawParagraph::release_examined_texts()
{
    std::u32string().swap(full_text_del);
    std::u32string().swap(full_text_ins);
}

std::u32string_view RawParagraph::examined_text() const
{
    return full_text_ins.empty() ? full_text_del : full_text_ins;
}

void RawParagraph::take_section_revisers_of_bare_marker()
{
    static const common::Regex bare(U"(#+(?:-#+)*)((?:\\s+#+(?:-#+)*=[0-9]+)+)");
    static const common::Regex reviser(U"#+(?:-#+)*=[0-9]+");
    // Matches view their subjects, which must outlive them.
    const std::u32string joined = join_line_texts(md_lines);
    auto match = bare.full_match(joined);
    if (!match)
        return;
    const std::u32string revisers = match->str(2);
    for (const auto& found : reviser.find_all(revisers))
        section_revisers.push_back(found.str());
    bool first = true;
    for (auto& line : md_lines) {
        if (line.text.empty())
            continue;
        line.text = first ? match->str(1) : U"";
        first = false;
    }
}

void RawParagraph::make_full_text()
{
    full_text = normalise_blanks(join_line_texts(md_lines));
    static const common::Regex list_head(U"(?:-|\\+|[0-9]+[.)])(?:\\s|$)");
    if (!list_head.match_at(full_text))
        return;
    // The indentation of a list item tells its depth, so it survives.
    std::u32string indented;
    for (const auto& line : md_lines) {
        if (line.text.empty())
            continue;
        std::u32string piece = normalise_blanks(line.text);
        if (list_head.match_at(piece))
            piece = line.beg_space + piece;
        if (!indented.empty())
            indented += U' ';
        indented += piece;
    }
    full_text = indented;
}

void RawParagraph::make_tracked_texts()
{
    // Most paragraphs are wrapped in no change: they need no copy of their text.
    std::u32string wrapped;
    std::u32string_view text = full_text;
    if (common::contains(head_font_revisers, U"->") && common::contains(tail_font_revisers, U"<-")) {
        wrapped = U"->" + std::u32string(text) + U"<-";
        text = wrapped;
    }
    if (common::contains(head_font_revisers, U"+>") && common::contains(tail_font_revisers, U"<+")) {
        wrapped = U"+>" + std::u32string(text) + U"<+";
        text = wrapped;
    }
    // Without change markers both readings are the text: one copy will do.
    const bool has_changes = text.find(U"->") != std::u32string_view::npos || text.find(U"<-") != std::u32string_view::npos ||
                             text.find(U"+>") != std::u32string_view::npos || text.find(U"<+") != std::u32string_view::npos;
    if (!has_changes) {
        full_text_ins = text;
        std::u32string().swap(full_text_del);
        return;
    }
    full_text_ins = without_spans(text, U"->", U"<-", U"+>", U"<+");
    full_text_del = without_spans(text, U"+>", U"<+", U"->", U"<-");
}

void RawParagraph::move_outer_change_markers()
{
    auto first = std::find_if(md_lines.begin(), md_lines.end(), [](const MdLine& l) { return !l.text.empty(); });
    if (first == md_lines.end())
        return;
    for (std::u32string_view opener : {U"->", U"+>"}) {
        if (first->text.starts_with(opener)) {
            head_font_revisers.emplace_back(opener);
            first->text.erase(0, 2);
            if (full_text.starts_with(opener))
                full_text.erase(0, 2);
        }
    }
    for (std::u32string_view closer : {U"<-", U"<+"}) {
        std::u32string& text = first->text;
        if (text.size() >= 2 && text.ends_with(closer) && common::is_unescaped(text, text.size() - 2)) {
            tail_font_revisers.emplace_back(closer);
            text.erase(text.size() - 2);
            if (full_text.ends_with(closer))
                full_text.erase(full_text.size() - 2);
        }
    }
}

void RawParagraph::take_section_depth_setter()
{
    if (is_section_depth_setter(full_text_ins))
        section_depth_setters.push_back(full_text_ins);
    for (std::u32string* text : {&full_text, &full_text_del, &full_text_ins})
        if (is_section_depth_setter(*text))
            text->clear();
}

void cancel_change_pairs(std::vector<std::u32string>& markers)
{
    for (auto [open, close] : {std::pair{U"->", U"<-"}, std::pair{U"+>", U"<+"}}) {
        while (common::contains(markers, open) && common::contains(markers, close)) {
            remove_one(markers, open);
            remove_one(markers, close);
        }
    }
}

} // namespace zelto::md2docx
