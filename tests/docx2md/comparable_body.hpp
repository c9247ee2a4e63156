#pragma once
// The body of a Word document as two trips through Markdown must keep it:
// its paragraphs with their texts, runs, numbering, spacing and indents.
// Left out is what may differ between two equal documents: the times of
// tracked changes, the names a picture takes from its file (the second trip
// names them after its media folder), and what the dialect decides from the
// form of the text rather than from its content: justified, left-aligned or
// default alignment with the word-wrap setting (a sentence without indent
// comes back as a left-aligned line; a section whose mark stands alone is
// justified) and keeping with the next paragraph (a section written on one
// line counts as a title).

#include "common/ooxml/package_reader.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

inline std::string comparable_body(const std::string& docx_file)
{
    const auto package = zelto::ooxml::PackageReader::open(docx_file);
    pugi::xml_document xml;
    const std::string text = package.read("word/document.xml");
    EXPECT_TRUE(xml.load_buffer(text.data(), text.size()));
    struct Masker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override
        {
            for (const char* name : {"w:date", "name", "descr", "r:embed"})
                node.remove_attribute(name);
            if (std::string_view(node.parent().name()) == "w:pPr") {
                const std::string_view name = node.name();
                const std::string_view value = node.attribute("w:val").value();
                if ((name == "w:jc" && (value == "left" || value == "both")) || name == "w:wordWrap"
                    || name == "w:keepNext")
                    node.set_name("ignored");
            }
            return true;
        }
    } masker;
    pugi::xml_node body = xml.child("w:document").child("w:body");
    body.traverse(masker);
    while (pugi::xml_node ignored = body.find_node([](pugi::xml_node node) {
               return std::string_view(node.name()) == "ignored";
           }))
        ignored.parent().remove_child(ignored);
    std::ostringstream out;
    body.print(out, "", pugi::format_raw);
    return out.str();
}
