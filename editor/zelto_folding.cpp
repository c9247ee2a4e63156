/*
 * Folds and unfolds sections of the main pane's text, and keeps a table-of-contents pane beside it
 * in step with the headings. Folding and unfolding call functions that return a whole new text or
 * an error. apply_section_edit reports the error, or passes the text to change_main_text, which
 * replaces only the span that differs; it then restores the cursor and refreshes the contents
 * pane. settle_toc creates the contents pane in the first slot of the pnd splitter and remove_toc
 * deletes it; while it exists, toc_cvs and pnd_l point to it. toc_lines caches the entries last
 * shown, so update_toc rebuilds rows only when the headings change.
 */
#include "editor/zelto.hpp"

#include "editor/contents_pane.hpp"
#include "editor/folding/fold_marks.hpp"
#include "editor/folding/section_folding.hpp"
#include "editor/folding/unfold_document.hpp"
#include "editor/key_names.hpp"

#include "common/text.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>

#include <algorithm>

namespace zelto::editor {

namespace {

// Cap in pixels on the starting width of the contents pane; settle_toc otherwise gives it a fifth
// of the splitter.
constexpr int MAXIMUM_TOC_WIDTH = 256;
// Pixels taken off settings.font_size for the contents font; settle_toc keeps the result at 1 or
// more.
constexpr int TOC_FONT_REDUCTION = 3;

// Passed to show_explanation on each successful fold or unfold, gated by
// must_show_folding_help_message; it asks the user to leave the fold marks alone because unfolding
// depends on them.
const char* const FOLDING_EXPLANATION =
    "セクションを折り畳みます．（セクションの中身を一時的に文面の最後に移動させます）．\n"
    "\n"
    "そうすることで、文面の構造を視覚的に把握しやすくできます．\n"
    "\n"
    "他方で、一時的に文の順序が入れ替わってしまいますので、コメントや下線などの範囲を正しく把握できず、"
    "画面上の見た目が崩れる可能性があります．\n"
    "\n"
    "ファイルを保存する際には、全て展開した状態で保存されます．\n"
    "\n"
    "注）\"...[n]\"という記号は、折り畳んだことを記録したもので展開する際に必要ですので、"
    "絶対に書き替えたり消したりしないでください．";

Position position_of(std::u32string_view text, size_t offset)
{
    std::u32string_view before = text.substr(0, offset);
    size_t last_line_feed = before.rfind(U'\n');
    int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), U'\n'));
    size_t line_start = last_line_feed == std::u32string_view::npos ? 0 : last_line_feed + 1;
    return Position{line, static_cast<int>(offset - line_start)};
}

// Takes the colour from the chapter list cp or the other list sc at index depth - 1; at() throws
// std::out_of_range for depth 0 or a depth past the list.
QColor entry_color(const folding::TocEntry& entry, const painting::ColorSet& colors)
{
    const std::string& color = entry.kind == folding::HeadingKind::chapter ? colors.cp.at(entry.depth - 1)
                                                                           : colors.sc.at(entry.depth - 1);
    return QColor(QString::fromStdString(color));
}

} // namespace

void Zelto::make_folding_commands()
{
    // Published through features so that key releases and the periodic step can refresh the
    // contents, guarded by a null check, without depending on this file.
    features.update_toc = [this]() { update_toc(); };

    tool_menu->addAction(QString::fromUtf8("セクションを折り畳む・展開"), [this]() { fold_or_unfold_section(); });
    tool_menu->addAction(QString::fromUtf8("セクションを全て展開"), [this]() { unfold_section_fully(); });

    auto* toc_item = new QAction(QString::fromUtf8("目次を表示"), settings_menu);
    toc_item->setCheckable(true);
    toc_item->setChecked(settings.is_toc_display_mode);
    // Toggling records the choice in settings and at once creates or removes the pane to match.
    QObject::connect(toc_item, &QAction::toggled, win, [this](bool on) {
        settings.is_toc_display_mode = on;
        settle_or_remove_toc();
    });
    // value(0) yields null on an empty menu, and inserting before null appends; so the toggle goes
    // first, and a separator is added only when there was an item after it.
    QAction* first = settings_menu->actions().value(0);
    settings_menu->insertAction(first, toc_item);
    if (first)
        settings_menu->insertSeparator(first);
}

