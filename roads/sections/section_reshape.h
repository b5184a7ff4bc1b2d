#pragma once
// Two reshapings of a copy of a cross section: the absolute change (a value
// added to, or set into, the offsets or the levels of a run of points) and
// expand/shrink (the points on one side of a target offset moved outwards
// or inwards, level or along the grade at the target). Both leave the
// section in offset order, each point keeping its value and code.

#include "database/strings/xsection.h"
#include "sections/section_point_run.h"

// The value at chainage c of one running linearly from startValue at the
// range's start to endValue at its stop.
double SectionRangeValue(double startValue, double endValue, double c, double startChainage,
                         double stopChainage);

struct AbsoluteChange {
    double value = 0;
    bool addAsConstant = true;  // else the value replaces the old one
    bool toElevation = false;   // else the offsets change
};

// result: process with the run's points changed. False (result the
// unchanged copy) when the limits do not fit.
bool AbsoluteChangeSection(const XSECTION& process, const PointRunLimits& limits, const AbsoluteChange& change,
                           XSECTION& result);

struct ExpandShrink {
    double target = 0;
    double amount = 0;  // positive widens the section at the target
    bool moveLeft = false;
    bool onGrade = false;
    bool withinRadius = false;
    double radius = 0;  // absolute
};

// result: process with the points on the chosen side of the target moved
// by the amount. A point at the target goes with the left side, except the
// last point of the section. False (result the unchanged copy) when the
// target lies outside the section or it has fewer than two points.
bool ExpandShrinkSection(const XSECTION& process, const ExpandShrink& move, XSECTION& result);
