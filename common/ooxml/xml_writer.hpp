#pragma once
// Serialization of element trees into package parts.

#include "common/ooxml/xml.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelto::ooxml {

inline constexpr const char* XML_DECLARATION =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// The text as UTF-8, without the characters that XML 1.0 forbids.
std::string xml_text(std::u32string_view text);
// UTF-8 text with & < > (and " in attributes) escaped.
void append_escaped(std::string& out, std::string_view utf8_text, bool in_attribute);
// Both in one go: what xml_text keeps, escaped.
void append_xml_text(std::string& out, std::u32string_view text, bool in_attribute);
// A blank, the name and the quoted, escaped value.
void append_attribute(std::string& out, std::string_view name, std::string_view utf8_value);

// An element without content written straight as text, closed when the
// writer goes:
//   EmptyTag(out, "w:sz").attribute("w:val", 24);   // <w:sz w:val="24"/>
class EmptyTag {
public:
    EmptyTag(std::string& out, std::string_view name) : out_(out)
    {
        out_ += '<';
        out_ += name;
    }
    ~EmptyTag() { out_ += "/>"; }
    EmptyTag(const EmptyTag&) = delete;
    EmptyTag& operator=(const EmptyTag&) = delete;

    EmptyTag& attribute(std::string_view name, std::u32string_view value);
    EmptyTag& attribute(std::string_view name, std::int64_t value);

private:
    std::string& out_;
};

// Writes the attributes of every element as a tree is written: the hook of
// a vocabulary that fills some in or changes them on the way out.
class AttributeWriter {
public:
    virtual ~AttributeWriter() = default;
    virtual void write_attributes(std::string& out, const Element& element) = 0;
};

// Without an attribute writer the tree is written exactly as it stands.
void write_element(std::string& out, const Element& element, AttributeWriter* attributes = nullptr);
void write_content(std::string& out, const Element& element, AttributeWriter* attributes = nullptr);

} // namespace zelto::ooxml
