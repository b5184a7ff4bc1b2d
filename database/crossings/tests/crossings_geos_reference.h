#pragma once
// GEOS's side of the crossings: where a polyline meets a segment, and how
// many pipes an STRtree of them finds meeting the chords of pieces, as the
// finder's tests and benchmark reckon independently. Plan points are
// (x north, y east).

#include <geos_c.h>

#include <utility>
#include <vector>

class tGeosPlan {
public:
    struct Point {
        double x, y;
    };
    using Segment = std::pair<Point, Point>;

    tGeosPlan() : m_handle(GEOS_init_r()) {}
    ~tGeosPlan() { GEOS_finish_r(m_handle); }
    tGeosPlan(const tGeosPlan&) = delete;
    tGeosPlan& operator=(const tGeosPlan&) = delete;

    // The points where the polyline meets the segment a-b.
    std::vector<Point> Meet(const std::vector<Point>& polyline, Point a, Point b) const {
        GEOSGeometry* line = Line(polyline);
        GEOSGeometry* segment = Line({a, b});
        GEOSGeometry* meet = GEOSIntersection_r(m_handle, line, segment);
        std::vector<Point> points;
        const int parts = meet != nullptr ? GEOSGetNumGeometries_r(m_handle, meet) : 0;
        for (int i = 0; i < parts; ++i) {
            const GEOSGeometry* part = GEOSGetGeometryN_r(m_handle, meet, i);
            double x = 0, y = 0;
            if (GEOSGeomTypeId_r(m_handle, part) == GEOS_POINT && GEOSGeomGetX_r(m_handle, part, &x) == 1 &&
                GEOSGeomGetY_r(m_handle, part, &y) == 1)
                points.push_back({x, y});
        }
        for (GEOSGeometry* g : {line, segment, meet})
            if (g != nullptr)
                GEOSGeom_destroy_r(m_handle, g);
        return points;
    }

    // The pipes put into an STRtree, each chord of the pieces queried and
    // the pipes found intersected with it: the meetings counted.
    long CountCrossings(const std::vector<Segment>& pipes,
                        const std::vector<std::vector<Point>>& pieces) const {
        GEOSSTRtree* tree = GEOSSTRtree_create_r(m_handle, 10);
        std::vector<GEOSGeometry*> lines;
        lines.reserve(pipes.size());
        for (const Segment& pipe : pipes) {
            lines.push_back(Line({pipe.first, pipe.second}));
            GEOSSTRtree_insert_r(m_handle, tree, lines.back(), lines.back());
        }
        Query query{this, nullptr, 0};
        for (const std::vector<Point>& piece : pieces)
            for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
                GEOSGeometry* chord = Line({piece[i], piece[i + 1]});
                query.chord = chord;
                GEOSSTRtree_query_r(m_handle, tree, chord, &Query::Visit, &query);
                GEOSGeom_destroy_r(m_handle, chord);
            }
        GEOSSTRtree_destroy_r(m_handle, tree);
        for (GEOSGeometry* g : lines)
            GEOSGeom_destroy_r(m_handle, g);
        return query.found;
    }

private:
    struct Query {
        const tGeosPlan* self;
        const GEOSGeometry* chord;
        long found;
        static void Visit(void* item, void* data) {
            auto* q = static_cast<Query*>(data);
            GEOSGeometry* meet =
                GEOSIntersection_r(q->self->m_handle, static_cast<GEOSGeometry*>(item), q->chord);
            if (meet == nullptr)
                return;
            if (GEOSisEmpty_r(q->self->m_handle, meet) == 0)
                ++q->found;
            GEOSGeom_destroy_r(q->self->m_handle, meet);
        }
    };

    GEOSGeometry* Line(const std::vector<Point>& points) const {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(points.size()), 2);
        for (std::size_t i = 0; i < points.size(); ++i)
            GEOSCoordSeq_setXY_r(m_handle, coords, static_cast<unsigned>(i), points[i].x, points[i].y);
        return GEOSGeom_createLineString_r(m_handle, coords);
    }

    GEOSContextHandle_t m_handle;
};
