/*
 * Reads, opens, closes and saves documents, and takes files dropped on the editor. Reading decodes
 * the bytes to UTF-32 and warns when the encoding was corrected; a Word file goes through the
 * temporary Markdown file first. Opening checks for an auto-save archive, then fills the text pane
 * and the fields file_path, init_text, saved_text and file_lines. Closing asks to save while the
 * unfolded text differs from saved_text. Saving builds a complete new file beside the target, can
 * back up the old one, then replaces it, and updates saved_text only after the replacement
 * succeeds.
 */
#include "editor/zelto.hpp"

#include "editor/files/csv_table.hpp"
#include "editor/files/file_names.hpp"
#include "editor/files/file_replacement.hpp"
#include "editor/files/header_stamps.hpp"
#include "editor/files/xlsx_tables.hpp"
#include "editor/japan_time.hpp"

#include "common/decode.hpp"
#include "common/messages.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"

#include <QMenu>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelto::editor {

namespace fs = std::filesystem;
using files::folder_of;
using files::has_extension;

namespace {

// Filters for the open and save dialogs; the first entry accepts both document formats.
const std::vector<FileType> DOCUMENT_TYPES{
    {"可能な形式", ".md .docx"},
    {"Markdown", ".md"},
    {"MS Word", ".docx"},
    {"全てのファイル", "*"},
};

const char* const IMAGE_EXTENSIONS[]{".jpg", ".jpeg", ".png", ".gif", ".tif", ".tiff", ".bmp"};

// Used only when the final replacement fails, where the promise of SAVE_FAILED_KEPT is not made.
const char* const SAVE_FAILED = "ファイルの保存に失敗しました．";
// Saving never touches the old file or the auto-save archive before the new
// file is complete, so a failure can say that both are still there.
const char* const SAVE_FAILED_KEPT = "ファイルの保存に失敗しました．\n"
                                     "\n"
                                     "元のファイルと自動保存ファイルは、\n"
                                     "そのまま残っています．";
const char* const BACKUP_FAILED = "バックアップに失敗しました．\n"
                                  "\n"
                                  "ファイルを上書きして保存しますか？";

std::optional<std::string> read_bytes(const std::string& path)
{
    std::error_code error;
    // A path that is not a regular file, or whose status cannot be read, gives no bytes.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Any failure state left on the stream after the whole file is copied in counts as an
    // unreadable file.
    if (!in || in.bad())
        return std::nullopt;
    return bytes.str();
}

// The file a save replaces: the target of a symbolic link, so that the link
// stays and the file it names gets the text.
std::string file_to_replace(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    // canonical follows the whole chain of links. If it fails, the link's own path is returned and
    // the save replaces the link.
    fs::path target = fs::canonical(path, error);
    return error ? path : target.string();
}

} // namespace

void Zelto::make_file_menu()
{
    // file_path is read at each call, so auto-save always follows the file that is currently open.
    features.save_auto_file = [this]() { save_auto_file(file_path); };

    auto add = [this](const char* label, auto command) {
        // Each action calls the member through this; any value it returns is discarded.
        file_menu->addAction(QString::fromUtf8(label), win, [this, command]() { (this->*command)(); });
    };
    add("ファイルを開く(&O)", &Zelto::open_file);
    add("ファイルを閉じる(&C)", &Zelto::close_file);
    file_menu->addSeparator();
    add("ファイルを保存(&S)\tCtrl+S", &Zelto::save_file);
    add("Markdown形式で名前を付けて保存(&M)", &Zelto::name_and_save_by_md);
    add("MS Word形式で名前を付けて保存(&D)", &Zelto::name_and_save_by_docx);
    file_menu->addSeparator();
    add("ファイル形式を相互に直接変換", &Zelto::convert_directly);
    file_menu->addSeparator();
    add("PDFに変換", &Zelto::convert_to_pdf);
    add("見た目の確認・印刷(&P)\tCtrl+P", &Zelto::start_writer);
    file_menu->addSeparator();
    add("OneDriveフォルダにコピーをアップロード", &Zelto::upload_to_onedrive);
    file_menu->addSeparator();
    add("終了(&Q)\tCtrl+Q", &Zelto::quit_zelto);
}

// --- reading

