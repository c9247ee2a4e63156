#pragma once
// The command line of zelto_md2docx: its options, help and epilogue, and the
// options handed to the converter.

#include "common/options.hpp"
#include "zelto_md2docx/form/options.hpp"

namespace zelto::md2docx {

common::ArgumentParser make_argument_parser();

// The values given, numbers as their decimal text.
Options options_from(const common::ParsedArguments& arguments);

} // namespace zelto::md2docx
