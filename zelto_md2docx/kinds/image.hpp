#pragma once
// Block images: "![alt:WxH](path "caption")", each image a centred picture
// paragraph of its own, with the caption under the picture.

#include "zelto_md2docx/paragraphs/paragraph.hpp"

namespace zelto::md2docx {

class ParagraphImage : public Paragraph {
public:
    explicit ParagraphImage(RawParagraph raw) : Paragraph(std::move(raw)) {}

    void write_paragraph(ooxml::Document& document, ParagraphContext& context) override;

private:
    struct Image {
        std::u32string source; // as written, kept when the picture cannot be read
        std::u32string alt;
        std::u32string path;
    };
    void write_image(ooxml::Document& document, const ParagraphContext& context, const Image& image);
};

} // namespace zelto::md2docx
