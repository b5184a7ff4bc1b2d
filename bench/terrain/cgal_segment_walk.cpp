/*
 * Builds a Delaunay triangulation once, then follows each segment through its faces to find where
 * edges are cut and the ground height there. The constructor tags every vertex with its survey
 * index, and the walk uses that tag to look heights up in a parallel array. Walking leaves the
 * triangulation alone and adds to the caller's totals without resetting them.
 */
#include "cgal_segment_walk.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "survey_database.h"

namespace {

using WalkKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using WalkVertex = CGAL::Triangulation_vertex_base_with_info_2<int, WalkKernel>;
using WalkData = CGAL::Triangulation_data_structure_2<WalkVertex>;
using WalkDelaunay = CGAL::Delaunay_triangulation_2<WalkKernel, WalkData>;
using WalkPoint = WalkKernel::Point_2;  // (east, north)

}  // namespace

struct tCgalSegmentWalk::tModel {
    // Each vertex's info is an index into heights, so the lookup holds whatever order CGAL inserts
    // the points in.
    WalkDelaunay dt;
    std::vector<double> heights;
};

tCgalSegmentWalk::tCgalSegmentWalk(const tSurvey& survey) : m_model(std::make_unique<tModel>()) {
    std::vector<std::pair<WalkPoint, int>> input;
    input.reserve(survey.points.size());
    for (std::size_t i = 0; i < survey.points.size(); ++i) {
        const tSurveyPoint& p = survey.points[i];
        input.emplace_back(WalkPoint(p.east, p.north), static_cast<int>(i));
        m_model->heights.push_back(SurveyHeight(survey, p.east));
    }
    m_model->dt.insert(input.begin(), input.end());
}

// Defined here, where tModel is complete, because unique_ptr needs the full type to delete it.
tCgalSegmentWalk::~tCgalSegmentWalk() = default;

void tCgalSegmentWalk::Walk(const std::vector<tWalkSegment>& segments, tWalkTotals& totals) const {
    const WalkDelaunay& dt = m_model->dt;
    const std::vector<double>& heights = m_model->heights;
    std::vector<std::pair<int, int>> seen;
    std::vector<std::pair<double, double>> profile;
    for (const tWalkSegment& segment : segments) {
        const WalkPoint a(segment.a.east, segment.a.north), b(segment.b.east, segment.b.north);
        const double rx = b.x() - a.x(), ry = b.y() - a.y();
        const double length = std::hypot(rx, ry);
        // line_walk needs a and b to be distinct points.
        WalkDelaunay::Line_face_circulator face = dt.line_walk(a, b), done = face;
        seen.clear();
        profile.clear();
        // A null circulator means the line meets no face, so the segment adds nothing.
        if (face == nullptr)
            continue;
        do {
            // In a do loop, continue still runs the ++face test, so an infinite face is stepped
            // over.
            if (dt.is_infinite(face))
                continue;
            // The walk goes on along the line past b: a face all of whose
            // crossings lie beyond it ends the segment.
            bool within = false;
            for (int i = 0; i < 3; ++i) {
                const auto u = face->vertex(WalkDelaunay::cw(i)), v = face->vertex(WalkDelaunay::ccw(i));
                const WalkPoint& p = u->point();
                const WalkPoint& q = v->point();
                const double sx = q.x() - p.x(), sy = q.y() - p.y();
                const double denominator = rx * sy - ry * sx;
                if (denominator == 0)
                    continue;
                // t is the fraction along the segment and s the fraction along the edge. With a
                // (0,0), b (10,0), p (4,-1) and q (4,3), the denominator is 40, t is 0.4 and s is
                // 0.25: chainage 4, a quarter of the way from p's height to q's.
                const double t = ((p.x() - a.x()) * sy - (p.y() - a.y()) * sx) / denominator;
                const double s = ((p.x() - a.x()) * ry - (p.y() - a.y()) * rx) / denominator;
                if (t < 0 || t > 1 || s < 0 || s > 1)
                    continue;
                within = true;
                // Neighbouring faces share an edge but may name its ends in opposite order;
                // putting the smaller index first gives one key, so the crossing counts once.
                const std::pair<int, int> edge = std::minmax(u->info(), v->info());
                if (std::find(seen.begin(), seen.end(), edge) != seen.end())
                    continue;
                seen.push_back(edge);
                const double zp = heights[u->info()], zq = heights[v->info()];
                profile.emplace_back(t * length, zp + s * (zq - zp));
            }
            if (!within && !profile.empty())
                break;
        } while (++face != done);
        std::sort(profile.begin(), profile.end());
        for (const auto& [chainage, height] : profile)
            totals.heights += height + chainage;
        totals.crossings += static_cast<long>(profile.size());
    }
}
