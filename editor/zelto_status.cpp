/*
 * Writes the file name, cursor position and messages into the status-bar labels, sets the window
 * title and offers small helpers for the cursor's vertical position and the current Japan time. A
 * true must_update repaints the label at once, so the text shows while a long task is still
 * running, as in paint_whole_text. _insert_line_break_as_necessary pads the cursor with line
 * breaks on both sides.
 */
#include "editor/zelto.hpp"

#include "editor/japan_time.hpp"
#include "editor/status_text.hpp"

#include <QFileInfo>
#include <QLabel>

namespace zelto::editor {

namespace {

// Uses the view's explicit length, so the bytes need no terminating null.
QString q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void Zelto::set_file_name_on_status_bar(std::string_view file_name, bool must_update)
{
    std::u32string shortened = shorten_file_name(q(file_name).toStdU32String());
    stb_fnm1->setText(QString::fromStdU32String(shortened));
    if (must_update)
        stb_fnm1->repaint();
}

void Zelto::set_position_info_on_status_bar(bool must_update)
{
    Position cursor = txt->insert_position();
    std::u32string line = txt->line_text(cursor.line);
    // position_text gets the cursor's line both whole and cut at the cursor's column.
    std::u32string_view before = std::u32string_view(line).substr(0, static_cast<size_t>(cursor.column));
    stb_pos1->setText(q(position_text(cursor.line, before, txt->line_count(), line)));
    if (must_update)
        stb_pos1->repaint();
}

void Zelto::set_message_on_status_bar(std::string_view msg, bool must_update)
{
    // A non-empty message gets an arrow prefix; an empty one clears the label.
    stb_msg1->setText(msg.empty() ? QString() : QStringLiteral("→ ") + q(msg));
    if (must_update)
        stb_msg1->repaint();
}

void Zelto::_set_file_name(const std::string& path)
{
    // Only the last path component goes into the title and the status bar.
    QString name = QFileInfo(q(path)).fileName();
    win->setWindowTitle(name + QStringLiteral(" - ZELTO"));
    set_file_name_on_status_bar(name.toStdString());
}

int Zelto::_get_v_position_of_insert(const TextPane& pane) const
{
    return pane.insert_position().line;
}

int Zelto::_get_max_v_position(const TextPane& pane) const
{
    return pane.line_count();
}

JapanTime Zelto::_get_now() const
{
    return japan_time(services.clock.now());
}

void Zelto::_insert_line_break_as_necessary()
{
    Position cursor = txt->insert_position();
    // line_breaks_before looks at the text up to the cursor. The cursor position after that insert
    // is remembered, so the breaks inserted after it leave the cursor between the two groups. For
    // counts 2 and 1, two line feeds go before it and one after.
    txt->insert(cursor, std::u32string(line_breaks_before(txt->get(Position{1, 0}, cursor)), U'\n'));
    Position remembered = txt->insert_position();
    txt->insert(remembered, std::u32string(line_breaks_after(txt->get(remembered, txt->end())), U'\n'));
    txt->set_insert(remembered);
}

} // namespace zelto::editor
