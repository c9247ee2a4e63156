/*
 * Writes each block image in a paragraph as a centred picture paragraph, sized against the
 * printable area of the page and followed by any caption. An image whose file cannot be read is
 * written as its source text in a centred paragraph of the body format. A warning is then put on
 * the line that holds that image.
 */
#include "zelto_md2docx/kinds/image.hpp"

#include "common/ooxml/document.hpp"
#include "common/regex.hpp"
#include "zelto_md2docx/form/font_pair.hpp"
#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/line_warnings.hpp"
#include "zelto_md2docx/inline/picture_file.hpp"

namespace zelto::md2docx {

void ParagraphImage::write_paragraph(ooxml::Document& document, ParagraphContext& context)
{
    pass_font_revisers(context);
    static const common::Regex image(U"!\\s*\\[([^\\[\\]]*)\\]\\s*\\(([^()]*)\\)");
    // Each match becomes a paragraph of its own, so two images give two paragraphs; text outside
    // the matches is not written.
    for (const auto& match : image.find_all(text_to_write))
        write_image(document, context, {match.str(), match.str(1), match.str(2)});
}

void ParagraphImage::write_image(ooxml::Document& document, const ParagraphContext& context, const Image& image)
{
    const Form& form = context.form;
    const CaptionedPath path = split_caption(image.path);
    const RequestedSize size = requested_size(image.alt);
    const PaperSize paper = form.paper();

    if (auto data = read_picture(path.path, context.md_folder)) {
        ooxml::Picture picture;
        picture.data = std::move(*data);
        picture.name = picture_name(path.path);
        picture.description = size.alt;
        // The printable width and height, the paper size less its margins, are passed to
        // picture_length with the requested size in centimetres.
        picture.width = picture_length(size.width_cm, paper.width_cm - form.left_margin - form.right_margin);
        picture.height = picture_length(size.height_cm, paper.height_cm - form.top_margin - form.bottom_margin);
        ooxml::Paragraph& paragraph = document.body().add_paragraph({.alignment = ooxml::Alignment::center});
        paragraph.add_picture(picture);
        if (!path.caption.empty()) {
            // The caption is in the document's own body font, whatever markers are open.
            ooxml::RunProperties caption;
            caption.fonts = font_pair(form.mincho_font);
            caption.size = form.font_size;
            // The line feed puts the caption under the picture while keeping it in the same
            // paragraph.
            paragraph.add_run(U"\n" + path.caption, caption);
        }
        return;
    }
    ooxml::ParagraphProperties frame = get_ms_par(form);
    frame.alignment = ooxml::Alignment::center;
    document.body().add_paragraph(frame).add_run(image.source);
    // The warning goes on the line holding this image's source, so it is printed with that line's
    // number.
    warn_on_line_holding(md_lines, image.source, U"※ 警告: 画像「" + path.path + U"」が読み込めません");
}

} // namespace zelto::md2docx
