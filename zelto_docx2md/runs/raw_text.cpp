/*
 * Joins a paragraph's character items into one text, then rewrites that text through a fixed chain
 * of passes. First, a decoration that one item closes and the next item reopens is cleared on both
 * items, so a run split in two reads as one. The joined text then gets its own escapes, selector
 * codes, decoded entities and dropped empty decorations, followed by ruby, merged spacing markers
 * and, last, width spaces. Each pass takes the text from the pass before, and most first test for
 * a cheap substring and return the text as it stands when their markers cannot occur.
 */
#include "zelto_docx2md/runs/raw_text.hpp"

#include "common/number_text.hpp"
#include "common/regex.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/form/form.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace zelto::docx2md {

namespace {

using K = FontDecorator;

// Decides whether a closing marker on one item and an opening marker on the next undo each other.
// For width, sub or superscript and tracked changes, the closing differs from the opening, so the
// opening is compared with get_partner of the closing. Every other kind needs the same text on
// both sides, such as bold's "**" and "**". An empty side never cancels.
bool closes_and_reopens(K::Kind kind, const std::u32string& closing, const std::u32string& opening)
{
    if (closing.empty() || opening.empty())
        return false;
    if (kind == K::font_width || kind == K::sub_or_sup || kind == K::track_changes)
        return opening == get_partner(closing);
    // A frame closes with "|]" and opens with "[|": neighbouring frames stay apart.
    return opening == closing;
}

// For each decoration kind, clears the left item's closing and the right item's opening where the
// two cancel; kinds that do not cancel keep their markers.
void cancel(CharsDatum& left, CharsDatum& right)
{
    for (size_t kind = 0; kind < K::kind_count; ++kind) {
        const auto k = static_cast<K::Kind>(kind);
        if (closes_and_reopens(k, left.bk_fd_cls[k], right.fr_fd_cls[k])) {
            left.bk_fd_cls[k].clear();
            right.fr_fd_cls[k].clear();
        }
    }
}

// Replaces until nothing changes; every round shortens or settles the text,
// so as many rounds as characters are enough.
std::u32string replace_until_settled(std::u32string text, const common::Regex& regex, std::u32string_view replacement)
{
    for (size_t round = 0; round <= text.size(); ++round) {
        std::u32string next = regex.replace(text, replacement);
        if (next == text)
            break;
        text = std::move(next);
    }
    return text;
}

// Backslash-escapes what the joined text would otherwise be read as block or inline syntax. Every
// pattern is compiled once as a static, and the start and rule patterns insert at most one
// backslash.
std::u32string escape_paragraph(std::u32string text)
{
    static const common::Regex blank_after_break(U"\\n(?=[ \\t\\x{3000}])");
    static const common::Regex blank_before_break(U"(?<=[ \\t\\x{3000}])\\n");
    // Matches a start that is a v= or x= number, a doubled quote in entity or plain form, a run of
    // $ or # with dash-joined repeats and an optional =number, or a list item "-", "+", "1." or
    // "1)" followed by white space. The lookahead consumes nothing, so the replacement only
    // inserts a backslash.
    static const common::Regex marked_start(
        U"^(?=[vVxX]= *[-+]?[0-9]|(?:&quot;|\")(?:&quot;|\")(?:\\s|$)|(?:\\$+(?:-\\$)*|#+(?:-#)*)(?:=[0-9]+)?(?:\\s|$)"
        U"|(?:-|\\+|[0-9]+\\.|[0-9]+\\))\\s)");
    static const common::Regex table_row(U"^\\|([\\s\\S]*)\\|$");
    static const common::Regex picture(U"!(\\s*\\[[^\\[\\]]*\\]\\s*\\([^()]*\\))");
    static const common::Regex own_picture(U"<>\\\\!");
    static const common::Regex fence(U"^```([\\s\\S]*)```$");
    static const common::Regex rule(U"^(?:\\s*[-*]\\s*){3,}$");
    // A line break followed by a space, tab or ideographic space gains a backslash after it. A
    // break preceded by one gains a backslash before it.
    if (text.find(U'\n') != std::u32string::npos) {
        text = blank_after_break.replace(text, U"\n\\");
        text = blank_before_break.replace(text, U"\\\n");
    }
    text = marked_start.replace(text, U"\\", 1);
    // Text that starts and ends with "|" has both pipes escaped, so "|a|" becomes "\|a\|". The
    // size test leaves room for both pipes.
    if (text.size() >= 2 && text.front() == U'|')
        text = table_row.replace(text, U"\\|$1\\|");
    // Each picture form "![..](..)" becomes "\![..](..)". A picture written after "<>" then loses
    // both the "<>" and the new backslash, so "<>![a](b)" ends as "![a](b)", and only that form
    // stays a live picture.
    if (text.find(U'!') != std::u32string::npos) {
        text = picture.replace(text, U"\\!$1");
        text = own_picture.replace(text, U"!");
    }
    if (!text.empty() && text.front() == U':')
        text.insert(0, U"\\");
    // A trailing colon is escaped too, except when the text was a lone ":" that the step above
    // already turned into "\:". Without that test it would become "\\:".
    if (!text.empty() && text.back() == U':' && !(text.size() == 2 && text == U"\\:"))
        text.insert(text.size() - 1, U"\\");
    // A text wrapped in triple backticks, at least six characters long, has both fences escaped.
    if (text.size() >= 6 && text.starts_with(U"```"))
        text = fence.replace(text, U"\\```$1\\```");
    // A line of three or more dashes or asterisks, with blanks allowed between them, gets one
    // leading backslash.
    return rule.replace(text, U"\\", 1);
}

bool is_selector(char32_t c)
{
    // Selectors are the code points from 0xE0100 to 0xE01EF; the text writes a selector's offset
    // from 0xE0100.
    return c >= 0xE0100 && c <= 0xE01EF;
}

// Writes each selector as digits plus ";" after its base character and drops the selector font
// around such characters. Digits already followed by ";" in the text are escaped first, so they
// cannot be read back as a selector code.
std::u32string write_variation_sequences(std::u32string text, const Form& frm)
{
    static const common::Regex digits_before_semicolon(U"(?<=[^\\\\0-9])([0-9]+;)");
    if (text.find(U';') != std::u32string::npos)
        text = replace_until_settled(std::move(text), digits_before_semicolon, U"\\$1");
    // The font md2docx sets on a character with a selector goes behind it.
    const std::u32string ivs = U"@" + frm.ivs_font + U"@";
    if (text.find(ivs) == std::u32string::npos && std::none_of(text.begin(), text.end(), is_selector))
        return text;
    // First pass: an opening font marker placed directly before a base character and its selector
    // moves behind the pair, so "@F@" X S "@F@" becomes X S "@F@@F@".
    std::u32string moved;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, ivs.size(), ivs) == 0 && i + ivs.size() + 1 < text.size()
            && is_selector(text[i + ivs.size() + 1])) {
            moved += text.substr(i + ivs.size(), 2);
            moved += ivs;
            i += ivs.size() + 2;
        } else {
            moved += text[i++];
        }
    }
    text.clear();
    for (size_t i = 0; i < moved.size();) {
        // Second pass: the doubled marker left by the move is dropped, and each selector becomes
        // digits, so X followed by 0xE0102 becomes "X2;".
        if (moved.compare(i, ivs.size() * 2, ivs + ivs) == 0) {
            i += ivs.size() * 2;
        } else if (i + 1 < moved.size() && is_selector(moved[i + 1])) {
            text += moved[i];
            text += common::to_u32(std::to_string(moved[i + 1] - 0xE0100)) + U";";
            i += 2;
        } else {
            text += moved[i++];
        }
    }
    return text;
}

