#pragma once
// Drives the editor headless: fake services, a temporary home folder, keys
// by name, and the pane text and status bar read back.

#include "editor/platform.hpp"
#include "editor/zelto.hpp"

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::editor::testing {

// The one application object of the test program (offscreen unless the
// environment chose a platform).
void ensure_application();

class FakeDialogs : public Dialogs {
public:
    struct Shown {
        BoxKind kind;
        std::string title;
        std::string text;
    };
    std::vector<Shown> shown;
    std::vector<std::string> questions;
    // Answers to the next questions; when none is left a question gets its default.
    std::deque<Answer> answers;
    // Results of the next choosers, in order; when none is left they are cancelled.
    std::deque<std::string> chosen_paths;

    void show_message(BoxKind kind, const std::string& title, const std::string& text) override;
    Answer ask(BoxKind kind, const std::string& title, const std::string& text, bool with_cancel,
               Answer default_answer) override;
    std::optional<std::string> choose_file_to_open(const std::string& title, const std::string& folder,
                                                   const std::string& file,
                                                   const std::vector<FileType>& types) override;
    std::vector<std::string> choose_files_to_open(const std::string& title, const std::string& folder,
                                                  const std::vector<FileType>& types) override;
    std::optional<std::string> choose_file_to_save(const std::string& title, const std::string& folder,
                                                   const std::string& file,
                                                   const std::vector<FileType>& types) override;
    std::optional<std::string> choose_folder(const std::string& title, const std::string& folder) override;

    // How many boxes had this title and text.
    int count(const std::string& title, const std::string& text) const;

private:
    std::optional<std::string> next_path();
};

class FakePrograms : public Programs {
public:
    std::vector<std::vector<std::string>> runs;
    std::vector<std::string> opened_urls;
    ProgramResult result{true, 0, ""};
    // When set, programs really run through it (and are still recorded).
    Programs* real = nullptr;

    ProgramResult run(const std::string& program, const std::vector<std::string>& arguments) override;
    bool open_url(const std::string& url) override;
};

class FakeConverters : public Converters {
public:
    struct Call {
        std::string input;
        std::string output;
    };
    std::vector<Call> to_word;
    std::vector<Call> to_markdown;
    // What a conversion to Markdown writes, what a successful conversion to
    // Word writes, and what every conversion reports.
    std::string markdown;
    std::string word = "PK";
    ConversionResult result{true, ""};
    // When set, conversions really run through it (and are still recorded).
    Converters* real = nullptr;

    ConversionResult markdown_to_word(const std::string& md_path, const std::string& docx_path) override;
    ConversionResult word_to_markdown(const std::string& docx_path, const std::string& md_path) override;
};

class FixedClock : public Clock {
public:
    std::chrono::system_clock::time_point time{};
    std::chrono::system_clock::time_point now() const override { return time; }
};

// A temporary home folder, made before the editor starts so that a test can
// put files in it and name them on the command line.
class HomeFolder {
public:
    HomeFolder();
    std::string path() const;
    // Writes a file under the folder and gives its path.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::shared_ptr<QTemporaryDir> dir_;
};

class EditorHarness;

struct HarnessOptions {
    // The command line after the program name; it must parse.
    std::vector<std::string> arguments;
    // Contents of "init.md" before the start, none for a missing file.
    std::optional<std::string> configuration;
    std::vector<std::string> font_families{"DejaVu Sans", "BIZ UDGothic", "BIZ UDMincho"};
    HomeFolder home;
    // Runs before the editor starts, to set up the fakes.
    std::function<void(EditorHarness&)> prepare;

    HarnessOptions& with_arguments(std::vector<std::string> value);
    HarnessOptions& with_configuration(std::string value);
    HarnessOptions& with_fonts(std::vector<std::string> value);
    HarnessOptions& with_home(HomeFolder value);
    HarnessOptions& with_prepare(std::function<void(EditorHarness&)> value);
};

class EditorHarness {
public:
    explicit EditorHarness(HarnessOptions options = {});
    ~EditorHarness();

    Zelto& editor() { return *editor_; }
    const HomeFolder& home() const { return home_; }
    std::string config_dir() const;
    bool quit_requested() const { return quit_requested_; }

    // Key names separated by blanks ("a b Return Ctrl+e"), sent to the
    // widget that has the keyboard focus.
    void press(std::string_view names);
    // Text as an input method delivers it.
    void type(std::u32string_view text);
    // Lets queued events and timers run.
    void settle();

    std::u32string main_text() const;
    std::u32string sub_text() const;
    std::string status_file_name() const;
    std::string status_position() const;
    std::string status_message() const;
    std::string window_title() const;

    FakeDialogs dialogs;
    FakePrograms programs;
    FakeConverters converters;
    FixedClock clock;

private:
    HomeFolder home_;
    bool quit_requested_ = false;
    std::unique_ptr<Zelto> editor_;
};

} // namespace zelto::editor::testing
