#pragma once
// The comments and footnotes of the package by id, read from their parts
// before the body so that paragraphs can take the ones they refer to.

#include "zelto_docx2md/xml/xml_lines.hpp"

#include <map>
#include <string>

namespace zelto::docx2md {

using NoteTable = std::map<std::string, std::u32string, std::less<>>;

// Each comment's text lines joined as they stand in the part.
NoteTable get_comment_table(const XmlLines& comments_part);
// Each footnote's text lines, up to the next footnote, joined.
NoteTable get_footnote_table(const XmlLines& footnotes_part);

} // namespace zelto::docx2md
