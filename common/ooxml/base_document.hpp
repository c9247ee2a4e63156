#pragma once
// The blank document every new Document starts from.

#include "common/ooxml/document.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zelto::ooxml {

std::vector<std::unique_ptr<Style>> base_styles();
// The w:docDefaults element: Japanese fonts and language settings.
std::unique_ptr<Element> base_document_defaults();
std::string base_settings_xml();

} // namespace zelto::ooxml
