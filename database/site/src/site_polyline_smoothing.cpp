#include "database/site/site_polyline_smoothing.h"

#include "database/points/database_utilities.h"
#include "database/site/site_polylines.h"

namespace {

constexpr int kSpanPoints = 25;
constexpr double kTension = 4.0;
constexpr double kMinimumSpan = 1.0;

// Spans of dbfBezSmooth's window: vertices 0-1, 1-2 and 2-3.
constexpr int kFirstOfWindow = 1;
constexpr int kMiddleOfWindow = 2;
constexpr int kLastOfWindow = 3;

}  // namespace

int dbfRunSmoothing(int count, const PNT_2D_record* points, const tSmoothSpan& span) {
    PNT_2D_record window[4] = {points[0], points[1], points[2], points[3]};
    CArray<PNT_2D_record> out;
    auto smooth = [&](int mode, int part) {
        int made = kSpanPoints;
        dbfBezSmooth(mode, made, kTension, window, out, kMinimumSpan);
        return span(out, part);
    };
    if (smooth(kFirstOfWindow, kFirstSpan) != 0)
        return 1;
    for (int j = 4; j < count; ++j) {
        if (smooth(kMiddleOfWindow, kMiddleSpan) != 0)
            return 1;
        window[0] = window[1];
        window[1] = window[2];
        window[2] = window[3];
        window[3] = points[j];
    }
    if (smooth(kMiddleOfWindow, kMiddleSpan) != 0)
        return 1;
    return smooth(kLastOfWindow, kLastSpan);
}
