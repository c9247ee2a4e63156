/*
 * Builds and runs the editor. The constructor reads the configuration file, makes the main window,
 * menus, status bar and split panes, then settles fonts and colours, opens the file named on the
 * command line and starts the timer for the periodic step. The order matters: `_make_menu`
 * resolves `settings` from the arguments and the configuration just read, and `set_font` needs
 * both panes to exist already. Settings are written back only from the settings menu. Quitting
 * stops the timer and hides the window only when `close_file` gives an answer.
 */
#include "editor/zelto.hpp"

#include "editor/background_scheme.hpp"
#include "editor/config_file.hpp"
#include "editor/config_folder.hpp"
#include "editor/explanations.hpp"
#include "editor/fonts.hpp"
#include "editor/pane_painter.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

// Resources of a static library are not registered unless asked for.
static void register_zelto_resources()
{
    // Must run before the window icon is loaded from the ":/zelto/" resource path during
    // construction.
    Q_INIT_RESOURCE(zelto);
}

namespace zelto::editor {

namespace {

// Handle width in pixels for both splitters.
constexpr int SASH_WIDTH = 3;
// Margin in pixels around each text pane inside its coloured frame.
constexpr int PANE_MARGIN = 2;
const QColor CURSOR_COLOR("#FF7777");

// A frame filled with the given colour. The Window colour of its palette is drawn only because
// auto-fill is on. The caller owns the frame until it is put in a splitter or layout.
QFrame* coloured_frame(const char* color)
{
    auto* frame = new QFrame;
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(color));
    frame->setPalette(palette);
    return frame;
}

// A one-space label used as a gap after each status bar label.
QLabel* gap_label()
{
    return new QLabel(QStringLiteral(" "));
}

} // namespace

// `file_path` stays empty when no input file was given. The configuration is read before the menus
// are made because `_make_menu` builds `settings` from `file`; if reading fails, `file` keeps its
// defaults.
Zelto::Zelto(Services services_, ArgsSettings args_) : services(std::move(services_)), args(std::move(args_))
{
    register_zelto_resources();

    temp_dir = std::make_unique<QTemporaryDir>();
    file_path = args.input_file.value_or("");

    get_and_set_configurations();

    window_owner = std::make_unique<MainWindow>();
    win = window_owner.get();
    win->setWindowTitle(QStringLiteral("ZELTO"));
    win->resize(900, 600);
    win->on_close = [this]() { quit_zelto(); };
    win->setWindowIcon(QIcon(QStringLiteral(":/zelto/zelto.png")));

    _make_menu();
    make_status_bar();
    make_panes();
    make_painters();
    make_folding_commands();
    win->show();

    settle_fonts();
    set_font();
    open_command_line_file();
    // The contents are built only for a non-empty text, in contents display mode, and when the
    // feature has filled its slot. The status message is forced out before the work and cleared
    // after it.
    if (!txt->is_empty() && settings.is_toc_display_mode && features.update_toc) {
        set_message_on_status_bar("目次を作成しています", true);
        features.update_toc();
        set_message_on_status_bar("");
    }
    focus_current_pane();

    // The timer is single-shot, so it fires once per start. Its parent is the window, so it goes
    // down with it.
    periodic_timer_ = new QTimer(win);
    periodic_timer_->setSingleShot(true);
    QObject::connect(periodic_timer_, &QTimer::timeout, win, [this]() { run_periodic_step(); });
    run_periodically();
}

Zelto::~Zelto() = default;

// --- building the window

void Zelto::_make_menu()
{
    // `settings` is set here, after the configuration is read and before anything that reads it.
    settings = resolve_settings(args, file);
    mnb = win->menuBar();
    struct MenuLabel {
        QMenu** menu;
        const char* label;
    };
    // The "(&F)" style suffixes give each menu its keyboard accelerator.
    const MenuLabel labels[]{
        {&file_menu, "ファイル(&F)"}, {&edit_menu, "編集(&E)"},       {&insert_menu, "挿入(&I)"},
        {&paragraph_menu, "段落(&P)"}, {&move_menu, "移動(&M)"},       {&tool_menu, "ツール(&T)"},
        {&settings_menu, "設定(&S)"},  {&net_menu, "ネット(&N)"},      {&special_menu, "裏の技(&Z)"},
        {&help_menu, "ヘルプ(&H)"},
    };
    // The pointer-to-pointer in each entry stores the new menu in its member. Opening any menu
    // first closes the mouse menu, so the two are never open together.
    for (const MenuLabel& entry : labels) {
        QMenu* menu = mnb->addMenu(QString::fromUtf8(entry.label));
        menu->setTearOffEnabled(false);
        QObject::connect(menu, &QMenu::aboutToShow, win, [this]() { close_mouse_menu(); });
        *entry.menu = menu;
    }

    make_file_menu();

    // Added after `make_file_menu`, so saving the settings goes below whatever that call puts in
    // the settings menu.
    settings_menu->addAction(QString::fromUtf8("設定を保存"), [this]() { save_configurations(); });
}