std::optional<std::u32string> Zelto::_read_file(const std::string& path)
{
    auto bytes = read_bytes(path);
    if (!bytes)
        return std::nullopt;
    std::optional<common::DecodedText> decoded;
    bool encoding_corrected = false;
    {
        common::MessageCapture capture;
        decoded = common::decode_input(*bytes);
        // Any message emitted while decoding is taken to mean the encoding was corrected.
        encoding_corrected = !capture.text().empty();
    }
    if (!decoded) {
        services.dialogs.show_message(BoxKind::error, "エラー", "データを読みません（テキストでないかも？）");
        return std::nullopt;
    }
    if (encoding_corrected)
        services.dialogs.show_message(BoxKind::warning, "警告", "文字コードを「SHIFT_JIS」に修正しました．");
    return decoded->text;
}

std::optional<std::u32string> Zelto::_read_md_file(const std::string& path)
{
    auto text = _read_file(path);
    if (!text)
        return std::nullopt;
    // Markdown is unfolded in full, so the pane starts with every folded section in the text.
    return get_fully_unfolded_document(*text);
}

std::optional<std::u32string> Zelto::_read_txt_file(const std::string& path)
{
    return _read_file(path);
}

std::optional<std::u32string> Zelto::_read_csv_file(const std::string& path)
{
    auto text = _read_file(path);
    if (!text)
        return std::nullopt;
    return files::csv_to_table(*text);
}

std::optional<std::u32string> Zelto::_read_xlsx_file(const std::string& path)
{
    return files::xlsx_to_tables(path);
}

std::optional<std::u32string> Zelto::_read_docx_file(const std::string& path)
{
    std::string md_path = _get_tmp_md_path();
    ConversionResult result = services.converters.word_to_markdown(path, md_path);
    // Any converter message rejects the file, even when the conversion reports success.
    if (!result.messages.empty() || !result.succeeded) {
        std::string messages = result.messages.empty() ? "※ エラー: 変換に失敗しました" : result.messages;
        services.dialogs.show_message(BoxKind::error, "エラー", messages);
        return std::nullopt;
    }
    // The converted file is read back through _read_md_file, so it is decoded and unfolded like
    // any Markdown file.
    return _read_md_file(md_path);
}

std::string Zelto::_get_tmp_md_path() const
{
    // One fixed name, shared by write_tmp_md and _read_docx_file, so each overwrites what the
    // other left.
    return temp_dir->filePath(QStringLiteral("doc.md")).toStdString();
}

std::optional<std::string> Zelto::write_tmp_md(std::u32string_view text)
{
    std::string path = _get_tmp_md_path();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << common::to_utf8(text);
    // Closing first makes flush errors count in the check below.
    out.close();
    if (!out)
        return std::nullopt;
    return path;
}

// --- opening and closing

bool Zelto::open_file()
{
    // Folder and name are taken before close_file clears file_path.
    std::string folder = file_path.empty() ? "" : folder_of(file_path);
    std::string name = file_path.empty() ? "" : files::base_name(file_path);
    // A nullopt from close_file (cancelled, or the save failed) reads as false here and stops the
    // open.
    if (!close_file())
        return false;
    auto chosen = services.dialogs.choose_file_to_open("ファイルを開く", folder, name, DOCUMENT_TYPES);
    if (!chosen)
        return false;
    return just_open_file(*chosen);
}

bool Zelto::just_open_file(const std::string& path)
{
    // When the archive is kept, the tracking fields are cleared and nothing is loaded.
    if (exists_auto_file(path)) {
        file_path.clear();
        init_text.clear();
        saved_text.clear();
        file_lines.clear();
        return false;
    }
    // Anything that is not .docx is read as Markdown.
    auto text = has_extension(path, ".docx") ? _read_docx_file(path) : _read_md_file(path);
    if (!text) {
        file_path.clear();
        return false;
    }
    file_path = path;
    init_text = *text;
    saved_text = *text;
    file_lines = common::split_lines(*text);
    txt->insert(Position{1, 0}, *text);
    txt->widget()->setFocus();
    current_pane = "txt";
    txt->set_insert(Position{1, 0});
    _set_file_name(path);
    if (text->empty())
        set_message_on_status_bar("空のファイルを開きました");
    else
        paint_whole_text(*txt);
    if (features.update_toc)
        features.update_toc();
    // Resets the edit history, so loading the text cannot be undone.
    txt->edit_reset();
    return true;
}

