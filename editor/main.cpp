// zelto: the editor's entry point.

#include "editor/command_line.hpp"
#include "editor/config_folder.hpp"
#include "editor/library_converters.hpp"
#include "editor/qt_platform.hpp"
#include "editor/zelto.hpp"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

using namespace zelto::editor;

// Collects the toolkit's installed font family names as plain strings, so the editor receives them
// in Services.
std::vector<std::string> installed_font_families()
{
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back(family.toStdString());
    return families;
}

} // namespace

int main(int argc, char** argv)
{
    auto parser = make_argument_parser();
    auto outcome = parser.parse(argc, argv);
    // When parsing asks for an exit, the program ends with that status before any toolkit object
    // is made.
    if (outcome.exit_status)
        return *outcome.exit_status;

    QApplication application(argc, argv);
    QApplication::setApplicationName(PROGRAM_NAME);
    QApplication::setDesktopFileName(PROGRAM_NAME);
    // All the user sees is Japanese, the toolkit's own buttons and dialogs too.
    QTranslator translator;
    // Looks up the Japanese qtbase catalogue in the toolkit's translations folder; if it fails to
    // load, the program goes on with untranslated strings.
    if (translator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    QtDialogs dialogs;
    QtPrograms programs;
    LibraryConverters converters;
    SystemClock clock;
#if defined(Q_OS_WIN)
    // APPDATA on Windows and the home directory elsewhere are the base that configuration_folder
    // builds on.
    std::string home = qEnvironmentVariable("APPDATA").toStdString();
#else
    std::string home = QDir::homePath().toStdString();
#endif
    // The flag is true only in macOS builds, and the final callback is how the editor ends the
    // program: it makes exec return 0.
    Services services{dialogs, programs, converters, clock, configuration_folder(home),
#if defined(Q_OS_MACOS)
                      true,
#else
                      false,
#endif
                      installed_font_families(), []() { QApplication::exit(0); }};
    Zelto zelto(services, read_arguments(outcome.arguments));
    // The event loop's status becomes the process status.
    return application.exec();
}
