#pragma once
// The reference of the benchmarks that take ground profiles along segments:
// CGAL's Delaunay triangulation of a survey's points (exact predicates) and
// its line walk along each segment, every edge the segment crosses
// interpolated at the crossing and each segment's crossings put in chainage
// order, as a long section or a bank's ground section holds them.

#include <memory>
#include <vector>

#include "survey_points.h"

// A segment from (east, north) a to b.
struct tWalkSegment {
    tSurveyPoint a, b;
};

struct tWalkTotals {
    long crossings = 0;
    double heights = 0;  // kept so that the walk's work is used
};

class tCgalSegmentWalk {
public:
    // The triangulation of the survey's points, each with its height in the
    // database.
    explicit tCgalSegmentWalk(const tSurvey& survey);
    ~tCgalSegmentWalk();

    // Each walk located afresh, as CGAL finds a segment's start itself.
    void Walk(const std::vector<tWalkSegment>& segments, tWalkTotals& totals) const;

private:
    struct tModel;
    std::unique_ptr<tModel> m_model;
};
