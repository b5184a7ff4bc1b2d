#include "vertex_bearing.h"

#include <numbers>

#include "core/survey_functions.h"
#include "database/strings/string_records.h"

namespace {

double bearingOf(double dy, double dx) {
    const double bearing = coreGetAngle(dy, dx);
    return bearing < -1e-12 ? bearing + 2.0 * std::numbers::pi : bearing;
}

// The last two bearings taken: a walk along a string asks each segment's
// bearing from both its ends, one vertex apart.
struct RecentBearings {
    struct Entry {
        double dy = 0, dx = 0, bearing = bearingOf(0, 0);
    };
    Entry entries[2];
    int next = 0;

    double Of(double dy, double dx) {
        for (const Entry& e : entries) {
            if (e.dy == dy && e.dx == dx)
                return e.bearing;
        }
        Entry& e = entries[next];
        next ^= 1;
        e = {dy, dx, bearingOf(dy, dx)};
        return e.bearing;
    }
};

}  // namespace

double dbfVertexBearing(const CVertexEle& from, const CVertexEle& to) {
    thread_local RecentBearings recent;
    return recent.Of(to.m_y - from.m_y, to.m_x - from.m_x);
}
