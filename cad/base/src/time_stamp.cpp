#include "cad/base/time_stamp.h"

#include <algorithm>
#include <chrono>

namespace {

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

void cadTimeStampOf(const std::tm& time, int milliseconds, std::span<std::uint8_t, kTimeStampSize> stamp) {
    using namespace std::chrono;
    const year_month_day date{year{time.tm_year + 1900}, month{static_cast<unsigned>(time.tm_mon + 1)},
                              day{static_cast<unsigned>(time.tm_mday)}};
    stamp[0] = Byte(static_cast<int>(weekday{sys_days{date}}.c_encoding()));
    stamp[1] = Byte(time.tm_year + 1900 - 1980);
    stamp[2] = Byte(time.tm_mon + 1);
    stamp[3] = Byte(time.tm_mday);
    stamp[4] = Byte(time.tm_hour);
    stamp[5] = Byte(time.tm_min);
    stamp[6] = Byte(time.tm_sec);
    stamp[7] = Byte(milliseconds / 10);
}

void cadTimeStamp(std::span<std::uint8_t, kTimeStampSize> stamp) {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    cadTimeStampOf(local, static_cast<int>(milliseconds.count()), stamp);
}
