/*
 * Keeps a survey's points and heights, triangulates them on request and sums a chosen measure over
 * the finite faces. The constructor only prepares the input, so Triangulate must run before Sum,
 * and again after Clear. The points outlast Clear, which lets the same object be triangulated
 * repeatedly.
 */
#include "cgal_surface_faces.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <optional>
#include <utility>

#include "survey_database.h"

namespace {

using FacesKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using FacesVertex = CGAL::Triangulation_vertex_base_with_info_2<double, FacesKernel>;  // the height
using FacesData = CGAL::Triangulation_data_structure_2<FacesVertex>;
using FacesDelaunay = CGAL::Delaunay_triangulation_2<FacesKernel, FacesData>;

// 64 bands of 2 per cent cover slopes below 128; the last index, 64, takes the rest.
constexpr int kBands = 65;

}  // namespace

struct tCgalSurfaceFaces::tData {
    std::vector<std::pair<FacesKernel::Point_2, double>> points;
    std::optional<FacesDelaunay> triangulation;
};

tCgalSurfaceFaces::tCgalSurfaceFaces(const tSurvey& survey, const std::vector<int>& order)
    : m_data(std::make_unique<tData>()) {
    m_data->points.reserve(order.size());
    for (int i : order) {
        const tSurveyPoint& p = survey.points[static_cast<std::size_t>(i)];
        m_data->points.emplace_back(FacesKernel::Point_2(p.east, p.north), SurveyHeight(survey, p.east));
    }
}

tCgalSurfaceFaces::~tCgalSurfaceFaces() = default;

void tCgalSurfaceFaces::Triangulate() {
    // emplace destroys any triangulation already held before building the new one.
    m_data->triangulation.emplace(m_data->points.begin(), m_data->points.end());
}

void tCgalSurfaceFaces::Clear() {
    m_data->triangulation.reset();
}

tFaceSums tCgalSurfaceFaces::Sum(tSurfaceMeasure measure, double datum) const {
    tFaceSums sums;
    if (measure == tSurfaceMeasure::kSlope)
        sums.categories.assign(kBands, 0.0);
    // The optional is dereferenced unchecked, so it must hold a triangulation here.
    const FacesDelaunay& t = *m_data->triangulation;
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        double x[3], y[3], z[3];
        for (int k = 0; k < 3; ++k) {
            const auto v = f->vertex(k);
            x[k] = v->point().x();
            y[k] = v->point().y();
            z[k] = v->info();
        }
        const double ux = x[1] - x[0], uy = y[1] - y[0], uz = z[1] - z[0];
        const double vx = x[2] - x[0], vy = y[2] - y[0], vz = z[2] - z[0];
        // The vertical part of the cross product of two sides, which is twice the signed plan
        // area; fabs makes the result independent of vertex order.
        const double nz = ux * vy - uy * vx;
        const double plan = std::fabs(nz) / 2;
        ++sums.faces;
        switch (measure) {
            case tSurfaceMeasure::kPlan:
                sums.sum += plan;
                break;
            case tSurfaceMeasure::kVolume:
                // Mean height above the datum times plan area, negative for a face below it.
                // Corners (0,0), (4,0), (0,3) at heights 10, 11, 12 over datum 8 give 3 * 6 = 18.
                sums.sum += ((z[0] + z[1] + z[2]) / 3 - datum) * plan;
                break;
            case tSurfaceMeasure::kSloped:
            case tSurfaceMeasure::kSlope: {
                const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz;
                const double area = std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
                sums.sum += area;
                if (measure == tSurfaceMeasure::kSlope) {
                    // The normal's horizontal length over its vertical part, in per cent. The same
                    // face has normal (-3, -8, 12), so about 71.2 per cent and band 35. A zero nz
                    // gets a huge slope instead of a division by zero.
                    const double slope = nz != 0 ? std::hypot(nx, ny) / std::fabs(nz) * 100 : 1e300;
                    // The test comes before the cast, so a huge slope is never converted to int.
                    const int band = slope < 128 ? static_cast<int>(slope / 2) : kBands - 1;
                    sums.categories[static_cast<std::size_t>(band)] += area;
                }
                break;
            }
        }
    }
    return sums;
}
