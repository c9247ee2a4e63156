#pragma once
// Runs a program as its own process, from an argument vector, with standard
// input, output and error connected to files.

#include "temp_dir.hpp"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ProgramRun {
    int exit_status = -1;
    std::string out;
    std::string err;
};

struct ProgramSetting {
    std::string working_dir = ".";
    std::string stdin_file = "/dev/null";
    // Largest file the process may write, in bytes; 0 for no limit.
    long file_size_limit = 0;
    // Largest address space of the process, in bytes; 0 for no limit.
    long address_space_limit = 0;
};

inline ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                              const ProgramSetting& setting)
{
    TempDir streams;
    const std::string out = streams / "out", err = streams / "err";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    auto redirect = [](const std::string& path, int flags, int target) {
        int fd = ::open(path.c_str(), flags, 0644);
        if (fd < 0 || ::dup2(fd, target) < 0)
            ::_exit(127);
        ::close(fd);
    };
    const pid_t pid = ::fork();
    if (pid == 0) {
        redirect(setting.stdin_file, O_RDONLY, 0);
        redirect(out, O_WRONLY | O_CREAT | O_TRUNC, 1);
        redirect(err, O_WRONLY | O_CREAT | O_TRUNC, 2);
        if (::chdir(setting.working_dir.c_str()) != 0)
            ::_exit(127);
        if (setting.file_size_limit > 0) {
            // A write past the limit then fails instead of killing the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(setting.file_size_limit),
                               static_cast<rlim_t>(setting.file_size_limit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (setting.address_space_limit > 0) {
            const rlimit limit{static_cast<rlim_t>(setting.address_space_limit),
                               static_cast<rlim_t>(setting.address_space_limit)};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        // A program searched for in PATH (a peer such as pandoc) or given by its path.
        ::execvp(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exit_status = WEXITSTATUS(status);
    run.out = read_file(out);
    run.err = read_file(err);
    return run;
}
