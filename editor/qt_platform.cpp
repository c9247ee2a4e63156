/*
 * Implements the dialog and program services with Qt: message boxes, file choosers, processes and
 * the desktop's address handler. Small helpers turn standard strings into Qt strings, file types
 * into Qt filter strings and box kinds into icons. Every box and chooser is parented to the
 * application's active window. Qt's choosers report a cancel as an empty path, which becomes an
 * empty optional before it reaches the editor.
 */
#include "editor/qt_platform.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace zelto::editor {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Each type becomes "name (patterns)", with a leading "." widened to "*.", and the types are
// joined by ";;", Qt's filter separator. For example {"Markdown", ".md .docx"} and {"All", "*"}
// give "Markdown (*.md *.docx);;All (*)". Repeated spaces between patterns are skipped.
QString filter_text(const std::vector<FileType>& types)
{
    QStringList filters;
    for (const FileType& type : types) {
        QStringList patterns;
        for (const QString& pattern : q(type.patterns).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            patterns << (pattern.startsWith(QLatin1Char('.')) ? QLatin1Char('*') + pattern : pattern);
        filters << q(type.name) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

// With no file name the chooser starts in the folder itself; otherwise it starts on that file
// inside the folder.
QString start_path(const std::string& folder, const std::string& file)
{
    if (file.empty())
        return q(folder);
    return QDir(q(folder)).filePath(q(file));
}

QMessageBox::Icon icon(BoxKind kind)
{
    switch (kind) {
    case BoxKind::information:
        return QMessageBox::Information;
    case BoxKind::warning:
        return QMessageBox::Warning;
    case BoxKind::error:
        return QMessageBox::Critical;
    case BoxKind::question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// An empty path is how the Qt choosers report a cancel, so it becomes no value.
std::optional<std::string> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace

void QtDialogs::show_message(BoxKind kind, const std::string& title, const std::string& text)
{
    QMessageBox box(icon(kind), q(title), q(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Answer QtDialogs::ask(BoxKind kind, const std::string& title, const std::string& text, bool with_cancel,
                      Answer default_answer)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (with_cancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(icon(kind), q(title), q(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(default_answer == Answer::yes  ? QMessageBox::Yes
                         : default_answer == Answer::no ? QMessageBox::No
                                                        : QMessageBox::Cancel);
    // Escape or closing the box gives Cancel when the box has that button and No otherwise, and
    // the switch below maps that button back to an Answer.
    box.setEscapeButton(with_cancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::yes;
    case QMessageBox::No:
        return Answer::no;
    // Any other result, Cancel among them, becomes cancel, or no when the box had no cancel
    // button.
    default:
        return with_cancel ? Answer::cancel : Answer::no;
    }
}

std::optional<std::string> QtDialogs::choose_file_to_open(const std::string& title, const std::string& folder,
                                                          const std::string& file, const std::vector<FileType>& types)
{
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), q(title), start_path(folder, file),
                                               filter_text(types)));
}

std::vector<std::string> QtDialogs::choose_files_to_open(const std::string& title, const std::string& folder,
                                                         const std::vector<FileType>& types)
{
    // A cancelled chooser returns no names, so the list stays empty.
    std::vector<std::string> paths;
    for (const QString& path :
         QFileDialog::getOpenFileNames(QApplication::activeWindow(), q(title), q(folder), filter_text(types)))
        paths.push_back(path.toStdString());
    return paths;
}

std::optional<std::string> QtDialogs::choose_file_to_save(const std::string& title, const std::string& folder,
                                                          const std::string& file, const std::vector<FileType>& types)
{
    return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), q(title), start_path(folder, file),
                                               filter_text(types)));
}

std::optional<std::string> QtDialogs::choose_folder(const std::string& title, const std::string& folder)
{
    return chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), q(title), q(folder)));
}

ProgramResult QtPrograms::run(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList args;
    for (const std::string& argument : arguments)
        args << q(argument);
    QProcess process;
    // Standard error is merged into standard output, so output holds both streams together.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(q(program), args);
    ProgramResult result;
    // A program that cannot be started returns started false and exit status -1; -1 here means
    // waiting without a timeout.
    if (!process.waitForStarted(-1))
        return result;
    result.started = true;
    // Blocks the caller, with no timeout, until the program ends; its whole output is read only
    // after that.
    process.waitForFinished(-1);
    result.output = process.readAll().toStdString();
    // A crashed program has no meaningful exit code, so it reports -1.
    result.exit_status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

bool QtPrograms::open_url(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(q(url)));
}

} // namespace zelto::editor
