#pragma once
// The time in Japan: UTC plus nine hours, with the fixed offset +09:00.

#include <chrono>
#include <string>

namespace zelto::editor {

struct JapanTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
    int weekday = 4;  // 0 for Sunday
    // Microseconds since 1970-01-01 00:00 UTC.
    long long epoch_microseconds = 0;

    // "2024-05-01T09:30:00+09:00"
    std::string iso_text() const;
};

JapanTime japan_time(std::chrono::system_clock::time_point when);

} // namespace zelto::editor
