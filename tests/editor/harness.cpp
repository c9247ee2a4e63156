/*
 * Implements the headless test harness: one offscreen QApplication, fakes, a temporary home
 * folder, and EditorHarness, which builds the editor from parsed arguments and those fakes. The
 * fakes record every dialog, program run and conversion, and answer from queues the test fills.
 * Order matters in the constructor: the command line must parse, the configuration file and the
 * prepare hook come before the editor exists, and the window must become active before keys are
 * sent. Tests then drive the editor through press and type, and read text back after settle.
 */
#include "harness.hpp"

#include "editor/command_line.hpp"
#include "editor/config_folder.hpp"
#include "editor/key_names.hpp"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelto::editor::testing {

void ensure_application()
{
    // Only one QApplication may exist per process, so a later call reuses the first.
    if (QApplication::instance())
        return;
    // A platform chosen in the environment is kept; otherwise offscreen is used so no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QApplication keeps a reference to argc, and locals would
    // dangle once this function returns.
    static int argc = 1;
    static char name[] = "test_editor";
    static char* argv[] = {name, nullptr};
    // The object is never deleted here; it lives until the process ends and is found again through
    // instance().
    new QApplication(argc, argv);
}

// --- fakes

void FakeDialogs::show_message(BoxKind kind, const std::string& title, const std::string& text)
{
    shown.push_back({kind, title, text});
}