bool Zelto::_has_edited(bool must_warn)
{
    return get_fully_unfolded_document(txt->text(), must_warn) != saved_text;
}

std::optional<bool> Zelto::close_file()
{
    bool must_warn = true;
    // Asks up to twice while the text stays edited, and only the first check warns. For example,
    // answering No twice closes the file without saving; Cancel, or a save that fails, keeps it
    // open.
    for (const char* question : {"保存しますか？", "データが消えますが、保存しますか？"}) {
        if (!_has_edited(must_warn))
            break;
        must_warn = false;
        Answer answer = services.dialogs.ask(BoxKind::question, "確認", question, true, Answer::yes);
        if (answer == Answer::cancel)
            return std::nullopt;
        if (answer == Answer::yes && !save_file())
            return std::nullopt;
    }
    // The archive is removed while file_path still names the document.
    remove_auto_file(file_path);
    file_path.clear();
    init_text.clear();
    saved_text.clear();
    txt->set_text(U"");
    win->setWindowTitle(QStringLiteral("ZELTO"));
    set_file_name_on_status_bar("");
    if (settings.is_toc_display_mode) {
        remove_toc();
        settle_toc();
    }
    return true;
}

// --- saving

void Zelto::_stamp_config()
{
    // Every change returned replaces exactly one whole line of the pane.
    JapanTime now = _get_now();
    files::StampTime time{common::to_u32(now.iso_text()), now.epoch_microseconds};
    for (const files::StampedLine& change : files::stamp_config(txt->text(), time))
        txt->replace(txt->line_start(change.line), txt->line_end(change.line), change.text);
}

bool Zelto::save_file()
{
    if (file_path.empty()) {
        auto chosen = services.dialogs.choose_file_to_save("ファイルを保存", "", "", DOCUMENT_TYPES);
        if (!chosen)
            return false;
        file_path = *chosen;
        _set_file_name(file_path);
    }
    // A non-empty text always gets a final newline before it is compared or saved.
    if (!txt->is_empty() && !txt->text().ends_with(U'\n'))
        txt->insert(txt->end(), U"\n");
    bool is_word = has_extension(file_path, ".docx");
    // Warnings are passed only for Markdown saves. An unchanged text reports that it is already
    // saved and returns false.
    if (!_has_edited(!is_word)) {
        set_message_on_status_bar("保存済みです");
        return false;
    }
    // Stamping comes after the edit check and before the text is taken, so the stamps reach the
    // file.
    _stamp_config();
    std::u32string text = get_fully_unfolded_document(txt->text(), false);
    // Through a symbolic link, the file it names is replaced and the link stays.
    std::string target = file_to_replace(file_path);

    // The new file is made complete beside the old one first; only then is
    // the old one backed up and replaced.
    std::optional<std::string> made;
    if (is_word) {
        auto md_path = write_tmp_md(text);
        if (!md_path) {
            services.dialogs.show_message(BoxKind::error, "エラー", SAVE_FAILED_KEPT);
            return false;
        }
        // The new Word file is built beside the target and moved over it only at the end.
        std::string docx_path = files::temporary_path_beside(target);
        // One left by a crash would be kept by the converter as a backup.
        std::error_code stale;
        fs::remove(docx_path, stale);
        ConversionResult result = services.converters.markdown_to_word(*md_path, docx_path);
        if (!result.succeeded) {
            // Mend: a conversion that failed is an error, not a save. The text
            // stays marked as edited, so that closing still asks to save it.
            std::error_code ignored;
            fs::remove(docx_path, ignored);
            services.dialogs.show_message(BoxKind::error, "エラー",
                                          result.messages.empty() ? SAVE_FAILED_KEPT : result.messages);
            return false;
        }
        if (!result.messages.empty())
            services.dialogs.show_message(BoxKind::warning, "警告", result.messages);
        made = docx_path;
    } else {
        made = files::write_temporary_beside(target, common::to_utf8(text));
        if (!made) {
            services.dialogs.show_message(BoxKind::error, "エラー", SAVE_FAILED_KEPT);
            return false;
        }
    }

    // Stays not_needed when backups are off or one was already made, since has_made_backup_file
    // limits the editor's own backup to one.
    files::Backup backup = files::Backup::not_needed;
    if (settings.make_backup_file && !has_made_backup_file) {
        backup = files::move_to_backup(file_path);
        if (backup == files::Backup::made)
            has_made_backup_file = true;
        // After a failed backup the default answer is No; then the new file is deleted and nothing
        // is replaced.
        if (backup == files::Backup::failed &&
            services.dialogs.ask(BoxKind::error, "エラー", BACKUP_FAILED, true, Answer::no) != Answer::yes) {
            std::error_code ignored;
            fs::remove(*made, ignored);
            return false;
        }
    }
    // Converting straight onto the name would keep the previous document
    // under its name + "~" at every save; so does this, unless the editor's
    // own backup has just moved it there.
    if (is_word && backup == files::Backup::not_needed)
        files::copy_to_backup(file_path);
    if (!files::replace_with(*made, target)) {
        services.dialogs.show_message(BoxKind::error, "エラー", SAVE_FAILED);
        return false;
    }
    // Marks an undo boundary at the save point.
    txt->edit_separator();
    set_message_on_status_bar("保存しました");
    // saved_text takes the unfolded, stamped text, which is what _has_edited compares against.
    saved_text = text;
    return true;
}

