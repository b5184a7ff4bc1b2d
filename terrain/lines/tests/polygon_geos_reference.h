/*
 * Has GEOS work out a polygon's area, perimeter and point tests, as figures to compare others
 * with. The constructor builds the context, the polygon and its prepared form, which the queries
 * then share. Each point query makes a GEOS point of its own and destroys it before returning.
 */
#pragma once
// An independent reckoning of a plan polygon: GEOS's area of it and its
// prepared point-in-polygon test.

#include <geos_c.h>

#include <utility>
#include <vector>

class GeosPolygonReference {
public:
    // The vertices in order, the first not repeated.
    explicit GeosPolygonReference(const std::vector<std::pair<double, double>>& vertices)
        : m_handle(GEOS_init_r()) {
        GEOSCoordSequence* ring =
            GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(vertices.size() + 1), 2);
        // Goes one past the end because GEOS wants a closed ring: with 4 vertices, i = 4 wraps to
        // vertex 0. The list must not be empty, as the index is taken modulo its size.
        for (std::size_t i = 0; i <= vertices.size(); ++i) {
            const auto& [a, b] = vertices[i % vertices.size()];
            GEOSCoordSeq_setXY_r(m_handle, ring, static_cast<unsigned>(i), a, b);
        }
        // The ring takes over the coordinates and the polygon takes over the ring, so only the
        // polygon is destroyed later.
        m_polygon =
            GEOSGeom_createPolygon_r(m_handle, GEOSGeom_createLinearRing_r(m_handle, ring), nullptr, 0);
        m_prepared = GEOSPrepare_r(m_handle, m_polygon);
    }
    ~GeosPolygonReference() {
        // The prepared form refers to the polygon, so it goes first; the context serves both calls
        // and goes last.
        GEOSPreparedGeom_destroy_r(m_handle, m_prepared);
        GEOSGeom_destroy_r(m_handle, m_polygon);
        GEOS_finish_r(m_handle);
    }
    // A copy would hold the same GEOS objects and destroy them a second time.
    GeosPolygonReference(const GeosPolygonReference&) = delete;
    GeosPolygonReference& operator=(const GeosPolygonReference&) = delete;

    double Area() const {
        double area = 0;
        GEOSArea_r(m_handle, m_polygon, &area);
        return area;
    }
    double Length() const {
        double length = 0;
        GEOSLength_r(m_handle, m_polygon, &length);
        return length;
    }
    // Strictly inside (a point on the boundary is not).
    bool Contains(double a, double b) const {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_handle, a, b);
        // GEOS answers 1 for true, 0 for false and 2 for an error, so an error counts as not
        // inside.
        const bool inside = GEOSPreparedContains_r(m_handle, m_prepared, point) == 1;
        GEOSGeom_destroy_r(m_handle, point);
        return inside;
    }

    // Inside or on the boundary.
    bool Covers(double a, double b) const {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_handle, a, b);
        const bool covered = GEOSPreparedCovers_r(m_handle, m_prepared, point) == 1;
        GEOSGeom_destroy_r(m_handle, point);
        return covered;
    }

private:
    GEOSContextHandle_t m_handle;
    GEOSGeometry* m_polygon = nullptr;
    const GEOSPreparedGeometry* m_prepared = nullptr;
};
