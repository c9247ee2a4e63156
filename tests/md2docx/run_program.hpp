#pragma once
// Runs the built converter as its own process.

#include "../support/run_program.hpp"

inline ProgramRun run_md2docx(const std::vector<std::string>& args, const ProgramSetting& setting)
{
    return run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", args, setting);
}
