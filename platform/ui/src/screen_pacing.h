#pragma once
// How often a long operation's pumps put the windows' new pictures on the
// screen: a screen shows about one picture in 40 ms, so a pump sooner than
// that after the last one shown holds the pictures back (their WM_PAINT
// still runs) for a later pump or the message loop to show.

#include <chrono>

namespace tvui {

struct ScreenPacing {
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds spacing{40};
    Clock::time_point (*now)() = &Clock::now;
    Clock::time_point lastShown{};

    bool Due() const { return now() - lastShown >= spacing; }
    void Shown() { lastShown = now(); }
};

ScreenPacing& Screen();

}  // namespace tvui
