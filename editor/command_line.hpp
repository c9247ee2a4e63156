#pragma once
// The editor's command line: its options and the settings they give.

#include "editor/settings.hpp"

#include "common/options.hpp"

namespace zelto::editor {

constexpr const char* PROGRAM_NAME = "zelto";

common::ArgumentParser make_argument_parser();

// The settings of a parsed command line; the switches only ever turn a
// setting on.
ArgsSettings read_arguments(const common::ParsedArguments& parsed);

} // namespace zelto::editor
