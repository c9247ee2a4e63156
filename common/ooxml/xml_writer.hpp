#pragma once
// Serialization of element trees into package parts.

#include "common/ooxml/xml.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace zelto::ooxml {

struct WriteContext {
    std::int64_t next_change_id = 1;
    std::u32string author;
    const std::map<std::u32string, std::u32string>* style_ids = nullptr; // name to id
};

// Text as UTF-8 with & < > (and " in attributes) escaped.
void append_escaped(std::string& out, std::u32string_view text, bool in_attribute);

// A null context writes the tree exactly as it stands.
void write_element(std::string& out, const Element& element, WriteContext* context);
void write_content(std::string& out, const Element& element, WriteContext* context);

} // namespace zelto::ooxml
