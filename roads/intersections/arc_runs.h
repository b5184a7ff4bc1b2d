#pragma once
// The points of an intersection edge's arc, a step apart, taken in runs that
// fit the intersection's point buffer: an arc of any length gives every
// point, run after run, and its end point closes the last run.

#include "horizontal/chained_points.h"

class ArcRuns {
public:
    // The arc about centre from start to end the short way round (at most
    // a half circle). The first point lies firstDistance along from start,
    // or is start itself when that distance is none. A step that is no
    // length gives no point between the ends.
    ArcRuns(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre, double step,
            double firstDistance);

    // The next run, at most capacity points into points; 0 once the end has
    // been given.
    int Next(PlanPoint* points, int capacity);
    // The end has been given: the run Next gave last closed with it.
    bool Walked() const { return m_walked; }
    // The bearing of travel at the end point: the tangent there.
    double EndTangent() const;

private:
    PlanPoint m_start;
    PlanPoint m_end;
    PlanPoint m_centre;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    double m_firstStep = 0.0;
    double m_step = 0.0;
    bool m_up = true;
    bool m_startPending = false;
    // Points taken between the ends.
    long long m_steps = 0;
    bool m_reached = false;
    bool m_walked = false;
};
