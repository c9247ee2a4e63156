#pragma once
// The command line of zelto_docx2md, kept beside the form's options that it
// shares with zelto_md2docx until the converter has a home of its own.

#include "common/options.hpp"

namespace zelto::dialect {

common::ArgumentParser make_docx2md_argument_parser();

} // namespace zelto::dialect
