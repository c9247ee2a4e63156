#pragma once
// The configuration folder on disk: "init.md", and the other files the
// editor keeps there.

#include "editor/settings.hpp"

#include <optional>
#include <string>

namespace zelto::editor {

// The folder for this system, under the given home folder (or, on Windows,
// the application data folder).
std::string configuration_folder(const std::string& home);
std::string configuration_file(const std::string& folder);

// Creates the folder and an empty file when they are missing; nothing when
// the file cannot be read.
std::optional<FileSettings> read_configuration_file(const std::string& folder);

// Moves the file to its backup name (the name with "~"), writes the new one
// and leaves it readable by its owner only. False when it was not written.
bool write_configuration_file(const std::string& folder, const std::string& contents);

// For the formula and memo files: the old file is moved to its backup name
// and the new one written, each as far as it goes; readable and writable by
// the owner only.
void save_config_file(const std::string& path, const std::string& contents);

} // namespace zelto::editor
