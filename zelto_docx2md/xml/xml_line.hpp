#pragma once
// A part of the package as the converter examines it: one line per tag or
// per stretch of text, in document order. Tags are written in one canonical
// form whatever the producer wrote (prefixes, attribute order, quoting), so
// that the reading can compare lines with the tags our own writer makes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct XmlAttribute {
    std::string name;  // qualified with the canonical prefix ("w:val")
    std::string value; // decoded UTF-8
};

struct XmlLine {
    enum class Kind : unsigned char { text, open, close, empty, declaration };

    Kind kind = Kind::text;
    std::string name; // qualified tag name; empty for text
    std::vector<XmlAttribute> attributes;
    // The tag as written in canonical form, or the text with "&", "<" and
    // ">" in entity form.
    std::string text;

    bool is_tag() const { return kind != Kind::text; }
    // <name ...> (not empty), </name>, <name .../>
    bool opens(std::string_view tag) const { return kind == Kind::open && name == tag; }
    bool closes(std::string_view tag) const { return kind == Kind::close && name == tag; }
    bool is_empty_element(std::string_view tag) const { return kind == Kind::empty && name == tag; }
    // An opening or empty tag of that name.
    bool starts(std::string_view tag) const
    {
        return (kind == Kind::open || kind == Kind::empty) && name == tag;
    }
    // The attribute's decoded value; null when the tag has none of that name.
    const std::string* attribute(std::string_view attribute_name) const;
};

using XmlLines = std::vector<XmlLine>;
// Consecutive lines of a part, such as one block of the body; the part's
// lines must outlive it.
using XmlSpan = std::span<const XmlLine>;

// The five predefined entities and character references decoded; other
// references stay as they are.
std::string unescape(std::string_view text);

// The canonical form of a tag line from its parts.
std::string tag_text(XmlLine::Kind kind, std::string_view name, const std::vector<XmlAttribute>& attributes);

} // namespace zelto::docx2md
