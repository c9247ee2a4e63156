#pragma once
// The command line of zelto_docx2md: its options, help and usage.

#include "common/options.hpp"

namespace zelto::docx2md {

common::ArgumentParser make_argument_parser();

} // namespace zelto::docx2md
