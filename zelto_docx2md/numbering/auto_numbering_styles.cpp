/*
 * Reads Word's numbering definitions into lookup tables of heading-number levels and produces the
 * text of each next number. Levels of abstract definitions are stored under "abstractId-level";
 * each w:num then copies the pointers of its abstract's levels under "numId-level", so lists
 * naming one abstract definition share one running count. The abstract definition has to come
 * before the w:num that names it, since the copy is made when the w:abstractNumId line is read.
 */
#include "zelto_docx2md/numbering/auto_numbering_styles.hpp"

#include "common/notation.hpp"
#include "common/utf.hpp"
#include "zelto_docx2md/numbering/level_class.hpp"

#include <vector>

namespace zelto::docx2md {

namespace {

// Non-empty and ASCII digits only; signs and spaces fail.
bool is_number(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The value of the tag's first attribute when it has that name and is a number.
const std::string_view* first_number(const XmlLine& line, std::string_view attribute)
{
    // Only the first attribute is checked; an id in any later position is not found.
    if (line.attributes().empty() || line.attributes().front().name != attribute
        || !is_number(line.attributes().front().value))
        return nullptr;
    return &line.attributes().front().value;
}

// w:val of an empty element that has only that attribute.
const std::string_view* only_value(const XmlLine& line, std::string_view tag)
{
    // An element with any attribute besides w:val is passed over.
    if (!line.is_empty_element(tag) || line.attributes().size() != 1 || line.attributes().front().name != "w:val")
        return nullptr;
    return &line.attributes().front().value;
}

long long number_or_zero(const XmlLine& line, std::string_view attribute)
{
    const std::string_view* value = line.attribute(attribute);
    // A missing or non-numeric attribute reads as 0.
    return value && is_number(*value) ? std::stoll(std::string(*value)) : 0;
}

// The fields of the w:lvl being read, held until its closing tag.
struct LevelBeingRead {
    std::string level;
    std::optional<long long> start;
    std::u32string format;
    std::u32string text;
    long long first_line = 0;
    long long hanging = 0;
    long long left = 0;
};

} // namespace

// List "5" and level "0" give "5-0".
std::string AutoNumberingStyles::key_of(std::string_view list_id, std::string_view level)
{
    std::string key(list_id);
    key += '-';
    key += level;
    return key;
}

AutoNumberingStyles AutoNumberingStyles::get_auto_numbering_styles(const XmlLines& lines)
{
    AutoNumberingStyles styles;
    std::optional<std::string> abstract_id;
    std::optional<std::string> list_id;
    std::optional<LevelBeingRead> level;
    for (const auto& line : lines) {
        if (line.opens("w:abstractNum")) {
            if (const auto* id = first_number(line, "w:abstractNumId"))
                abstract_id = *id;
        } else if (line.opens("w:lvl")) {
            // A new w:lvl replaces any level still being read.
            if (const auto* id = first_number(line, "w:ilvl"))
                level = LevelBeingRead{std::string(*id), {}, {}, {}, 0, 0, 0};
        } else if (const auto* start = only_value(line, "w:start")) {
            if (level && is_number(*start))
                level->start = std::stoll(std::string(*start));
        } else if (const auto* format = only_value(line, "w:numFmt")) {
            if (level)
                level->format = common::to_u32(*format);
        } else if (const auto* text = only_value(line, "w:lvlText")) {
            if (level)
                level->text = common::to_u32(*text);
        } else if (line.is_empty_element("w:ind") && !line.attributes().empty()) {
            // Only an empty w:ind that has attributes is read; a missing indent attribute counts
            // as 0.
            if (level) {
                level->first_line = number_or_zero(line, "w:firstLine");
                level->hanging = number_or_zero(line, "w:hanging");
                level->left = number_or_zero(line, "w:left");
            }
        } else if (line.closes("w:lvl")) {
            // Levels that get_class_and_depth does not place, or that lie outside an abstract
            // definition, are dropped.
            const auto class_and_depth = level ? get_class_and_depth(level->format, level->text) : std::nullopt;
            if (class_and_depth && abstract_id) {
                auto style = std::make_shared<AutoNumberingStyle>();
                style->paragraph_class = class_and_depth->paragraph_class;
                style->proper_depth = class_and_depth->depth;
                style->number_format = level->format;
                style->head_string = level->text;
                style->start = level->start.value_or(0);
                // Hanging indent counts as negative first-line indent: hanging 420 with no
                // firstLine gives -420.
                style->raw_first_indent = level->first_line - level->hanging;
                style->raw_left_indent = level->left;
                styles.abstract_levels_[key_of(*abstract_id, level->level)] = style;
            }
            level.reset();
        } else if (line.closes("w:abstractNum")) {
            abstract_id.reset();
        } else if (line.opens("w:num")) {
            if (const auto* id = first_number(line, "w:numId"))
                list_id = *id;
        } else if (const auto* abstract = only_value(line, "w:abstractNumId")) {
            // The line is skipped outside a w:num or when the id is not a number.
            if (!list_id || !is_number(*abstract))
                continue;
            const std::string prefix = std::string(*abstract) + "-";
            // The hyphen keeps abstract 3 from matching 30, since "30-0" does not start with "3-";
            // lower_bound starts the walk at the first key with that prefix in the sorted keys.
            for (auto it = styles.abstract_levels_.lower_bound(prefix);
                 it != styles.abstract_levels_.end() && it->first.starts_with(prefix); ++it)
                styles.levels_[key_of(*list_id, it->first.substr(prefix.size()))] = it->second;
        } else if (line.closes("w:num")) {
            list_id.reset();
        }
    }
    return styles;
}

AutoNumberingStyle* AutoNumberingStyles::find(std::string_view key) const
{
    // List 0 is Word's "numbering removed".
    if (key.starts_with("0-"))
        return nullptr;
    const auto it = levels_.find(key);
    return it == levels_.end() ? nullptr : it->second.get();
}

std::optional<std::string> list_id_of_style(std::string_view style)
{
    if (!style.starts_with("ListNumber"))
        return std::nullopt;
    // "ListNumber" is ten characters long, so "ListNumber2" gives "2", plain "ListNumber" gives
    // "", and "ListNumber12" gives nothing.
    const std::string_view digit = style.substr(10);
    if (digit.size() > 1 || (digit.size() == 1 && (digit[0] < '0' || digit[0] > '9')))
        return std::nullopt;
    return std::string(digit);
}

std::optional<std::string> get_style_key_from_xml_lines(XmlSpan lines, const AutoNumberingStyles& styles)
{
    std::string list_id;
    std::string level = "0";
    // Later lines win: a w:numId or ListNumber style read after another replaces its list id, and
    // the level stays "0" without a w:ilvl.
    for (const auto& line : lines) {
        if (const auto* id = only_value(line, "w:numId")) {
            list_id = *id;
        } else if (const auto* style = only_value(line, "w:pStyle")) {
            if (auto id = list_id_of_style(*style))
                list_id = *id;
        } else if (line.starts("w:ilvl")) {
            if (const auto* value = line.attribute("w:val"))
                level = *value;
        }
    }
    // "ListNumber" without a digit names no list.
    if (list_id.empty())
        return std::nullopt;
    std::string key = AutoNumberingStyles::key_of(list_id, level);
    if (!styles.contains(key))
        return std::nullopt;
    return key;
}

std::u32string next_number_text(AutoNumberingStyle& style)
{
    // With start 1 and state 0 the number is 1, and state then counts this paragraph.
    const long long n = style.start + style.state;
    ++style.state;
    std::u32string number;
    // A format other than these three leaves the number empty.
    if (style.number_format.starts_with(U"decimal"))
        number = common::to_u32(std::to_string(n));
    else if (style.number_format.starts_with(U"aiueo"))
        number = common::n2c_n_kata(n);
    else if (style.number_format.starts_with(U"lowerLetter"))
        number = common::n2c_n_alph(n);
    std::u32string text;
    const std::u32string& head = style.head_string;
    for (size_t i = 0; i < head.size(); ++i) {
        // Any "%" followed by a digit from 1 to 9 takes this level's own number, so "第%1条" with
        // number 3 gives "第3条"; a "%" without such a digit is kept.
        if (head[i] == U'%' && i + 1 < head.size() && head[i + 1] >= U'1' && head[i + 1] <= U'9') {
            text += number;
            ++i;
        } else {
            text += head[i];
        }
    }
    return text;
}

} // namespace zelto::docx2md