bool Zelto::name_and_save(const char* title, const FileType& type, const std::string& extension)
{
    std::string folder = file_path.empty() ? "" : folder_of(file_path);
    auto chosen = services.dialogs.choose_file_to_save(title, folder, "", {type});
    if (!chosen)
        return false;
    std::string path = *chosen;
    if (!path.ends_with(extension))
        path += extension;
    // The archive of the old name goes before file_path changes.
    remove_auto_file(file_path);
    file_path = path;
    // Clearing saved_text makes any non-empty text count as edited, so save_file writes it under
    // the new name.
    saved_text.clear();
    _set_file_name(file_path);
    // The result of save_file is not checked; true means only that a name was chosen.
    save_file();
    return true;
}

bool Zelto::name_and_save_by_md()
{
    return name_and_save("Markdown形式で名前をつけて保存", {"Markdown", ".md"}, ".md");
}

bool Zelto::name_and_save_by_docx()
{
    return name_and_save("MS Word形式で名前をつけて保存", {"MS Word", ".docx"}, ".docx");
}

// --- dropped files

void Zelto::open_dropped_file(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    std::string path = paths.front().toStdString();
    // Surrounding braces are stripped, so "{/a b.md}" becomes "/a b.md".
    if (path.size() >= 2 && path.front() == '{' && path.back() == '}')
        path = path.substr(1, path.size() - 2);
    if (has_extension(path, ".md") || has_extension(path, ".docx")) {
        // A Markdown or Word file replaces the open document, but only after close_file succeeds.
        if (!close_file())
            return;
        just_open_file(path);
        return;
    }
    if (has_extension(path, ".xlsx")) {
        insert_table_from_excel(path);
        return;
    }
    for (const char* extension : IMAGE_EXTENSIONS) {
        if (!has_extension(path, extension))
            continue;
        // Builds a Markdown image link to the dropped path, to be filled in by the user.
        std::u32string image = U"![代替テキスト:縦x横](" + common::to_u32(path) + U" \"説明\")";
        {
            // The scope of the UndoStep groups the insertion into one undo step.
            TextPane::UndoStep step(*txt);
            txt->insert(txt->insert_position(), image);
        }
        // The hook is passed the line number of the cursor less one.
        if (features.paint_out_line)
            features.paint_out_line(txt->insert_position().line - 1, *txt);
        return;
    }
}

bool Zelto::insert_table_from_excel(const std::string& path)
{
    // Anything that is not .xlsx is read as CSV.
    auto table = has_extension(path, ".xlsx") ? _read_xlsx_file(path) : _read_csv_file(path);
    if (!table)
        return false;
    {
        TextPane::UndoStep step(*txt);
        txt->insert(txt->insert_position(), *table);
    }
    // The table of contents is refreshed only when its hook is set.
    if (features.update_toc)
        features.update_toc();
    return true;
}

} // namespace zelto::editor
