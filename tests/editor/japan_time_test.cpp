/*
 * Checks that japan_time shifts a UTC time point by nine hours, and fills in the weekday, the
 * microseconds and the epoch count.
 */
#include "editor/japan_time.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

using namespace std::chrono;

TEST(JapanTime, NineHoursAheadOfUtc)
{
    // 2024-02-29 15:30:05.25 UTC is 2024-03-01 00:30:05 in Japan, a Friday.
    auto when = sys_days{year{2024} / 2 / 29} + hours(15) + minutes(30) + seconds(5) + milliseconds(250);
    JapanTime time = japan_time(when);
    EXPECT_EQ(time.iso_text(), "2024-03-01T00:30:05+09:00");
    // This Friday comes out as 5, and the epoch below, a Thursday, gives 4.
    EXPECT_EQ(time.weekday, 5);
    // The 250 ms survive as 250000 microseconds even though iso_text shows whole seconds only.
    EXPECT_EQ(time.microsecond, 250000);
    EXPECT_EQ(time.epoch_microseconds, duration_cast<microseconds>(when.time_since_epoch()).count());
}

TEST(JapanTime, TheEpoch)
{
    JapanTime time = japan_time(system_clock::time_point{});
    EXPECT_EQ(time.iso_text(), "1970-01-01T09:00:00+09:00");
    EXPECT_EQ(time.weekday, 4);
}

} // namespace
} // namespace zelto::editor
