/*
 * Turns what the inline reader writes into strings that tests can compare. InlineFixture::write
 * runs the reader on a new paragraph, serializes that paragraph, parses it again with pugixml and
 * hands the element to describe_runs. describe_runs walks the children, goes down into insertion
 * and deletion wrappers with their kind, and builds fields from instruction and end-mark runs.
 * Each ordinary run is described by text_of plus describe_properties. The fixture's form, footnote
 * numbers, lines and character state persist across writes, so one fixture models consecutive
 * paragraphs.
 */
#pragma once
// Writes dialect text into a paragraph of a fresh document and reads the
// produced runs back as short descriptions: the text, then the properties
// that differ from plain 12 pt text of the default fonts, e.g.
// "東京 [b,u=double]", "1） [va=superscript]", "ruby(東京/とうきょう) [...]",
// "picture(alt:CXxCY)" with the extent in EMU, "math(...)" with the
// formula's objects.

#include "formula_structure.hpp"

#include "common/ooxml/document.hpp"
#include "common/utf.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/footnote_numbers.hpp"
#include "zelto_md2docx/inline/inline_reader.hpp"
#include "zelto_md2docx/input/md_line.hpp"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace inline_runs {

using namespace zelto;

inline std::string value_of(pugi::xml_node properties, const char* name)
{
    // pugixml returns an empty string for a missing child or attribute, so callers treat an empty
    // value as "not set".
    return properties.child(name).attribute("w:val").value();
}

// The properties of a run that differ from the default state's.
inline std::string describe_properties(pugi::xml_node properties, const std::string& tracked)
{
    // Items are added in a fixed order, so expected strings must list their properties in this
    // order: b, i, strike, bdr, u, color, hl, sz, w, va, font, sp, then the change.
    std::vector<std::string> items;
    if (properties.child("w:b"))
        items.push_back("b");
    if (properties.child("w:i"))
        items.push_back("i");
    if (properties.child("w:strike"))
        items.push_back("strike");
    if (properties.child("w:bdr"))
        items.push_back("bdr=" + std::string(properties.child("w:bdr").attribute("w:val").value()));
    if (auto u = value_of(properties, "w:u"); !u.empty())
        items.push_back("u=" + u);
    if (auto color = value_of(properties, "w:color"); !color.empty())
        items.push_back("color=" + color);
    if (auto highlight = value_of(properties, "w:highlight"); !highlight.empty())
        items.push_back("hl=" + highlight);
    // w:sz is in half points, and 24 is the 12 pt default that is left out.
    if (auto size = value_of(properties, "w:sz"); size != "24")
        items.push_back("sz=" + size);
    if (auto width = value_of(properties, "w:w"); !width.empty())
        items.push_back("w=" + width);
    if (auto position = value_of(properties, "w:vertAlign"); !position.empty())
        items.push_back("va=" + position);
    pugi::xml_node fonts = properties.child("w:rFonts");
    std::string font = std::string(fonts.attribute("w:ascii").value()) + "/" + fonts.attribute("w:eastAsia").value();
    // The default pair is left out, so only runs whose fonts differ show a font item.
    if (font != "Times New Roman/ＭＳ 明朝")
        items.push_back("font=" + font);
    if (auto spacing = value_of(properties, "w:spacing"); spacing != "0")
        items.push_back("sp=" + spacing);
    // The change kind comes from an enclosing w:ins or w:del and is always the last item.
    if (!tracked.empty())
        items.push_back(tracked);
    std::string out;
    for (const auto& item : items)
        out += (out.empty() ? "" : ",") + item;
    // With no items there are no brackets, so a plain run is described by its text alone.
    return out.empty() ? "" : " [" + out + "]";
}

inline std::string text_of(pugi::xml_node run)
{
    // Concatenates the text, deleted text, breaks and tabs of the run in document order and
    // ignores every other child.
    std::string text;
    for (pugi::xml_node child : run.children()) {
        std::string name = child.name();
        if (name == "w:t" || name == "w:delText")
            text += child.text().get();
        else if (name == "w:br")
            text += "\n";
        else if (name == "w:tab")
            text += "\t";
    }
    return text;
}

