/*
 * Scans the comments and footnotes parts line by line and gathers, per w:id, the text of the
 * non-tag lines inside each entry. A pointer into the map marks the entry being filled. A repeated
 * id appends to the entry it already has.
 */
#include "zelto_docx2md/paragraphs/note_tables.hpp"

#include "common/utf.hpp"

namespace zelto::docx2md {

NoteTable get_comment_table(const XmlLines& comments_part)
{
    NoteTable comments;
    std::u32string* comment = nullptr;
    for (const XmlLine& line : comments_part) {
        // A comment is taken only when w:id is its first attribute. The closing tag ends it, so
        // text between comments is dropped.
        if (line.opens("w:comment") && !line.attributes().empty() && line.attributes().front().name == "w:id")
            comment = &comments[std::string(line.attributes().front().value)];
        else if (line.closes("w:comment"))
            comment = nullptr;
        else if (comment && !line.is_tag())
            *comment += common::to_u32(line.text());
    }
    return comments;
}

NoteTable get_footnote_table(const XmlLines& footnotes_part)
{
    NoteTable footnotes;
    std::u32string* footnote = nullptr;
    for (const XmlLine& line : footnotes_part) {
        // There is no closing check here: text joins the current footnote until the next
        // w:footnote that has attributes. One of those without w:id stops the gathering.
        if (line.opens("w:footnote") && !line.attributes().empty()) {
            const std::string_view* id = line.attribute("w:id");
            footnote = id ? &footnotes[std::string(*id)] : nullptr;
        } else if (footnote && !line.is_tag()) {
            *footnote += common::to_u32(line.text());
        }
    }
    return footnotes;
}

} // namespace zelto::docx2md