// Decodes the four entities in turn, with "&amp;" last, so "&amp;lt;" ends as "&lt;" rather than
// "<".
std::u32string decode_entities(std::u32string text)
{
    if (text.find(U'&') == std::u32string::npos)
        return text;
    for (const auto& [entity, character] : {std::pair{U"&lt;", U"<"}, std::pair{U"&gt;", U">"},
                                            std::pair{U"&quot;", U"\""}, std::pair{U"&amp;", U"&"}}) {
        std::u32string out;
        size_t start = 0;
        const std::u32string_view from(entity);
        for (size_t found; (found = text.find(from, start)) != std::u32string::npos; start = found + from.size())
            (out += text.substr(start, found - start)) += character;
        out += text.substr(start);
        text = std::move(out);
    }
    return text;
}

// These markers count as nothing visible: size, width and frame markers, underline and highlight
// codes, the backtick, and number or font markers between at signs.
#define ZELTO_VISIBLE                                                                                            \
    U"(?:---|--|\\+\\+\\+|\\+\\+|>>>|>>|<<<|<<|~~|\\[\\||\\|\\]|_[$=.#\\-~+]{0,4}_|_[0-9A-Za-z]{1,11}_|`"          \
    U"|@[-+]?(?:[0-9]*\\.)?[0-9]+@|@[^@]{1,66}@)"
// INSIDE accepts none or more of these or white space, and SOME needs at least one; each forms a
// single capture group.
#define ZELTO_INSIDE U"((?:\\s|" ZELTO_VISIBLE U")*)"
#define ZELTO_SOME U"((?:\\s|" ZELTO_VISIBLE U")+)"

