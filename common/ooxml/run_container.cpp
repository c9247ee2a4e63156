#include "common/ooxml/run_container.hpp"

#include "common/ooxml/document.hpp"
#include "common/ooxml/image_info.hpp"
#include "common/ooxml/package_names.hpp"
#include "common/ooxml/part.hpp"
#include "common/ooxml/properties_xml.hpp"

#include "common/utf.hpp"

#include <algorithm>
#include <cmath>

namespace zelto::ooxml {
namespace {

Element& new_run(Element& parent, const RunProperties& properties)
{
    Element& run = parent.append_child("w:r");
    append_run_properties(run, properties);
    return run;
}

void append_text_element(Element& run, std::string name, std::u32string_view text)
{
    if (!text.empty()) {
        run.append_child(std::move(name))
            .set_attribute("xml:space", U"preserve")
            .append_text(text);
    }
}

// Tabs and line breaks are elements of their own inside a run.
void append_run_text(Element& run, std::u32string_view text, bool deleted)
{
    const char* text_name = deleted ? "w:delText" : "w:t";
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c != U'\t' && c != U'\n' && c != U'\r') {
            continue;
        }
        append_text_element(run, text_name, text.substr(start, i - start));
        if (c == U'\t') {
            run.append_child("w:tab");
        } else if (c == U'\n' || i + 1 == text.size() || text[i + 1] != U'\n') {
            run.append_child("w:br"); // "\r\n" is one break
        }
        start = i + 1;
    }
    append_text_element(run, text_name, text.substr(start));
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
    return U"center";
}

// The requested size; a missing side follows the image's proportions.
std::pair<std::int64_t, std::int64_t> picture_extent(const Picture& picture, const ImageInfo& info)
{
    double natural_width = static_cast<double>(info.natural_width().emu());
    double natural_height = static_cast<double>(info.natural_height().emu());
    double width = natural_width;
    double height = natural_height;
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
        return emu >= 0 ? std::llround(std::min(emu, largest)) : 0;
    };
    return {bounded(width), bounded(height)};
}

} // namespace

bool RunContainer::is_deletion() const
{
    for (const Element* e = element_; e; e = e->parent()) {
        if (e->name() == "w:del") {
            return true;
        }
    }
    return false;
}

void RunContainer::add_run(std::u32string_view text, const RunProperties& properties)
{
    append_run_text(new_run(*element_, properties), text, is_deletion());
}

void RunContainer::add_break(BreakType type, const RunProperties& properties)
{
    Element& br = new_run(*element_, properties).append_child("w:br");
    if (type == BreakType::page) {
        br.set_attribute("w:type", U"page");
    } else if (type == BreakType::column) {
        br.set_attribute("w:type", U"column");
    }
}

void RunContainer::add_field(std::u32string_view instruction, std::u32string_view result,
                             const RunProperties& properties)
{
    bool deleted = is_deletion();
    new_run(*element_, properties).append_child("w:fldChar").set_attribute("w:fldCharType", U"begin");
    new_run(*element_, properties)
        .append_child(deleted ? "w:delInstrText" : "w:instrText")
        .set_attribute("xml:space", U"preserve")
        .append_text(U" " + std::u32string(instruction) + U" ");
    new_run(*element_, properties).append_child("w:fldChar").set_attribute("w:fldCharType", U"separate");
    if (!result.empty()) {
        append_run_text(new_run(*element_, properties), result, deleted);
    }
    new_run(*element_, properties).append_child("w:fldChar").set_attribute("w:fldCharType", U"end");
}

void RunContainer::add_ruby(std::u32string_view base, const RunProperties& base_properties,
                            std::u32string_view ruby, const RunProperties& ruby_properties,
                            RubyAlign align)
{
    bool deleted = is_deletion();
    Element& element = element_->append_child("w:r").append_child("w:ruby");
    // Word needs every one of these; the raise keeps the ruby just above the base.
    long long base_size = half_points(base_properties.size.value_or(10.5));
    Element& properties = element.append_child("w:rubyPr");
    properties.append_child("w:rubyAlign").set_attribute("w:val", ruby_align_value(align));
    properties.append_child("w:hps").set_attribute("w:val", half_points(ruby_properties.size.value_or(5.25)));
    properties.append_child("w:hpsRaise").set_attribute("w:val", std::max(base_size - 2, 0LL));
    properties.append_child("w:hpsBaseText").set_attribute("w:val", base_size);
    properties.append_child("w:lid").set_attribute("w:val", U"ja-JP");
    append_run_text(new_run(element.append_child("w:rt"), ruby_properties), ruby, deleted);
    append_run_text(new_run(element.append_child("w:rubyBase"), base_properties), base, deleted);
}

void RunContainer::add_picture(const Picture& picture, const RunProperties& properties)
{
    const ImageInfo info = read_image_info(picture.data);
    const auto [cx, cy] = picture_extent(picture, info);
    const std::u32string relationship = part_->add_image(picture.data, info);
    const long id = part_->next_drawing_id();
    const std::u32string name =
        picture.name.empty() ? U"Picture " + common::to_u32(std::to_string(id)) : picture.name;

    Element& inline_ =
        new_run(*element_, properties).append_child("w:drawing").append_child("wp:inline");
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
}

RunContainer RunContainer::add_insertion()
{
    return RunContainer(element_->append_child("w:ins"), *part_);
}

RunContainer RunContainer::add_deletion()
{
    return RunContainer(element_->append_child("w:del"), *part_);
}

Element& RunContainer::add_element(std::string name)
{
    return element_->append_child(std::move(name));
}

} // namespace zelto::ooxml
