/*
 * Prints the message, then throws a ConversionError carrying it and the exit status.
 */
#include "zelto_md2docx/conversion_error.hpp"

#include "common/messages.hpp"

namespace zelto::md2docx {

void stop_conversion(const std::string& message, int exit_status)
{
    common::print_message(message);
    throw ConversionError(message, exit_status);
}

} // namespace zelto::md2docx
