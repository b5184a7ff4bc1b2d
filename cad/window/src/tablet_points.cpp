/*
 * Turns each digitiser point into a cursor move and, for a button that has a command, a run of
 * that command. cadOnDigitize converts the point to drawing coordinates and compares it with the
 * last command point and time. Those two values are shared by the whole process, not kept per
 * window, and cadResetTabletCommands puts them back to their starting state.
 */
#include "cad/window/tablet_points.h"

#include <chrono>
#include <cmath>
#include <string>

#include "cad/base/cad_distances.h"
#include "cad/input/cursor.h"
#include "cad/input/digitiser_commands.h"
#include "cad/view/cursor_moves.h"
#include "cad/window/cad_window.h"

namespace {

constexpr std::uint32_t kRepeatMs = 150;

// Far from any drawing, so the first command point always counts as moved.
tDigitPoint FarAway() {
    tDigitPoint point;
    point.x = 1e30;
    point.y = 1e30;
    point.button = -1;
    return point;
}

tDigitPoint& LastCommandPoint() {
    static tDigitPoint point = FarAway();
    return point;
}

std::uint32_t& LastCommandTime() {
    static std::uint32_t time = 0;
    return time;
}

std::uint32_t TickCount() {
    using namespace std::chrono;
    // The cut to 32 bits makes the count wrap after about 49.7 days, so only differences between
    // two counts mean anything; unsigned subtraction stays right across one wrap.
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MoveCursorTo(CCadWindow& window, const tDigitPoint& point) {
    const tPointInput& input = cadPointInput();
    cadMoveCursorBy(window, point.x - input.lastPoint[0], point.y - input.lastPoint[1], false);
}

}  // namespace

void cadOnDigitize(const tDigitPoint& tabletPoint, CCadWindow& window) {
    tDigitiser* driver = cadGetDigitiser();
    if (driver == nullptr || driver->IsTestRunning())
        return;
    tDigitPoint point = tabletPoint;
    driver->TabletToDrawing(point);
    const double m = driver->GetMinDist();
    const std::string command = cadDigitiserCommand(point.button - 1);
    if (point.button >= 1 && point.button <= kDigitiserButtons && !command.empty() && m != 0) {
        const tDigitPoint& last = LastCommandPoint();
        const double distance =
            window.Engine().DrawingToWorldLength(cadManhattanDistance(point.x, point.y, last.x, last.y));
        if (distance > m) {
            MoveCursorTo(window, point);
            const std::uint32_t now = TickCount();
            // The same button again within 150 ms moves the cursor but runs nothing, unless its
            // command starts with '#'. Neither time nor point is updated then, so the wait still
            // counts from the last command that ran.
            if (point.button == last.button && now - LastCommandTime() < kRepeatMs && command[0] != '#')
                return;
            LastCommandTime() = now;
            window.gsExecuteFunctionFromFrontEnd(command.c_str(), 1);
            LastCommandPoint() = point;
            return;
        }
    }
    MoveCursorTo(window, point);
}

const tDigitPoint& cadLastCommandPoint() {
    return LastCommandPoint();
}

std::uint32_t cadLastCommandTime() {
    return LastCommandTime();
}

void cadResetTabletCommands() {
    LastCommandPoint() = FarAway();
    LastCommandTime() = 0;
}
