/*
 * Runs the format conversions for the editor. A drop area in the pane pnd4 turns dropped Markdown
 * files into Word files and Word files into Markdown. Temporary Markdown and Word copies of the
 * open text, both kept in temp_dir, feed the rest: _get_tmp_docx builds on _get_tmp_md, and
 * convert_to_pdf and start_writer build on _get_tmp_docx and launch the office suite through
 * _execute_external_command. upload_to_onedrive writes a Word copy into a folder the user chooses
 * once. Results reach the user through dialogs or the status bar.
 */
#include "editor/zelto.hpp"

#include "editor/files/file_names.hpp"

#include <QDir>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <filesystem>

namespace zelto::editor {

namespace fs = std::filesystem;
using files::base_name;
using files::folder_of;
using files::has_extension;

namespace {

const char* const OFFICE_SUITE = "/usr/bin/libreoffice";
// The trailing newline is stripped when convert_dropped_file prints the prompt again, because say
// adds one of its own.
const char* const DROP_PROMPT = "ここにmdファイル又はdocxファイルをドロップしてください\n";
const char* const EXTERNAL_APP_FAILED = "外部アプリ（MS Word等）の\n"
                                        "起動に失敗しました．\n"
                                        "\n"
                                        "下記をインストールしてください．\n"
                                        "- MS Word\n"
                                        "- LibreOffice（無料）";

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// A rename, or a copy where the two names lie on different file systems.
bool move_file(const std::string& from, const std::string& to)
{
    std::error_code error;
    // Rename is tried first. If it fails, the file is copied over any existing target and then the
    // source is removed.
    fs::rename(from, to, error);
    if (!error)
        return true;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error)
        return false;
    fs::remove(from, error);
    return true;
}

std::string with_extension_ensured(const std::string& path, const std::string& extension)
{
    // The check is case-sensitive, so "x.PDF" becomes "x.PDF.pdf".
    return path.ends_with(extension) ? path : path + extension;
}

} // namespace

// --- the direct conversion area

void Zelto::convert_directly()
{
    // Does nothing when count_panes_in_pnd_r reports more than one pane.
    if (count_panes_in_pnd_r() > 1)
        return;
    // The layout and its widgets are built on the first call only; later calls just reset the
    // prompt and the sizes.
    if (!pnd4->layout()) {
        auto* layout = new QVBoxLayout(pnd4);
        layout->setContentsMargins(2, 2, 2, 2);
        drop_area = new PaneWidget;
        drop_area->setReadOnly(true);
        drop_area->setFont(gothic_font);
        drop_area->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: #00A586; }"));
        drop_area->on_drop_files = [this](const QStringList& paths) {
            for (const QString& path : paths)
                convert_dropped_file(path.toStdString());
        };
        auto* close_button = new QPushButton(QString::fromUtf8("終了"));
        // With win as the context object, the connection ends when the window does.
        QObject::connect(close_button, &QPushButton::clicked, win, [this]() { close_drop_area(); });
        layout->addWidget(drop_area, 1);
        layout->addWidget(close_button, 0);
    }
    drop_area->setPlainText(QString::fromUtf8(DROP_PROMPT));
    // Half the splitter height less 5, but never below MINIMUM_PANE_SIZE. For example, a 600-pixel
    // splitter gives 295, shared by the first and fourth panes while the middle two get 0.
    int height = std::max(MINIMUM_PANE_SIZE, pnd_r->height() / 2 - 5);
    pnd2->hide();
    pnd3->hide();
    pnd4->show();
    pnd_r->setSizes({height, 0, 0, height});
}

void Zelto::close_drop_area()
{
    pnd4->hide();
    txt->widget()->setFocus();
    // current_pane is recorded so that it matches the focus given back to the text pane.
    current_pane = "txt";
}

