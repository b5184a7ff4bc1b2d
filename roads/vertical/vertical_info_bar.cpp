// The road frame's vertical info bar: the design level, grades and curve at
// the long section's cursor, and ground line 1's level there.

#include <cmath>
#include <cstdio>

#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "database/roadwindow/info_bar_data.h"
#include "database/roadwindow/road_window_calls.h"
#include "shell/module_values.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"

namespace {

bool Within(const VerticalPoint& v, double chainage) {
    return chainage > v.bvcChainage && chainage < v.evcChainage;
}

}  // namespace

bool CVerticalAlignment::InfoBarAt(double chainage, SInfoBarData& data) {
    data = SInfoBarData{};
    std::snprintf(data.text, sizeof data.text, "Constant grade");
    const int side = verticalState().activeSide;
    const int count = Gather(side, 0);
    if (count < 1)
        return false;
    const VerticalPoint* p = Points(side);
    const int row = NearestPoint(chainage, p[0].level, side);
    if (row < 1 || row > count)
        return false;
    const int nearest = row - 1;

    // The nearest VPI's curve, else the one before it; a long curve may
    // reach past a nearer VPI, so any other curve holding the chainage next.
    int curve = -1;
    for (const int i : {nearest, nearest - 1})
        if (curve < 0 && i >= 1 && i <= count - 2 && Within(p[i], chainage))
            curve = i;
    for (int i = 1; curve < 0 && i <= count - 2; ++i)
        if (Within(p[i], chainage))
            curve = i;

    if (curve >= 0) {
        const VerticalPoint& v = p[curve];
        const double back = p[curve - 1].grade;
        const double front = v.grade;
        const bool circle = Circles() && v.curveValue >= 0.0;
        const double length =
            circle ? dbfCalcCurveLength(back, front, v.curveValue) : v.evcChainage - v.bvcChainage;
        const VerticalValues& values = roadModules().vertical;
        data.backGrade = back;
        data.forwardGrade = front;
        data.kValue = CurveK(side, curve);
        data.minimumK = back - front < -1e-12 ? values.minKSag : values.minKCrest;
        if (circle)
            std::snprintf(data.text, sizeof data.text, "Curve %d : R = %.1f L = %.1f", curve, v.curveValue,
                          length);
        else
            std::snprintf(data.text, sizeof data.text, "Curve %d : L = %.1f", curve, length);
        data.roadLevel = CurveLevel(side, curve, chainage);
    } else {
        const int from = chainage <= p[nearest].chainage && nearest >= 1 ? nearest - 1 : nearest;
        data.grade = p[from].grade;
        data.roadLevel = p[from].level + data.grade * (chainage - p[from].chainage) / 100.0;
    }

    // The ground line's points keep their sections' chainages, which the
    // long section shows through the chainage equations.
    const double at = dbfEquationChg(chainage);
    const VerticalGroundPoint* before = nullptr;
    for (auto* g = static_cast<const VerticalGroundPoint*>(m_groundPoints.First()); g;
         before = g, g = static_cast<const VerticalGroundPoint*>(g->Next())) {
        if (g->chainage < at - verticalTolerance(at))
            continue;
        data.line1Level = before ? before->level + (g->level - before->level) * (at - before->chainage) /
                                                       (g->chainage - before->chainage + 1e-21)
                                 : g->level;
        break;
    }
    return true;
}

void CVerticalAlignment::UpdateInfoBar(double chainage) {
    SInfoBarData data;
    if (InfoBarAt(chainage, data))
        dbfUpdateVerInfoBar(&data);
}
