/*
 * Writes an inline picture sized against the text area left by the paper, margins and paragraph
 * indents. When the file can't be read, it writes the image's source text instead and prints a
 * warning on its line.
 */
#include "zelto_md2docx/inline/image.hpp"

#include "zelto_md2docx/form/form.hpp"
#include "zelto_md2docx/inline/chars.hpp"
#include "zelto_md2docx/inline/chars_state.hpp"
#include "zelto_md2docx/inline/inline_context.hpp"
#include "zelto_md2docx/inline/line_warnings.hpp"
#include "zelto_md2docx/inline/picture_file.hpp"
#include "zelto_md2docx/inline/run_properties.hpp"

#include <string>

namespace zelto::md2docx {

namespace {

constexpr double cm_per_point = 2.54 / 72.0;

} // namespace

void write_inline_image(ooxml::RunContainer container, const CharsState& state, const InlineContext& context,
                        const InlineImageSource& image)
{
    const Form& form = context.form;
    std::u32string path = split_caption(image.path).path;
    RequestedSize size = requested_size(image.alt);

    // Indents are multiplied by the font size, so they count in characters: 2 at 10.5 pt gives 21
    // pt, about 0.741 cm.
    double indents = context.indents.first_line + context.indents.left + context.indents.right;
    PaperSize paper = form.paper();
    double text_width = paper.width_cm - form.left_margin - form.right_margin -
                        indents * form.font_size * cm_per_point;
    double text_height = paper.height_cm - form.top_margin - form.bottom_margin;

    ooxml::Picture picture;
    picture.name = picture_name(path);
    picture.description = size.alt;
    picture.width = picture_length(size.width_cm, text_width);
    picture.height = picture_length(size.height_cm, text_height);
    // With no size requested, the picture is as tall as the current characters, e.g. 10.5 × 2 = 21
    // pt at double scale.
    if (!picture.width && !picture.height)
        picture.height = ooxml::Length::points(state.font_size * state.font_scale);

    if (auto data = read_picture(path, context.md_folder)) {
        picture.data = std::move(*data);
        tracked_container(container, state).add_picture(picture, decorate_chars(state, form));
        return;
    }
    // The unreadable image's source text is written as ordinary decorated characters, so the
    // reader still sees it.
    write_chars(container, state, form, image.source);
    warn_on_line_holding(context.lines, image.source, U"※ 警告: インライン画像「" + path + U"」が読み込めません");
}

} // namespace zelto::md2docx