void Zelto::convert_dropped_file(const std::string& path)
{
    // Each line goes to the end of the area and is repainted at once, so progress shows while a
    // conversion blocks.
    auto say = [this](const std::string& line) {
        drop_area->moveCursor(QTextCursor::End);
        drop_area->insertPlainText(QString::fromStdString(line + "\n"));
        drop_area->repaint();
    };
    drop_area->clear();
    say("\"" + base_name(path) + "\"を受け取りました");
    struct Direction {
        const char* extension;
        const char* made;
        bool is_to_word;
    };
    // A file matches at most one row. The converters get an empty output path here.
    const Direction directions[]{{".md", "docx", true}, {".docx", "md", false}};
    bool is_known = false;
    for (const Direction& direction : directions) {
        if (!has_extension(path, direction.extension))
            continue;
        is_known = true;
        std::string made = direction.made;
        // made is the target format, so the messages name the kind of file being made.
        say(made + "ファイルを作成します");
        ConversionResult result = direction.is_to_word ? services.converters.markdown_to_word(path, "")
                                                       : services.converters.word_to_markdown(path, "");
        if (result.succeeded) {
            say(made + "ファイルを作成しました");
        } else {
            drop_area->moveCursor(QTextCursor::End);
            // On failure the converter's own messages come before the summary line.
            drop_area->insertPlainText(QString::fromStdString(result.messages));
            say(made + "ファイルを作成できませんでした");
        }
    }
    if (!is_known)
        say("不適切なファイルです");
    say("");
    // The prompt is printed without its final newline, which say adds back.
    say(std::string(DROP_PROMPT, std::char_traits<char>::length(DROP_PROMPT) - 1));
}

// --- temporary files of the conversions

std::optional<std::string> Zelto::_get_tmp_md()
{
    // The document is fully unfolded before it is written, so folded sections reach the converter.
    auto path = write_tmp_md(get_fully_unfolded_document(txt->text(), false));
    if (!path)
        services.dialogs.show_message(BoxKind::error, "エラー", "ファイルの保存に失敗しました．");
    return path;
}

std::optional<std::string> Zelto::_get_tmp_docx()
{
    // The name is fixed, so each call works on the same file in temp_dir.
    std::string docx = temp_dir->filePath(QStringLiteral("doc.docx")).toStdString();
    // Mend: the Word document of an earlier conversion goes first, so that a
    // conversion that fails cannot leave it to be shown as the current one.
    std::error_code ignored;
    fs::remove(docx, ignored);
    auto md = _get_tmp_md();
    if (!md)
        return std::nullopt;
    ConversionResult result = services.converters.markdown_to_word(*md, docx);
    // Messages are shown even when the conversion succeeded.
    if (!result.messages.empty())
        services.dialogs.show_message(BoxKind::error, "エラー", result.messages);
    // Mend: PDF making and the office suite stop here when the conversion failed.
    if (!result.succeeded || !exists(docx))
        return std::nullopt;
    return docx;
}

bool Zelto::_execute_external_command(const std::vector<std::string>& command)
{
    set_message_on_status_bar("外部アプリを起動します", true);
    // The first element is the program and the rest are its arguments. A run counts as successful
    // only if it started and exited with status 0.
    ProgramResult result = services.programs.run(command.front(), {command.begin() + 1, command.end()});
    if (result.started && result.exit_status == 0) {
        set_message_on_status_bar("");
        return true;
    }
    set_message_on_status_bar("外部アプリの起動に失敗しました");
    return false;
}

// --- PDF and the office suite

