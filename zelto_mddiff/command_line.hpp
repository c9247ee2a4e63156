#pragma once
// The command line of zelto_mddiff: compare two Markdown files and report,
// or apply one difference to the main file and write the merged text.

#include <iosfwd>
#include <string>
#include <vector>

namespace zelto::mddiff {

// `args` are the arguments after the program name. Reports and texts go to
// `out`, help and usage errors to the parser's streams (`out`, `err`), file
// messages to the message stream. Gives the exit status.
int run_command_line(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zelto::mddiff
