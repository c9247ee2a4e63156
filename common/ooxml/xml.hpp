#pragma once
// A small XML element tree: the raw elements of a document (fields, math,
// anything the model has no class for) and the parts themselves are built
// from it. Names are ASCII qualified names ("w:fldChar"); values and text are
// Unicode, kept as UTF-8 (short values then need no memory of their own, and
// writing is copying). Serialization is compact, attributes keep the order
// they were set in, and characters that XML 1.0 forbids are dropped.
//
//   Element& run = paragraph.add_element("w:r");
//   run.append_child("w:fldChar").set_attribute("w:fldCharType", U"begin");

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelto::ooxml {

class Element {
public:
    explicit Element(std::string name);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    Element* parent() const { return parent_; }

    Element& append_child(std::string name);
    Element& append_child(std::unique_ptr<Element> child);
    // Replaces the value when the attribute is already there.
    Element& set_attribute(std::string_view name, std::u32string_view value);
    Element& set_attribute(std::string_view name, std::int64_t value);
    Element& append_text(std::u32string_view text);
    // XML written as it stands (escaped, no tracked changes or style
    // references), for long generated content such as a formula's objects
    // or a paragraph's runs: a tree of small elements would take many times
    // its size. It is no text and has no elements to look at. Together with
    // the child elements between its pieces it is balanced; one piece alone
    // need not be (a run's opening, its style reference, the rest of it).
    Element& append_raw_xml(std::string_view xml);
    // The raw XML at the end of this element, to write more into: new and
    // empty when the last node is something else, so only to be asked for
    // when something will be written. Valid until the next node is added.
    std::string& raw_xml_tail();

    std::optional<std::u32string> attribute(std::string_view name) const;
    // The value as it is kept (UTF-8), or null.
    const std::string* utf8_attribute(std::string_view name) const;
    // The first child element of that name, or null.
    Element* child(std::string_view name) const;
    std::vector<Element*> children() const;
    // The concatenated text directly inside this element.
    std::u32string text() const;

    // Compact XML of this element and everything below it.
    std::string to_string() const;

    struct Node {
        std::unique_ptr<Element> element; // null for a text node
        std::string text;                 // UTF-8
        bool is_raw_xml = false;          // text written as it stands
    };
    const std::vector<Node>& nodes() const { return nodes_; }
    // Values in UTF-8.
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }

private:
    Element& set_utf8_attribute(std::string_view name, std::string value);

    std::string name_;
    Element* parent_ = nullptr;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<Node> nodes_;
};

} // namespace zelto::ooxml
