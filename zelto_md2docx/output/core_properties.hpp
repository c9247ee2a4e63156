#pragma once
// Texts of the document properties: who made the document (by pseudonyms
// only) and when.

#include "common/ooxml/document.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zelto::md2docx {

class Form;

// Fills the core properties from the settled form; `now` stands for the
// current time wherever one is written.
void write_property(ooxml::Document& ms_doc, const Form& frm, std::chrono::sys_seconds now);

// Eight lower-case letters that stand for a user or host name; the same name
// always gives the same letters.
std::string pseudonym(std::u32string_view name);

// Pseudonyms of the login user ("=" when unknown) and of the host ("-").
std::string user_pseudonym();
std::string host_pseudonym();

// "YYYY-MM-DDThh:mm:ssZ".
std::string utc_text(std::chrono::sys_seconds time);

// An ISO 8601 date with optional time and offset, as UTC to whole seconds;
// a time without offset is Japan Standard Time. Nothing when it is no date.
std::optional<std::string> iso_to_utc_text(std::u32string_view text);

} // namespace zelto::md2docx
