/*
 * Sorts the dialect's character decorators into one field per kind and writes them back out.
 * kind_of decides a decorator's kind by its exact text or its shape, and set_fd stores it in that
 * field, replacing an earlier one of the same kind. The getters join the filled fields forward for
 * opening text and backward for closing text, so closers mirror openers. get_partner and
 * escape_chars work on single decorator texts.
 */
#include "zelto_docx2md/runs/font_decorator.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

bool all_of_set(std::u32string_view text, std::u32string_view set)
{
    return std::all_of(text.begin(), text.end(), [&](char32_t c) { return set.find(c) != std::u32string_view::npos; });
}

bool is_alnum(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool all_alnum(std::u32string_view text)
{
    return std::all_of(text.begin(), text.end(), is_alnum);
}

bool is_number(std::u32string_view text)
{
    // An optional sign, then digits with at most one point: "12", "-1.5" and ".5" pass, "5." and
    // "-" do not.
    if (!text.empty() && (text.front() == U'-' || text.front() == U'+'))
        text.remove_prefix(1);
    const size_t point = text.find(U'.');
    const auto digits = [](std::u32string_view part) {
        return std::all_of(part.begin(), part.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
    };
    if (point == std::u32string_view::npos)
        return !text.empty() && digits(text);
    return digits(text.substr(0, point)) && point + 1 < text.size() && digits(text.substr(point + 1));
}

// Which field a decorator goes to; kind_count for none.
FontDecorator::Kind kind_of(std::u32string_view d)
{
    using K = FontDecorator;
    if (d == U"*" || d == U"//")
        return K::italic;
    if (d == U"**")
        return K::bold;
    if (d == U"~~")
        return K::strike;
    if (d == U"`")
        return K::font_name;
    if (d == U"---" || d == U"--" || d == U"++" || d == U"+++")
        return K::font_scale;
    if (d == U">>>" || d == U">>" || d == U"<<" || d == U"<<<")
        return K::font_width;
    if (d == U"[|" || d == U"|]")
        return K::frame;
    if (d == U"_{" || d == U"_}" || d == U"^{" || d == U"^}")
        return K::sub_or_sup;
    if (d == U"->" || d == U"<-" || d == U"+>" || d == U"<+")
        return K::track_changes;
    // Past the fixed texts only shapes with a mark at both ends remain, and those need two
    // characters.
    if (d.size() < 2)
        return K::kind_count;
    const auto inside = d.substr(1, d.size() - 2);
    if (d.front() == U'^' && d.back() == U'^' && inside.size() <= 11 && all_alnum(inside))
        return K::font_color;
    // Underline is tried before highlight, so "_-_" is an underline and "_5_" a highlight; "^^"
    // and "__" pass with an empty inside.
    if (d.front() == U'_' && d.back() == U'_' && inside.size() <= 4 && all_of_set(inside, U"$=.#-~+"))
        return K::underline;
    if (d.front() == U'_' && d.back() == U'_' && !inside.empty() && inside.size() <= 11 && all_alnum(inside))
        return K::highlight_color;
    // Inside "@...@", a number such as "@12@" sets the scale and other text such as "@Arial@" the
    // font name.
    if (d.front() == U'@' && d.back() == U'@' && !inside.empty() && inside.size() <= 66
        && inside.find(U'@') == std::u32string_view::npos)
        return is_number(inside) ? K::font_scale : K::font_name;
    return K::kind_count;
}

} // namespace

void FontDecorator::reset_fds()
{
    // The loop stops before track_changes, the last field, so a tracked change survives a reset.
    for (size_t kind = 0; kind < track_changes; ++kind)
        fields_[kind].clear();
}

void FontDecorator::set_fd(std::u32string_view decorator)
{
    // The combined "***" fills both italic and bold; "*" and "//" are both stored as "*", and text
    // of no kind is dropped.
    if (decorator == U"***") {
        fields_[italic] = U"*";
        fields_[bold] = U"**";
        return;
    }
    const Kind kind = kind_of(decorator);
    if (kind == italic)
        fields_[italic] = U"*";
    else if (kind != kind_count)
        fields_[kind] = decorator;
}

void FontDecorator::set_fds(const std::vector<std::u32string>& decorators)
{
    for (const auto& decorator : decorators)
        set_fd(decorator);
}

namespace {

// The dialect closes a sub- or superscript with a bare "}".
std::u32string_view written(std::u32string_view field)
{
    return field == U"_}" || field == U"^}" ? U"}" : field;
}

} // namespace

std::u32string FontDecorator::get_ord_fds() const
{
    std::u32string text;
    // With font name "`" and strike "~~" set, the opening text is "`~~" and the closing text
    // "~~`".
    for (const auto& field : fields_)
        if (!field.empty())
            text += written(field);
    return text;
}

std::u32string FontDecorator::get_rev_fds() const
{
    std::u32string text;
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it)
        if (!it->empty())
            text += written(*it);
    return text;
}

bool FontDecorator::changes_size() const
{
    return !fields_[font_scale].empty() || !fields_[font_width].empty();
}

bool FontDecorator::empty() const
{
    return std::all_of(fields_.begin(), fields_.end(), [](const std::u32string& field) { return field.empty(); });
}

std::u32string get_partner(std::u32string_view decorator)
{
    static constexpr std::u32string_view PARTNERS[][2] = {
        {U">>>", U"<<<"}, {U">>", U"<<"}, {U"[|", U"|]"}, {U"_{", U"_}"}, {U"^{", U"^}"}, {U"->", U"<-"}, {U"+>", U"<+"},
    };
    // A decorator in neither column, such as "**", comes back unchanged.
    for (const auto& pair : PARTNERS) {
        if (decorator == pair[0])
            return std::u32string(pair[1]);
        if (decorator == pair[1])
            return std::u32string(pair[0]);
    }
    return std::u32string(decorator);
}

std::u32string escape_chars(std::u32string_view decorator)
{
    std::u32string escaped;
    for (char32_t c : decorator) {
        if (std::u32string_view(U"*+^|[]").find(c) != std::u32string_view::npos)
            escaped += U'\\';
        escaped += c;
    }
    return escaped;
}

} // namespace zelto::docx2md
