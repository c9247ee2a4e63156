#pragma once
// Word math described by its objects and runs, without the XML around them:
// "sSup(e(\"x\") sup(\"2\"))". A run is its text in quotes with what sets
// it apart in brackets (math style, break, decorations other than the 12 pt
// size); tracked runs are wrapped in del{...} or ins{...}; an object shows
// the properties that make it what it is in angle brackets.

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace formula_structure {

inline std::string value(pugi::xml_node parent, const char* name)
{
    return parent.child(name).attribute(name[0] == 'm' ? "m:val" : "w:val").value();
}

inline std::string describe_run(pugi::xml_node run)
{
    std::vector<std::string> marks;
    pugi::xml_node math = run.child("m:rPr");
    if (auto style = value(math, "m:sty"); !style.empty())
        marks.push_back(style);
    if (math.child("m:brk"))
        marks.push_back("brk");
    pugi::xml_node word = run.child("w:rPr");
    if (word.child("w:strike"))
        marks.push_back("strike");
    if (word.child("w:bdr"))
        marks.push_back("bdr");
    for (const char* name : {"w:u", "w:color", "w:highlight", "w:w"})
        if (auto v = value(word, name); !v.empty())
            marks.push_back(std::string(name + 2) + "=" + v);
    if (auto size = value(word, "w:sz"); !size.empty() && size != "24")
        marks.push_back("sz=" + size);
    std::string out = "\"" + std::string(run.child("m:t").text().get()) + "\"";
    if (!marks.empty()) {
        out += "[";
        for (std::size_t i = 0; i < marks.size(); ++i)
            out += (i ? "," : "") + marks[i];
        out += "]";
    }
    return out;
}

// The properties that tell objects of one kind apart.
inline std::string describe_properties(pugi::xml_node properties)
{
    std::vector<std::string> items;
    for (pugi::xml_node item : properties.children()) {
        const std::string_view name = item.name();
        if (name == "m:ctrlPr" || name == "m:mcs")
            continue;
        const std::string v = item.attribute("m:val").value();
        items.push_back(std::string(name.substr(2)) + (v.empty() && name.ends_with("Chr") ? "=" : "") +
                        (v.empty() || v == "1" ? "" : "=" + v));
    }
    if (items.empty())
        return "";
    std::string out = "<";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + ">";
}

inline std::string describe(pugi::xml_node parent)
{
    std::string out;
    for (pugi::xml_node node : parent.children()) {
        const std::string_view name = node.name();
        std::string item;
        if (name == "m:r") {
            item = describe_run(node);
        } else if (name == "w:del" || name == "w:ins") {
            item = std::string(name.substr(2)) + "{" + describe(node) + "}";
        } else if (name.ends_with("Pr")) {
            continue;
        } else {
            item = std::string(name.substr(2)) + describe_properties(node.child((std::string(name) + "Pr").c_str())) +
                   "(" + describe(node) + ")";
        }
        out += (out.empty() ? "" : " ") + item;
    }
    return out;
}

// The description of an element's XML, from its first child on.
inline std::string describe_xml(const std::string& xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    return describe(document.first_child());
}

} // namespace formula_structure
