/*
 * Prints a failure to the message stream, then throws it carrying its exit status.
 */
#include "common/conversion_error.hpp"

#include "common/messages.hpp"

namespace zelto::common {

void stop_conversion(const std::string& message, int exit_status)
{
    common::print_message(message);
    throw ConversionError(message, exit_status);
}

} // namespace zelto::common
