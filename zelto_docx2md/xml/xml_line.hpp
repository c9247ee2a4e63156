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
#include <cstdint>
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
    XmlLine() = default;

    Kind kind() const { return kind_; }
    // Qualified tag name; empty for text.
    std::string_view name() const { return is_tag() ? shape()->name : std::string_view(); }
    std::span<const XmlAttribute> attributes() const
    {
        return is_tag() ? shape()->attributes : std::span<const XmlAttribute>();
    }
    // The tag as written in canonical form, or the text with "&", "<" and
    // ">" in entity form.
    std::string_view text() const
    {
        return is_tag() ? shape()->text : std::string_view(static_cast<const char*>(data_), size_);
    }

    bool is_tag() const { return kind_ != Kind::text; }
    // <name ...> (not empty), </name>, <name .../>
    bool opens(std::string_view tag) const { return kind_ == Kind::open && shape()->name == tag; }
    bool closes(std::string_view tag) const { return kind_ == Kind::close && shape()->name == tag; }
    bool is_empty_element(std::string_view tag) const { return kind_ == Kind::empty && shape()->name == tag; }
    // An opening or empty tag of that name.
    bool starts(std::string_view tag) const
    {
        return (kind_ == Kind::open || kind_ == Kind::empty) && shape()->name == tag;
    }
    // The attribute's decoded value; null when the tag has none of that name.
    const std::string_view* attribute(std::string_view attribute_name) const;

    // What the text of a tag says, worked out once per distinct tag.
    struct Shape {
        Kind kind;
        std::string_view text;
        std::string_view name;
        std::span<const XmlAttribute> attributes;
    };

private:
    friend class XmlLines;
    explicit XmlLine(const Shape* shape) : data_(shape), kind_(shape->kind) {}
    explicit XmlLine(std::string_view text)
        : data_(text.data()), size_(static_cast<std::uint32_t>(text.size()))
    {
    }
    const Shape* shape() const { return static_cast<const Shape*>(data_); }

    // A document holds millions of lines: sixteen bytes each.
    const void* data_ = nullptr; // the shape of a tag, the characters of a text
    std::uint32_t size_ = 0;     // of a text
    Kind kind_ = Kind::text;
};

// Consecutive lines of a part, such as one block of the body; the part's
// lines must outlive it.
using XmlSpan = std::span<const XmlLine>;

// The five predefined entities and character references decoded; other
// references stay as they are.
std::string unescape(std::string_view text);

} // namespace zelto::docx2md
