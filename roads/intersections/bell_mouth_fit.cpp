// One bell-mouth of a string intersection: a circular arc of the curve
// layout's central radius fitted between the side road's shoulder (or its
// lead-in taper) and the main road's tie string (or its lead-out taper),
// laid out as a short element list from the side road to the main road.

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "intersections/road_intersection.h"
#include "intersections/string_lists.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Divisors that may vanish.
constexpr double kTiny = 1e-21;
constexpr double kTaperLength = 200.0;
constexpr double kTangentSlack = 1.5;
constexpr double kBearingSlack = 0.0001;
// The straight kept either side of the arc where there is no taper, and
// the chainage it takes.
constexpr double kStub = 0.01;
constexpr double kStubChainage = 0.1;

LevelPoint At(const CVertexEle& v) {
    return {v.m_y, v.m_x, v.m_z};
}

double Bearing(const LevelPoint& from, const LevelPoint& to) {
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

double Distance(const LevelPoint& a, const LevelPoint& b) {
    return std::hypot(a.y - b.y, a.x - b.x);
}

LevelPoint Polar(const LevelPoint& from, double bearing, double distance, double z = 0.0) {
    LevelPoint to{0.0, 0.0, z};
    coreSurvPolar(from.y, from.x, bearing, distance, to.y, to.x);
    return to;
}

bool Zero(double value) {
    return std::fabs(value) <= 1e-12;
}

// Where a lead-in or lead-out begins: offset along the part from the
// crossing, on the segment toward it. Its grade is that of the string there,
// rising away from the crossing as a layout's grades rise away from the
// intersection.
struct PortionStart {
    bool found = false;
    LevelPoint point;
    double bearing = 0.0;  // toward the crossing
    double grade = 0.0;
};

PortionStart FindPortionStart(UI_LIST& part, double offset) {
    PortionStart start;
    int exact = 0;
    const int index = dbfBinarySearch(&part, offset, exact);
    const auto* e = index >= 0 ? static_cast<CVertexEle*>(part.Get(index)) : nullptr;
    const CVertexEle* q = e != nullptr ? e->Previous() : nullptr;
    if (q == nullptr)
        return start;
    const LevelPoint pe = At(*e), pq = At(*q);
    const double length = Distance(pe, pq) + kTiny;
    start.found = true;
    start.bearing = Bearing(pe, pq);
    start.point = Polar(pe, start.bearing, e->m_chainage - offset);
    start.point.z = pe.z + (pq.z - pe.z) * Distance(pe, start.point) / length;
    start.grade = (pe.z - pq.z) * 100.0 / length;
    return start;
}

struct Segment {
    LevelPoint from;
    LevelPoint to;
};

void AddElement(UI_LIST& elements, const LevelPoint& at, char code, double value, double chainage) {
    auto* v = new CVertexEle;
    v->m_y = at.y;
    v->m_x = at.x;
    v->m_z = at.z;
    v->m_code = code;
    v->m_carried = value;
    v->m_chainage = chainage;
    elements.Add(v);
}

}  // namespace

double CRoadIntersection::AngleBetween(double a, double b) {
    const double d = std::fabs(a - b);
    return d < kPi ? d : 2.0 * kPi - d;
}

LineFillet CRoadIntersection::FilletLines(const LevelPoint& p1, const LevelPoint& p2, const LevelPoint& p4,
                                          const LevelPoint& p3, double radius) {
    LineFillet fillet;
    int onFirst = 0, onSecond = 0;
    const PNT_2D_record meet =
        coreIntersectionLines(p1.y, p1.x, p2.y, p2.x, p4.y, p4.x, p3.y, p3.x, onFirst, onSecond);
    const LevelPoint i{meet.x, meet.y, 0.0};
    const double l1 = Distance(p1, p2), l2 = Distance(p4, p3);
    const double theta1 = Bearing(p1, p2), theta2 = Bearing(p4, p3);
    const double delta = AngleBetween(theta2, theta1);
    fillet.arcLength = radius * delta;
    const double tangent = radius * std::tan(delta / 2.0);
    fillet.first = Polar(i, theta1, -tangent);
    fillet.second = Polar(i, theta2, tangent);
    const double toFirst = Distance(p1, fillet.first), fromSecond = Distance(fillet.second, p3);
    fillet.secondValid =
        fromSecond <= kTangentSlack * l2 && AngleBetween(Bearing(fillet.second, p3), theta2) <= kBearingSlack;
    fillet.firstValid =
        toFirst <= kTangentSlack * l1 && AngleBetween(Bearing(p1, fillet.first), theta1) <= kBearingSlack;
    if (fillet.firstValid && fillet.secondValid) {
        fillet.firstBearing = theta1;
        fillet.secondBearing = theta2;
        // Each tangent point on its line's grade, from the line's start.
        fillet.first.z = p1.z + toFirst * (p2.z - p1.z) / (l1 + kTiny);
        fillet.second.z = p3.z + fromSecond * (p4.z - p3.z) / (l2 + kTiny);
    }
    return fillet;
}

