/*
 * Fills in attributes as the parts are written: each w:ins or w:del gets the next change number,
 * counted from 1 over every element this writer sees, plus an author. In w:pStyle, w:rStyle and
 * w:tblStyle, w:val turns from a style name into that style's id. styles_ is the document's own
 * vector; styles after mapped_styles_ are mapped before each lookup.
 */
#include "common/ooxml/word_attributes.hpp"

#include "common/utf.hpp"

namespace zelto::ooxml {

WordAttributes::WordAttributes(std::u32string_view author,
                               const std::vector<std::unique_ptr<Style>>& styles)
    : author_(common::to_utf8(author)), styles_(styles)
{
    map_new_styles();
}

void WordAttributes::map_new_styles()
{
    for (; mapped_styles_ < styles_.size(); ++mapped_styles_) {
        const Style& style = *styles_[mapped_styles_];
        // emplace keeps an existing key: of two styles with one name, the first one's id is used.
        style_ids_.emplace(common::to_utf8(style.name), common::to_utf8(style.id));
    }
}

void WordAttributes::write_attributes(std::string& out, const Element& element)
{
    const std::string& name = element.name();
    if (name == "w:ins" || name == "w:del") {
        append_attribute(out, "w:id", std::to_string(next_change_id_++));
        const std::string* author = element.utf8_attribute("w:author");
        // An author set on the element wins; its own w:id and w:author are skipped below so
        // neither is written twice.
        append_attribute(out, "w:author", author ? *author : author_);
        for (const auto& [key, value] : element.attributes()) {
            if (key != "w:id" && key != "w:author") {
                append_attribute(out, key, value);
            }
        }
        return;
    }
    const bool names_style = name == "w:pStyle" || name == "w:rStyle" || name == "w:tblStyle";
    if (names_style) {
        map_new_styles();
    }
    for (const auto& [key, value] : element.attributes()) {
        const auto id = names_style && key == "w:val" ? style_ids_.find(value) : style_ids_.end();
        // A name with no style, like any other attribute, is written unchanged.
        append_attribute(out, key, id != style_ids_.end() ? id->second : value);
    }
}

} // namespace zelto::ooxml
