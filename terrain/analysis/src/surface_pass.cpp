#include "surface_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_triangles.h"
#include "core/linked_list.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "surface_pass_lines.h"
#include "surface_pass_steps.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

SurfaceFamily& Family() {
    return terrainFamilies().surface;
}

// The byte and bit of line slot k (own lines 0..7, then back references).
std::uint8_t& ProcessedByte(SURVCOORD& rec, int k) {
    return k < kOwnLines ? rec.work[0] : rec.work[k - kOwnLines < 8 ? 1 : 2];
}
bool Processed(const SURVCOORD& rec, int k) {
    const std::uint8_t byte = k < kOwnLines ? rec.work[0] : rec.work[k - kOwnLines < 8 ? 1 : 2];
    const int bit = k < kOwnLines ? k : (k - kOwnLines) % 8;
    return (byte >> bit & 1) != 0;
}
int ProcessedBit(int k) {
    return k < kOwnLines ? k : (k - kOwnLines) % 8;
}
std::uint32_t Slot(const SURVCOORD& rec, int k) {
    return k < kOwnLines ? rec.lines[k] : rec.shadows[k - kOwnLines];
}

// The traced polygon's points (its closing repeat left off); false when the
// file no longer holds one of them or the memory is short.
bool ReadPolygon(std::span<const unsigned> polygon, tPointSource& points,
                 std::vector<PNT_3D_record>& vertices) {
    vertices.clear();
    if (polygon.size() <= 3)
        return false;
    const std::size_t n = polygon.size() - 1;
    try {
        vertices.resize(n);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Memory allocation error", terrainMainWindow());
        return false;
    }
    // A line to a point the file no longer has leaves no polygon.
    return points.Positions(polygon.first(n), vertices.data());
}

// Taken from the first vertex: at grid coordinates the products of whole
// coordinates would drown a small polygon's sense.
double TwiceArea(const std::vector<PNT_3D_record>& vertices) {
    if (vertices.empty())
        return 0;
    const PNT_3D_record& o = vertices[0];
    double twice = 0;
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        const PNT_3D_record& a = vertices[i];
        const PNT_3D_record& b = vertices[i + 1];
        twice += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return twice;
}

// The tracer goes round every face between the lines one way and round the
// outside of a model the other way. The outside is no polygon of the model:
// met from a point in view when the perimeter was not the outside (the
// leftmost point in view stands inside the model) or on a second island.
bool GoesRoundOutside(const std::vector<PNT_3D_record>& vertices) {
    return TwiceArea(vertices) > 0;
}

bool PreparePolygon(std::vector<PNT_3D_record>& vertices);
int DecomposePolygon(const std::vector<PNT_3D_record>& vertices, link_list_hdr* list);

// The progress bar of the classifying pass: advanced every hundredth of the
// database's points, the count starting again at each scan.
class PassProgress {
public:
    explicit PassProgress(bool on) : m_on(on) {
        if (!m_on)
            return;
        dbfDispGraph(0, 0, "Processing polygons (Esc to cancel)");
        m_total = dbfApproxPointCount();
        const long share = static_cast<long>(std::floor(static_cast<double>(m_total) * 0.01));
        m_step = share >= 1 ? share : 1;
    }
    ~PassProgress() {
        if (m_on)
            dbfDispGraph(0, 0, nullptr);
    }
    void Restart() { m_count = 0; }
    void Step() {
        if (m_on && ++m_count % m_step == 0)
            dbfDispGraph(static_cast<int>(m_count), static_cast<int>(m_total), nullptr);
    }

private:
    bool m_on;
    long m_total = 0, m_step = 1, m_count = 0;
};

// One run: the triangle list, the perimeter and the status line are given
// back however it ends. The database does not change while it runs but for
// the processed bits, so the points in view are read once, straight from
// their cache pages, with any other point a trace reads when first met.
class SurfacePass {
public:
    SurfacePass(unsigned short surface, const SurfacePassStyle& style, const SurfacePassWork& work,
                const SurfacePassWindow& window)
        : m_surface(surface), m_style(style), m_work(work), m_window(window), m_list(ll_create_list()) {}
    ~SurfacePass() {
        terrainFreeTriangles(m_list);
        ll_purge_list(m_list);
    }

