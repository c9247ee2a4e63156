#pragma once
// Serialization of element trees into package parts.

#include "common/ooxml/xml.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace zelto::ooxml {

struct WriteContext {
    std::int64_t next_change_id = 1;
    std::string author;                                             // UTF-8
    const std::map<std::string, std::string>* style_ids = nullptr; // name to id, UTF-8
};

// UTF-8 text with & < > (and " in attributes) escaped.
void append_escaped(std::string& out, std::string_view utf8_text, bool in_attribute);

// A null context writes the tree exactly as it stands.
void write_element(std::string& out, const Element& element, WriteContext* context);
void write_content(std::string& out, const Element& element, WriteContext* context);

} // namespace zelto::ooxml
