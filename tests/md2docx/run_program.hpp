#pragma once
// Runs the built converter as its own process, from an argument vector, with
// standard input, output and error connected to files.

#include <string>
#include <vector>

struct ProgramRun {
    int exit_status = -1;
    std::string out;
    std::string err;
};

struct ProgramSetting {
    std::string working_dir;
    std::string stdin_file = "/dev/null";
    // Largest file the process may write, in bytes; 0 for no limit.
    long file_size_limit = 0;
};

ProgramRun run_md2docx(const std::vector<std::string>& args, const ProgramSetting& setting);