// --- folding

void Zelto::fold_or_unfold_section()
{
    // A fold mark on the cursor's line means that line is a folded section to unfold; any other
    // line is folded.
    if (folding::fold_mark_of(txt->line_text(txt->insert_position().line)))
        unfold_section();
    else
        fold_section();
}

bool Zelto::fold_section()
{
    return apply_section_edit(folding::fold_section(txt->text(), txt->insert_position().line));
}

bool Zelto::unfold_section()
{
    return apply_section_edit(folding::unfold_section(txt->text(), txt->insert_position().line));
}

// A SectionEdit with no text is a failure carrying a message; nothing is changed and false is
// returned.
bool Zelto::apply_section_edit(const folding::SectionEdit& edit)
{
    if (!edit.text) {
        services.dialogs.show_message(BoxKind::error, "エラー", edit.error);
        return false;
    }
    // The cursor is captured before the replacement and clamped after it, because the new text can
    // be shorter than the old position.
    const Position cursor = txt->insert_position();
    show_explanation(FOLDING_EXPLANATION, &must_show_folding_help_message);
    change_main_text(*edit.text);
    txt->set_insert(txt->clamp(cursor));
    update_toc();
    return true;
}

// Unfolds every section, puts the cursor at the top and repaints the whole text, since lines have
// moved back into place; an empty pane is left as it is.
void Zelto::unfold_section_fully()
{
    if (txt->is_empty())
        return;
    change_main_text(get_fully_unfolded_document(txt->text()));
    txt->widget()->setFocus();
    current_pane = "txt";
    txt->set_insert(Position{1, 0});
    paint_whole_text(*txt);
    update_toc();
}

std::u32string Zelto::get_fully_unfolded_document(std::u32string_view text, bool must_warn)
{
    folding::UnfoldedDocument unfolded = folding::get_fully_unfolded_document(text);
    // has_left_over means some folded content could not be put back; the dialog appears only when
    // must_warn is true.
    if (unfolded.has_left_over && must_warn)
        services.dialogs.show_message(BoxKind::error, "エラー", "折り畳まれたセクションが残っています．");
    return std::move(unfolded.text);
}

// Replaces only the span between the longest common prefix and suffix, so text outside it is not
// rewritten. Example: old "abcXdef", new "abcYYdef": prefix 3, room min(7, 8) - 3 = 4, suffix 3,
// so old [3, 4) becomes new.substr(3, 8 - 3 - 3), which is "YY".
void Zelto::change_main_text(const std::u32string& text)
{
    std::u32string old = txt->text();
    size_t prefix = std::mismatch(old.begin(), old.end(), text.begin(), text.end()).first - old.begin();
    // room caps the suffix search so that prefix and suffix never overlap when one text is
    // contained in the other.
    size_t room = std::min(old.size(), text.size()) - prefix;
    size_t suffix = std::mismatch(old.rbegin(), old.rbegin() + static_cast<std::ptrdiff_t>(room), text.rbegin()).first -
                    old.rbegin();
    // Same length with the whole old text matching means the texts are equal, so no edit is made.
    if (prefix == old.size() && old.size() == text.size())
        return;
    txt->replace(position_of(old, prefix), position_of(old, old.size() - suffix),
                 std::u32string_view(text).substr(prefix, text.size() - prefix - suffix));
}

// --- the table of contents

ContentsPane* Zelto::contents_pane() const
{
    // Null when there is no contents pane, so update_toc returns quietly after remove_toc.
    return dynamic_cast<ContentsPane*>(toc_cvs);
}

void Zelto::settle_or_remove_toc()
{
    if (settings.is_toc_display_mode)
        settle_toc();
    else
        remove_toc();
}

