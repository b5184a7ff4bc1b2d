#pragma once
// Intersection edges laid out here by hand, part by part, each arc tangent
// to the part before it, with the chainages and a profile of their own; and
// a detached intersection on road 1 with its report window and the terrain
// open, the module's listing and coordination settings set as a run sets
// them.

#include <cmath>
#include <string>
#include <vector>

#include "intersections/edge_profile.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "range_run_fixture.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"

inline constexpr double kEdgePi = 3.14159265358979323846;

// Bearings clockwise from the second ordinate: y takes the sine.
inline PlanPoint tOnCircle(const PlanPoint& centre, double radius, double bearing) {
    return {centre.y + radius * std::sin(bearing), centre.x + radius * std::cos(bearing)};
}

// A profile as the calculation makes one: grades g1 out of the start and
// g2 into the end, a middle grade between vertical intersection points at
// one and two thirds.
inline EDGEPROFILE tProfile(double length, double z1, double z2, double g1, double g2) {
    return EdgeProfile(length, z1, z2, g1, g2);
}

// Every part: a 30 m straight, a lead-in curve of radius 40 turning right
// through 0.25 rad (10 m), the central arc of radius 15 through 1 rad
// (15 m), a lead-out curve of radius 60 through 0.2 rad (12 m) and 25 m of
// the main road's edge of radius 500 (chainages 30, 40, 55, 67, 92).
// mainCentre takes the main road's centre.
inline EDGEGEOMETRY tEveryPartEdge(PlanPoint& mainCentre) {
    EDGEGEOMETRY e;
    e.Beg = {1000.0, 2000.0};
    e.BCIn = {1000.0, 2030.0};
    e.CCIn = {1040.0, 2030.0};
    double bearing = 3.0 * kEdgePi / 2.0 + 0.25;  // of the curve's end from its centre
    e.BCC = tOnCircle(e.CCIn, 40.0, bearing);
    e.CC = tOnCircle(e.CCIn, 25.0, bearing);
    bearing += 1.0;
    e.ECC = tOnCircle(e.CC, 15.0, bearing);
    e.CCOut = tOnCircle(e.ECC, 60.0, bearing + kEdgePi);
    bearing += 0.2;
    e.ECOut = tOnCircle(e.CCOut, 60.0, bearing);
    mainCentre = tOnCircle(e.ECOut, 500.0, bearing + kEdgePi);
    e.End = tOnCircle(mainCentre, 500.0, bearing + 0.05);
    e.leadInType = kPortionCurve;
    e.leadInRadius = 40.0;
    e.leadInPiOffset = 22.0;
    e.centralRadius = 15.0;
    e.leadOutType = kPortionCurve;
    e.leadOutRadius = 60.0;
    e.leadOutPiOffset = 18.0;
    e.PI = {1000.0, 2070.0};
    e.chgBCIn = 30.0;
    e.chgBCC = 40.0;
    e.chgECC = 55.0;
    e.chgECOut = 67.0;
    e.chgEnd = 92.0;
    e.profile = tProfile(92.0, 100.0, 101.5, 2.0, -1.0);
    e.fit = EdgeFit::kFitted;
    return e;
}

// No lead-in or lead-out: a 40 m straight north, the central arc of radius
// 15 turning left through a quarter circle, then 2 km along the main road's
// edge of radius 800 (chainages 40, 40 + 7.5 pi, 2040 + 7.5 pi).
inline EDGEGEOMETRY tLongEdge(PlanPoint& mainCentre) {
    EDGEGEOMETRY e;
    e.Beg = {-5.0, -60.0};
    e.BCC = {-5.0, -20.0};
    e.CC = {-20.0, -20.0};
    e.ECC = {-20.0, -5.0};
    mainCentre = {-20.0, 795.0};
    e.End = tOnCircle(mainCentre, 800.0, kEdgePi + 2000.0 / 800.0);
    e.centralRadius = 15.0;
    e.PI = {-5.0, -5.0};
    e.chgBCC = 40.0;
    e.chgECC = 40.0 + 7.5 * kEdgePi;
    e.chgEnd = e.chgECC + 2000.0;
    e.profile = tProfile(e.chgEnd, 80.0, 92.0, -1.5, 2.5);
    e.fit = EdgeFit::kFitted;
    return e;
}

class IntersectionEdgesTest : public tRoadReportTest {
protected:
    void SetUp() override {
        tRoadReportTest::SetUp();
        InitIntersectionGlobals();
        IntersectionValues& v = roadModules().intersection;
        v.axes = {'Y', 'X'};
        v.dmsSeparator = '.';
        v.pointSurface = 3;
    }
    std::vector<std::string> Report() const { return tReportWindowLines(*m_report); }

    CRoadIntersection m_intersection{DetachedIntersection{}};
};
