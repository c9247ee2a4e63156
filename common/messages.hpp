#pragma once
// The message stream: every error and warning of a conversion goes here.
// Standard error by default; a library caller captures it for one conversion.

#include <string>
#include <string_view>

namespace zelto::common {

// Writes raw text to the current sink.
void write_message_text(std::string_view utf8);
void write_message_text(std::u32string_view text);

// A message as the tools print it: the text, then an empty line.
void print_message(std::string_view utf8);
void print_message(std::u32string_view text);

// While alive, messages of this thread go into its buffer instead of
// standard error. Captures nest; the innermost one receives.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::string& text() const { return buffer_; }

private:
    std::string buffer_;
    std::string* previous_;
};

} // namespace zelto::common
