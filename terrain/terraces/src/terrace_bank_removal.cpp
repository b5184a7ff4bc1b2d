#include "terrace_bank_removal.h"

#include <cmath>
#include <iterator>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/site/site_points.h"
#include "platform/win/mem_file.h"
#include "terrace_display.h"
#include "terrace_marked_points.h"
#include "terrace_shared.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Escape is read every so many points of a pass over a rectangle: reading it
// lets messages through.
constexpr unsigned kRemovalPollInterval = 1024;

int& Escape() {
    return terrainFamilies().terrace.escape;
}

void DrawSide(unsigned from, unsigned to) {
    SURVCOORD a{}, b{};
    if (!dbfGrabCoord(a, from) || !dbfGrabCoord(b, to))
        return;
    terrainTerraceShowLine(a.y, a.x, b.y, b.x, terrainFamilies().terrace.perimPen, 1);
}

// A feature line between the two, either way round.
bool Joined(unsigned a, unsigned b) {
    SURVCOORD rec{};
    return dbfGrabCoord(rec, b) && dbfIsFeatureLine(rec, a, b) != 0;
}

// The marks of the rectangle cleared, then set on the network's points.
void MarkNetwork(const RRect& rectangle, CMemFile& network, unsigned count, TerraceChangeRecord& changes) {
    // Only the few marked points of the rectangle's ground are read.
    std::vector<unsigned> marked;
    terrainMarkedPoints(rectangle, [](std::uint16_t) { return true; }, nullptr, marked);
    SURVCOORD rec{};
    for (const unsigned ref : marked) {
        if (dbfGrabCoord(rec, ref)) {
            rec.work[0] = 0;
            changes.StoreFlags(rec, ref);
        }
    }
    network.SeekToBegin();
    for (unsigned i = 0; i < count; ++i) {
        std::uint32_t ref = 0;
        if (network.Read(&ref, sizeof ref) != sizeof ref)
            break;
        if (dbfGrabCoord(rec, ref) && rec.work[0] != 1) {
            rec.work[0] = 1;
            changes.StoreFlags(rec, ref);
        }
    }
}

// Every line of the point at ref deleted, each change into changes.
void CutLoose(unsigned ref, TerraceChangeRecord& changes) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return;
    for (unsigned other : rec.lines)
        if (other != 0)
            changes.DelLine(ref, other, 0, 1);
    for (unsigned other : rec.shadows)
        if (other != 0)
            changes.DelLine(other, ref, 0, 1);
}

// Escape read as a walk of every point of the window would read it, every
// so many points it meets, though only the marked points of the terrace are
// read: those passed over are counted as the walk tests them.
class RemovalPolls {
public:
    explicit RemovalPolls(bool escapable) : m_escapable(escapable) {}
    void Met() { ++m_met; }
    // Whether a read due for the points met so far found Escape.
    bool Escaped() {
        const unsigned due = m_met / kRemovalPollInterval;
        if (!m_escapable || due <= m_polled)
            return false;
        m_polled = due;
        return dbfCheckEscape(Escape(), 1) != 0;
    }

private:
    bool m_escapable;
    unsigned m_met = 0;
    unsigned m_polled = 0;
};

// The generated points of the terrace and its corner marks: the points
// removed (follow keeping its references) or, with detach, cut loose with
// every change recorded there. Escape stops the pass only when escapable.
void ClearBanks(const RRect& rectangle, TerraceChangeRecord* detach, TerraceFollowedRefs* follow,
                bool escapable = true) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    const CSitePointRedraws erasing;
    RemovalPolls polls(escapable);
    const tPointImageTest next = [&](const tPointImage& image) {
        if (terrainTerraceMarked(image.Mark(), image.Surface(), work))
            return true;
        polls.Met();
        return false;
    };
    RRect window = rectangle;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, &window);
    while (ref != 0) {
        polls.Met();
        if (terrainTerraceMarked(rec.work[0], rec.surface, work)) {
            if ((rec.surface & (kTerraceBankFlag | kTerraceEdgeFlag)) != 0 && detach == nullptr) {
                dbfPlotPoint(ref, rec, 0);
                ref = terrainTerraceRemoveInWindow(ref, rec, window, follow);
                if (polls.Escaped())
                    break;
                continue;
            }
            if ((rec.surface & (kTerraceBankFlag | kTerraceEdgeFlag)) != 0) {
                CutLoose(ref, *detach);
                dbfGrabCoord(rec, ref);
            } else if ((rec.surface & kTerraceCornerFlag) != 0) {
                rec.surface &= 0xFF;
                if (detach != nullptr)
                    detach->Store(rec, ref);
                else
                    dbfStoreCoord(rec, ref, 0);
            }
        }
        ref = dbfNextCoordWhere(rec, ref, next);
        if (polls.Escaped())
            break;
    }
}

