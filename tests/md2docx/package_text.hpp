#pragma once
// Reading back what the converter put into an OOXML document model.

#include "common/ooxml/document.hpp"
#include "common/utf.hpp"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An element read back from its XML: a paragraph keeps its runs as XML
// text, not as elements.
inline pugi::xml_document written_xml(const zelto::ooxml::Element& element)
{
    pugi::xml_document document;
    document.load_string(element.to_string().c_str());
    return document;
}

// The text of all "w:t" elements below an element, in order.
inline std::u32string element_text(const zelto::ooxml::Element& element)
{
    std::string text;
    const pugi::xml_document document = written_xml(element);
    for (const pugi::xpath_node& t : document.select_nodes("//w:t"))
        text += t.node().text().get();
    return zelto::common::to_u32(text);
}

// The first element of that name at or below an element, depth first; null when none.
inline const zelto::ooxml::Element* find_element(const zelto::ooxml::Element& element, std::string_view name)
{
    if (element.name() == name)
        return &element;
    for (const zelto::ooxml::Element* child : element.children())
        if (const zelto::ooxml::Element* found = find_element(*child, name))
            return found;
    return nullptr;
}

inline std::vector<const zelto::ooxml::Paragraph*> paragraphs_of(const zelto::ooxml::BlockContainer& container)
{
    std::vector<const zelto::ooxml::Paragraph*> paragraphs;
    for (const auto& block : container.blocks())
        if (auto* paragraph = std::get_if<std::unique_ptr<zelto::ooxml::Paragraph>>(&block))
            paragraphs.push_back(paragraph->get());
    return paragraphs;
}