void Zelto::make_status_bar()
{
    // No margins or spacing anywhere, so the only gaps are the one-space labels.
    stb = new QFrame;
    auto* bar = new QHBoxLayout(stb);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);

    // The right frame holds the search and replace fields.
    stb_r = new QFrame;
    auto* right = new QHBoxLayout(stb_r);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);

    stb_l = new QFrame;
    auto* left = new QHBoxLayout(stb_l);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    stb_fnm1 = new QLabel;
    stb_pos1 = new QLabel(QStringLiteral("1x0/1x0"));
    stb_msg1 = new QLabel;
    // A long message is cut rather than widening the window.
    stb_msg1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Only the message label gets stretch 1, so it alone takes the spare width.
    for (QLabel* label : {stb_fnm1, stb_pos1, stb_msg1}) {
        left->addWidget(label, label == stb_msg1 ? 1 : 0);
        left->addWidget(gap_label());
    }

    // The left part takes all spare width; the right part keeps its natural size.
    bar->addWidget(stb_l, 1);
    bar->addWidget(stb_r, 0);
}

void Zelto::make_panes()
{
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // `pnd` splits horizontally and holds `pnd_r` on its right. Both splitters forbid collapsing
    // and have minimum sizes, so no pane can be dragged down to nothing.
    pnd = new QSplitter(Qt::Horizontal);
    pnd->setHandleWidth(SASH_WIDTH);
    pnd->setChildrenCollapsible(false);
    pnd_r = new QSplitter(Qt::Vertical);
    pnd_r->setHandleWidth(SASH_WIDTH);
    pnd_r->setChildrenCollapsible(false);
    pnd_r->setMinimumWidth(MINIMUM_PANE_SIZE);
    pnd->addWidget(pnd_r);

    pnd1 = coloured_frame("#FF5D5D");
    pnd2 = coloured_frame("#BC7A00");
    pnd3 = coloured_frame("#758F00");
    pnd4 = coloured_frame("#00A586");
    // All four frames get a minimum height of MINIMUM_PANE_SIZE. Only `pnd1` stays visible; the
    // other three are hidden until needed.
    for (QFrame* frame : {pnd1, pnd2, pnd3, pnd4}) {
        pnd_r->addWidget(frame);
        frame->setMinimumHeight(MINIMUM_PANE_SIZE);
    }
    for (QFrame* frame : {pnd2, pnd3, pnd4})
        frame->hide();

    auto* main_layout = new QVBoxLayout(pnd1);
    main_layout->setContentsMargins(PANE_MARGIN, PANE_MARGIN, PANE_MARGIN, PANE_MARGIN);
    // The scroll bar is always on, so the text width does not change when the text grows past one
    // screen.
    txt = std::make_unique<TextPane>(pnd1);
    txt->widget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->set_cursor_color(CURSOR_COLOR);
    main_layout->addWidget(txt->widget());
    bind_main_pane();

    auto* sub_layout = new QVBoxLayout(pnd2);
    sub_layout->setContentsMargins(PANE_MARGIN, PANE_MARGIN, PANE_MARGIN, PANE_MARGIN);
    // The sub pane takes all spare height (stretch 1). Its button row keeps its natural height and
    // stays hidden; its close button calls `_close_sub_pane`.
    sub = std::make_unique<TextPane>(pnd2);
    sub->widget()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sub->set_cursor_color(CURSOR_COLOR);
    sub_layout->addWidget(sub->widget(), 1);
    sub_btn = new QFrame;
    auto* buttons = new QHBoxLayout(sub_btn);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* close_button = new QPushButton(QString::fromUtf8("終了"));
    QObject::connect(close_button, &QPushButton::clicked, win, [this]() { _close_sub_pane(); });
    buttons->addWidget(close_button);
    sub_layout->addWidget(sub_btn, 0);
    sub_btn->hide();
    bind_sub_pane();

    // Files dropped on the main text or anywhere on the window go to the same handler.
    auto drop = [this](const QStringList& paths) { open_dropped_file(paths); };
    txt->widget()->on_drop_files = drop;
    win->on_drop_files = drop;

    column->addWidget(pnd, 1);
    column->addWidget(stb, 0);
    win->setCentralWidget(central);
}

