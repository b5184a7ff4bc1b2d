/*
 * Draws a rectangle or a single line turned about a given centre. Both entry points only lay out
 * their points and pass them to one shared routine, which turns a copy and sends each side to the
 * renderer as a plain line.
 */
#include "cad/render/rotated_display.h"

#include <cmath>
#include <vector>

#include "cad/render/renderer.h"

namespace {

void TurnAbout(double& x, double& y, double cx, double cy, double cosA, double sinA) {
    // Both offsets are taken before x is overwritten, because the new y still needs the old x.
    const double dx = x - cx, dy = y - cy;
    x = cx + dx * cosA - dy * sinA;
    y = cy + dx * sinA + dy * cosA;
}

// The sides between consecutive points, and from the last back to the first when closed.
void DisplayTurned(tRenderer& renderer, const double* xy, int corners, bool closed, double cx, double cy,
                   double angle, std::int32_t pen, int lineType) {
    std::vector<double> p(xy, xy + 2 * corners);
    if (std::fabs(angle) > 1e-12) {
        // The angle comes in tenths of a degree, so 450 turns the points by 45 degrees.
        const double radians = angle / 10.0 * M_PI / 180.0;
        const double c = std::cos(radians), s = std::sin(radians);
        for (int i = 0; i < corners; ++i)
            TurnAbout(p[2 * i], p[2 * i + 1], cx, cy, c, s);
    }
    const int sides = closed ? corners : corners - 1;
    for (int i = 0; i < sides; ++i) {
        // The modulo matters only for the last side of a closed shape: with 4 corners, side 3 runs
        // from corner 3 back to corner 0.
        const int j = (i + 1) % corners;
        renderer.DisplayLine(p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1], lineType, pen, 0);
    }
}

}  // namespace

void cadDisplayRotatedFrame(tRenderer& renderer, double x1, double y1, double x2, double y2, double cx,
                            double cy, double angle, std::int32_t pen, int lineType) {
    const double corners[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    DisplayTurned(renderer, corners, 4, true, cx, cy, angle, pen, lineType);
}

void cadDisplayRotatedLine(tRenderer& renderer, double x1, double y1, double x2, double y2, double cx,
                           double cy, double angle, std::int32_t pen, int lineType) {
    const double ends[4] = {x1, y1, x2, y2};
    DisplayTurned(renderer, ends, 2, false, cx, cy, angle, pen, lineType);
}
