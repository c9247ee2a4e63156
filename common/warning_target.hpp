#pragma once

#include <string>

namespace zelto::common {

// Something that collects warnings about one input line (a Markdown line of
// the converter); warnings without a target are printed at once.
class WarningTarget {
public:
    virtual void append_warning_message(const std::u32string& message) = 0;

protected:
    ~WarningTarget() = default;
};

// Stores the warning on the target, or prints it to the message stream.
void warn(WarningTarget* target, const std::u32string& message);

} // namespace zelto::common
