/*
 * Holds XML as a tree of elements, each with a name, an ordered list of UTF-8 attributes and a
 * sequence of nodes: child elements, text, or raw XML. Text and attribute values lose any
 * character XML 1.0 forbids as they are stored; text is escaped only when written, while raw XML
 * is copied verbatim. write_element and write_content recurse through the nodes in order, handing
 * each element's attributes to an AttributeWriter when one is given. EmptyTag and the append_
 * helpers write directly into a string without building elements.
 */
#include "common/ooxml/xml.hpp"
#include "common/ooxml/xml_writer.hpp"

#include "common/utf.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace zelto::ooxml {

Element::Element(std::string name) : name_(std::move(name)) {}

Element& Element::append_child(std::string name)
{
    return append_child(std::make_unique<Element>(std::move(name)));
}

Element& Element::append_child(std::unique_ptr<Element> child)
{
    // The child is owned through a unique_ptr, so the returned reference stays valid while the
    // parent holds it, however many nodes are added later.
    child->parent_ = this;
    Element& result = *child;
    nodes_.push_back({std::move(child), {}});
    return result;
}

namespace {

bool is_xml_char(char32_t c)
{
    // The XML 1.0 Char set: tab, line feed, carriage return, and from 0x20 up to 0x10FFFF, less
    // surrogates, 0xFFFE and 0xFFFF.
    if (c < 0x20) {
        return c == U'\t' || c == U'\n' || c == U'\r';
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
        return false;
    }
    return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

} // namespace

// The tree never holds what XML 1.0 forbids: Word refuses a part with it.
std::string xml_text(std::u32string_view text)
{
    std::string kept;
    std::size_t plain = 0; // start of the allowed text not yet kept
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Allowed stretches are copied whole: "a", U+0001, "b" gives "ab".
        if (!is_xml_char(text[i])) {
            common::append_utf8(kept, text.substr(plain, i - plain));
            plain = i + 1;
        }
    }
    common::append_utf8(kept, text.substr(plain));
    return kept;
}

Element& Element::set_attribute(std::string_view name, std::u32string_view value)
{
    // The value is stored without escaping; append_attribute escapes it on writing.
    return set_utf8_attribute(name, xml_text(value));
}

