#pragma once
// Reading back what the converter put into an OOXML document model.

#include "common/ooxml/document.hpp"

#include <string>
#include <variant>
#include <vector>

// The text of all "w:t" elements below an element, in order.
inline std::u32string element_text(const zelto::ooxml::Element& element)
{
    std::u32string text = element.name() == "w:t" ? element.text() : std::u32string();
    for (const zelto::ooxml::Element* child : element.children())
        text += element_text(*child);
    return text;
}

inline std::vector<const zelto::ooxml::Paragraph*> paragraphs_of(const zelto::ooxml::BlockContainer& container)
{
    std::vector<const zelto::ooxml::Paragraph*> paragraphs;
    for (const auto& block : container.blocks())
        if (auto* paragraph = std::get_if<std::unique_ptr<zelto::ooxml::Paragraph>>(&block))
            paragraphs.push_back(paragraph->get());
    return paragraphs;
}
