// The triangulation run. The surface's old triangle lines stay until the new
// model is complete: the passes read only the feature lines, and the old
// lines are deleted just before the new edges are written, so a failure or
// Escape leaves the surface as it was.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"
#include "tin_mesh.h"
#include "triangulate_family.h"
#include "triangulate_points.h"
#include "triangulate_progress.h"

namespace {

constexpr double kCoincidence = 1e-6;
// The enclosing triangle, in extents of the points.
constexpr double kMargin = 0.1;
constexpr double kLeg = 2.35;
// The view shown around a point that could not be placed.
constexpr double kPointZoom = 10;

constexpr const char* kTriangles = "Generating triangles (Esc to cancel)";

// In the model a point is placed as the CAD window shows it: across, then up.
TINPOINT MeshPoint(const SURVCOORD& rec, unsigned ref) {
    return TINPOINT{rec.y, rec.x, static_cast<std::int32_t>(ref), 0};
}

class TriangulationRun {
public:
    TriangulationRun() : m_cad(*terrainState().cad), m_pen(terrainState().defaultPen) {}

    void Run();

private:
    enum class Outcome { kComplete, kFailed, kEscaped };

    bool OnSurface(const SURVCOORD& rec) const { return dbfCheckSurface(rec.surface, m_settings.surface) != 0; }
    bool Escaped() { return dbfCheckEscape(terrainTriangulateFamily().escape, 1) != 0; }
    // Visits the surface's points with progress, Escape polled after each
    // point; a visit that fails ends the pass.
    template <typename Visit>
    Outcome EachPoint(const char* text, Visit visit) {
        m_progress.Begin(text);
        m_points = 0;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            m_progress.Step();
            if (!OnSurface(rec))
                continue;
            ++m_points;
            if (!visit(rec, ref))
                return Outcome::kFailed;
            if (Escaped())
                return Outcome::kEscaped;
        }
        return Outcome::kComplete;
    }
    Outcome SinglePass();
    Outcome TwoPasses();
    // Inserts the point's feature lines, marking their far ends; false when
    // one was refused. joined tells whether any went in.
    bool InsertLines(const SURVCOORD& rec, unsigned ref, bool& joined);
    bool InsertSite(const SURVCOORD& rec, unsigned ref);
    // The failure at a line: the marker at its middle, the view on its box.
    void FailLine(const TINPOINT& from, const TINPOINT& to);
    void WriteEdges();
    // Shows the failure box; the marker goes where the run failed.
    void Fail(double x, double y, double minX, double minY, double maxX, double maxY);
    void End();

    CCadWindow& m_cad;
    const int m_pen;
    const TriangulateSettings& m_settings = terrainTriangulateFamily().settings;
    TINMESH m_mesh;
    TriangulateProgress m_progress{dbfApproxPointCount()};
    bool m_failed = false;
    bool m_scanDuplicates = false;
    long m_points = 0;  // the surface's points the last pass visited
    std::string m_made;  // what a complete run made, told at its end
    double m_box[4] = {};
};

void TriangulationRun::Run() {
    dbfSetErrorRedrawHook(nullptr);
    m_cad.gsZoomAll();

    TriangulateExtents extents;
    m_progress.Begin("Preparing points for triangulation");
    m_progress.SetTotal(terrainTriangulatePreparePoints(m_settings.surface, extents, m_progress));
    TriangulateProgress::End();
    if (dbfIsShowLine() || dbfIsShowContour())
        m_cad.gsRefresh();

    const double s = std::max(extents.maxY - extents.minY, extents.maxX - extents.minX);
    const double x0 = extents.minY - kMargin * s;
    const double y0 = extents.minX - kMargin * s;
    try {
        if (tinInit(m_mesh, TINPOINT{x0, y0, 0, 0}, TINPOINT{x0 + kLeg * s, y0, 0, 0},
                    TINPOINT{x0, y0 + kLeg * s, 0, 0}) == 0) {
            ErrorMessage("Unable to assign triangulation memory", terrainMainWindow());
            End();
            return;
        }
        const Outcome outcome = m_settings.singlePass == 1 ? SinglePass() : TwoPasses();
        TriangulateProgress::End();
        if (outcome == Outcome::kComplete)
            WriteEdges();
    } catch (const std::exception&) {
        // A pool that could not go on has told the user; nothing is written.
    }
    End();
}

TriangulationRun::Outcome TriangulationRun::SinglePass() {
    return EachPoint(kTriangles, [this](const SURVCOORD& rec, unsigned ref) {
        bool joined = false;
        return InsertLines(rec, ref, joined) && (joined || terrainTriangulated(rec) || InsertSite(rec, ref));
    });
}

TriangulationRun::Outcome TriangulationRun::TwoPasses() {
    const Outcome lines = EachPoint("Generating edges (Esc to cancel)", [this](SURVCOORD& rec, unsigned ref) {
        bool joined = false;
        if (!InsertLines(rec, ref, joined))
            return false;
        if (joined)
            terrainMarkTriangulated(rec, ref);
        return true;
    });
    if (lines != Outcome::kComplete)
        return lines;
    TriangulateProgress::End();
    return EachPoint(kTriangles, [this](const SURVCOORD& rec, unsigned ref) {
        return terrainTriangulated(rec) || InsertSite(rec, ref);
    });
}

