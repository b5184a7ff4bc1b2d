// The triangulation run. The surface's old triangle lines stay until the new
// model is complete: the passes read only the feature lines, and the old
// lines are deleted just before the new edges are written, so a failure or
// Escape leaves the surface as it was. What the CAD window shows of it is
// triangulate_run_display.cpp's.

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain_state.h"
#include "tin_mesh.h"
#include "tin_site_batch.h"
#include "triangulate_family.h"
#include "triangulate_points.h"
#include "triangulate_progress.h"
#include "triangulate_run.h"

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
    explicit TriangulationRun(const TriangulateHooks& hooks) : m_hooks(hooks) {}

    TriangulateEnd Run();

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
    // The points not on a line are held while a pass walks the database and go
    // in together afterwards, in an order along the site rather than the
    // database's, each insertion beginning next to the one before.
    TinSiteBatch NewBatch() const;
    Outcome InsertHeld(TinSiteBatch& batch);
    // Inserts the point's feature lines, marking their far ends; false when
    // one was refused. joined tells whether any went in. The held points a
    // line comes near go in before it, as they came before it.
    bool InsertLines(const SURVCOORD& rec, unsigned ref, bool& joined, TinSiteBatch& held);
    bool InsertSite(const TINPOINT& site);
    // The failure at a line: the marker at its middle, the view on its box.
    void FailLine(const TINPOINT& from, const TINPOINT& to);
    void WriteEdges();
    // The failure box kept for the view; the marker goes where the run failed.
    void Fail(double x, double y, double minX, double minY, double maxX, double maxY);
    TriangulateEnd End();

    const TriangulateHooks& m_hooks;
    const TriangulateSettings& m_settings = terrainTriangulateFamily().settings;
    TINMESH m_mesh;
    TriangulateProgress m_progress{dbfApproxPointCount()};
    TriangulateEnd m_end;
    TriangulateExtents m_extents;
    std::vector<unsigned> m_order;  // every database point, in the walk's order
    long m_points = 0;  // the surface's points the last pass visited
};

TriangulateEnd TriangulationRun::Run() {
    // Escape is polled at every point of every walk: the window's messages
    // run only when a few milliseconds have passed, or they would cost more
    // than the walks.
    const CPacedMessagePolls paced;
    TriangulateExtents& extents = m_extents;
    m_progress.Begin("Preparing points for triangulation");
    m_progress.SetTotal(terrainTriangulatePreparePoints(m_settings.surface, extents, m_progress, m_order));
    TriangulateProgress::End();
    if (dbfIsShowLine() || dbfIsShowContour())
        m_hooks.refresh();

    const double s = std::max(extents.maxY - extents.minY, extents.maxX - extents.minX);
    const double x0 = extents.minY - kMargin * s;
    const double y0 = extents.minX - kMargin * s;
    try {
        if (tinInit(m_mesh, TINPOINT{x0, y0, 0, 0}, TINPOINT{x0 + kLeg * s, y0, 0, 0},
                    TINPOINT{x0, y0 + kLeg * s, 0, 0}) == 0) {
            ErrorMessage("Unable to assign triangulation memory", terrainMainWindow());
            return End();
        }
        const Outcome outcome = m_settings.singlePass == 1 ? SinglePass() : TwoPasses();
        TriangulateProgress::End();
        if (outcome == Outcome::kComplete)
            WriteEdges();
    } catch (const std::exception&) {
        // A pool that could not go on has told the user; nothing is written.
    }
    return End();
}

TriangulationRun::Outcome TriangulationRun::SinglePass() {
    TinSiteBatch held = NewBatch();
    const Outcome walk = EachPoint(kTriangles, [&](const SURVCOORD& rec, unsigned ref) {
        bool joined = false;
        if (!InsertLines(rec, ref, joined, held))
            return false;
        if (!joined && !terrainTriangulated(rec))
            held.Add(MeshPoint(rec, ref));
        return true;
    });
    return walk == Outcome::kComplete ? InsertHeld(held) : walk;
}

