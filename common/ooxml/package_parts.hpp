#pragma once
// The parts of the package that hold no document text.

#include "common/ooxml/document.hpp"

#include <map>
#include <string>
#include <vector>

namespace zelto::ooxml {

struct ContentTypes {
    std::map<std::string, std::string> defaults;  // extension to type
    std::map<std::string, std::string> overrides; // part name ("word/document.xml") to type
};

std::string content_types_xml(const ContentTypes& types);
std::string core_properties_xml(const CoreProperties& core);
std::string app_properties_xml();
std::string styles_xml(const std::vector<std::unique_ptr<Style>>& styles);

} // namespace zelto::ooxml