void Zelto::settle_toc()
{
    // An empty colors.bg means configure_paint_tags has not yet set the colours, so no pane is
    // built.
    if (is_toc_shown() || colors.bg.empty())
        return;
    QFont font = gothic_font;
    font.setBold(true);
    font.setPixelSize(std::max(1, settings.font_size - TOC_FONT_REDUCTION));
    auto* pane = new ContentsPane(QColor(QString::fromStdString(colors.bg)), font,
                                  QColor(QString::fromStdString(colors.fg)));
    pane->goto_toc_line = [this](int line) { goto_toc_line(line); };
    // A click closes the mouse menu and moves focus and current_pane to the contents.
    pane->on_button1 = [this, pane]() {
        close_mouse_menu();
        pane->setFocus();
        current_pane = "toc";
    };
    pane->on_other_button = [this]() { close_mouse_menu(); };
    pane->on_key_press = [this](QKeyEvent* event) { toc_process_key(event); };
    pane->setMinimumWidth(MINIMUM_PANE_SIZE);

    // The width is computed before insertion. For a 1000-pixel splitter, 1000 / 5 = 200 fits under
    // the cap, giving sizes {200, 800}.
    int total = pnd->width();
    int width = std::max(MINIMUM_PANE_SIZE, std::min(total / 5, MAXIMUM_TOC_WIDTH));
    pnd->insertWidget(0, pane);
    pnd_l = toc_cvs = pane;
    // Emptying the cache makes update_toc treat the headings as changed and fill the new pane.
    toc_lines.clear();
    update_toc();
    pnd->setSizes({width, std::max(MINIMUM_PANE_SIZE, total - width)});
}

void Zelto::remove_toc()
{
    if (!is_toc_shown())
        return;
    // The pointers are cleared before the delete so no other method can reach the destroyed
    // widget.
    QWidget* pane = toc_cvs;
    pnd_l = toc_cvs = nullptr;
    toc_lines.clear();
    delete pane;
    txt->widget()->setFocus();
    current_pane = "txt";
}

void Zelto::update_toc()
{
    ContentsPane* pane = contents_pane();
    // Does nothing while the mode is off, the colours are unset or no pane exists.
    if (!settings.is_toc_display_mode || colors.bg.empty() || !pane)
        return;
    std::vector<folding::TocEntry> entries = folding::gather_toc_entries(common::split_lines(txt->text()));
    if (entries != toc_lines) {
        std::vector<TocRow> rows;
        rows.reserve(entries.size());
        for (const folding::TocEntry& entry : entries)
            rows.push_back(TocRow{entry.line_number, QString::fromStdU32String(entry.text), entry_color(entry, colors)});
        pane->show_rows(rows);
        toc_lines = std::move(entries);
    }
    // Runs on every call, even when the rows are unchanged, so the marked row follows the cursor.
    pane->mark_row(folding::entry_under_line(toc_lines, txt->insert_position().line));
}

void Zelto::goto_toc_line(int line)
{
    close_mouse_menu();
    // Jumps to the start of the chosen heading's line, then returns focus to the main pane and
    // scrolls the cursor into view.
    txt->set_insert(txt->line_start(line));
    update_toc();
    txt->widget()->setFocus();
    current_pane = "txt";
    _put_back_cursor_to_pane(*txt);
}

void Zelto::toc_process_key(QKeyEvent* event)
{
    std::string name = key_name(*event);
    // Whether the previous key was the prefix is read before the history moves. key_history is a
    // fixed-length window: the oldest name is dropped and the newest appended, so it must not be
    // empty.
    bool after_prefix = key_history.back() == "F19";
    key_history.erase(key_history.begin());
    key_history.push_back(name);
    ContentsPane* pane = contents_pane();
    if (name == "F19" && after_prefix) {
        // A third "F19" starts a new pair.
        key_history.back().clear();
        _jump_to_next_pane();
        return;
    }
    // Tab or prefix+Down goes to the next pane, and prefix+Up goes to the previous one.
    if (name == "Tab" || (name == "Down" && after_prefix)) {
        _jump_to_next_pane();
        return;
    }
    if (name == "Up" && after_prefix) {
        _jump_to_prev_pane();
        return;
    }
    // Plain Up and Down scroll the contents one unit; every key not handled above ends by
    // restating which pane has focus.
    if ((name == "Up" || name == "Down") && pane)
        pane->scroll_units(name == "Up" ? -1 : 1);
    set_message_on_status_bar("目次ウィンドウです");
}

} // namespace zelto::editor