inline void describe_runs(pugi::xml_node parent, const std::string& tracked, std::vector<std::string>& out)
{
    // The field instruction lasts across sibling runs. An instrText run sets it, and the run with
    // the end mark emits "field(...)" with that run's properties and then clears it.
    std::string field; // the instruction of a field being read
    for (pugi::xml_node node : parent.children()) {
        std::string name = node.name();
        if (name == "w:ins" || name == "w:del") {
            // A change wrapper is described by recursion with its kind, which applies to every run
            // inside it.
            describe_runs(node, name == "w:ins" ? "ins" : "del", out);
            continue;
        }
        if (name == "m:oMath") {
            out.push_back("math(" + formula_structure::describe(node) + ")");
            continue;
        }
        if (name != "w:r")
            continue;
        pugi::xml_node properties = node.child("w:rPr");
        // The base and the reading are each described with their own run properties, and both get
        // the change kind. The alignment comes from w:rubyPr.
        if (pugi::xml_node ruby = node.child("w:ruby")) {
            pugi::xml_node base = ruby.child("w:rubyBase").child("w:r");
            pugi::xml_node text = ruby.child("w:rt").child("w:r");
            out.push_back("ruby(" + text_of(base) + "/" + text_of(text) + ")" +
                          describe_properties(base.child("w:rPr"), tracked) + " rt" +
                          describe_properties(text.child("w:rPr"), tracked) + " align=" +
                          value_of(ruby.child("w:rubyPr"), "w:rubyAlign"));
        } else if (pugi::xml_node instruction = node.child("w:instrText")) {
            field = instruction.text().get();
            // Trims the spaces around the instruction, so " PAGE " becomes "PAGE".
            field = field.substr(field.find_first_not_of(' '));
            field.erase(field.find_last_not_of(' ') + 1);
        } else if (pugi::xml_node mark = node.child("w:fldChar")) {
            if (std::string(mark.attribute("w:fldCharType").value()) == "end") {
                out.push_back("field(" + field + ")" + describe_properties(properties, tracked));
                field.clear();
            }
        } else if (pugi::xml_node picture = node.child("w:drawing").child("wp:inline")) {
            pugi::xml_node extent = picture.child("wp:extent");
            out.push_back("picture(" + std::string(picture.child("wp:docPr").attribute("descr").value()) + ":" +
                          extent.attribute("cx").value() + "x" + extent.attribute("cy").value() + ")" +
                          (tracked.empty() ? "" : " [" + tracked + "]"));
        } else if (field.empty() || !node.child("w:t")) {
            out.push_back(text_of(node) + describe_properties(properties, tracked));
        }
    }
}

// A fresh document with one paragraph per write, and the conversion's
// footnote numbers and the paragraph's line shared by all writes.
class InlineFixture {
public:
    // state is built from form, so form must be declared before state, as it is below, to exist
    // when state is constructed. The reader is given one line to start with.
    InlineFixture() : state(form) { line_text(U"本文"); }

    void line_text(std::u32string text)
    {
        bool comment_open = false;
        lines.clear();
        // Replaces every earlier line with this single line. Writes after this see only the new
        // line.
        lines.emplace_back(7, std::move(text), comment_open);
    }

    // Writes the text with the state as it stands and describes the runs.
    std::vector<std::string> write(std::u32string_view text, md2docx::InlineMode mode = md2docx::InlineMode::normal,
                                   md2docx::ParagraphIndents indents = {})
    {
        // Each write adds a new paragraph to the same document, and only that paragraph is parsed,
        // so earlier writes never appear in the result.
        ooxml::Paragraph& paragraph = document.body().add_paragraph();
        // The reader works with the fixture's own form, footnote numbers, lines and state, so any
        // change it makes to them is there for the next write.
        md2docx::InlineReader({form, footnotes, lines, indents}, paragraph, state, mode).read(text);
        pugi::xml_document xml;
        std::string source = paragraph.content().to_string();
        // The paragraph is parsed again from its text, and its first child is the paragraph
        // element whose runs are described.
        xml.load_buffer(source.data(), source.size());
        std::vector<std::string> out;
        describe_runs(xml.first_child(), "", out);
        return out;
    }

    md2docx::Form form;
    md2docx::FootnoteNumbers footnotes;
    ooxml::Document document;
    std::vector<md2docx::MdLine> lines;
    md2docx::CharsState state;
};

} // namespace inline_runs
