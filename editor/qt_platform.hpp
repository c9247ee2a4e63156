/*
 * Binds the editor's abstract services to Qt and to the standard clock: one concrete class for
 * each of these interfaces, each a thin adapter that keeps no state of its own.
 */
#pragma once
// The real services, made of Qt's message boxes, file dialogs and processes.

#include "editor/platform.hpp"

namespace zelto::editor {

// Every box and chooser here is modal, so a call returns only after the user has closed it.
class QtDialogs : public Dialogs {
public:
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
};

// run blocks until the program ends; open_url hands the address to the desktop and returns whether
// Qt reports success.
class QtPrograms : public Programs {
public:
    ProgramResult run(const std::string& program, const std::vector<std::string>& arguments) override;
    bool open_url(const std::string& url) override;
};

// Reads the system wall clock, so the times it gives follow any change to the system time.
class SystemClock : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

} // namespace zelto::editor
