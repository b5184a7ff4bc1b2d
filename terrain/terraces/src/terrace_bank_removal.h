#pragma once
// A terrace taken back to its bare perimeter: its network marked, its sides
// walked again as direct feature lines between its own vertices, and the bank
// and edge points of an earlier bank generation removed. The changes of the
// walk are kept in a change record, so that a walk that fails puts every
// record back as it was.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

// Surface-word flags of the points a bank generation makes.
constexpr std::uint16_t kTerraceBankFlag = 0x8000;
constexpr std::uint16_t kTerraceEdgeFlag = 0x4000;
// A perimeter vertex at a concave corner whose bank made a foot point.
constexpr std::uint16_t kTerraceCornerFlag = 0x0800;

// The point records an edit of a terrace changes in place and the points it
// adds, in order, so that undoing them, the last first, leaves the point
// database as it was before the first. Each record's image is kept before its
// first change only; a change of the marks alone keeps the marks alone, as a
// pass over a large ground changes them on every point.
class TerraceChangeRecord {
public:
    // The point at ref is about to change in place (its lines or surface word).
    void Changing(unsigned ref);
    // The edit added the point at ref.
    void Added(unsigned ref);

    // The database's own calls with their changes recorded first.
    int AddLine(unsigned a, unsigned b, int feature);
    int DelLine(unsigned a, unsigned b, int feature, int force);
    // Only the marks (the status bytes) of rec change.
    void StoreFlags(SURVCOORD& rec, unsigned ref);
    void Store(SURVCOORD& rec, unsigned ref);
    int AddCoord(SURVCOORD& rec, unsigned& ref);

    // Every change undone, the last first; the record is then empty.
    void Undo();
    // The changes kept as they are: the record forgets them.
    void Clear();
    bool Empty() const { return m_changes.empty() && m_marks.empty(); }
    std::size_t Size() const { return m_changes.size() + m_marks.size(); }

private:
    struct Change {
        unsigned ref = 0;
        bool added = false;
        SURVCOORD before{};
    };
    struct MarkChange {
        unsigned ref = 0;
        std::uint8_t before[sizeof(SURVCOORD::work)] = {};
    };
    std::vector<Change> m_changes;
    std::vector<MarkChange> m_marks;
    std::unordered_set<unsigned> m_kept;       // whole images kept, or added
    std::unordered_set<unsigned> m_marksKept;  // marks alone kept
};

class TerraceFollowedRefs;

// The banks of the terrace at ref removed: ref becomes the leftmost
// work-surface point of its network and rectangle the network's limits
// widened by 10. 1 when the banks were removed (also when Escape stopped the
// removal pass), 0 when nothing was removed. A perimeter walk that fails
// leaves the point database as it was before the call; a dead end or a round
// is told and its place marked. follow, when given, goes on naming its points
// while the removal moves them.
int terrainTerraceResetBanks(unsigned& ref, RRect& rectangle, TerraceFollowedRefs* follow = nullptr);

// The same in two halves, for a caller that may yet go back. The first marks
// the network, rebuilds its perimeter, cuts the bank and edge points loose
// from every line and clears the corner marks, each change into changes;
// undoing them puts the terrace back as it was. On failure it has undone
// changes itself (also what the caller had recorded) and answers 0.
int terrainTerraceDetachBanks(unsigned& ref, RRect& rectangle, TerraceChangeRecord& changes);
// The second removes the loose bank and edge points of the rectangle. After
// the first half it goes on through Escape: a loose point belongs to no
// network, so no later removal would find one left behind.
void terrainTerraceRemoveBankPoints(const RRect& rectangle, TerraceFollowedRefs& follow,
                                    bool escapable = true);

// The perimeter walked from start, the leftmost terrace point, always on the
// sharpest left turn: bank points are never entered and edge points are
// stepped over, every side becoming one feature line between the terrace's
// own vertices. 1 when the walk came back to start, 0 at a dead end, on
// Escape or when it would go along a line the same way a second time (a
// round that never meets start). Every change goes into changes; the caller
// undoes them on failure. failure, when given, receives where a dead end or a
// round stopped the walk (untouched on Escape).
struct TerraceWalkFailure {
    unsigned at = 0;     // the point the walk stood on
    bool round = false;  // it went along a line the same way a second time
};
int terrainTerraceRebuildPerimeter(unsigned start, TerraceChangeRecord& changes,
                                   TerraceWalkFailure* failure = nullptr);
// The same with its changes undone on failure.
int terrainTerraceRebuildPerimeter(unsigned start);
