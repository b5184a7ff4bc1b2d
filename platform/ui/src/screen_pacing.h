#pragma once
// How often a long operation's pumps put the windows' new pictures on the
// screen: a pump sooner than a screen's picture after the last one shown
// holds the pictures back (their WM_PAINT still runs) for a later pump or the
// message loop to show.

#include <chrono>

#include "platform/ui/screen_picture.h"

namespace tvui {

struct ScreenPacing {
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds spacing{kScreenPictureMs};
    Clock::time_point (*now)() = &Clock::now;
    Clock::time_point lastShown{};

    bool Due() const { return now() - lastShown >= spacing; }
    void Shown() { lastShown = now(); }
};

ScreenPacing& Screen();

}  // namespace tvui