namespace {

void append_number(std::string& out, std::int64_t value)
{
    // 24 characters hold any int64, the longest being 20 with its minus sign, so to_chars cannot
    // run out of room.
    char digits[24];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

} // namespace

Element& Element::set_attribute(std::string_view name, std::int64_t value)
{
    std::string digits;
    append_number(digits, value);
    return set_utf8_attribute(name, std::move(digits));
}

Element& Element::set_utf8_attribute(std::string_view name, std::string value)
{
    auto found = std::find_if(attributes_.begin(), attributes_.end(),
                              [&](const auto& a) { return a.first == name; });
    // A repeated name replaces the value and keeps the attribute's place; a new name goes at the
    // end.
    if (found != attributes_.end()) {
        found->second = std::move(value);
    } else {
        attributes_.emplace_back(std::string(name), std::move(value));
    }
    return *this;
}

Element& Element::append_text(std::u32string_view raw_text)
{
    std::string text = xml_text(raw_text);
    if (text.empty()) {
        return *this;
    }
    // Adjacent text merges into one node; a raw node is never joined, since its text is written
    // unescaped.
    if (!nodes_.empty() && !nodes_.back().element && !nodes_.back().is_raw_xml) {
        nodes_.back().text += text;
    } else {
        nodes_.push_back({nullptr, std::move(text)});
    }
    return *this;
}

Element& Element::append_raw_xml(std::string_view xml)
{
    if (!xml.empty()) {
        raw_xml_tail() += xml;
    }
    return *this;
}

std::string& Element::raw_xml_tail()
{
    // A new raw node is started after an element or a text node, so consecutive calls extend the
    // same string until something else is appended.
    if (nodes_.empty() || nodes_.back().element || !nodes_.back().is_raw_xml) {
        nodes_.push_back({nullptr, {}, true});
    }
    return nodes_.back().text;
}

std::optional<std::u32string> Element::attribute(std::string_view name) const
{
    const std::string* value = utf8_attribute(name);
    return value ? std::optional(common::to_u32(*value)) : std::nullopt;
}

const std::string* Element::utf8_attribute(std::string_view name) const
{
    for (const auto& [key, value] : attributes_) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

Element* Element::child(std::string_view name) const
{
    // Only direct children are searched; the first with the name is returned.
    for (const auto& node : nodes_) {
        if (node.element && node.element->name_ == name) {
            return node.element.get();
        }
    }
    return nullptr;
}

std::vector<Element*> Element::children() const
{
    std::vector<Element*> result;
    for (const auto& node : nodes_) {
        if (node.element) {
            result.push_back(node.element.get());
        }
    }
    return result;
}

std::u32string Element::text() const
{
    std::string result;
    for (const auto& node : nodes_) {
        // Raw XML and the children's text are not part of the result.
        if (!node.element && !node.is_raw_xml) {
            result += node.text;
        }
    }
    return common::to_u32(result);
}

namespace {

void write_attributes(std::string& out, const Element& element, AttributeWriter* attributes)
{
    // When a writer is given, it writes all of the element's attributes; the list here is not
    // written as well.
    if (attributes) {
        attributes->write_attributes(out, element);
        return;
    }
    for (const auto& [name, value] : element.attributes()) {
        append_attribute(out, name, value);
    }
}

} // namespace

void write_element(std::string& out, const Element& element, AttributeWriter* attributes)
{
    out += '<';
    out += element.name();
    write_attributes(out, element, attributes);
    // Only an element with no nodes at all self-closes; one with an empty raw node is written as
    // an open and a close tag.
    if (element.nodes().empty()) {
        out += "/>";
        return;
    }
    out += '>';
    write_content(out, element, attributes);
    out += "</";
    out += element.name();
    out += '>';
}

void write_content(std::string& out, const Element& element, AttributeWriter* attributes)
{
    for (const auto& node : element.nodes()) {
        if (node.element) {
            // The same writer passes down to every descendant, so change numbers follow document
            // order.
            write_element(out, *node.element, attributes);
        } else if (node.is_raw_xml) {
            out += node.text;
        } else {
            append_escaped(out, node.text, false);
        }
    }
}

std::string Element::to_string() const
{
    std::string out;
    write_element(out, *this);
    return out;
}

void append_escaped(std::string& out, std::string_view text, bool in_attribute)
{
    const auto is_special = [in_attribute](char c) {
        return c == '&' || c == '<' || c == '>' || (c == '"' && in_attribute);
    };
    // Most texts and values hold none of the characters.
    if (std::none_of(text.begin(), text.end(), is_special)) {
        out += text;
        return;
    }
    std::size_t plain = 0; // start of the text not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Example: "a<b" is written as "a", then "&lt;", then "b".
        const char* entity = text[i] == '&'                  ? "&amp;"
                             : text[i] == '<'                ? "&lt;"
                             : text[i] == '>'                ? "&gt;"
                             : text[i] == '"' && in_attribute ? "&quot;"
                                                              : nullptr;
        if (entity) {
            out.append(text, plain, i - plain);
            out += entity;
            plain = i + 1;
        }
    }
    out.append(text, plain);
}

void append_xml_text(std::string& out, std::u32string_view text, bool in_attribute)
{
    std::size_t plain = 0; // start of the text not yet written
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // The empty entity drops the character: the text before it is flushed and nothing is added
        // in its place.
        const char* entity = !is_xml_char(c)            ? "" // dropped
                             : c == U'&'                 ? "&amp;"
                             : c == U'<'                 ? "&lt;"
                             : c == U'>'                 ? "&gt;"
                             : c == U'"' && in_attribute ? "&quot;"
                                                         : nullptr;
        if (entity) {
            common::append_utf8(out, text.substr(plain, i - plain));
            out += entity;
            plain = i + 1;
        }
    }
    common::append_utf8(out, text.substr(plain));
}

void append_attribute(std::string& out, std::string_view name, std::string_view utf8_value)
{
    out += ' ';
    out += name;
    out += "=\"";
    append_escaped(out, utf8_value, true);
    out += '"';
}

EmptyTag& EmptyTag::attribute(std::string_view name, std::u32string_view value)
{
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    // The value is escaped as an attribute and loses any character XML forbids.
    append_xml_text(out_, value, true);
    out_ += '"';
    return *this;
}

EmptyTag& EmptyTag::attribute(std::string_view name, std::int64_t value)
{
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    append_number(out_, value);
    out_ += '"';
    return *this;
}

} // namespace zelto::ooxml
