#pragma once
// The reference of the surface measure benchmarks: CGAL's Delaunay
// triangulation of a survey's points with their heights (the whole range
// inserted at once, on the exact-predicates kernel), and a loop over its
// finite faces summing one quantity of each: plan area, true area, prism
// volume above a datum, or true area by slope category (2 per cent bands up
// to 128, then one more).

#include <memory>
#include <vector>

#include "survey_points.h"

enum class tSurfaceMeasure { kPlan, kSloped, kVolume, kSlope };

struct tFaceSums {
    long faces = 0;
    double sum = 0;                   // the measure's (the total area for slopes)
    std::vector<double> categories;  // by slope band, for kSlope
};

class tCgalSurfaceFaces {
public:
    tCgalSurfaceFaces(const tSurvey& survey, const std::vector<int>& order);
    ~tCgalSurfaceFaces();

    void Triangulate();
    tFaceSums Sum(tSurfaceMeasure measure, double datum) const;
    // Freed, so that a round triangulates afresh.
    void Clear();

private:
    struct tData;
    std::unique_ptr<tData> m_data;
};
