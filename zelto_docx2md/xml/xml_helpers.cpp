/*
 * Answers the questions the stages ask of a part's lines: where an element's body lies, how a body
 * splits into top-level blocks, and what one attribute of one tag holds. The attribute can be read
 * as a whole number, decimal, flag or text. Every getter takes the value found so far and returns
 * it unchanged when the line does not match, so a caller can pass each line of a block through the
 * same getter and keep the last value found. Tally counts attribute texts so the most common one
 * can be picked.
 */
#include "zelto_docx2md/xml/xml_helpers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelto::docx2md {

namespace {

// Empty text is not digits, so "", "+" and "-" all fail the whole-number and decimal checks.
bool is_digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only ASCII capitals are folded, and only in `a`; the second argument must already be lowercase.
bool equals_ignoring_case(std::string_view a, std::string_view lower)
{
    return a.size() == lower.size() && std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
           });
}

// The attribute when the line is an opening or empty `tag` with attributes.
const std::string_view* attribute_of(std::string_view tag, std::string_view attribute, const XmlLine& line)
{
    if (!line.starts(tag))
        return nullptr;
    return line.attribute(attribute);
}

std::string_view without_sign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

} // namespace

// A linear search keeps the keys in the order first seen, which is what lets ties go to the
// earliest key. Each lookup costs one pass over the keys.
long long& Tally::entry(std::string_view key)
{
    for (auto& [known, count] : counts_)
        if (known == key)
            return count;
    return counts_.emplace_back(std::string(key), 0).second;
}

void Tally::hold(std::string_view key)
{
    entry(key);
}

void Tally::count(std::string_view key)
{
    ++entry(key);
}

const std::string& Tally::most_frequent() const
{
    static const std::string NONE;
    const std::pair<std::string, long long>* best = nullptr;
    // The strict greater-than keeps the first of equal counts: with a=2 and b=2, a is returned.
    // With no keys, the static empty string is returned.
    for (const auto& entry : counts_)
        if (!best || entry.second > best->second)
            best = &entry;
    return best ? best->first : NONE;
}

bool read_decimal(std::string_view text, double& value)
{
    const std::string_view unsigned_part = without_sign(text);
    const std::size_t point = unsigned_part.find('.');
    // The shape is checked before parsing, so only plain digits with at most one point get
    // through. ".5" passes (point at 0), "5." fails because no digits follow the point, and "1e3"
    // fails as not digits.
    const bool shaped = point == std::string_view::npos
                            ? is_digits(unsigned_part)
                            : (point == 0 || is_digits(unsigned_part.substr(0, point)))
                                  && is_digits(unsigned_part.substr(point + 1));
    if (!shaped)
        return false;
    double number = 0;
    const auto [end, error] = std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(),
                                              number, std::chars_format::fixed);
    if (error != std::errc() || end != unsigned_part.data() + unsigned_part.size() || !std::isfinite(number))
        return false;
    // The number was read from the unsigned part, so the sign is applied here: "-0.5" gives -0.5.
    value = !text.empty() && text.front() == '-' ? -number : number;
    return true;
}

XmlSpan XML::get_body(std::string_view tag, XmlSpan lines)
{
    std::size_t start = lines.size();
    // Example: for lines <a>, x, </a>, the opening tag sets start to 1 and the closing tag at
    // index 2 returns the single line x.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].opens(tag) && !lines[i].closes(tag))
            continue;
        if (start < lines.size())
            return lines.subspan(start, i - start);
        start = i + 1;
    }
    // A first tag with no partner yields everything after it; no tag of that name at all yields an
    // empty span.
    return start < lines.size() ? lines.subspan(start) : XmlSpan();
}

std::vector<XmlSpan> XML::get_blocks(XmlSpan lines)
{
    std::vector<XmlSpan> blocks;
    std::size_t start = 0;
    // In state between, the loop looks for a block's first line. In state tag, it is inside an
    // element and counts nested tags of its name. In state text, it is inside a run of text lines,
    // which the next tag ends.
    enum class State { between, tag, text } state = State::between;
    std::string_view name;
    bool stray_end = false;
    int depth = 0;
    auto finish = [&](std::size_t end) {
        blocks.push_back(lines.subspan(start, end - start));
        start = end;
        state = State::between;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const XmlLine& line = lines[i];
        // Ending the text run here lets the same tag start the next block in the between branch
        // just below.
        if (state == State::text && line.is_tag())
            finish(i);
        if (state == State::between) {
            // An empty element is a block of one line.
            if (line.kind() == XmlLine::Kind::empty) {
                finish(i + 1);
            } else if (line.is_tag()) {
                // A stray end tag begins a block that only the end can finish.
                name = line.name();
                stray_end = line.kind() == XmlLine::Kind::close;
                depth = 1;
                state = State::tag;
            } else {
                state = State::text;
            }
        } else if (state == State::tag && !stray_end) {
            // Only tags of the block's own name move the depth, so <w:p><w:p></w:p></w:p> stays
            // one block.
            if (line.opens(name)) {
                ++depth;
            } else if (line.closes(name) && --depth == 0) {
                finish(i + 1);
            }
        }
    }
    // An unfinished element or a trailing text run becomes the last block, so every line belongs
    // to exactly one block.
    if (start < lines.size())
        blocks.push_back(lines.subspan(start));
    return blocks;
}

long long XML::get_value(std::string_view tag, std::string_view attribute, long long current, const XmlLine& line)
{
    const std::string_view* value = attribute_of(tag, attribute, line);
    if (!value)
        return current;
    // The flag words are tried first, so "TRUE" reads as 1 and "false" as -1 instead of failing
    // the digit check.
    if (equals_ignoring_case(*value, "true"))
        return 1;
    if (equals_ignoring_case(*value, "false"))
        return -1;
    if (!is_digits(without_sign(*value)))
        return current;
    const std::string_view digits = without_sign(*value);
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        return current; // beyond what any measure can mean
    // The sign is taken from the original value because `digits` has it stripped: "+12" gives 12
    // and "-12" gives -12.
    return value->front() == '-' ? -number : number;
}

double XML::get_value(std::string_view tag, std::string_view attribute, double current, const XmlLine& line)
{
    const std::string_view* value = attribute_of(tag, attribute, line);
    double number = current;
    // read_decimal assigns only on success, so a malformed value falls back to `current`.
    if (value && read_decimal(*value, number))
        return number;
    return current;
}

bool XML::get_value(std::string_view tag, std::string_view attribute, bool current, const XmlLine& line)
{
    const std::string_view* value = attribute_of(tag, attribute, line);
    if (!value)
        return current;
    // "1" and "-1" are what the whole-number getter returns for true and false. "0" and any other
    // value leave `current`.
    if (equals_ignoring_case(*value, "true") || *value == "1")
        return true;
    if (equals_ignoring_case(*value, "false") || *value == "-1")
        return false;
    return current;
}

std::string XML::get_value(std::string_view tag, std::string_view attribute, std::string current,
                           const XmlLine& line)
{
    const std::string_view* value = attribute_of(tag, attribute, line);
    return value ? std::string(*value) : current;
}

void XML::count_values(std::string_view tag, std::string_view attribute, Tally& counts, const XmlLine& line)
{
    if (const std::string_view* value = attribute_of(tag, attribute, line))
        counts.count(*value);
}

bool XML::is_this_tag(std::string_view tag, bool current, const XmlLine& line)
{
    return line.starts(tag) ? true : current;
}

} // namespace zelto::docx2md
