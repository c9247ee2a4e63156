#pragma once
// What Word needs filled in as the parts of one document are written:
// tracked changes get identifiers in document order and an author, and
// style references, made by name, are written as the style's id.

#include "common/ooxml/document.hpp"
#include "common/ooxml/xml_writer.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelto::ooxml {

class WordAttributes : public AttributeWriter {
public:
    // The author goes into changes that name none.
    WordAttributes(std::u32string_view author, const std::vector<std::unique_ptr<Style>>& styles);
    void write_attributes(std::string& out, const Element& element) override;

private:
    // A style added after the first part was written is looked up too.
    void map_new_styles();

    std::int64_t next_change_id_ = 1;
    std::string author_;                           // UTF-8
    const std::vector<std::unique_ptr<Style>>& styles_;
    std::size_t mapped_styles_ = 0;
    std::map<std::string, std::string> style_ids_; // name to id, UTF-8
};

} // namespace zelto::ooxml
