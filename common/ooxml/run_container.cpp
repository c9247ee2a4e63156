/*
 * Writes a paragraph's runs into the element tree, mostly as raw XML text added to the container's
 * element rather than as child elements. Each add_ method opens a run with open_run, writes its
 * content into the string that returns, and ends it with close_run. Style references, drawings,
 * tracked-change wrappers and raw elements are child elements; each one ends the current raw text
 * node, so the string is fetched again with raw_xml_tail after any child is appended. Whether text
 * is written as deleted text depends on a w:del ancestor, checked on each call.
 */
#include "common/ooxml/run_container.hpp"

#include "common/ooxml/document.hpp"
#include "common/ooxml/image_info.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part.hpp"
#include "common/ooxml/properties_xml.hpp"
#include "common/ooxml/xml_writer.hpp"

#include "common/utf.hpp"

#include <algorithm>
#include <cmath>

namespace zelto::ooxml {
namespace {

// Writes a run's opening and properties into the XML at the end of the
// parent, and returns that XML for the run's content. A paragraph's runs
// are written as text: as elements each would take many times its size.
// Only a style reference stays an element: it is resolved as the part is
// written.
std::string& open_run(Element& parent, Part& part, const RunProperties& properties)
{
    const std::string& formatting = part.run_formatting_xml(properties);
    std::string& out = parent.raw_xml_tail();
    out += "<w:r>";
    if (!properties.style.empty()) {
        out += "<w:rPr>";
        // w:rStyle stays a child element so the attribute writer, which sees elements only, can
        // write the style's id in place of its name; appending it ends the raw node, so the rest
        // goes into a new one.
        parent.append_child("w:rStyle").set_attribute("w:val", properties.style);
        std::string& rest = parent.raw_xml_tail();
        rest += formatting;
        rest += "</w:rPr>";
        return rest;
    }
    // With no style and no formatting, no w:rPr is written at all.
    if (!formatting.empty()) {
        out += "<w:rPr>";
        out += formatting;
        out += "</w:rPr>";
    }
    return out;
}

void close_run(std::string& out)
{
    // Only a run that got nothing after its opening tag still ends in "<w:r>": its last '>'
    // becomes "/>", giving "<w:r/>".
    if (out.ends_with("<w:r>")) {
        out.replace(out.size() - 1, 1, "/>"); // nothing in it
    } else {
        out += "</w:r>";
    }
}

void append_text_element(std::string& out, std::string_view name, std::u32string_view text)
{
    // Empty text writes no element, so a text of only "\t" gives just <w:tab/>.
    if (text.empty()) {
        return;
    }
    out += '<';
    out += name;
    out += " xml:space=\"preserve\">";
    // inner is just past the opening tag's '>'; if append_xml_text dropped every character, that
    // '>' becomes "/>", so the element is empty rather than left open.
    const std::size_t inner = out.size();
    append_xml_text(out, text, false);
    if (out.size() == inner) {
        out.replace(inner - 1, 1, "/>"); // all of it characters XML forbids
    } else {
        out += "</";
        out += name;
        out += '>';
    }
}

// Tabs and line breaks are elements of their own inside a run.
void append_run_text(std::string& out, std::u32string_view text, bool deleted)
{
    const std::string_view text_name = deleted ? "w:delText" : "w:t";
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c != U'\t' && c != U'\n' && c != U'\r') {
            continue;
        }
        append_text_element(out, text_name, text.substr(start, i - start));
        if (c == U'\t') {
            out += "<w:tab/>";
        } else if (c == U'\n' || i + 1 == text.size() || text[i + 1] != U'\n') {
            out += "<w:br/>"; // "\r\n" is one break
        }
        start = i + 1;
    }
    append_text_element(out, text_name, text.substr(start));
}

void write_text_run(Element& parent, Part& part, const RunProperties& properties,
                    std::u32string_view text, bool deleted)
{
    std::string& out = open_run(parent, part, properties);
    append_run_text(out, text, deleted);
    close_run(out);
}