void Zelto::settle_fonts()
{
    // Each missing family falls back to the system's fixed-width font. The explanation is shown
    // only when the gothic family is missing.
    FontChoice choice = choose_fonts(services.font_families, services.is_macos);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    gothic_font = choice.gothic ? QFont(QString::fromStdString(*choice.gothic)) : fixed;
    mincho_font = choice.mincho ? QFont(QString::fromStdString(*choice.mincho)) : fixed;
    if (!choice.gothic)
        show_explanation(FONT_EXPLANATION);
}

void Zelto::set_font()
{
    // Both fonts get the pixel size from the settings, but only the main pane takes a font here.
    gothic_font.setPixelSize(settings.font_size);
    mincho_font.setPixelSize(settings.font_size);
    txt->set_font(gothic_font);

    const BackgroundScheme& scheme = background_scheme(settings.background_color);
    // The tab width is the advance of four spaces: with an 8-pixel space, tabs stop every 32
    // pixels.
    int tab_width = QFontMetrics(gothic_font).horizontalAdvance(QStringLiteral("    "));
    // These three tags and the tab width go to both panes. The end-of-line, blank and tab markers
    // and the colours go to the main pane only, and the sub pane gets just `eof_tag`.
    for (TextPane* pane : {txt.get(), sub.get()}) {
        pane->configure_tag("error_tag", TagStyle{QColor("#FF0000"), {}, {}, {}});
        pane->configure_tag("search_tag", TagStyle{{}, QColor("#777777"), {}, {}});
        pane->configure_tag("akauni_tag", TagStyle{{}, scheme.region, {}, {}});
        pane->set_tab_width(tab_width);
    }
    txt->set_colors(scheme.background, scheme.foreground);
    txt->configure_tag("eol_tag", TagStyle{{}, scheme.end_of_line, {}, {}});
    txt->configure_tag("eof_tag", TagStyle{{}, scheme.end_of_line, {}, {}});
    txt->configure_tag("eol_and_eof_tag", TagStyle{{}, scheme.end_of_line_and_file, {}, {}});
    txt->configure_tag("hsp_tag", TagStyle{scheme.blank, {}, {}, true});
    txt->configure_tag("fsp_tag", TagStyle{scheme.full_width_blank, {}, {}, true});
    txt->configure_tag("tab_tag", TagStyle{{}, scheme.tab, {}, {}});
    sub->configure_tag("eof_tag", TagStyle{{}, scheme.end_of_line, {}, {}});
    configure_paint_tags();
    // The contents pane takes the new font and colours by being made anew.
    remove_toc();
    settle_or_remove_toc();
}

void Zelto::open_command_line_file()
{
    // With no path, only the first explanation is shown and nothing is opened.
    if (file_path.empty()) {
        show_explanation(FIRST_EXPLANATION);
        return;
    }
    std::error_code error;
    // The error-code overload does not throw. When the check fails, the path is treated like a
    // missing file: its name is shown as a new file and nothing is read.
    if (std::filesystem::exists(file_path, error)) {
        just_open_file(file_path);
        return;
    }
    set_message_on_status_bar("新しいファイルです");
    _set_file_name(file_path);
}

// --- configuration

bool Zelto::get_and_set_configurations()
{
    auto read = read_configuration_file(services.config_dir);
    // When nothing was read, `file` and `onedrive_directory` keep their earlier values.
    if (!read)
        return false;
    file = *read;
    onedrive_directory = file.onedrive_directory;
    return true;
}

void Zelto::save_configurations()
{
    // The kept values from the configuration that was read are passed back in, so they are written
    // out again with the current settings.
    std::string contents = format_configuration(settings, onedrive_directory, file.kept_values);
    // On failure only the error box is shown; the status bar message is skipped.
    if (!write_configuration_file(services.config_dir, contents)) {
        services.dialogs.show_message(BoxKind::error, "エラー", "設定の保存に失敗しました．");
        return;
    }
    set_message_on_status_bar("設定を保存しました");
}

// --- shared

void Zelto::show_explanation(const char* text, bool* must_show)
{
    // With explanations turned off, even a set `must_show` flag shows nothing and stays set.
    if (settings.dont_show_help)
        return;
    // The flag is cleared on the first showing, so every later call with the same flag returns
    // early.
    if (must_show) {
        if (!*must_show)
            return;
        *must_show = false;
    }
    services.dialogs.show_message(BoxKind::information, "ご説明", text);
}

void Zelto::close_mouse_menu()
{
    if (mouse_menu && mouse_menu->isVisible())
        mouse_menu->close();
}

void Zelto::quit_zelto()
{
    // `close_file` gives nothing when the user cancelled, and then the editor keeps running. Any
    // given answer, even false, goes on to quit.
    if (!close_file())
        return;
    periodic_timer_->stop();
    win->hide();
    // The quit service is optional; without it the window is only hidden.
    if (services.quit)
        services.quit();
}

} // namespace zelto::editor
