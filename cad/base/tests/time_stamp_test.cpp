#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "cad/base/time_stamp.h"

namespace {

std::tm Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_wday = 6;  // wrong on purpose: the weekday comes from the date
    return t;
}

using Stamp = std::array<std::uint8_t, kTimeStampSize>;

TEST(TimeStamp, HoldsWeekdayYearDateTimeAndHundredths) {
    Stamp stamp{};
    cadTimeStampOf(Date(2006, 3, 15, 14, 5, 9), 870, stamp);
    EXPECT_EQ(stamp, (Stamp{3, 26, 3, 15, 14, 5, 9, 87}));
    // Hundredths are truncated; a Sunday is day 0.
    cadTimeStampOf(Date(2024, 12, 29, 23, 59, 59), 999, stamp);
    EXPECT_EQ(stamp, (Stamp{0, 44, 12, 29, 23, 59, 59, 99}));
}

TEST(TimeStamp, YearsOutsideTheByteAreHeldAtItsEnds) {
    Stamp stamp{};
    cadTimeStampOf(Date(1979, 12, 31), 0, stamp);
    EXPECT_EQ(stamp[1], 0);
    cadTimeStampOf(Date(2300, 1, 1), 0, stamp);
    EXPECT_EQ(stamp[1], 255);
}

TEST(TimeStamp, NowIsTheLocalDate) {
    Stamp stamp{};
    const std::time_t before = std::time(nullptr);
    cadTimeStamp(stamp);
    std::tm local{};
    localtime_r(&before, &local);
    // The test may straddle midnight only in its last milliseconds; the year is safe.
    EXPECT_EQ(stamp[1], local.tm_year + 1900 - 1980);
    EXPECT_GE(stamp[2], 1);
    EXPECT_LE(stamp[2], 12);
    EXPECT_LE(stamp[7], 99);
}

}  // namespace