// A walk that stopped short is told, its place marked; else the user, who
// was asked to delete the banks, would see nothing happen.
void TellWalkFailure(const TerraceWalkFailure& failure) {
    SURVCOORD at{};
    if (failure.at == 0 || !dbfGrabCoord(at, failure.at))
        return;
    dbfSetShowableError(PNT_3D_record{at.x, at.y, at.z});
    dbfSetErrorHook();
    ErrorMessage(failure.round ? "Polygon closes on itself" : "Connecting line not found",
                 terrainMainWindow());
}

}  // namespace

void TerraceChangeRecord::Changing(unsigned ref) {
    if (ref == 0 || m_kept.count(ref) != 0)
        return;
    Change change;
    change.ref = ref;
    if (!dbfGrabCoord(change.before, ref))
        return;
    m_kept.insert(ref);
    m_changes.push_back(change);
}

void TerraceChangeRecord::Added(unsigned ref) {
    if (ref == 0)
        return;
    Change change;
    change.ref = ref;
    change.added = true;
    m_kept.insert(ref);
    m_changes.push_back(change);
}

int TerraceChangeRecord::AddLine(unsigned a, unsigned b, int feature) {
    Changing(a);
    Changing(b);
    return dbfAddLine(a, b, feature, 0);
}

int TerraceChangeRecord::DelLine(unsigned a, unsigned b, int feature, int force) {
    Changing(a);
    Changing(b);
    return dbfDelLine(a, b, feature, force);
}

void TerraceChangeRecord::StoreFlags(SURVCOORD& rec, unsigned ref) {
    // A whole image kept (or a point added) puts the marks back too.
    if (ref != 0 && m_kept.count(ref) == 0 && m_marksKept.insert(ref).second) {
        SURVCOORD before{};
        if (dbfGrabCoord(before, ref)) {
            MarkChange change;
            change.ref = ref;
            std::copy(std::begin(before.work), std::end(before.work), change.before);
            m_marks.push_back(change);
        }
    }
    dbfStoreCoordFlags(rec, ref);
}

void TerraceChangeRecord::Store(SURVCOORD& rec, unsigned ref) {
    Changing(ref);
    dbfStoreCoord(rec, ref, 0);
}

int TerraceChangeRecord::AddCoord(SURVCOORD& rec, unsigned& ref) {
    const int added = dbfAddCoord(rec, ref);
    if (added != 0)
        Added(ref);
    return added;
}

void TerraceChangeRecord::Undo() {
    // The last added point is the last of its bucket, so taking it away moves
    // no other point; its partners' images, kept before, are put back after.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        if (change->added)
            dbfRemCoord(change->ref);
        else
            dbfStoreCoord(change->before, change->ref, 1);
    }
    // A mark kept alone was changed before any whole image was taken, so it
    // goes back last.
    for (const MarkChange& change : m_marks) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, change.ref))
            continue;
        std::copy(std::begin(change.before), std::end(change.before), rec.work);
        dbfStoreCoordFlags(rec, change.ref);
    }
    Clear();
}

void TerraceChangeRecord::Clear() {
    m_changes.clear();
    m_marks.clear();
    m_kept.clear();
    m_marksKept.clear();
}

