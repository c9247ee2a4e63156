#pragma once
// XmlLines: the lines of a part, and the store their texts live in. Lines
// are added, never changed (but the last text may grow); copies share the
// store, so a line stays valid as long as any copy of its lines lives.

#include "zelto_docx2md/xml/xml_line.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

class XmlLines {
public:
    XmlLines();

    // A tag in canonical form, made from its parts.
    void add_tag(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes = {});
    // A line as it stands: its text need not be the canonical form of the
    // rest (a part that is not well-formed is read as written).
    void add(XmlLine::Kind kind, std::string_view name, std::span<const XmlAttribute> attributes,
             std::string_view text);
    // A stretch of text, already in entity form.
    void add_text(std::string_view escaped_text);
    // More text, in entity form, for the last line, which is a text.
    void extend_last_text(std::string_view escaped_text);
    void reserve(std::size_t lines) { lines_.reserve(lines); }

    const XmlLine* begin() const { return lines_.data(); }
    const XmlLine* end() const { return lines_.data() + lines_.size(); }
    const XmlLine* data() const { return lines_.data(); }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const XmlLine& operator[](std::size_t index) const { return lines_[index]; }
    const XmlLine& front() const { return lines_.front(); }
    const XmlLine& back() const { return lines_.back(); }

private:
    class Store;

    // The line of a tag whose text was seen before; false for a new one.
    bool add_seen_tag(std::string_view text);
    // The line of a new tag, its parts already in the store.
    void add_new_tag(XmlLine::Kind kind, std::string_view stored_text, std::string_view stored_name,
                     std::span<const XmlAttribute> stored_attributes);

    std::vector<XmlLine> lines_;
    std::shared_ptr<Store> store_;
};

} // namespace zelto::docx2md