// In at_start the marker is group 1 and the blanks are group 2; at_end has them the other way
// round, so "$2$1" moves the marker inward at both ends.
struct EmptyDecoration {
    std::optional<common::Regex> pair; // opening, inside, closing
    common::Regex at_start;
    common::Regex at_end;
    std::u32string_view inside; // the group of the pair's inside
    std::u32string_view marker; // in the text wherever any of the three matches
};

// Compiles each table entry's patterns once. An entry with an empty pair is a closing marker and
// is matched only at the ends. The pair gets a guard so an escaped opening does not match.
std::vector<EmptyDecoration> empty_decorations()
{
    struct Invisible {
        std::u32string_view plain;
        std::u32string_view pair; // empty for a closing marker
        std::u32string_view inside;
        std::u32string_view marker;
    };
    // For the colour marker, the closing must repeat the opening's code through backreference \1,
    // so the kept inside is group 2. The lookarounds around "*" stop "*", "**" and "***" from
    // matching parts of one another.
    static constexpr Invisible INVISIBLE[] = {
        {U"(?<!\\*)\\*\\*\\*", U"(?<!\\*)\\*\\*\\*(?!\\*)" ZELTO_INSIDE U"(?<!\\\\)\\*\\*\\*(?!\\*)", U"$1", U"***"},
        {U"(?<!\\*)\\*\\*", U"(?<!\\*)\\*\\*(?!\\*)" ZELTO_INSIDE U"(?<!\\\\)\\*\\*(?!\\*)", U"$1", U"**"},
        {U"(?<!\\*)\\*", U"(?<!\\*)\\*(?!\\*)" ZELTO_INSIDE U"(?<!\\\\)\\*(?!\\*)", U"$1", U"*"},
        {U"//", U"//" ZELTO_INSIDE U"(?<!\\\\)//", U"$1", U"//"},
        {U"\\^[0-9A-Za-z]{0,11}\\^", U"(\\^[0-9A-Za-z]{0,11}\\^)" ZELTO_INSIDE U"(?<!\\\\)\\1", U"$2", U"^"},
        {U"->", U"->" ZELTO_INSIDE U"(?<!\\\\)<-", U"$1", U"->"},
        {U"<-", U"", U"", U"<-"},
        {U"\\+>", U"\\+>" ZELTO_INSIDE U"(?<!\\\\)<\\+", U"$1", U"+>"},
        {U"<\\+", U"", U"", U"<+"},
    };
    std::vector<EmptyDecoration> out;
    for (const auto& d : INVISIBLE) {
        const std::u32string plain(d.plain);
        std::optional<common::Regex> pair;
        if (!d.pair.empty())
            pair.emplace(U"(?<!\\\\)" + std::u32string(d.pair));
        out.push_back({std::move(pair), common::Regex(U"^(" + plain + U")" ZELTO_SOME),
                       common::Regex(ZELTO_SOME U"(?<!\\\\)(" + plain + U")$"), d.inside, d.marker});
    }
    return out;
}

#undef ZELTO_SOME
#undef ZELTO_INSIDE
#undef ZELTO_VISIBLE

// Decorations around nothing visible are dropped; at the ends of the text
// they go inside the white space, which is split off later.
std::u32string drop_empty_decorations(std::u32string text)
{
    static const std::vector<EmptyDecoration> decorations = empty_decorations();
    // Every marker above has one of these.
    if (!common::has_any_of(text, "*/^-+"))
        return text;
    // Rounds repeat because dropping an inner empty pair can leave the outer pair empty. For
    // example, "** * * **" loses "* *" in the first round, and its "**   **" goes in the next.
    for (size_t round = 0; round <= text.size(); ++round) {
        const std::u32string before = text;
        try {
            for (const auto& d : decorations) {
                if (text.find(d.marker) == std::u32string::npos)
                    continue;
                if (d.pair)
                    text = d.pair->replace(text, d.inside);
                // The ends' patterns need the marker at the start, or at the
                // end (where "$" also stands before a last line feed).
                if (text.starts_with(d.marker))
                    text = d.at_start.replace(text, U"$2$1", 1);
                const std::u32string_view before_last_feed =
                    std::u32string_view(text).substr(0, text.size() - (text.ends_with(U'\n') ? 1 : 0));
                if (before_last_feed.ends_with(d.marker))
                    text = d.at_end.replace(text, U"$2$1", 1);
            }
        } catch (const common::MatchLimitError&) {
            // Markers piled up so that the patterns would backtrack without
            // end: they stay as this round found them, visible but harmless.
            return before;
        }
        if (text == before)
            break;
    }
    return text;
}

