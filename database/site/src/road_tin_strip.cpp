#include "road_tin_strip.h"

#include <algorithm>
#include <cmath>

#include "database/site/road_tin_export.h"
#include "road_tin_emitter.h"

namespace {

constexpr int kShoulder = 100;
constexpr int kMedian = 101;
constexpr int kNextToOutermost = 98;

// Whether a section moves on from point i in this zone of the walk: zone 1
// out to the shoulder, zone 2 to two points from the end, zone 3 to the
// end; zones 0 and -1 to the median. way says which median stops it.
int StepTest(const tTinSection& s, int i, int zone, int way) {
    const int n = static_cast<int>(s.points.size());
    if (i < 0 || i >= n)
        return 0;
    const int code = s.points[i]->code;
    if (zone < -1 || zone > 3)
        return 1;
    if (zone == 1)
        return code != -kShoulder && code != kShoulder;
    if (zone == 2 && way == -1)
        return i + 2 < n && i - 2 >= 0;
    if (zone == 2 || zone == 3)
        return i + 1 >= n ? 0 : i - 1 >= 0;
    if (way == 0)
        return code != -kMedian;
    if (way == 1)
        return code != kMedian;
    return code != -kMedian && code != kMedian;
}

struct Walker {
    const tTinSection& section;
    int step;  // -1 leftwards, 1 rightwards
    int at;
    int zone;
    int moves = 0;
    int code = 0;
    int emitted = -1;  // the point emitted last, and its code
    int emittedCode = 0;

    bool Current() const { return at >= 0 && at < static_cast<int>(section.points.size()); }
    // Emits the current point and moves on when its step flag is set. A
    // section walked past its outermost point has no step to make, or the
    // other could never be released from its break point; while the other
    // goes on, that outermost point is emitted again, so the triangles fan
    // from it instead of lying flat along the other section.
    bool Emit(tTinEmitter& out, bool otherGoesOn) {
        if (!Current()) {
            moves = 0;
            return emitted < 0 || !otherGoesOn || out.Emit(*section.points[emitted], emittedCode);
        }
        const int last = static_cast<int>(section.points.size()) - 1;
        if (at + step == (step < 0 ? 0 : last))
            code = step * kNextToOutermost;
        if (!out.Emit(*section.points[at], code))
            return false;
        emitted = at;
        emittedCode = code;
        if (moves) {
            at += step;
            code += step;
        }
        moves = StepTest(section, at, zone, -1);
        return true;
    }
};

bool Pass(const tTinSection& a, const tTinSection& b, int step, int zoneA, int zoneB, int way,
          tTinEmitter& out) {
    Walker wa{a, step, a.start, zoneA};
    Walker wb{b, step, b.start, zoneB};
    wa.moves = StepTest(a, wa.at, wa.zone, way);
    wb.moves = StepTest(b, wb.at, wb.zone, way);
    while (wa.Current() || wb.Current()) {
        if (!wa.Emit(out, wb.Current()) || !wb.Emit(out, wa.Current()))
            return false;
        if (!wa.moves && !wb.moves) {
            wa.moves = wb.moves = 1;
            wa.zone = wb.zone = std::max(wa.zone + 1, wb.zone + 1);
        }
    }
    return true;
}

int FirstWithCode(const tTinSection& s, int code) {
    for (std::size_t i = 0; i < s.points.size(); ++i)
        if (s.points[i]->code == code)
            return static_cast<int>(i);
    return -1;
}

// The first point at offset 0; without one, the point nearest it, so that
// both passes still start from a point they share and the strip keeps its
// triangles.
int CentreStart(const tTinSection& s) {
    int nearest = -1;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        if (std::fabs(s.points[i]->offset) <= 1e-12)
            return static_cast<int>(i);
        if (nearest < 0 || std::fabs(s.points[i]->offset) < std::fabs(s.points[nearest]->offset))
            nearest = static_cast<int>(i);
    }
    return nearest;
}

void ChooseStart(tTinSection& s, int otherP) {
    if (s.p == otherP || s.p == 0) {
        s.start = CentreStart(s);
        return;
    }
    s.start = FirstWithCode(s, s.p == 1 ? -kMedian : kMedian);
    s.p = s.q = 0;
}

}  // namespace

tTinSection::tTinSection(const UI_LIST& list) {
    for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        points.push_back(static_cast<const CTinPnt*>(e));
    std::size_t i = 0;
    for (; i < points.size() && points[i]->offset <= 1e-12; ++i)
        if (points[i]->code == kMedian) {
            p = -1, q = 1;
            return;
        }
    for (; i < points.size(); ++i)
        if (points[i]->code == -kMedian) {
            p = 1, q = -1;
            return;
        }
}

void dbfChooseTinStarts(tTinSection& a, tTinSection& b) {
    ChooseStart(a, b.p);
    ChooseStart(b, a.p);
}

bool dbfEmitTinStrip(const tTinSection& a, const tTinSection& b, bool dual, tTinEmitter& out) {
    out.Reset(true);
    const int leftWay = a.p == -1 && b.p == -1 ? -1 : 0;
    if (!Pass(a, b, -1, dual ? a.p : 1, dual ? b.p : 1, leftWay, out))
        return false;
    out.Reset(false);
    const int rightWay = a.q == -1 && b.q == -1 ? -1 : 1;
    return Pass(a, b, 1, dual ? a.q : 1, dual ? b.q : 1, rightWay, out);
}
