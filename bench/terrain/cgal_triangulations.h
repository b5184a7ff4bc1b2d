#pragma once
// The references of the triangulation benchmarks: CGAL's Delaunay
// triangulation of a survey's points (the whole range inserted at once, so
// that CGAL sorts it spatially itself) and its constrained Delaunay
// triangulation (the points, then the feature lines as constraints between
// their vertices), on the exact-predicates kernel. Each run builds the
// triangulation, reads every finite edge's ends and frees it. The in-order
// runs insert the points one at a time in the database's order with no
// spatial sort, each located from the face of the vertex inserted just
// before, as the engine locates from its last edge.

#include <memory>
#include <vector>

#include "survey_points.h"

class tCgalTriangulations {
public:
    // The input as CGAL takes it, points in the database's order.
    tCgalTriangulations(const tSurvey& survey, const std::vector<int>& order);
    ~tCgalTriangulations();

    // The number of finite edges read.
    long Delaunay() const;
    // Of a survey with feature lines: without constraints CGAL's call
    // inserts no point at all.
    long ConstrainedDelaunay() const;
    // The same, the points inserted one at a time in order.
    long DelaunayInOrder() const;
    long ConstrainedDelaunayInOrder() const;

private:
    struct tInput;
    std::unique_ptr<tInput> m_input;
};
