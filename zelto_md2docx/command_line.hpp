#pragma once
// The command line of zelto_md2docx: its options, help and epilogue.

#include "common/options.hpp"

namespace zelto::md2docx {

common::ArgumentParser make_argument_parser();

} // namespace zelto::md2docx
