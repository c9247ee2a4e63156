#pragma once
// What the core properties tell of the form: title, style, version, status
// and the two time stamps.

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelto::docx2md {

class Form;

void read_core_settings(Form& frm, const XmlLines& core_properties);

// "2024-01-02T03:34:56Z" (or with an offset, or fractional seconds) as the
// same moment in Japan: "2024-01-02T12:34:56+09:00". A time without a zone is
// taken as UTC. Nothing when it is no such time.
std::optional<std::u32string> japan_time_text(std::string_view iso_time);

} // namespace zelto::docx2md
