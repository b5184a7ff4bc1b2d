// Point in polygon through GEOS's prepared geometry: a count of ray
// crossings misjudges a ray through a vertex, so the selection took objects
// outside and left ones inside.

#include "map/project/poly_hold.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>

#include "map/database/map_state.h"

// Owns the GEOS context, the polygon and its prepared form. A null prepared pointer stands for
// having no polygon, and Covers then answers 0.
struct PolyHold::tArea {
    tArea() : handle(GEOS_init_r()) {}
    ~tArea() {
        // Must come before the context is finished, because the destroy calls need the handle.
        Clear();
        if (handle != nullptr)
            GEOS_finish_r(handle);
    }
    tArea(const tArea&) = delete;
    tArea& operator=(const tArea&) = delete;

    void Clear() {
        // The prepared geometry refers to the polygon, so it goes first. Both pointers are nulled
        // afterwards, which makes a repeated Clear harmless.
        if (prepared != nullptr)
            GEOSPreparedGeom_destroy_r(handle, prepared);
        if (polygon != nullptr)
            GEOSGeom_destroy_r(handle, polygon);
        prepared = nullptr;
        polygon = nullptr;
    }

    // The ring through the vertices, closed back to the first; none for
    // fewer than three distinct vertices or a coordinate that is not finite.
    void Take(const double* x, const double* y, int count) {
        // Done before any check, so that an early return leaves no polygon instead of the previous
        // one.
        Clear();
        std::vector<std::pair<double, double>> ring;
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
                return;
            // Drops consecutive repeats, and the loop below drops a closing vertex: (0,0), (4,0),
            // (4,0), (4,3), (0,0) becomes three vertices, then four once closed again.
            if (ring.empty() || ring.back() != std::make_pair(x[i], y[i]))
                ring.emplace_back(x[i], y[i]);
        }
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() < 3 || handle == nullptr)
            return;
        ring.push_back(ring.front());
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(handle, static_cast<unsigned>(ring.size()), 2);
        if (sequence == nullptr)
            return;
        for (unsigned i = 0; i < ring.size(); ++i)
            GEOSCoordSeq_setXY_r(handle, sequence, i, ring[i].first, ring[i].second);
        GEOSGeometry* shell = GEOSGeom_createLinearRing_r(handle, sequence);  // takes the sequence
        if (shell == nullptr)
            return;
        polygon = GEOSGeom_createPolygon_r(handle, shell, nullptr, 0);  // takes the ring
        if (polygon != nullptr)
            prepared = GEOSPrepare_r(handle, polygon);
    }

    int Covers(double x, double y) const {
        if (prepared == nullptr)
            return 0;
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(handle, x, y);
        if (point == nullptr)
            return 0;
        // GEOS answers 2 on an exception, so comparing with 1 turns a failure into "not inside".
        // Covers, unlike contains, also accepts points on the border.
        const char covers = GEOSPreparedCovers_r(handle, prepared, point);
        GEOSGeom_destroy_r(handle, point);
        return covers == 1 ? 1 : 0;
    }

    GEOSContextHandle_t handle;
    GEOSGeometry* polygon = nullptr;
    const GEOSPreparedGeometry* prepared = nullptr;
};

// Y takes its size from X, which relies on X being declared first in the class. A negative step
// becomes 0 and would otherwise turn into a huge unsigned size.
PolyHold::PolyHold()
    : X(static_cast<std::size_t>(std::max(mapState().vertexStep, 0))),
      Y(X.size()),
      m_area(std::make_unique<tArea>()) {}

// Defaulted here and not in the header, since unique_ptr needs the complete tArea to delete it.
PolyHold::~PolyHold() = default;

void PolyHold::CalcExtents() {
    if (X.empty() || Y.empty())
        return;
    // Count is public and may exceed the arrays: 10 with arrays of 8 is taken as 8. Count itself
    // is left unchanged.
    const int count = std::clamp(Count, 0, static_cast<int>(std::min(X.size(), Y.size())));
    Extents = CadRect::Empty();
    for (int i = 0; i < count; ++i)
        Extents.ExtendToPoint(X[i], Y[i]);
    m_area->Take(X.data(), Y.data(), count);
}

int PolyHold::ContainsPoint(double x, double y) {
    if (X.empty() || Y.empty())
        return 0;
    // Settles most distant points without GEOS. A NaN coordinate fails the comparisons and gives
    // 0.
    const bool inExtents = Extents.left <= x && x <= Extents.right && Extents.bottom <= y && y <= Extents.top;
    // Count 2 means two opposite corners: with (0,0) and (4,3) the point (2,1) is inside, although
    // Take builds no polygon from two vertices.
    if (Count == 2 || !inExtents)
        return inExtents ? 1 : 0;
    return m_area->Covers(x, y);
}