bool Zelto::convert_to_pdf()
{
    std::string name;
    if (!file_path.empty()) {
        // The suggested name drops one .md or .docx ending: "report.md" becomes "report.pdf",
        // while "a.txt" becomes "a.txt.pdf".
        name = base_name(file_path);
        for (std::string_view extension : {".md", ".docx"})
            if (name.ends_with(extension))
                name.resize(name.size() - extension.size());
        name += ".pdf";
    }
    // With no open file, the dialog starts in ".".
    std::string folder = file_path.empty() ? "." : folder_of(file_path);
    auto chosen = services.dialogs.choose_file_to_save("PDFに変換", folder, name, {{"PDF", ".pdf"}});
    if (!chosen)
        return false;
    std::string pdf = with_extension_ensured(*chosen, ".pdf");
    auto docx = _get_tmp_docx();
    if (!docx)
        return false;
    // The PDF is written into the folder of the temporary Word file, not into the chosen folder.
    if (!_execute_external_command({OFFICE_SUITE, "--headless", "--convert-to", "pdf", "--outdir", folder_of(*docx), *docx})) {
        services.dialogs.show_message(BoxKind::warning, "警告", EXTERNAL_APP_FAILED);
        return false;
    }
    // The last four characters "docx" become "pdf", so ".../doc.docx" gives ".../doc.pdf".
    std::string made = docx->substr(0, docx->size() - 4) + "pdf";
    if (!exists(made) || !move_file(made, pdf) || !exists(pdf))
        set_message_on_status_bar("PDFの変換に失敗しました");
    else
        set_message_on_status_bar("PDFに変換しました");
    // Returns true even when the move failed; that outcome shows only on the status bar.
    return true;
}

bool Zelto::start_writer()
{
    auto docx = _get_tmp_docx();
    if (!docx)
        return false;
    // Opens the temporary Word file in the office suite, so edits made there do not reach the open
    // document.
    if (!_execute_external_command({OFFICE_SUITE, *docx})) {
        services.dialogs.show_message(BoxKind::warning, "警告", EXTERNAL_APP_FAILED);
        return false;
    }
    return true;
}

// --- the upload copy

bool Zelto::set_onedrive_directory()
{
    // Proposes the folder set earlier, else ~/OneDrive when it exists as a directory, else
    // nothing.
    std::string proposal = onedrive_directory.value_or("");
    if (proposal.empty()) {
        std::string home_onedrive = QDir::home().filePath(QStringLiteral("OneDrive")).toStdString();
        std::error_code error;
        if (fs::is_directory(home_onedrive, error))
            proposal = home_onedrive;
    }
    auto chosen = services.dialogs.choose_folder("OneDriveフォルダを設定", proposal);
    if (!chosen)
        return false;
    onedrive_directory = *chosen;
    return true;
}

bool Zelto::upload_to_onedrive()
{
    // The folder is asked for only once; a cancelled choice stops the upload.
    if (!onedrive_directory && !set_onedrive_directory())
        return false;
    const std::string& folder = *onedrive_directory;
    std::string target;
    if (file_path.empty()) {
        auto chosen = services.dialogs.choose_file_to_save("OneDriveフォルダにコピーをアップロード", folder, "",
                                                           {{"MS Word", ".docx"}});
        if (!chosen)
            return false;
        target = with_extension_ensured(*chosen, ".docx");
    } else {
        std::string name = base_name(file_path);
        // "report.md" becomes "report.docx", and "notes.txt" becomes "notes.txt.docx".
        if (name.ends_with("md"))
            name = name.substr(0, name.size() - 2) + "docx";
        else if (!name.ends_with(".docx"))
            name += ".docx";
        // The copy goes straight into the OneDrive folder under the document's own name, with no
        // dialog.
        target = folder + "/" + name;
    }
    // The text goes as shown; the converter restores folded sections itself.
    auto md = write_tmp_md(txt->text());
    if (!md) {
        services.dialogs.show_message(BoxKind::error, "エラー", "ファイルの保存に失敗しました．");
        return false;
    }
    ConversionResult result = services.converters.markdown_to_word(*md, target);
    if (!result.succeeded) {
        // Mend: a failed conversion is an error, not an upload.
        services.dialogs.show_message(BoxKind::error, "エラー", result.messages);
        return false;
    }
    if (!result.messages.empty())
        services.dialogs.show_message(BoxKind::warning, "警告", result.messages);
    set_message_on_status_bar("アップロードしました");
    return true;
}

} // namespace zelto::editor
