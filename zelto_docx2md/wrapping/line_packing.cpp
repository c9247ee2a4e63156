#include "zelto_docx2md/wrapping/line_packing.hpp"

#include "common/width.hpp"
#include "dialect/font_decorators.hpp"
#include "dialect/text_width.hpp"
#include "zelto_docx2md/wrapping/conjunctions.hpp"
#include "zelto_docx2md/wrapping/marks.hpp"
#include "zelto_docx2md/wrapping/paren.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

bool is_comma(char32_t c)
{
    return c == U',' || c == U'，' || c == U'、';
}

bool is_japanese_stop(char32_t c)
{
    return c == U'，' || c == U'、' || c == U'．' || c == U'。';
}

bool is_full_width_digit(char32_t c)
{
    return c >= U'０' && c <= U'９';
}

bool is_decorator_run(std::u32string_view phrase)
{
    size_t pos = 0;
    while (pos < phrase.size()) {
        const size_t length = dialect::match_font_decorator_at(phrase, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return !phrase.empty();
}

bool is_bracket_run(std::u32string_view phrase)
{
    return !phrase.empty() &&
           std::all_of(phrase.begin(), phrase.end(), [](char32_t c) { return paren_code(c) != 0; });
}

bool is_picture_reference(std::u32string_view phrase)
{
    const std::vector<Span> spans = picture_spans(phrase);
    return spans.size() == 1 && spans[0].begin == 0 && spans[0].end == phrase.size();
}

// "@NAME@" as a whole, which would otherwise run on into the text around it.
bool is_font_name_decorator(std::u32string_view text)
{
    return text.size() >= 2 && text.front() == U'@' && text.back() == U'@' &&
           !escaped_positions(text)[text.size() - 1] && !is_size_decorator(text);
}

bool is_conjunction_with_comma(std::u32string_view line)
{
    return !line.empty() && is_comma(line.back()) && is_conjunction(line.substr(0, line.size() - 1));
}

// A cut that a Japanese reader expects: after "を", or where a run of
// hiragana or stops gives way to other characters.
bool is_natural_cut(std::u32string_view left, std::u32string_view right)
{
    if (is_full_width_digit(right.front()) && left.size() >= 2 && (left.back() == U'，' || left.back() == U'．') &&
        is_full_width_digit(left[left.size() - 2]))
        return false;
    if (left.back() == U'を')
        return true;
    const auto soft = [](char32_t c) { return is_hiragana(c) || is_japanese_stop(c); };
    return soft(left.back()) && !soft(right.front());
}

bool splits_tag(std::u32string_view left, std::u32string_view right)
{
    constexpr size_t longest_name = 4;
    const auto is_tag_character = [](char32_t c) { return (c >= U'a' && c <= U'z') || c == U'/'; };
    size_t back = 0;
    while (back < left.size() && back <= longest_name && left[left.size() - 1 - back] != U'<' &&
           is_tag_character(left[left.size() - 1 - back]))
        ++back;
    if (back == left.size() || left[left.size() - 1 - back] != U'<')
        return false;
    size_t ahead = 0;
    while (ahead < right.size() && ahead <= longest_name && is_tag_character(right[ahead]))
        ++ahead;
    return ahead < right.size() && right[ahead] == U'>';
}

// Whether cutting between the two parts would split a decorator or marker;
// `decorators` are the enclosed decorators of the text the parts come from.
bool splits_marker(std::u32string_view left, std::u32string_view right, const std::vector<Span>& decorators)
{
    const char32_t l = left.back();
    const char32_t r = right.front();
    if (l == U'\\')
        return true;
    static constexpr std::u32string_view pairs[] = {U"**", U"~~", U"[|", U"|]", U"``", U"//", U"--",
                                                    U"++", U"  ", U"<-", U"<+", U"->", U"+>"};
    for (std::u32string_view pair : pairs)
        if (l == pair[0] && r == pair[1])
            return true;
    // md2docx joins two Latin words with a blank, which a cut inside a word
    // would add to the text.
    if (common::concatenate_text(left.substr(left.size() - 1), right.substr(0, 1)).size() == 3)
        return true;
    const size_t cut = left.size();
    for (const Span& span : decorators)
        if (span.begin < cut && cut < span.end)
            return true;
    return splits_tag(left, right);
}

class LinePacker {
public:
    LinePacker(const std::vector<std::u32string>& phrases, size_t indent) : phrases_(phrases), indent_(indent) {}

    std::vector<std::u32string> pack()
    {
        for (const std::u32string& phrase : phrases_)
            take_phrase(phrase);
        // A change still open at the end runs on past the text (its close is
        // a tail reviser or in a later paragraph): the last line opens it
        // again and leaves it open.
        if (!line_.empty())
            lines_.push_back((in_formula_ ? U"" : std::u32string(opening_change_mark())) + line_);
        separate_change_marks();
        return std::move(lines_);
    }

private:
    enum class Change { none, deletion, insertion };

    // md2docx joins the lines of a paragraph, and would read a closing mark
    // run into the next line's opening mark ("<-->") as other markers; the
    // relax symbol keeps them apart.
    void separate_change_marks()
    {
        for (size_t i = 1; i < lines_.size(); ++i) {
            const std::u32string& before = lines_[i - 1];
            std::u32string& line = lines_[i];
            if ((before.ends_with(U"<-") || before.ends_with(U"<+")) &&
                (line.starts_with(U"->") || line.starts_with(U"+>")))
                line.insert(0, U"<>");
        }
    }

    int limit() const
    {
        const int width = dialect::MD_TEXT_WIDTH;
        return lines_.empty() ? width : width - static_cast<int>(indent_);
    }

    // Inside a tracked change every line carries the change's markers, so
    // that each line reads as the change by itself; formula lines cannot.
    void add_line(std::u32string_view text)
    {
        if (change_ == Change::deletion && !in_formula_)
            lines_.push_back(U"->" + std::u32string(text) + U"<-");
        else if (change_ == Change::insertion && !in_formula_)
            lines_.push_back(U"+>" + std::u32string(text) + U"<+");
        else
            lines_.emplace_back(text);
    }

    void close_line()
    {
        if (!line_.empty())
            add_line(line_);
        line_.clear();
        line_width_ = 0;
    }

    std::u32string_view opening_change_mark() const
    {
        return change_ == Change::deletion ? U"->" : change_ == Change::insertion ? U"+>" : U"";
    }
    std::u32string_view closing_change_mark() const
    {
        return change_ == Change::deletion ? U"<-" : change_ == Change::insertion ? U"<+" : U"";
    }

    // A long formula's lines cannot carry markers, so a change around it
    // opens before its "\[" and closes after its "\]".
    bool take_formula_mark(std::u32string_view phrase)
    {
        if (phrase == U"\\[" && !in_formula_) {
            close_line();
            lines_.push_back(std::u32string(opening_change_mark()) + U"\\[");
            in_formula_ = true;
            return true;
        }
        if (phrase == U"\\]" && in_formula_) {
            close_line();
            lines_.push_back(U"\\]" + std::u32string(closing_change_mark()));
            in_formula_ = false;
            return true;
        }
        return false;
    }

    bool take_change_mark(std::u32string_view phrase)
    {
        const bool opens_deletion = phrase == U"->" && change_ != Change::deletion;
        const bool closes_deletion = phrase == U"<-" && change_ == Change::deletion;
        const bool opens_insertion = phrase == U"+>" && change_ != Change::insertion;
        const bool closes_insertion = phrase == U"<+" && change_ == Change::insertion;
        if (!opens_deletion && !closes_deletion && !opens_insertion && !closes_insertion)
            return false;
        close_line();
        change_ = opens_deletion ? Change::deletion : opens_insertion ? Change::insertion : Change::none;
        return true;
    }

    void take_phrase(const std::u32string& phrase)
    {
        if (take_formula_mark(phrase) || take_change_mark(phrase))
            return;
        if (phrase == U"<br>") {
            close_line();
            add_line(phrase);
            return;
        }
        if (!line_.empty() && is_comma(line_.back()) && begins_with_enumerator(phrase)) {
            close_line();
            line_ = phrase;
            line_width_ = width_after(0, line_);
            return;
        }
        if (is_decorator_run(phrase)) {
            close_line();
            lines_.push_back(phrase);
            return;
        }
        if (is_bracket_run(phrase) || is_picture_reference(phrase)) {
            close_line();
            add_line(phrase);
            return;
        }
        if (lines_.empty() && !line_.empty() && heading_mark_length(line_, U'#') == line_.size() &&
            heading_mark_length(phrase, U'#') == 0 && is_sentence(phrases_.back())) {
            line_ += U'\\';
            close_line();
        }
        if (is_conjunction_with_comma(line_))
            close_line();
        if (line_.ends_with(U"．") || line_.ends_with(U"。"))
            close_line();
        // The width with the phrase, measured again only on a new line.
        const int from = line_width_;
        const int width = width_after(from, phrase);
        if (!line_.empty() && width > limit())
            close_line();
        if (is_font_name_decorator(phrase) || is_font_name_decorator(line_))
            close_line();
        line_ += phrase;
        line_width_ = line_width_ == from ? width : width_after(line_width_, phrase);
        split_wide_line();
    }

    void split_wide_line()
    {
        if (line_width_ <= limit())
            return;
        std::u32string_view rest = line_;
        while (!rest.empty() && !fits_width(rest, limit())) {
            const size_t cut = find_cut(rest);
            if (cut == 0) {
                add_line(rest);
                rest = {};
                break;
            }
            add_line(rest.substr(0, cut));
            rest.remove_prefix(cut);
        }
        line_ = std::u32string(rest);
        line_width_ = width_after(0, line_);
    }

    // Where to cut a line wider than the limit: the last natural cut that
    // fits, else the last cut that fits without splitting a marker; 0 for none.
    size_t find_cut(std::u32string_view line) const
    {
        const size_t last = std::min(fitting_length(line, limit()), line.size() - 1);
        for (size_t cut = last; cut > 0; --cut)
            if (is_natural_cut(line.substr(0, cut), line.substr(cut)))
                return cut;
        // A decorator reaches at most 68 characters beyond the cut.
        const std::u32string_view near = line.substr(0, std::min(line.size(), last + 69));
        const std::vector<Span> decorators = enclosed_decorator_spans(near, escaped_positions(near));
        for (size_t cut = last; cut > 0; --cut)
            if (!splits_marker(line.substr(0, cut), line.substr(cut), decorators))
                return cut;
        return 0;
    }

    const std::vector<std::u32string>& phrases_;
    const size_t indent_;
    std::vector<std::u32string> lines_;
    std::u32string line_;
    int line_width_ = 0; // of line_
    bool in_formula_ = false;
    Change change_ = Change::none;
};

} // namespace

std::vector<std::u32string> concatenate_phrases(const std::vector<std::u32string>& phrases, size_t indent)
{
    return LinePacker(phrases, indent).pack();
}

} // namespace zelto::docx2md
