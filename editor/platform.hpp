#pragma once
// What the editor needs of the world outside its text: message boxes and
// choosers, other programs, the converters and the clock. Each is a small
// interface, so that tests replace it and drive every command headless.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelto::editor {

enum class BoxKind { information, warning, error, question };
enum class Answer { yes, no, cancel };

// A file type of a chooser: its name and its patterns, such as ".md .docx" or "*".
struct FileType {
    std::string name;
    std::string patterns;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void show_message(BoxKind kind, const std::string& title, const std::string& text) = 0;
    // A yes/no question, or yes/no/cancel with `with_cancel`; closing the box
    // counts as cancel (as no without a cancel button).
    virtual Answer ask(BoxKind kind, const std::string& title, const std::string& text, bool with_cancel,
                       Answer default_answer) = 0;
    // Choosers give nothing when cancelled.
    virtual std::optional<std::string> choose_file_to_open(const std::string& title, const std::string& folder,
                                                           const std::string& file,
                                                           const std::vector<FileType>& types) = 0;
    virtual std::vector<std::string> choose_files_to_open(const std::string& title, const std::string& folder,
                                                          const std::vector<FileType>& types) = 0;
    virtual std::optional<std::string> choose_file_to_save(const std::string& title, const std::string& folder,
                                                           const std::string& file,
                                                           const std::vector<FileType>& types) = 0;
    virtual std::optional<std::string> choose_folder(const std::string& title, const std::string& folder) = 0;
};

struct ProgramResult {
    bool started = false;
    int exit_status = -1;
    std::string output;
};

class Programs {
public:
    virtual ~Programs() = default;
    // Runs a program with its arguments (never through a shell) to its end.
    virtual ProgramResult run(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Opens an address in the user's web browser.
    virtual bool open_url(const std::string& url) = 0;
};

struct ConversionResult {
    bool succeeded = false;
    // Everything the converter reported, as its command line would print it.
    std::string messages;
};

// The converters run in the editor's process, each from fresh state.
class Converters {
public:
    virtual ~Converters() = default;
    // An empty output path lets the converter name the output after its input.
    virtual ConversionResult markdown_to_word(const std::string& md_path, const std::string& docx_path) = 0;
    virtual ConversionResult word_to_markdown(const std::string& docx_path, const std::string& md_path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

struct Services {
    Dialogs& dialogs;
    Programs& programs;
    Converters& converters;
    Clock& clock;
    // The configuration folder ("init.md", formulas, memo pad).
    std::string config_dir;
    bool is_macos = false;
    // The installed font families, in the toolkit's order.
    std::vector<std::string> font_families;
    // Ends the event loop once the editor has closed its document.
    std::function<void()> quit;
};

} // namespace zelto::editor