std::u32string_view ruby_align_value(RubyAlign align)
{
    switch (align) {
    case RubyAlign::center: return U"center";
    case RubyAlign::distribute_letter: return U"distributeLetter";
    case RubyAlign::distribute_space: return U"distributeSpace";
    case RubyAlign::left: return U"left";
    case RubyAlign::right: return U"right";
    }
    // Reached only for a value outside the listed ones.
    return U"center";
}

// The requested size; a missing side follows the image's proportions.
std::pair<std::int64_t, std::int64_t> picture_extent(const Picture& picture, const ImageInfo& info)
{
    double natural_width = static_cast<double>(info.natural_width().emu());
    double natural_height = static_cast<double>(info.natural_height().emu());
    double width = natural_width;
    double height = natural_height;
    // Example: a 200 by 100 image with only the width set to 1000 gets height 100 * 1000 / 200 =
    // 500.
    if (picture.width && picture.height) {
        width = static_cast<double>(picture.width->emu());
        height = static_cast<double>(picture.height->emu());
    } else if (picture.width) {
        width = static_cast<double>(picture.width->emu());
        height = natural_height * width / natural_width;
    } else if (picture.height) {
        height = static_cast<double>(picture.height->emu());
        width = natural_width * height / natural_height;
    }
    // The side scaled from the other may leave any bound (a picture one
    // pixel wide), and a picture without size gives no number at all.
    const auto bounded = [](double emu) {
        const double largest = static_cast<double>(largest_picture_extent.emu());
        // A NaN, from an image whose sides are 0, fails emu >= 0 and becomes 0; an infinite side
        // is cut to largest_picture_extent.
        return emu >= 0 ? std::llround(std::min(emu, largest)) : 0;
    };
    return {bounded(width), bounded(height)};
}

} // namespace

bool RunContainer::is_deletion() const
{
    // Every ancestor is checked, so a container nested anywhere under a w:del writes deleted text.
    for (const Element* e = element_; e; e = e->parent()) {
        if (e->name() == "w:del") {
            return true;
        }
    }
    return false;
}

void RunContainer::add_run(std::u32string_view text, const RunProperties& properties)
{
    write_text_run(*element_, *part_, properties, text, is_deletion());
}

void RunContainer::add_break(BreakType type, const RunProperties& properties)
{
    std::string& out = open_run(*element_, *part_, properties);
    {
        EmptyTag br(out, "w:br");
        if (type == BreakType::page) {
            br.attribute("w:type", U"page");
        } else if (type == BreakType::column) {
            br.attribute("w:type", U"column");
        }
    }
    close_run(out);
}

void RunContainer::add_field(std::u32string_view instruction, std::u32string_view result,
                             const RunProperties& properties)
{
    // Five runs in order, each with the same properties: begin, instruction, separate, result,
    // end.
    const bool deleted = is_deletion();
    const auto field_char = [&](std::u32string_view type) {
        std::string& out = open_run(*element_, *part_, properties);
        EmptyTag(out, "w:fldChar").attribute("w:fldCharType", type);
        close_run(out);
    };
    field_char(U"begin");
    std::string& out = open_run(*element_, *part_, properties);
    append_text_element(out, deleted ? "w:delInstrText" : "w:instrText",
                        U" " + std::u32string(instruction) + U" ");
    close_run(out);
    field_char(U"separate");
    // An empty result writes no run between separate and end.
    if (!result.empty()) {
        write_text_run(*element_, *part_, properties, result, deleted);
    }
    field_char(U"end");
}

