/*
 * Builds plain and constrained Delaunay triangulations from one prepared input, either by CGAL's
 * range insertion or point by point. The constructor turns the survey into points in the given
 * order and constraints that index those points. Each run then builds a local triangulation,
 * passes it through ReadEdges and destroys it on return, so runs share only the unchanged input.
 */
#include "cgal_triangulations.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace {

using TriangulationKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using TriangulationPoint = TriangulationKernel::Point_2;

// Reads both ends of every finite edge, as a caller storing the edges would.
template <class Triangulation>
long ReadEdges(const Triangulation& triangulation) {
    long edges = 0;
    double sum = 0;
    for (auto e = triangulation.finite_edges_begin(); e != triangulation.finite_edges_end(); ++e) {
        // CGAL gives an edge as a face and the index of the vertex opposite it, so the edge's ends
        // are the other two vertices, cw(i) and ccw(i).
        const auto face = e->first;
        const int i = e->second;
        sum += face->vertex(Triangulation::cw(i))->point().x() +
               face->vertex(Triangulation::ccw(i))->point().y();
        ++edges;
    }
    // Keeps the compiler from dropping the coordinate reads, whose sum is otherwise unused.
    benchmark::DoNotOptimize(sum);
    return edges;
}

// The points inserted one at a time in their order, each located from the
// face of the vertex inserted before it; their vertices in the same order.
template <class Triangulation>
std::vector<typename Triangulation::Vertex_handle> InsertInOrder(
    Triangulation& triangulation, const std::vector<TriangulationPoint>& points) {
    std::vector<typename Triangulation::Vertex_handle> vertices;
    vertices.reserve(points.size());
    // Default-constructed for the first insertion, when there is no earlier face to start from.
    typename Triangulation::Face_handle hint;
    for (const TriangulationPoint& p : points) {
        const auto v = triangulation.insert(p, hint);
        // Taken after the insertion, since inserting a point changes the faces around it.
        hint = v->face();
        // One handle is stored per input point, even when a repeated point returns an existing
        // vertex, so vertices and points share their indices.
        vertices.push_back(v);
    }
    return vertices;
}

}  // namespace

struct tCgalTriangulations::tInput {
    std::vector<TriangulationPoint> points;
    std::vector<std::pair<std::size_t, std::size_t>> constraints;  // indices into points
};

tCgalTriangulations::tCgalTriangulations(const tSurvey& survey, const std::vector<int>& order)
    : m_input(std::make_unique<tInput>()) {
    // The inverse of order, from survey index to place in points. With order {2, 0, 1}, position
    // is {1, 2, 0}, and a line from 0 to 2 becomes the constraint (1, 0).
    std::vector<std::size_t> position(survey.points.size());
    m_input->points.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const tSurveyPoint& p = survey.points[static_cast<std::size_t>(order[k])];
        m_input->points.emplace_back(p.east, p.north);
        position[static_cast<std::size_t>(order[k])] = k;
    }
    // Both ends of every line must appear in order, because a point left out of it has no place of
    // its own in position.
    for (const tFeatureLine& line : survey.lines)
        m_input->constraints.emplace_back(position[static_cast<std::size_t>(line.from)],
                                          position[static_cast<std::size_t>(line.to)]);
}

tCgalTriangulations::~tCgalTriangulations() = default;

long tCgalTriangulations::Delaunay() const {
    const CGAL::Delaunay_triangulation_2<TriangulationKernel> triangulation(m_input->points.begin(),
                                                                            m_input->points.end());
    return ReadEdges(triangulation);
}

long tCgalTriangulations::ConstrainedDelaunay() const {
    CGAL::Constrained_Delaunay_triangulation_2<TriangulationKernel> triangulation;
    triangulation.insert_constraints(m_input->points.begin(), m_input->points.end(),
                                     m_input->constraints.begin(), m_input->constraints.end());
    return ReadEdges(triangulation);
}

long tCgalTriangulations::DelaunayInOrder() const {
    CGAL::Delaunay_triangulation_2<TriangulationKernel> triangulation;
    InsertInOrder(triangulation, m_input->points);
    return ReadEdges(triangulation);
}

long tCgalTriangulations::ConstrainedDelaunayInOrder() const {
    CGAL::Constrained_Delaunay_triangulation_2<TriangulationKernel> triangulation;
    // The constraints' indices select directly from these handles, so no end has to be located
    // again by its coordinates. All points go in before the first constraint.
    const auto vertices = InsertInOrder(triangulation, m_input->points);
    for (const auto& [from, to] : m_input->constraints)
        triangulation.insert_constraint(vertices[from], vertices[to]);
    return ReadEdges(triangulation);
}
