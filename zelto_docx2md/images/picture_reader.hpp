#pragma once
// The reader of pictures among the runs of a paragraph: VML image data and
// DrawingML pictures with their names and sizes become picture references
// "![name](folder/name)", and their parts are entered in the image map.

#include "zelto_docx2md/images/picture_size.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"

#include <map>
#include <optional>
#include <string>

namespace zelto::docx2md {

struct ConversionContext;

class PictureReader : public RunLineTaker {
public:
    // The pictures found are also entered in `own_images` (target to file
    // name), the block's own map.
    PictureReader(ConversionContext& ctx, std::map<std::string, std::u32string, std::less<>>& own_images);

    // Consumes v:imagedata, pic:cNvPr, a:blip and wp:extent; appends the
    // picture's item once both its file name and its size are known.
    bool take(const XmlLine& line, TrackedChange tracked, std::vector<CharsDatum>& items) override;

private:
    void name_picture(const std::string_view* relationship_id, std::u32string_view name, bool drawing);
    CharsDatum picture_item(TrackedChange tracked) const;

    ConversionContext& ctx_;
    std::map<std::string, std::u32string, std::less<>>& own_images_;
    std::u32string drawing_name_;
    std::optional<std::u32string> file_name_;
    std::optional<PictureSize> size_;
};

} // namespace zelto::docx2md