int terrainTerraceRebuildPerimeter(unsigned start, TerraceChangeRecord& changes,
                                   TerraceWalkFailure* failure) {
    unsigned current = start, previous = 0, kept = start;
    double previousBearing = 0;
    // A walk that goes along a line the same way twice goes round for ever.
    std::unordered_set<std::uint64_t> walked;
    for (;;) {
        SURVCOORD here{};
        if (!dbfGrabCoord(here, current))
            return 0;
        unsigned slots[kOwnLines + kShadowLines];
        std::copy(std::begin(here.lines), std::end(here.lines), slots);
        std::copy(std::begin(here.shadows), std::end(here.shadows), slots + kOwnLines);
        unsigned best = 0;
        double bestTurn = 9999, bestBearing = 0;
        bool bestEdge = false;
        for (unsigned candidate : slots) {
            SURVCOORD there{};
            if (candidate == 0 || candidate == previous || !dbfGrabCoord(there, candidate) ||
                (there.surface & kTerraceBankFlag) != 0)
                continue;
            double distance = 0, bearing = 0;
            coreSurvJoin(here.y, here.x, there.y, there.x, distance, bearing);
            double turn = bearing - previousBearing;
            if (std::fabs(turn) > kPi + coreTolerance(kPi))
                turn -= 2 * kPi * (turn > 0 ? 1 : -1);
            // Ties keep the earlier line.
            if (turn < bestTurn - coreTolerance(bestTurn)) {
                best = candidate;
                bestTurn = turn;
                bestBearing = bearing;
                bestEdge = (there.surface & kTerraceEdgeFlag) != 0;
            }
        }
        if (best == 0 || !walked.insert(static_cast<std::uint64_t>(current) << 32 | best).second) {
            if (failure != nullptr)
                *failure = {current, best != 0};
            return 0;
        }
        changes.DelLine(current, best, 0, 1);
        if (bestEdge) {
            previous = current;
        } else {
            // A side that cannot be stored would leave the outline open.
            if (kept != best) {
                if (changes.AddLine(kept, best, 1) == 0 && !Joined(kept, best))
                    return 0;
                DrawSide(kept, best);
            }
            previous = kept;
            kept = best;
        }
        previousBearing = bestBearing;
        current = best;
        if (current == start) {
            if (kept != start) {
                if (changes.AddLine(kept, start, 1) == 0 && !Joined(kept, start))
                    return 0;
                DrawSide(kept, start);
            }
            return 1;
        }
        if (dbfCheckEscape(Escape(), 1) != 0)
            return 0;
    }
}

int terrainTerraceRebuildPerimeter(unsigned start) {
    TerraceChangeRecord changes;
    const int closed = terrainTerraceRebuildPerimeter(start, changes);
    if (closed == 0)
        changes.Undo();
    return closed;
}

namespace {

// The network marked, the delete question (mode 0) and the perimeter
// rebuilt, each change into changes; on failure they are undone.
int MarkAndRebuild(unsigned& ref, RRect& rectangle, TerraceChangeRecord& changes) {
    TerraceCommandState& state = terrainFamilies().terraceState;
    dbfSetErrorRedrawHook(nullptr);
    dbfDispStatus("Locating connecting points (Esc to cancel)", 4);
    {
        CMemFile network;
        const unsigned count = dbfFindLeftMost(ref, state.terraceSurface, &network);
        // Without a work-surface point the reference stays where it was.
        SURVCOORD leftmost{};
        if (count == 0 || !dbfGrabCoord(leftmost, ref) || leftmost.surface != state.terraceSurface) {
            dbfDispStatus(nullptr, 5);
            changes.Undo();
            return 0;
        }
        dbfPolyLimitsEx(&rectangle, count, &network);
        MarkNetwork(rectangle, network, count, changes);
    }
    dbfDispStatus(nullptr, 5);
    if (dbfCheckEscape(Escape(), 1) != 0 ||
        (state.mode == kTerraceDeleteBanks &&
         !terrainTerraceAsk("OK to delete terrace bank points", "Delete"))) {
        changes.Undo();
        return 0;
    }
    dbfDispStatus("Rebuilding terrace perimeter (Esc to cancel)", 4);
    TerraceWalkFailure failure;
    const int closed = terrainTerraceRebuildPerimeter(ref, changes, &failure);
    dbfDispStatus(nullptr, 5);
    if (closed == 0) {
        // Half a walk would leave sides deleted and joined anew: the terrace
        // goes back as it was, marks and all.
        changes.Undo();
        TellWalkFailure(failure);
        return 0;
    }
    return 1;
}

}  // namespace

int terrainTerraceDetachBanks(unsigned& ref, RRect& rectangle, TerraceChangeRecord& changes) {
    if (MarkAndRebuild(ref, rectangle, changes) == 0)
        return 0;
    ClearBanks(rectangle, &changes, nullptr);
    return 1;
}

void terrainTerraceRemoveBankPoints(const RRect& rectangle, TerraceFollowedRefs& follow, bool escapable) {
    dbfDispStatus("Removing bank points (Esc to cancel)", 4);
    ClearBanks(rectangle, nullptr, &follow, escapable);
    dbfDispStatus(nullptr, 5);
}

int terrainTerraceResetBanks(unsigned& ref, RRect& rectangle, TerraceFollowedRefs* follow) {
    TerraceChangeRecord changes;
    if (MarkAndRebuild(ref, rectangle, changes) == 0)
        return 0;
    changes.Clear();
    TerraceFollowedRefs own;
    TerraceFollowedRefs& followed = follow != nullptr ? *follow : own;
    followed.Follow(ref);
    terrainTerraceRemoveBankPoints(rectangle, followed);
    return 1;
}
