/*
 * Gives the main and sub text panes each a painter and supplies the options and tag styles they
 * paint with. Both painters ask paint_options on each use; it rebuilds the user keyword set only
 * when the settings text has changed, caching it in user_keywords_ and user_keywords_text_.
 * configure_paint_tags applies the colour scheme for the chosen background to both panes and
 * stores its colours, which the contents pane relies on.
 */
#include "editor/zelto.hpp"

#include "editor/pane_painter.hpp"
#include "editor/painting/palette.hpp"

#include <string>

namespace zelto::editor {

void Zelto::make_painters()
{
    auto options = [this]() { return paint_options(); };
    // The options lambda is shared, so a settings change reaches both painters at their next
    // paint.
    txt_painter = std::make_unique<PanePainter>(*txt, options);
    sub_painter = std::make_unique<PanePainter>(*sub, options);
    features.paint_out_line = [this](int line, TextPane& pane) { painter_of(pane).paint_out_line(line); };
}

PanePainter& Zelto::painter_of(const TextPane& pane)
{
    // Any pane other than sub maps to the main painter.
    return &pane == sub.get() ? *sub_painter : *txt_painter;
}

painting::PaintOptions Zelto::paint_options()
{
    // Rebuilds on the first call or when the keyword setting has changed since the last build.
    if (!user_keywords_ || user_keywords_text_ != settings.keywords_to_paint) {
        user_keywords_text_ = settings.keywords_to_paint;
        user_keywords_ = std::make_unique<painting::UserKeywords>(user_keywords_text_);
        // Said once for each setting, never stopping the painting of other lines.
        if (!user_keywords_->invalid().empty())
            set_message_on_status_bar("正規表現として不正なキーワードを無視しました");
    }
    // An empty keyword set is passed as null.
    return painting::PaintOptions{settings.paint_keywords, user_keywords_->empty() ? nullptr : user_keywords_.get()};
}

void Zelto::paint_whole_text(TextPane& pane)
{
    // The progress message is pushed with a forced repaint while painting runs; the message is
    // cleared at the end.
    painter_of(pane).paint_whole_text([this](int line) {
        set_message_on_status_bar("行を色付けしています（" + std::to_string(line) + "行目）", true);
    });
    set_message_on_status_bar("");
}

void Zelto::configure_paint_tags()
{
    const painting::PaintScheme& scheme = painting::paint_scheme(settings.background_color);
    colors = scheme.colors;
    // The main pane gets every tag, and the sub pane only the bold ones.
    for (const std::string& tag : painting::all_color_tags()) {
        auto look = painting::tag_look(tag, scheme);
        QFont font = look->mincho ? mincho_font : gothic_font;
        font.setBold(look->bold);
        txt->configure_tag(tag, TagStyle{QColor(QString::fromStdString(look->foreground)), {}, font, look->underline});
        // Plain text in the sub pane keeps the pane's own colours.
        if (look->bold)
            sub->configure_tag(tag, TagStyle{QColor(QString::fromStdString(look->foreground)), {}, font, look->underline});
    }
}

} // namespace zelto::editor
