#pragma once
// The editor: one object per run that owns the window, its panes, the
// document and the settings, and drives the periodic task.

#include "editor/folding/toc_entries.hpp"
#include "editor/main_window.hpp"
#include "editor/painting/painter.hpp"
#include "editor/painting/palette.hpp"
#include "editor/periodic.hpp"
#include "editor/platform.hpp"
#include "editor/settings.hpp"
#include "editor/text_pane.hpp"

#include <QFont>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QTimer;

namespace zelto::editor::folding {
struct SectionEdit;
}

namespace zelto::editor {

class ContentsPane;
struct JapanTime;
class PanePainter;

constexpr int KEY_HISTORY_LENGTH = 21;
constexpr int MINIMUM_PANE_SIZE = 100;

// Work that features attach to the periodic task and to the panes; each is
// left empty until its feature is present.
struct FeatureSlots {
    std::function<void()> save_auto_file;
    std::function<void()> update_toc;
    std::function<void()> update_memo_pad;
    std::function<void(int line, TextPane& pane)> paint_out_line;
    // Formula editing and the memo pad, when the sub pane closes.
    std::function<void()> end_formula_editing;
};

class Zelto {
public:
    // Builds the window and all in it, reads the settings, opens the file
    // the command line named and starts the periodic task; the caller then
    // runs the event loop.
    Zelto(Services services, ArgsSettings args);
    ~Zelto();
    Zelto(const Zelto&) = delete;
    Zelto& operator=(const Zelto&) = delete;

    Services services;
    FeatureSlots features;

    // --- the document and the editing state, in the order they are set
    std::unique_ptr<QTemporaryDir> temp_dir;
    std::string file_path;  // empty for an unnamed document
    std::u32string init_text;
    std::u32string saved_text;
    std::vector<std::u32string> file_lines;
    bool has_made_backup_file = false;
    std::vector<std::u32string> clipboard_list{std::u32string()};
    std::vector<std::string> key_history = std::vector<std::string>(KEY_HISTORY_LENGTH);
    std::string current_pane = "txt";  // "txt", "sub" or "toc"
    int formula_number = -1;
    std::optional<std::u32string> memo_pad_memory;
    std::vector<std::u32string> rectangle_text_list;
    std::optional<std::string> onedrive_directory;
    bool must_show_folding_help_message = true;
    bool must_show_keyboard_macro_help_message = true;
    bool must_show_config_help_message = true;

    // --- settings
    ArgsSettings args;
    FileSettings file;
    WorkingSettings settings;
    std::u32string search_word;
    bool sub_pane_is_read_only = false;

    // --- the window; it is declared before the panes, which let go of their
    // widgets before the window takes them down
    std::unique_ptr<MainWindow> window_owner;
    MainWindow* win = nullptr;
    QMenuBar* mnb = nullptr;
    QMenu* file_menu = nullptr;
    QMenu* edit_menu = nullptr;
    QMenu* insert_menu = nullptr;
    QMenu* paragraph_menu = nullptr;
    QMenu* move_menu = nullptr;
    QMenu* tool_menu = nullptr;
    QMenu* settings_menu = nullptr;
    QMenu* net_menu = nullptr;
    QMenu* special_menu = nullptr;
    QMenu* help_menu = nullptr;
    QMenu* mouse_menu = nullptr;
    QFrame* stb = nullptr;
    QFrame* stb_l = nullptr;
    QFrame* stb_r = nullptr;
    QLabel* stb_fnm1 = nullptr;
    QLabel* stb_pos1 = nullptr;
    QLabel* stb_msg1 = nullptr;
    QSplitter* pnd = nullptr;
    QWidget* pnd_l = nullptr;    // the contents pane's place, while shown
    QWidget* toc_cvs = nullptr;  // the contents pane, while shown
    std::vector<folding::TocEntry> toc_lines;
    QSplitter* pnd_r = nullptr;
    QFrame* pnd1 = nullptr;
    QFrame* pnd2 = nullptr;
    QFrame* pnd3 = nullptr;
    QFrame* pnd4 = nullptr;
    std::unique_ptr<TextPane> txt;
    std::unique_ptr<TextPane> sub;
    QFrame* sub_btn = nullptr;
    QFont gothic_font;
    QFont mincho_font;
    painting::ColorSet colors;
    std::unique_ptr<PanePainter> txt_painter;
    std::unique_ptr<PanePainter> sub_painter;

    // --- configuration
    bool get_and_set_configurations();
    void save_configurations();

    // --- view
    void set_font();

    // --- painting
    PanePainter& painter_of(const TextPane& pane);
    // Every line of the pane, with the progress on the status bar.
    void paint_whole_text(TextPane& pane);

    // --- panes
    bool _open_sub_pane(const std::u32string& document, bool is_read_only);
    bool _close_sub_pane();
    void _jump_to_next_pane();
    void _jump_to_prev_pane();
    bool _is_read_only_pane(const TextPane& pane) const;
    void _put_back_cursor_to_pane(TextPane& pane);
    bool is_sub_pane_open() const;
    bool is_toc_shown() const { return toc_cvs != nullptr; }
    // Panes below the main pane in `pnd_r`, the main pane included.
    int count_panes_in_pnd_r() const;

