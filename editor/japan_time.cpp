/*
 * Breaks a system-clock time into Japan's calendar fields and formats it with the fixed +09:00
 * offset.
 */
#include "editor/japan_time.hpp"

#include <cstdio>

namespace zelto::editor {

JapanTime japan_time(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    auto utc = time_point_cast<microseconds>(when);
    // The nine hours are added before the day is taken, so 20:00 UTC on May 1 becomes 05:00 on May
    // 2.
    auto local = utc + hours(9);
    auto day = floor<days>(local);
    year_month_day date{day};
    hh_mm_ss time{local - day};
    JapanTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    out.microsecond = static_cast<int>(time.subseconds().count());
    // c_encoding numbers the days from Sunday as 0 to Saturday as 6.
    out.weekday = static_cast<int>(weekday{day}.c_encoding());
    // The epoch count comes from the UTC time, without the offset.
    out.epoch_microseconds = utc.time_since_epoch().count();
    return out;
}

std::string JapanTime::iso_text() const
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d+09:00", year, month, day, hour, minute, second);
    return text;
}

} // namespace zelto::editor