void RunContainer::add_ruby(std::u32string_view base, const RunProperties& base_properties,
                            std::u32string_view ruby, const RunProperties& ruby_properties,
                            RubyAlign align)
{
    const bool deleted = is_deletion();
    std::string& out = element_->raw_xml_tail();
    // Word needs every one of these; the raise keeps the ruby just above the base.
    long long base_size = half_points(base_properties.size.value_or(10.5));
    out += "<w:r><w:ruby><w:rubyPr>";
    EmptyTag(out, "w:rubyAlign").attribute("w:val", ruby_align_value(align));
    EmptyTag(out, "w:hps").attribute("w:val", half_points(ruby_properties.size.value_or(5.25)));
    EmptyTag(out, "w:hpsRaise").attribute("w:val", std::max(base_size - 2, 0LL));
    EmptyTag(out, "w:hpsBaseText").attribute("w:val", base_size);
    EmptyTag(out, "w:lid").attribute("w:val", U"ja-JP");
    out += "</w:rubyPr><w:rt>";
    // The inner runs open in the same raw tail unless their properties name a style; the tail is
    // fetched again after each.
    write_text_run(*element_, *part_, ruby_properties, ruby, deleted);
    element_->raw_xml_tail() += "</w:rt><w:rubyBase>";
    write_text_run(*element_, *part_, base_properties, base, deleted);
    element_->raw_xml_tail() += "</w:rubyBase></w:ruby></w:r>";
}

void RunContainer::add_picture(const Picture& picture, const RunProperties& properties)
{
    // The image is read and its extent computed before add_image and next_drawing_id, so a read
    // that throws leaves nothing added to the part or the tree.
    const ImageInfo info = read_image_info(picture.data);
    const auto [cx, cy] = picture_extent(picture, info);
    const std::u32string relationship = part_->add_image(picture.data, info);
    const long id = part_->next_drawing_id();
    const std::u32string name =
        picture.name.empty() ? U"Picture " + common::to_u32(std::to_string(id)) : picture.name;

    // The string is not kept: the w:drawing child appended next starts a new node, and close_run
    // gets a fresh tail, so it writes "</w:r>".
    open_run(*element_, *part_, properties);
    Element& inline_ = element_->append_child("w:drawing").append_child("wp:inline");
    for (const char* distance : {"distT", "distB", "distL", "distR"}) {
        inline_.set_attribute(distance, 0);
    }
    inline_.append_child("wp:extent").set_attribute("cx", cx).set_attribute("cy", cy);
    Element& doc_pr = inline_.append_child("wp:docPr");
    doc_pr.set_attribute("id", id).set_attribute("name", name);
    if (!picture.description.empty()) {
        doc_pr.set_attribute("descr", picture.description);
    }
    inline_.append_child("wp:cNvGraphicFramePr")
        .append_child("a:graphicFrameLocks")
        .set_attribute("noChangeAspect", 1);
    Element& data = inline_.append_child("a:graphic").append_child("a:graphicData");
    data.set_attribute("uri", common::to_u32(namespace_uri::PICTURE));
    Element& pic = data.append_child("pic:pic");
    Element& non_visual = pic.append_child("pic:nvPicPr");
    // cNvPr repeats the id and name given to docPr.
    non_visual.append_child("pic:cNvPr").set_attribute("id", id).set_attribute("name", name);
    non_visual.append_child("pic:cNvPicPr");
    Element& fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").set_attribute("r:embed", relationship);
    fill.append_child("a:stretch").append_child("a:fillRect");
    Element& shape = pic.append_child("pic:spPr");
    Element& transform = shape.append_child("a:xfrm");
    transform.append_child("a:off").set_attribute("x", 0).set_attribute("y", 0);
    transform.append_child("a:ext").set_attribute("cx", cx).set_attribute("cy", cy);
    shape.append_child("a:prstGeom").set_attribute("prst", U"rect").append_child("a:avLst");
    close_run(element_->raw_xml_tail());
}

RunContainer RunContainer::add_insertion()
{
    return RunContainer(element_->append_child("w:ins"), *part_);
}

RunContainer RunContainer::add_deletion()
{
    // The returned container's is_deletion finds this w:del, so its runs write w:delText.
    return RunContainer(element_->append_child("w:del"), *part_);
}

Element& RunContainer::add_element(std::string name)
{
    // Runs added after this start a new raw node after the element.
    return element_->append_child(std::move(name));
}

} // namespace zelto::ooxml
