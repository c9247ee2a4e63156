#pragma once
// A part of the package as the converter examines it: one line per tag or
// per stretch of text, in document order. Tags are written in one canonical
// form whatever the producer wrote (prefixes, attribute order, quoting), so
// that the reading can compare lines with the tags our own writer makes.
//
// A line is a view: its texts live in the XmlLines it was added to, which
// keeps one copy of every distinct tag (a document repeats the same few
// hundred tags hundreds of thousands of times).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct XmlAttribute {
    std::string_view name;  // qualified with the canonical prefix ("w:val")
    std::string_view value; // decoded UTF-8
};

class XmlLine {
public:
    enum class Kind : unsigned char { text, open, close, empty, declaration };

    // An empty text.
    XmlLine();

    Kind kind() const { return shape_->kind; }
    // Qualified tag name; empty for text.
    std::string_view name() const { return shape_->name; }
    std::span<const XmlAttribute> attributes() const { return shape_->attributes; }
    // The tag as written in canonical form, or the text with "&", "<" and
    // ">" in entity form.
    std::string_view text() const { return text_; }

    bool is_tag() const { return kind() != Kind::text; }
    // <name ...> (not empty), </name>, <name .../>
    bool opens(std::string_view tag) const { return kind() == Kind::open && name() == tag; }
    bool closes(std::string_view tag) const { return kind() == Kind::close && name() == tag; }
    bool is_empty_element(std::string_view tag) const { return kind() == Kind::empty && name() == tag; }
    // An opening or empty tag of that name.
    bool starts(std::string_view tag) const
    {
        return (kind() == Kind::open || kind() == Kind::empty) && name() == tag;
    }
    // The attribute's decoded value; null when the tag has none of that name.
    const std::string_view* attribute(std::string_view attribute_name) const;

    // What the text of a tag says, worked out once per distinct tag.
    struct Shape {
        Kind kind;
        std::string_view name;
        std::span<const XmlAttribute> attributes;
    };

private:
    friend class XmlLines;
    static const Shape text_shape;
    XmlLine(const Shape* shape, std::string_view text) : shape_(shape), text_(text) {}

    const Shape* shape_;
    std::string_view text_;
};

// Consecutive lines of a part, such as one block of the body; the part's
// lines must outlive it.
using XmlSpan = std::span<const XmlLine>;

// The five predefined entities and character references decoded; other
// references stay as they are.
std::string unescape(std::string_view text);

} // namespace zelto::docx2md