Answer FakeDialogs::ask(BoxKind kind, const std::string& title, const std::string& text, bool, Answer default_answer)
{
    // A question is recorded in shown as well as in questions, so count sees it too.
    shown.push_back({kind, title, text});
    questions.push_back(text);
    // When the queue is empty the caller's default_answer is returned, so an unplanned question
    // never blocks a test.
    if (answers.empty())
        return default_answer;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::next_path()
{
    if (chosen_paths.empty())
        return std::nullopt;
    std::string path = chosen_paths.front();
    chosen_paths.pop_front();
    return path;
}

std::optional<std::string> FakeDialogs::choose_file_to_open(const std::string&, const std::string&,
                                                            const std::string&, const std::vector<FileType>&)
{
    return next_path();
}

std::vector<std::string> FakeDialogs::choose_files_to_open(const std::string&, const std::string&,
                                                           const std::vector<FileType>&)
{
    // This chooser takes every queued path at once, leaving none for later choosers; an empty
    // queue gives an empty list.
    std::vector<std::string> paths(chosen_paths.begin(), chosen_paths.end());
    chosen_paths.clear();
    return paths;
}

std::optional<std::string> FakeDialogs::choose_file_to_save(const std::string&, const std::string&,
                                                            const std::string&, const std::vector<FileType>&)
{
    return next_path();
}

std::optional<std::string> FakeDialogs::choose_folder(const std::string&, const std::string&)
{
    return next_path();
}

int FakeDialogs::count(const std::string& title, const std::string& text) const
{
    int n = 0;
    for (const Shown& box : shown)
        n += box.title == title && box.text == text ? 1 : 0;
    return n;
}

ProgramResult FakePrograms::run(const std::string& program, const std::vector<std::string>& arguments)
{
    // Each run is recorded as one vector, with the program first and then its arguments.
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    runs.push_back(command);
    // Recording comes before delegating, so runs also lists commands passed on to the real
    // implementation.
    return real ? real->run(program, arguments) : result;
}

bool FakePrograms::open_url(const std::string& url)
{
    opened_urls.push_back(url);
    return true;
}

ConversionResult FakeConverters::markdown_to_word(const std::string& md_path, const std::string& docx_path)
{
    to_word.push_back({md_path, docx_path});
    if (real)
        return real->markdown_to_word(md_path, docx_path);
    // The Word bytes are written only when the configured result succeeds and a target path was
    // given; an empty path writes nothing.
    if (result.succeeded && !docx_path.empty())
        std::ofstream(docx_path, std::ios::binary) << word;
    return result;
}

ConversionResult FakeConverters::word_to_markdown(const std::string& docx_path, const std::string& md_path)
{
    to_markdown.push_back({docx_path, md_path});
    if (real)
        return real->word_to_markdown(docx_path, md_path);
    // Unlike the Word direction, the Markdown file is written whatever result reports.
    std::ofstream(md_path, std::ios::binary) << markdown;
    return result;
}

// --- home folder

HomeFolder::HomeFolder() : dir_(std::make_shared<QTemporaryDir>())
{
    // A temporary folder that could not be made stops test setup at once.
    if (!dir_->isValid())
        throw std::runtime_error("no temporary folder");
}

std::string HomeFolder::path() const
{
    return dir_->path().toStdString();
}

std::string HomeFolder::write(const std::string& name, const std::string& contents) const
{
    std::string file = path() + "/" + name;
    // Parent folders in name, such as ".config/zelto", are created first so nested files can be
    // written.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

// --- harness

HarnessOptions& HarnessOptions::with_arguments(std::vector<std::string> value)
{
    arguments = std::move(value);
    return *this;
}

HarnessOptions& HarnessOptions::with_configuration(std::string value)
{
    configuration = std::move(value);
    return *this;
}

HarnessOptions& HarnessOptions::with_fonts(std::vector<std::string> value)
{
    font_families = std::move(value);
    return *this;
}

HarnessOptions& HarnessOptions::with_home(HomeFolder value)
{
    home = std::move(value);
    return *this;
}

HarnessOptions& HarnessOptions::with_prepare(std::function<void(EditorHarness&)> value)
{
    prepare = std::move(value);
    return *this;
}

// Copying HomeFolder shares its QTemporaryDir through the shared_ptr, so options and harness refer
// to the same folder, which lasts while either holds it.
EditorHarness::EditorHarness(HarnessOptions options) : home_(options.home)
{
    ensure_application();
    std::ostringstream out;
    std::ostringstream err;
    // The real parser runs with output going to local streams; any exit status it sets is treated
    // as failure, with err's text put into the exception.
    auto outcome = make_argument_parser().parse(options.arguments, out, err);
    if (outcome.exit_status)
        throw std::invalid_argument("command line does not parse: " + err.str());
    // The configuration is written under the home folder before the editor is built, so it is
    // already in place when the editor starts.
    if (options.configuration)
        home_.write(".config/zelto/init.md", *options.configuration);
    if (options.prepare)
        options.prepare(*this);
    // The quit callback only sets a flag that quit_requested reports, so a quit request never ends
    // the test process.
    Services services{dialogs, programs, converters, clock, config_dir(), false, options.font_families,
                      [this]() { quit_requested_ = true; }};
    editor_ = std::make_unique<Zelto>(services, read_arguments(outcome.arguments));
    editor_->win->activateWindow();
    QApplication::setActiveWindow(editor_->win);
    // Keys go to the focus widget, so the window must be active first; on timeout this throws
    // rather than letting later presses reach nothing.
    if (!QTest::qWaitForWindowActive(editor_->win))
        throw std::runtime_error("the editor's window did not become active");
    settle();
}

EditorHarness::~EditorHarness() = default;

std::string EditorHarness::config_dir() const
{
    return configuration_folder(home_.path());
}

void EditorHarness::press(std::string_view names)
{
    size_t start = 0;
    while (start < names.size()) {
        // Names are split on single blanks. Repeated blanks produce empty names, which are
        // skipped, so "a  b" presses a and then b.
        size_t stop = names.find(' ', start);
        if (stop == std::string_view::npos)
            stop = names.size();
        std::string_view name = names.substr(start, stop - start);
        start = stop + 1;
        if (name.empty())
            continue;
        auto stroke = key_stroke(name);
        // An unknown name throws before any event is sent for it, but names earlier in the string
        // have already been pressed.
        if (!stroke)
            throw std::invalid_argument("unknown key name: " + std::string(name));
        // With no focus widget, the main text pane's widget receives the keys.
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = editor_->txt->widget();
        // Each name becomes a press and a release with the same key, text and modifiers.
        QTest::sendKeyEvent(QTest::Press, target, stroke->key, stroke->text, stroke->modifiers);
        QTest::sendKeyEvent(QTest::Release, target, stroke->key, stroke->text, stroke->modifiers);
    }
}

void EditorHarness::type(std::u32string_view text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = editor_->txt->widget();
    // Text is delivered as one committed input-method string rather than as key events, so
    // characters without a key name can be entered.
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdU32String(std::u32string(text)));
    QApplication::sendEvent(target, &event);
}

void EditorHarness::settle()
{
    // Queued events run first, then both panes flush their tags, so a test reads text only after
    // the pending tagging is applied.
    QCoreApplication::processEvents();
    editor_->txt->flush_tags();
    editor_->sub->flush_tags();
}

std::u32string EditorHarness::main_text() const
{
    return editor_->txt->text();
}

std::u32string EditorHarness::sub_text() const
{
    return editor_->sub->text();
}

std::string EditorHarness::status_file_name() const
{
    return editor_->stb_fnm1->text().toStdString();
}

std::string EditorHarness::status_position() const
{
    return editor_->stb_pos1->text().toStdString();
}

std::string EditorHarness::status_message() const
{
    return editor_->stb_msg1->text().toStdString();
}

std::string EditorHarness::window_title() const
{
    return editor_->win->windowTitle().toStdString();
}

} // namespace zelto::editor::testing
