#include "zelto_docx2md/xml/literal_lines.hpp"

#include <algorithm>

namespace zelto::docx2md {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// Removes "<tag>content</tag>" wherever the content passes the test.
std::string without_elements(std::string_view text, std::string_view tag, bool (*content_test)(std::string_view))
{
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    std::string out;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = text.find(open, i);
        if (start == std::string_view::npos)
            break;
        const std::size_t content = start + open.size();
        const std::size_t end = text.find(close, content);
        if (end == std::string_view::npos)
            break;
        if (!content_test(text.substr(content, end - content))) {
            out.append(text, i, content - i);
            i = content;
            continue;
        }
        out.append(text, i, start - i);
        i = end + close.size();
    }
    out.append(text, i);
    return out;
}

bool is_lower_word(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool is_number(std::string_view text)
{
    // Offsets are dropped whatever their sign.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A line of the cut part with its kind, name and attributes read off it.
void add_literal_line(XmlLines& lines, std::string_view text)
{
    if (text.size() < 2 || text.front() != '<' || text.back() != '>') {
        lines.add_text(text);
        return;
    }
    XmlLine::Kind kind;
    std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.starts_with('?') && inner.ends_with('?')) {
        kind = XmlLine::Kind::declaration;
        inner = inner.substr(1, inner.size() - 2);
    } else if (inner.starts_with('/')) {
        kind = XmlLine::Kind::close;
        inner.remove_prefix(1);
    } else if (inner.ends_with('/')) {
        kind = XmlLine::Kind::empty;
        inner.remove_suffix(1);
    } else {
        kind = XmlLine::Kind::open;
    }
    std::size_t i = 0;
    while (i < inner.size() && !is_blank(inner[i]))
        ++i;
    const std::string_view name = inner.substr(0, i);
    std::vector<std::string> values; // decoded, for the views below
    std::vector<std::string_view> names;
    while (i < inner.size()) {
        while (i < inner.size() && is_blank(inner[i]))
            ++i;
        const std::size_t equals = inner.find('=', i);
        if (equals == std::string_view::npos || equals + 1 >= inner.size())
            break;
        const char quote = inner[equals + 1];
        const std::size_t end = inner.find(quote, equals + 2);
        if ((quote != '"' && quote != '\'') || end == std::string_view::npos)
            break;
        names.push_back(inner.substr(i, equals - i));
        values.push_back(unescape(inner.substr(equals + 2, end - equals - 2)));
        i = end + 1;
    }
    std::vector<XmlAttribute> attributes;
    for (std::size_t k = 0; k < names.size(); ++k)
        attributes.push_back({names[k], values[k]});
    lines.add(kind, name, attributes, text);
}

} // namespace

XmlLines literal_lines(std::string_view xml)
{
    std::string text;
    text.reserve(xml.size());
    for (char c : xml)
        if (c != '\r' && c != '\n')
            text += c;
    text = without_elements(text, "wp:align", is_lower_word);
    text = without_elements(text, "wp:posOffset", is_number);

    // A line feed before every "<" and after every ">", runs of them as
    // one, cut at each: the text before the first tag is the first line,
    // the text after the last one the last line, empty or not.
    XmlLines lines;
    std::string current;
    bool cut = false; // a line feed is pending
    auto cut_here = [&] {
        if (cut)
            return;
        add_literal_line(lines, current);
        current.clear();
        cut = true;
    };
    for (char c : text) {
        if (c == '<')
            cut_here();
        current += c;
        cut = false;
        if (c == '>')
            cut_here();
    }
    add_literal_line(lines, current);
    return lines;
}

} // namespace zelto::docx2md