    int Run() {
        if (m_list == nullptr) {
            ErrorMessage("Memory allocation error", terrainMainWindow());
            return 0;
        }
        dbfGetViewRect(m_view);
        try {
            m_points.emplace(m_view);
        } catch (const std::bad_alloc&) {
            ErrorMessage("Memory allocation error", terrainMainWindow());
            return 0;
        }
        SurfacePassLines lines(*m_points);
        m_lines = &lines;
        SurfacePassSteps steps(*m_points);
        m_steps = &steps;
        if (m_window.normalDrawing != nullptr)
            m_window.normalDrawing();
        if (!LocatePerimeter())
            return 0;
        const int done = Polygons();
        dbfDispStatus(nullptr, m_style.clearKind);
        return done;
    }

private:
    bool Escaped() { return dbfCheckEscape(Family().escape, m_style.escapeReset) != 0; }

    bool LocatePerimeter() {
        dbfDispStatus("Locating perimeter", m_style.statusKind);
        unsigned start = 0, next = 0;
        dbfPolyStart(start, next, m_surface, &m_view, *m_points);
        const unsigned status = dbfFindPoly(start, next, m_perimeter, *m_steps, 1, m_style.drawPerimeter);
        dbfDispStatus(nullptr, m_style.clearKind);
        if (status == kPolyClosed)
            return true;
        if (m_style.errorMarker)
            dbfSetErrorHook();
        ErrorMessage((std::string("No perimeter could be found\n") + dbfPolyFailureText(status)).c_str(),
                     terrainMainWindow());
        return false;
    }

    int Polygons() {
        dbfDispStatus("Processing polygons (Esc to cancel)", m_style.statusKind);
        PassProgress progress(m_style.progress);
        double lowest = kSurfacePassNoHeight;
        const std::uint32_t inView = m_points->ViewCount();
        for (std::uint32_t n = 0; n < inView; ++n) {
            const ContourPoints::Point& point = m_points->Numbered(n);
            if (dbfCheckSurface(point.surface, m_surface)) {
                if (std::fabs(point.z) > 1e-12 && point.z < lowest - coreTolerance(lowest))
                    lowest = point.z;
                m_lines->Clear(m_points->RefOf(n));
                m_steps->Prepare(n);
            }
            progress.Step();
            if (Escaped())
                return 0;
        }
        if (m_work.beforePolygons && !m_work.beforePolygons(lowest)) {
            Family().escape = 1;
            return 0;
        }
        // A perimeter traced round a face inside the model is counted as one.
        std::vector<PNT_3D_record> vertices;
        if (ReadPolygon(m_perimeter, *m_points, vertices) && GoesRoundOutside(vertices))
            MarkProcessed(m_perimeter);
        progress.Restart();
        std::vector<unsigned> open, polygon;
        for (std::uint32_t n = 0; n < inView; ++n) {
            if (dbfCheckSurface(m_points->Numbered(n).surface, m_surface)) {
                const unsigned ref = m_points->RefOf(n);
                m_lines->Open(ref, open);
                if (!open.empty())
                    m_steps->Ahead(n);
                for (unsigned other : open) {
                    if (!Polygon(ref, other, polygon) || Escaped())
                        return 0;
                }
            }
            progress.Step();
            if (Escaped())
                return 0;
        }
        return 1;
    }

