/*
 * Sends message text either to standard error, flushed on every write, or to the buffer of the
 * innermost live MessageCapture on this thread. The captures chain through a thread-local pointer.
 */
#include "common/messages.hpp"

#include "common/utf.hpp"

#include <cstdio>

namespace zelto::common {

namespace {
thread_local std::string* current_buffer = nullptr;
}

void write_message_text(std::string_view utf8)
{
    if (current_buffer) {
        current_buffer->append(utf8);
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

void write_message_text(std::u32string_view text)
{
    write_message_text(to_utf8(text));
}

void print_message(std::string_view utf8)
{
    std::string message(utf8);
    message += "\n\n";
    write_message_text(message);
}

void print_message(std::u32string_view text)
{
    print_message(to_utf8(text));
}

// Saves the outer capture and restores it on destruction, so captures must end in the reverse
// order of their creation.
MessageCapture::MessageCapture() : previous_(current_buffer)
{
    current_buffer = &buffer_;
}

MessageCapture::~MessageCapture()
{
    current_buffer = previous_;
}

} // namespace zelto::common
