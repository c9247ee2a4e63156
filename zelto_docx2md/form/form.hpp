#pragma once
// The document form of the Word document being read: from its parts, then
// from the options; written back as the configuration header.

#include "dialect/form_options.hpp"
#include "dialect/form_values.hpp"
#include "zelto_docx2md/input/package_parts.hpp"

#include <string>

namespace zelto::docx2md {

class Form : public dialect::FormValues {
public:
    Form() : FormValues(dialect::Converter::docx2md) {}

    // Settles the form from the parts, then the options (absent for a
    // library call), then the default title and the page-count letters.
    // `microseconds` is the conversion's start time.
    void configure(const PackageParts& parts, const dialect::FormOptions* options, long long microseconds);

    // The configuration header that begins the Markdown file.
    std::u32string get_configurations() const;
};

} // namespace zelto::docx2md
