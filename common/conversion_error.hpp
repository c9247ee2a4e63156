#pragma once
// A failure that stops a conversion. Its message has already been printed to
// the message stream; the command line ends with its exit status.

#include <stdexcept>
#include <string>

namespace zelto::common {

class ConversionError : public std::runtime_error {
public:
    ConversionError(const std::string& message, int exit_status)
        : std::runtime_error(message), exit_status_(exit_status)
    {
    }
    int exit_status() const { return exit_status_; }

private:
    int exit_status_;
};

// Exit status of a failure that is not one of the numbered checks.
constexpr int ABORT_STATUS = 1;

// Prints the message and throws it.
[[noreturn]] void stop_conversion(const std::string& message, int exit_status = ABORT_STATUS);

} // namespace zelto::common
