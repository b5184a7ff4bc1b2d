#pragma once
// A first vertical alignment fitted to the ground under a road: points of
// the long section (chainage, level) as plane coordinates, the ground split
// into straight grades and curves, the grades turned into VPIs with curve
// lengths, and the curves that overlap shortened or joined.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vertical/vertical_alignment.h"

struct XSECTION;

// A point of the long section. code 'e' ends a curve and starts a straight
// grade, 'b' ends a straight grade and begins a curve.
struct FitPoint {
    double chainage = 0.0;
    double level = 0.0;
    char code = ' ';
};

// The largest perpendicular distance of the points from the line through
// (x1, y1) and (x2, y2), 0 when no point counts. Given farthest, only the
// points after x1 count, the walk stops at the first point (or foot on the
// line) after x2, and the farthest point is copied into it.
double MaxLineDeviation(const std::vector<FitPoint>& points, double x1, double y1, double x2, double y2,
                        FitPoint* farthest = nullptr);

// The mean of the grades between successive points; 0 for fewer than two.
double MeanGrade(const std::vector<FitPoint>& points);

// The radius of the circle through three points, 2147483647 when they lie
// in one line (sign then left as it was); sign +1 for a crest (the centre
// below the middle point), -1 for a sag.
double RadiusThroughPoints(const FitPoint& a, const FitPoint& b, const FitPoint& c, int& sign);

// The VPIs of the fitted points (an 'e' point starting each straight, the
// 'b' after it ending it): a VPI where neighbouring grades differ by the
// grade tolerance or more, its curve from one straight's end to the next
// one's start rounded to the rounding; the ends with no curve. reached is
// told the chainage of each straight taken.
std::vector<VerticalRow> BuildFittedVPIs(const std::vector<FitPoint>& fitted, double rounding,
                                         double gradeTolerance,
                                         const std::function<void(double chainage)>& reached = {});

// Neighbouring curves of the VPIs that run into each other shortened by
// their overlap, or taken as one curve when their centres lie close.
void RefineFittedCurves(std::vector<VerticalRow>& vpis, double rounding);

// The design-file rows of the VPIs, each pair of curves that still overlap
// shortened in proportion to their lengths; a pair that cannot be is kept
// and its 1-based VPI numbers given in overlaps.
std::vector<std::string> FittedVPIRows(std::vector<VerticalRow>& vpis, double rounding,
                                       std::vector<std::pair<int, int>>& overlaps);

// Whether a section at the chainage gets a superelevation row: on a whole
// number of steps; every section for a step of 0 or less.
bool SuperRowAtChainage(double chainage, double step);

// Whether the section holds more than one point and reaches from left to
// right; a section that does not gives no level there.
bool FitSectionCovers(const XSECTION& section, double left, double right);
// The level of a section that covers the offset, as the section file's
// reads give it.
double FitSectionLevel(const XSECTION& section, double offset);

// The first section from the road's first on whose ground section of the
// layer holds more than one point and reaches from left to right (the open
// road's cursor left on it); false when none does before the last chainage.
bool FitCoveringSection(short layer, double left, double right, double last, double& chainage);

// The walk of one fit along the open road's ground sections of a layer at an
// offset up to the last chainage. The section file's cursor is its state:
// the straight's search leaves it where the curve's search goes on.
class FitGroundWalk {
public:
    FitGroundWalk(short layer, double offset, double last);
    ~FitGroundWalk();
    // The ground point of the section at the chainage; false when its ground
    // does not reach the offset.
    bool Ground(double chainage, FitPoint& point);
    // The last section up to the chainage whose ground reaches the offset.
    bool LastCovered(double& chainage);
    void EndAt(double last) { m_last = last; }
    // Where the straight grade from start ends: the point on its mean-grade
    // line level with the section before the first one that strays from it
    // by the tolerance (code 'b'). False when it runs to the end.
    bool FindStraightEnd(const FitPoint& start, double tolerance, FitPoint& out);
    // Where the curve that begins at from ends, read on from the cursor: the
    // first section at which the radius through the last three points turns
    // or strays from the curve's mean radius, the section after it agreeing
    // (code 'e'). False when it runs to the end.
    bool FindCurveEnd(const FitPoint& from, FitPoint& out);

private:
    // The next section on from the cursor whose ground reaches the offset;
    // a section without ground there is passed over, as its level would be 0.
    bool NextGround(double& chainage, FitPoint& point);

    short m_layer;
    double m_offset;
    double m_last;
    std::vector<FitPoint> m_points;
    // The upper and lower hulls of the straight's points: the farthest from
    // any line through its first point is on one of them, so a long straight
    // takes no walk over all its points at each section.
    std::vector<FitPoint> m_upper;
    std::vector<FitPoint> m_lower;
    std::unique_ptr<XSECTION> m_section;
};