TriangulationRun::Outcome TriangulationRun::TwoPasses() {
    // Every line is in before the points, so none comes near a held point.
    TinSiteBatch held = NewBatch();
    const Outcome lines = EachPoint("Generating edges (Esc to cancel)", [&](SURVCOORD& rec, unsigned ref) {
        bool joined = false;
        if (!InsertLines(rec, ref, joined, held))
            return false;
        if (joined)
            terrainMarkTriangulated(rec, ref);
        return true;
    });
    if (lines != Outcome::kComplete)
        return lines;
    TriangulateProgress::End();
    const Outcome walk = EachPoint(kTriangles, [&](const SURVCOORD& rec, unsigned ref) {
        if (!terrainTriangulated(rec))
            held.Add(MeshPoint(rec, ref));
        return true;
    });
    return walk == Outcome::kComplete ? InsertHeld(held) : walk;
}

TinSiteBatch TriangulationRun::NewBatch() const {
    return TinSiteBatch(m_extents.minY, m_extents.minX, m_extents.maxY, m_extents.maxX,
                        static_cast<std::size_t>(std::max(0L, dbfApproxPointCount())));
}

TriangulationRun::Outcome TriangulationRun::InsertHeld(TinSiteBatch& batch) {
    const std::vector<TINPOINT> sites = batch.TakeHeldInOrder(kCoincidence);
    TriangulateProgress progress(static_cast<long>(sites.size()));
    progress.Begin(kTriangles);
    for (const TINPOINT& site : sites) {
        progress.Step();
        if (!InsertSite(site))
            return Outcome::kFailed;
        if (Escaped())
            return Outcome::kEscaped;
    }
    return Outcome::kComplete;
}

bool TriangulationRun::InsertLines(const SURVCOORD& rec, unsigned ref, bool& joined, TinSiteBatch& held) {
    const TINPOINT from = MeshPoint(rec, ref);
    for (int slot = 0; slot < kOwnLines; ++slot) {
        const unsigned otherRef = rec.lines[slot];
        SURVCOORD other{};
        if (otherRef == 0 || (rec.features & (1u << slot)) == 0 || !dbfGrabCoord(other, otherRef))
            continue;
        const TINPOINT to = MeshPoint(other, otherRef);
        for (const TINPOINT& site : held.TakeNear(from, to))
            if (!InsertSite(site))
                return false;
        if (tinInsertLine(m_mesh, from, to) == 0) {
            FailLine(from, to);
            return false;
        }
        m_hooks.line(from, to);
        terrainMarkTriangulated(other, otherRef);
        joined = true;
    }
    return true;
}

bool TriangulationRun::InsertSite(const TINPOINT& site) {
    if (tinInsertSite(m_mesh, site, kCoincidence).self == -1) {
        Fail(site.x, site.y, site.x - kPointZoom, site.y - kPointZoom, site.x + kPointZoom, site.y + kPointZoom);
        return false;
    }
    m_hooks.site(site);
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
    TriangulateLineStore lines(std::move(m_order), count);
    tinWalkEdges(m_mesh, TriangulateLineStore::Visit, &lines);
    lines.Store();
    if (m_settings.retain == 1) {
        // Each line the thinning deletes takes its one triangle with it.
        const long thinned = terrainTriangulateRefinePerimeter();
        count.stored -= thinned;
        count.triangles -= thinned;
    }
    terrainTriangulateTellUnstored(count);
    m_end.made = terrainTriangulateMadeText(m_settings.surface, m_points, count);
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
    m_end.box[0] = minX;
    m_end.box[1] = minY;
    m_end.box[2] = maxX;
    m_end.box[3] = maxY;
    m_end.failed = true;
    m_end.scanDuplicates = m_hooks.askScanDuplicates();
}

TriangulateEnd TriangulationRun::End() {
    tinFree(m_mesh);
    TriangulateProgress::End();
    return m_end;
}

}  // namespace

TriangulateEnd terrainTriangulateMesh(const TriangulateHooks& hooks) {
    TriangulationRun run(hooks);
    return run.Run();
}