    // --- status bar
    void set_file_name_on_status_bar(std::string_view file_name, bool must_update = false);
    void set_position_info_on_status_bar(bool must_update = false);
    void set_message_on_status_bar(std::string_view msg, bool must_update = false);
    void _set_file_name(const std::string& file_path);

    // --- shared routines
    int _get_v_position_of_insert(const TextPane& pane) const;
    int _get_max_v_position(const TextPane& pane) const;
    JapanTime _get_now() const;
    void _insert_line_break_as_necessary();
    // A box titled "ご説明", unless explanations are off; with `must_show`,
    // at most once per run.
    void show_explanation(const char* text, bool* must_show = nullptr);
    void close_mouse_menu();

    // --- files
    bool open_file();
    // False when the file was not opened (left to the auto-save question,
    // unreadable, or refused by the converter).
    bool just_open_file(const std::string& path);
    std::optional<std::u32string> _read_file(const std::string& path);
    std::optional<std::u32string> _read_md_file(const std::string& path);
    std::optional<std::u32string> _read_docx_file(const std::string& path);
    std::optional<std::u32string> _read_txt_file(const std::string& path);
    std::optional<std::u32string> _read_csv_file(const std::string& path);
    std::optional<std::u32string> _read_xlsx_file(const std::string& path);
    // Nothing when the user cancelled.
    std::optional<bool> close_file();
    bool save_file();
    bool name_and_save_by_md();
    bool name_and_save_by_docx();
    bool _has_edited(bool must_warn = true);
    void _stamp_config();
    std::string _get_tmp_md_path() const;
    // Writes the text to "doc.md"; none when it could not be written.
    std::optional<std::string> write_tmp_md(std::u32string_view text);
    void open_dropped_file(const QStringList& paths);
    // The table of a workbook or of comma-separated values at the cursor.
    bool insert_table_from_excel(const std::string& path);

    // --- auto-save
    std::optional<std::string> get_auto_path(const std::string& path) const;
    bool exists_auto_file(const std::string& path);
    void save_auto_file(const std::string& path);
    void remove_auto_file(const std::string& path);
    bool must_show_auto_save_error = true;

    // --- conversions and the office suite
    void convert_directly();
    // One file dropped on the direct conversion's area.
    void convert_dropped_file(const std::string& path);
    void close_drop_area();
    bool convert_to_pdf();
    bool start_writer();
    bool upload_to_onedrive();
    bool set_onedrive_directory();
    // Writes the fully unfolded text to "doc.md" and gives its path.
    std::optional<std::string> _get_tmp_md();
    // The Word document made from "doc.md"; none when it could not be made.
    std::optional<std::string> _get_tmp_docx();
    bool _execute_external_command(const std::vector<std::string>& command);
    PaneWidget* drop_area = nullptr; // the direct conversion's text area, while shown

    // --- folding and the table of contents
    void fold_or_unfold_section();
    bool fold_section();
    bool unfold_section();
    void unfold_section_fully();
    // Shows the edit's refusal, or puts its text in the main pane with the
    // cursor kept where it was.
    bool apply_section_edit(const folding::SectionEdit& edit);
    // Every folded section restored and blank lines tidied; with
    // `must_warn`, lines no fold claimed are reported in an error box.
    std::u32string get_fully_unfolded_document(std::u32string_view text, bool must_warn = true);
    void settle_or_remove_toc();
    void settle_toc();
    void remove_toc();
    void update_toc();
    void toc_process_key(QKeyEvent* event);
    void goto_toc_line(int line);

    // --- periodic task
    void run_periodically();
    void run_periodic_step();
    long long elapsed_ms() const { return elapsed_ms_; }
    const PaintSweep& main_sweep() const { return main_sweep_; }

    void quit_zelto();

private:
    void _make_menu();
    void make_status_bar();
    void make_panes();
    void settle_fonts();
    void open_command_line_file();
    void focus_current_pane();
    void focus_pane(const std::string& pane);
    void do_timed_work(QWidget* focus);
    void paint_local_step();
    void paint_sub_pane_step();
    void redraw_end_markers();
    void paint_line(int line, TextPane& pane);
    void bind_main_pane();
    void bind_sub_pane();
    void make_painters();
    void make_folding_commands();
    void make_file_menu();
    // Saving under a chosen name with this title, file type and extension.
    bool name_and_save(const char* title, const FileType& type, const std::string& extension);
    // Replaces the main text by `text`, changing only the part that differs,
    // as one undo step.
    void change_main_text(const std::u32string& text);
    ContentsPane* contents_pane() const;
    void configure_paint_tags();
    painting::PaintOptions paint_options();

    QTimer* periodic_timer_ = nullptr;
    long long elapsed_ms_ = 0;
    PaintSweep main_sweep_;
    PaintSweep sub_sweep_;
    std::u32string user_keywords_text_;
    std::unique_ptr<painting::UserKeywords> user_keywords_;
};

} // namespace zelto::editor
