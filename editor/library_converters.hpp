#pragma once
// The converters the editor runs in its own process.

#include "editor/platform.hpp"

namespace zelto::editor {

class LibraryConverters : public Converters {
public:
    ConversionResult markdown_to_word(const std::string& md_path, const std::string& docx_path) override;
    ConversionResult word_to_markdown(const std::string& docx_path, const std::string& md_path) override;
};

} // namespace zelto::editor