    // The polygon on the directed line from a to b; false when the user
    // would not go on past one that does not close.
    bool Polygon(unsigned a, unsigned b, std::vector<unsigned>& polygon) {
        const unsigned status =
            dbfFindPoly(a, b, polygon, *m_steps, m_style.polygonMarker ? 1 : 0, m_style.drawPolygons);
        if (status != kPolyClosed) {
            if (m_style.askOnOpen && m_window.goOn != nullptr && !m_window.goOn()) {
                Family().escape = 1;
                if (m_work.refused)
                    m_work.refused(a, b, status);
                return false;
            }
            return true;
        }
        MarkProcessed(polygon);
        if (!ReadPolygon(polygon, *m_points, m_vertices) || GoesRoundOutside(m_vertices) ||
            !PreparePolygon(m_vertices))
            return true;
        // Most polygons of a model are its triangles, which need no list.
        if (m_vertices.size() == 3)
            return !m_work.triangle ||
                   m_work.triangle(tg_lasttriangle3d(m_vertices[0], m_vertices[1], m_vertices[2]));
        if (DecomposePolygon(m_vertices, m_list) == 0) {
            terrainFreeTriangles(m_list);
            return true;
        }
        TRIAG_3D_record triangle{};
        while (terrainNextTriangle(triangle, m_list) != 0)
            if (m_work.triangle && !m_work.triangle(triangle))
                return false;
        return true;
    }

    void MarkProcessed(const std::vector<unsigned>& polygon) {
        for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
            m_lines->Mark(polygon[i], polygon[i + 1]);
    }

    unsigned short m_surface;
    const SurfacePassStyle& m_style;
    const SurfacePassWork& m_work;
    const SurfacePassWindow& m_window;
    link_list_hdr* m_list;
    RRect m_view{};
    std::optional<ContourPoints> m_points;
    SurfacePassLines* m_lines = nullptr;  // the run's, while it runs
    SurfacePassSteps* m_steps = nullptr;  // the same
    std::vector<unsigned> m_perimeter;
    std::vector<PNT_3D_record> m_vertices;  // reused from polygon to polygon
};

bool SameDirection(double d0, double d) {
    return std::fabs(d0 - d) <= coreTolerance(d);
}

}  // namespace

double terrainDatumBelow(double lowest) {
    return std::floor(lowest >= kSurfacePassNoHeight ? 0 : lowest) - 1;
}

int terrainSurfacePass(unsigned short surface, const SurfacePassStyle& style, const SurfacePassWork& work,
                       const SurfacePassWindow& window) {
    const CPacedMessagePolls paced;
    // The processed bits are stored point after point all over the view.
    const CBulkBucketWrites bulk;
    SurfacePass pass(surface, style, work, window);
    return pass.Run();
}

int terrainTriangulatePolygon(const CArray<unsigned>& polygon, link_list_hdr* list) {
    std::vector<PNT_3D_record> vertices;
    if (list == nullptr ||
        !ReadPolygon(std::span(polygon.GetData(), static_cast<std::size_t>(polygon.GetSize())),
                     dbfDatabasePoints(), vertices) ||
        !PreparePolygon(vertices))
        return 0;
    return DecomposePolygon(vertices, list);
}

namespace {

// One side of a polygon as the straightness test reads it, with its
// direction worked out only when the sides' cross product cannot tell.
struct PolygonSide {
    double ax, ay, bx, by;
    std::optional<double> direction;

