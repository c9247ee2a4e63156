/*
 * Turns the picture lines of a run into Markdown picture items. `name_picture` resolves a
 * relationship id to its target, gets a unique name from the context's image map and records it in
 * the block's own map. `take` collects the name and the `wp:extent` size in any order and emits
 * the item on whichever line completes the pair. `drawing_name_` carries the `pic:cNvPr` name
 * forward to the `a:blip` that follows it.
 */
#include "zelto_docx2md/images/picture_reader.hpp"

#include "common/utf.hpp"
#include "zelto_docx2md/conversion_context.hpp"
#include "zelto_docx2md/images/image_map.hpp"

#include <algorithm>
#include <filesystem>

namespace zelto::docx2md {

namespace {

using K = FontDecorator;

std::optional<long long> emu_attribute(const XmlLine& line, std::string_view name)
{
    const std::string_view* value = line.attribute(name);
    // Only plain digit strings of at most 15 digits are accepted, so `stoll` cannot overflow; a
    // sign, a decimal point or an empty value gives nullopt.
    if (!value || value->empty() || value->size() > 15
        || !std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(*value));
}

std::u32string attribute_text(const XmlLine& line, std::string_view name)
{
    const std::string_view* value = line.attribute(name);
    return value ? common::to_u32(*value) : std::u32string();
}

// The references are read relative to the Markdown file's folder; with no
// media folder (standard output) the bare file name is written.
std::u32string reference_path(const std::string& media_dir, std::u32string_view file_name)
{
    // Only the folder's last component is used: a media folder of "out/report" gives references
    // like "report/a.png", and an empty folder gives an empty component.
    const std::string folder = std::filesystem::path(media_dir).filename().string();
    return folder.empty() ? std::u32string(file_name) : common::to_u32(folder) + U"/" + std::u32string(file_name);
}

} // namespace

PictureReader::PictureReader(ConversionContext& ctx, std::map<std::string, std::u32string, std::less<>>& own_images)
    : ctx_(ctx), own_images_(own_images)
{
}

// False tells the caller that the line is no picture line; true means it was consumed, whether or
// not an item was produced.
bool PictureReader::take(const XmlLine& line, TrackedChange tracked, std::vector<CharsDatum>& items)
{
    if (line.starts("v:imagedata")) {
        name_picture(line.attribute("r:id"), attribute_text(line, "o:title"), false);
    } else if (line.starts("pic:cNvPr")) {
        // This is kept for the next `a:blip` and is not cleared after use, so a blip with no
        // `pic:cNvPr` of its own reuses the last name.
        drawing_name_ = attribute_text(line, "name");
    } else if (line.starts("a:blip")) {
        name_picture(line.attribute("r:embed"), drawing_name_, true);
    } else if (line.starts("wp:extent")) {
        const auto cx = emu_attribute(line, "cx");
        const auto cy = emu_attribute(line, "cy");
        // Both dimensions must be valid, or any size read earlier stays as it was.
        if (cx && cy)
            size_ = PictureSize::from_emu(*cx, *cy);
    } else {
        return false;
    }
    if (file_name_ && size_) {
        items.push_back(picture_item(tracked));
        // Resetting both lets the next picture start fresh; `drawing_name_` is left alone.
        file_name_.reset();
        size_.reset();
    }
    return true;
}

void PictureReader::name_picture(const std::string_view* relationship_id, std::u32string_view name, bool drawing)
{
    // An id the table does not know (or one naming a target outside the
    // package, which the table leaves out) is skipped without a message:
    // any message makes the editor refuse the document.
    const auto found = relationship_id ? ctx_.relationships.find(*relationship_id) : ctx_.relationships.end();
    // Dropping a pending size too keeps it from pairing with a later picture's name.
    if (found == ctx_.relationships.end()) {
        file_name_.reset();
        size_.reset();
        return;
    }
    const std::string& target = found->second;
    // With name "photo.png" and target "word/media/image1.png", the ending is ".png" and the base
    // becomes "photo". The comparison is case-sensitive, and titles from VML are kept whole.
    std::u32string base(name);
    // A drawing's name is often its file's name: "photo.png" is "photo".
    if (const std::u32string ending = U"." + extension_of(target); drawing && base.ends_with(ending))
        base.resize(base.size() - ending.size());
    const std::u32string file_name = ctx_.images.add(target, base);
    // A target met again overwrites its entry with the latest file name.
    own_images_[target] = file_name;
    file_name_ = file_name;
}

CharsDatum PictureReader::picture_item(TrackedChange tracked) const
{
    const std::u32string path = reference_path(ctx_.media_dir, *file_name_);
    CharsDatum item;
    // A non-null decorator replaces the size text and goes on both sides of the item. At 10.5 pt
    // the font is about 0.37 cm tall, so a picture 0.37 cm high takes "".
    const char32_t* decorator = size_decorator(size_->height_cm, ctx_.frm.font_size);
    if (decorator) {
        item.chars = U"<>![" + *file_name_ + U"](" + path + U")";
        item.fr_fd_cls[K::font_scale] = decorator;
        item.bk_fd_cls[K::font_scale] = decorator;
    } else {
        // An example is "<>![a.png:3.5x2.0](report/a.png)".
        item.chars = U"<>![" + *file_name_ + U":" + size_->text() + U"](" + path + U")";
    }
    // Deleted and inserted pictures get matching opening and closing markers; any other state adds
    // none.
    if (tracked == TrackedChange::deleted) {
        item.fr_fd_cls[K::track_changes] = U"->";
        item.bk_fd_cls[K::track_changes] = U"<-";
    } else if (tracked == TrackedChange::inserted) {
        item.fr_fd_cls[K::track_changes] = U"+>";
        item.bk_fd_cls[K::track_changes] = U"<+";
    }
    return item;
}

} // namespace zelto::docx2md