int CRoadIntersection::FitBellMouth(PlanPoint& endPoint, UI_LIST& elements, UI_LIST& mainPart,
                                    UI_LIST& sidePart, CURVELAYOUT& layout, int sign) {
    const bool leadIn = layout.leadInType != kPortionNone, leadOut = layout.leadOutType != kPortionNone;
    const bool taperIn = layout.leadInType == kPortionTaper, taperOut = layout.leadOutType == kPortionTaper;
    if ((leadIn && Zero(layout.leadInPiOffset)) || (leadOut && Zero(layout.leadOutPiOffset))) {
        ErrorMessage("No PI Offset In specified");
        return 0;
    }
    PortionStart in, out;
    if (leadIn && (in = FindPortionStart(sidePart, layout.leadInPiOffset)).found)
        layout.leadInGrade = in.grade;
    if (leadOut && (out = FindPortionStart(mainPart, layout.leadOutPiOffset)).found)
        layout.leadOutGrade = out.grade;
    // A taper runs from its start point; without one on its string there is
    // nothing to fit it from.
    if ((taperIn && !in.found) || (taperOut && !out.found))
        return 0;
    const double taperInBearing = in.bearing + sign * std::atan(1.0 / (layout.leadInTaper + kTiny));
    const double taperOutBearing = out.bearing - sign * std::atan(1.0 / (layout.leadOutTaper + kTiny));
    const Segment taperInLine{in.point, Polar(in.point, taperInBearing, kTaperLength)};
    const Segment taperOutLine{Polar(out.point, taperOutBearing, kTaperLength), out.point};

    // The arc against each segment of the side part in turn (or the lead-in
    // taper), for the segment of the main part given (or its taper).
    LineFillet fillet;
    auto fitAgainst = [&](const Segment& second) {
        if (taperIn) {
            fillet =
                FilletLines(taperInLine.from, taperInLine.to, second.from, second.to, layout.centralRadius);
            return fillet.firstValid && fillet.secondValid;
        }
        for (const CVertexEle* e2 = intersectionFirst(sidePart); e2 != nullptr; e2 = e2->Next(false)) {
            const CVertexEle* n2 = e2->Next(false);
            if (n2 == nullptr)
                break;
            fillet = FilletLines(At(*n2), At(*e2), second.from, second.to, layout.centralRadius);
            if (fillet.firstValid && fillet.secondValid)
                return true;
        }
        return false;
    };
    const CVertexEle* join = nullptr;
    bool fitted = false;
    if (taperOut) {
        fitted = fitAgainst(taperOutLine);
    } else {
        for (const CVertexEle* e1 = intersectionFirst(mainPart); e1 != nullptr && !fitted;
             e1 = e1->Next(false)) {
            const CVertexEle* n1 = e1->Next(false);
            if (n1 == nullptr)
                break;
            fitted = fitAgainst({At(*e1), At(*n1)});
            join = fitted ? n1 : nullptr;
        }
    }
    if (!fitted)
        return 0;
    if (taperOut) {
        // The tie-string vertex beyond the lead-out's start, where the
        // bearing to that start turns about.
        const CVertexEle* before = intersectionFirst(mainPart);
        double previous = before != nullptr ? Bearing(At(*before), out.point) : 0.0;
        for (const CVertexEle* v = before != nullptr ? before->Next(false) : nullptr; v != nullptr;
             v = v->Next(false)) {
            const double bearing = Bearing(At(*v), out.point);
            if (AngleBetween(previous, bearing) > kPi / 2.0) {
                join = v;
                break;
            }
            previous = bearing;
        }
    }

    double chainage = 0.0;
    if (taperIn) {
        AddElement(elements, in.point, 's', taperInBearing, chainage);
        chainage += Distance(in.point, fillet.first);
    } else if (!leadIn) {
        AddElement(elements, Polar(fillet.first, fillet.firstBearing, -kStub, fillet.first.z), 's', 0.0,
                   chainage);
        chainage += kStubChainage;
    }
    AddElement(elements, fillet.first, 'c', sign * layout.centralRadius, chainage);
    LevelPoint last = fillet.first;
    chainage += fillet.arcLength;
    if (taperOut) {
        AddElement(elements, fillet.second, 's', 0.0, chainage);
        chainage += Distance(fillet.second, out.point);
        AddElement(elements, out.point, 's', 0.0, chainage);
        last = out.point;
        endPoint = {out.point.y, out.point.x};
    } else if (!leadOut) {
        last = Polar(fillet.second, fillet.secondBearing, kStub, fillet.second.z);
        AddElement(elements, last, 's', 0.0, chainage);
        chainage += kStubChainage;
    }
    if (join != nullptr) {
        chainage += Distance(last, At(*join));
        AddElement(elements, At(*join), 's', 0.0, chainage);
        endPoint = {join->m_y, join->m_x};
    }
    return 1;
}