// Rewrites each ruby group "^<ruby>/<base>$" as "<base/ruby>". Each part must be 1 to 37
// characters with no angle brackets; a group outside these limits stays as it is.
std::u32string write_ruby(const std::u32string& text)
{
    static const common::Regex ruby(U"\\^<([^<>]{1,37})>/<([^<>]{1,37})>\\$");
    if (text.find(U"^<") == std::u32string::npos)
        return text;
    return ruby.replace(text, U"<$2/$1>");
}

// Formats the number and cuts a trailing ".0", so a sum of 3 is written "3".
std::u32string number_text(double value)
{
    std::string text = common::format_number(value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return common::to_u32(text);
}

// Sums two neighbouring unescaped spacing markers into one, rounded half to even at two decimals,
// so "<1.2><0.6>" becomes "<1.8>". The search restarts at the merged marker, so "<1><2><3>"
// becomes "<3><3>" and then "<6>". Each merge shortens the text, which bounds the rounds.
std::u32string merge_spacing(std::u32string text)
{
    static const common::Regex two(U"(?<!\\\\)<(-?[0-9]+(?:\\.[0-9]+)?)><(-?[0-9]+(?:\\.[0-9]+)?)>");
    if (text.find(U"><") == std::u32string::npos)
        return text;
    size_t from = 0;
    for (size_t round = 0; round <= text.size(); ++round) {
        const auto match = two.search(text, from);
        if (!match)
            break;
        // The merged marker may merge with the next one.
        from = match->begin();
        const double sum = std::stod(common::to_utf8(match->str(1))) + std::stod(common::to_utf8(match->str(2)));
        text.replace(match->begin(), match->end() - match->begin(),
                     U"<" + number_text(common::round_half_even(sum, 2)) + U">");
    }
    return text;
}

// The number always has one decimal place (0.6 × 2 gives "1.2"), so the marker text compares
// exactly with what is searched for.
std::u32string one_decimal(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return common::to_u32(buffer);
}

// Replaces each occurrence of `from` that common::is_unescaped accepts at its position and copies
// the others as found. Scanning resumes after each occurrence, so overlapping occurrences are not
// examined.
std::u32string replace_unescaped(std::u32string text, const std::u32string& from, const std::u32string& to)
{
    std::u32string out;
    size_t start = 0;
    for (size_t found; (found = text.find(from, start)) != std::u32string::npos;) {
        out += text.substr(start, found - start);
        if (common::is_unescaped(text, found))
            out += to;
        else
            out += from;
        start = found + from.size();
    }
    return out + text.substr(start);
}

// The spaces md2docx writes for ideographic spaces under a width.
std::u32string write_width_spaces(std::u32string text)
{
    // Every pattern below has one of these.
    if (text.find(U"<<") == std::u32string::npos && text.find(U">>") == std::u32string::npos)
        return text;
    // For counts 1 to 5, four width marker forms around a spacing of unit × count each become that
    // many ideographic spaces. For example, count 2 with unit 1.2 turns ">><2.4><<" into two of
    // them.
    for (int i = 1; i <= 5; ++i) {
        const std::u32string spaces(static_cast<size_t>(i), U'\u3000');
        const auto marker = [&](double unit) { return U"<" + one_decimal(unit * i) + U">"; };
        text = replace_unescaped(std::move(text), U"<<<<>" + marker(0.6) + U"<>>>>", spaces);
        text = replace_unescaped(std::move(text), U"<<<>" + marker(0.8) + U"<>>>", spaces);
        text = replace_unescaped(std::move(text), U">>" + marker(1.2) + U"<<", spaces);
        text = replace_unescaped(std::move(text), U">>>" + marker(1.4) + U"<<<", spaces);
    }
    return text;
}

} // namespace

// An item is compared with its direct neighbour and also with the item after a lone line-break
// item. A decoration closed before a break and reopened after it is therefore cleared as well.
void cancel_across_runs(std::vector<CharsDatum>& items)
{
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        cancel(items[i], items[i + 1]);
        // Decorations run on across a line break.
        if (items[i + 1].chars == U"\n" && i + 2 < items.size())
            cancel(items[i], items[i + 2]);
    }
}

// Cancelling comes first, while decorations still belong to items. The escape pass expects quotes
// in their "&quot;" form, so entities are decoded after it.
std::u32string get_raw_text(std::vector<CharsDatum>& items, const Form& frm)
{
    cancel_across_runs(items);
    std::u32string text;
    for (const auto& item : items)
        CharsDatum::append_imm(text, item.get_chars_with_fds());
    text = escape_paragraph(std::move(text));
    text = write_variation_sequences(std::move(text), frm);
    text = decode_entities(std::move(text));
    text = drop_empty_decorations(std::move(text));
    text = write_ruby(text);
    text = merge_spacing(std::move(text));
    return write_width_spaces(std::move(text));
}

} // namespace zelto::docx2md