bool TriangulationRun::InsertLines(const SURVCOORD& rec, unsigned ref, bool& joined) {
    const TINPOINT from = MeshPoint(rec, ref);
    for (int slot = 0; slot < kOwnLines; ++slot) {
        const unsigned otherRef = rec.lines[slot];
        SURVCOORD other{};
        if (otherRef == 0 || (rec.features & (1u << slot)) == 0 || !dbfGrabCoord(other, otherRef))
            continue;
        const TINPOINT to = MeshPoint(other, otherRef);
        if (tinInsertLine(m_mesh, from, to) == 0) {
            FailLine(from, to);
            return false;
        }
        m_cad.gsDisplayLine(from.x, from.y, to.x, to.y, m_pen, 1, 0.0f, nullptr);
        terrainMarkTriangulated(other, otherRef);
        joined = true;
    }
    return true;
}

bool TriangulationRun::InsertSite(const SURVCOORD& rec, unsigned ref) {
    const TINPOINT site = MeshPoint(rec, ref);
    if (tinInsertSite(m_mesh, site, kCoincidence).self == -1) {
        Fail(site.x, site.y, site.x - kPointZoom, site.y - kPointZoom, site.x + kPointZoom, site.y + kPointZoom);
        return false;
    }
    m_cad.gsDisplayPoint(site.x, site.y, m_pen, 0, -2.0f, nullptr);
    return true;
}

void TriangulationRun::WriteEdges() {
    const CBulkBucketWrites bulk;
    TriangulateProgress deleting(m_progress);
    deleting.Begin("Deleting existing breaklines");
    terrainTriangulateDeleteBreakLines(m_settings.surface, deleting);
    TriangulateProgress::End();
    dbfDispStatus("Adding lines to database", 4);
    dbfDispGraph(0, 0, "Adding lines to database");
    TriangulateEdgeCount count;
    count.total = m_mesh.quadEdgeCount;
    tinWalkEdges(m_mesh, terrainTriangulateStoreEdge, &count);
    if (m_settings.retain == 1) {
        // Each line the thinning deletes takes its one triangle with it.
        const long thinned = terrainTriangulateRefinePerimeter();
        count.stored -= thinned;
        count.triangles -= thinned;
    }
    terrainTriangulateTellUnstored(count);
    m_made = terrainTriangulateMadeText(m_settings.surface, m_points, count);
}

void TriangulationRun::FailLine(const TINPOINT& from, const TINPOINT& to) {
    const double x = (from.x + to.x) / 2, y = (from.y + to.y) / 2;
    // The window refuses a box without width or height: a line along an
    // axis, or between coinciding ends, is shown as a point would be there.
    const auto half = [](double from, double to) {
        return std::fabs(to - from) < kCoincidence ? kPointZoom : std::fabs(to - from) / 2;
    };
    const double halfWidth = half(from.x, to.x), halfHeight = half(from.y, to.y);
    Fail(x, y, x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
}

void TriangulationRun::Fail(double x, double y, double minX, double minY, double maxX, double maxY) {
    TriangulateFamily& family = terrainTriangulateFamily();
    family.errorX = x;
    family.errorY = y;
    m_box[0] = minX;
    m_box[1] = minY;
    m_box[2] = maxX;
    m_box[3] = maxY;
    m_failed = true;
    const int answer = MessageBox(terrainMainWindow(),
                                  "Error inserting edge in triangulation\nProbably duplicate points or intersecting "
                                  "feature lines\nDo you want to scan for duplicate points?",
                                  "Triangulation failed", MB_YESNO | MB_ICONERROR);
    m_scanDuplicates = answer == IDYES;
}

void TriangulationRun::End() {
    tinFree(m_mesh);
    TriangulateProgress::End();
    if (m_scanDuplicates) {
        terrainTriangulateRemoveDuplicates();
        m_cad.gsRefresh();
    } else if (!m_failed) {
        // The model just made is shown: its lines are switched on when the
        // surface's or the site's were off.
        if (!m_made.empty() && (dbfIsShowLine() == 0 || dbfShowLine(m_settings.surface) == 0)) {
            if (dbfIsShowLine() == 0)
                dbfToggleLines();
            dbfSetShowLine(m_settings.surface, 1, 1);
        }
        if (dbfIsShowLine() || dbfIsShowContour())
            m_cad.gsRefresh();
        if (!m_made.empty())
            m_cad.gsSetPrompt(m_made.c_str());
    } else {
        dbfSetErrorRedrawHook(terrainTriangulateErrorMarker);
        m_cad.SetDataDirty(true);
        m_cad.gsZoomRect(m_box[0], m_box[1], m_box[2], m_box[3]);
    }
}

}  // namespace

void terrainTriangulateRun() {
    if (terrainState().cad == nullptr)
        return;
    TriangulationRun run;
    run.Run();
}