    PolygonSide(const PNT_3D_record& a, const PNT_3D_record& b) : ax(a.x), ay(a.y), bx(b.x), by(b.y) {}
    double Direction() {
        if (!direction)
            direction = coreSurvDirection(ax, ay, bx, by);
        return *direction;
    }
};

// Sides turning by more than a millionth of a radian either way, with both
// longer than a millimetre, have directions far beyond the straightness
// tolerance apart (their axis snap and wrap below 1e-9): atan2 is spared
// for most corners of a model.
constexpr double kToldSineSquared = 1e-12;
constexpr double kShortestTold = 1e-3;

bool ClearlyTurns(const PolygonSide& s, const PolygonSide& t) {
    const double ux = s.bx - s.ax, uy = s.by - s.ay, vx = t.bx - t.ax, vy = t.by - t.ay;
    if (!(std::fmax(std::fabs(ux), std::fabs(uy)) >= kShortestTold &&
          std::fmax(std::fabs(vx), std::fabs(vy)) >= kShortestTold))
        return false;
    const double cross = ux * vy - uy * vx;
    return cross * cross > kToldSineSquared * (ux * ux + uy * uy) * (vx * vx + vy * vy);
}

// Without the vertices in the middle of straight sides and in the positive
// sense; false when fewer than three are left.
bool PreparePolygon(std::vector<PNT_3D_record>& vertices) {
    int n = static_cast<int>(vertices.size());
    // A vertex in the middle of a straight side would make a triangle of no area.
    auto side = [&](int from, int to) {
        return PolygonSide(vertices[static_cast<std::size_t>(from)], vertices[static_cast<std::size_t>(to)]);
    };
    PolygonSide previous = side(0, 1);
    for (int q = 1; q < n;) {
        PolygonSide next = side(q, (q + 1) % n);
        if (!ClearlyTurns(previous, next) && SameDirection(previous.Direction(), next.Direction())) {
            vertices.erase(vertices.begin() + q);
            --n;
        } else {
            ++q;
        }
        previous = next;
    }
    if (n <= 2)
        return false;
    // The tracer may go round either way; the decomposition takes the
    // positive sense only.
    if (TwiceArea(vertices) < 0)
        std::reverse(vertices.begin(), vertices.end());
    return true;
}

// The prepared polygon's triangles appended to list; 1 when any were made.
int DecomposePolygon(const std::vector<PNT_3D_record>& vertices, link_list_hdr* list) {
    tg_clear_polygon(list);
    const int made =
        tg_decomposepoly3d(vertices.data(), static_cast<int>(vertices.size()), 2147483647.0, list);
    ll_set_list_currpntr(list, LL_FIRST);
    return made > 0 || ll_get_list_count(list) > 0 ? 1 : 0;
}

}  // namespace

int terrainNextTriangle(TRIAG_3D_record& triangle, link_list_hdr* list) {
    if (list == nullptr)
        return 0;
    if (list->count == 0) {
        ll_init_list_hdr(list);
        return 0;
    }
    auto* record = static_cast<TRIAG_3D_record*>(ll_delete_list_item(list, LL_FIRST, LL_FIRST));
    if (record == nullptr)
        return 0;
    triangle = *record;
    tg_delete_triag_3d(record);
    return 1;
}

void terrainFreeTriangles(link_list_hdr* list) {
    TRIAG_3D_record triangle{};
    while (terrainNextTriangle(triangle, list) != 0) {
    }
}

void terrainMarkLineProcessed(unsigned a, unsigned b) {
    SURVCOORD rec{};
    if (a == 0 || !dbfGrabCoord(rec, a))
        return;
    for (int k = 0; k < kOwnLines + kShadowLines; ++k)
        if (Slot(rec, k) == b) {
            ProcessedByte(rec, k) |= static_cast<std::uint8_t>(1u << ProcessedBit(k));
            dbfStoreCoordFlags(rec, a);
            return;
        }
}

int terrainOpenLines(const SURVCOORD& point, CArray<unsigned>& open) {
    open.RemoveAll();
    for (int k = 0; k < kOwnLines + kShadowLines; ++k)
        if (Slot(point, k) != 0 && !Processed(point, k))
            open.Add(Slot(point, k));
    return static_cast<int>(open.GetSize());
}

double terrainPlanAreaTriangle(const TRIAG_3D_record& t) {
    return tg_areatriangle(PNT_2D_record{t.first.x, t.first.y}, PNT_2D_record{t.second.x, t.second.y},
                           PNT_2D_record{t.third.x, t.third.y});
}

double terrainSlopedAreaTriangle(const TRIAG_3D_record& t) {
    return tg_areatriangle(t.first, t.second, t.third);
}

double terrainPrismVolume(const TRIAG_3D_record& t, double datum) {
    return ((t.first.z + t.second.z + t.third.z) / 3.0 - datum) * terrainPlanAreaTriangle(t);
}
