#include "terrace_merge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_bulk.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_display.h"
#include "terrace_network_copy.h"
#include "terrace_perimeter_command.h"
#include "terrace_shared.h"
#include "terrain/model_validation.h"
#include "terrain_families.h"
#include "widened_box.h"

namespace {

constexpr std::uint8_t kTerraceMark = 2;
// Ground points this far from a perimeter point in x or y may be joined to it.
constexpr double kStitchReach = 20;
// A perimeter side searches the ground lines at least this far round it.
constexpr double kLeastCutMargin = 25;
// The crossing window reaches past the points it takes in by this much.
constexpr double kCrossingMargin = 0.1;

std::uint16_t Base() {
    return terrainFamilies().terraceState.groundSurface;
}

// Every line reference of a point: its own lines, then its shadows.
template <class F>
void ForEachLine(const SURVCOORD& rec, F f) {
    for (std::uint32_t ref : rec.lines)
        if (ref != 0)
            f(ref);
    for (std::uint32_t ref : rec.shadows)
        if (ref != 0)
            f(ref);
}

bool Meet(const SURVCOORD& a, const SURVCOORD& b, double cy, double cx, double dy, double dx) {
    double y = 0, x = 0;
    return coreIntOnLines(a.y, a.x, b.y, b.x, cy, cx, dy, dx, y, x) != 0;
}

RRect Around(double y, double x, double reach) {
    return terrainWidenedBox(RRect{y, y, x, x}, reach);
}

// The marks of every point of the window cleared: scratch marks other passes
// left would keep ground points near the terrace out of the stitch.
void ClearMarks(const RRect& limits) {
    RRect window = limits;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
        if (rec.work[0] != 0) {
            rec.work[0] = 0;
            dbfStoreCoordFlags(rec, ref);
        }
}

// The copies made ground: the base surface's number, a corner keeping its
// flag, and the terrace's mark.
void PutCopiesOnBase(CMemFile& network, unsigned count) {
    const std::uint16_t base = Base();
    network.SeekToBegin();
    SURVCOORD rec{};
    for (unsigned i = 0; i < count; ++i) {
        std::uint32_t ref = 0;
        if (!terrainReadTerraceRef(network, ref))
            break;
        if (!dbfGrabCoord(rec, ref))
            continue;
        rec.surface = static_cast<std::uint16_t>((base & 0xFF) | (rec.surface & kTerraceCornerFlag));
        rec.work[0] = kTerraceMark;
        dbfStoreCoord(rec, ref, 0);
    }
}

// The base surface's surface word changed for the command's rest and put
// back when it ends: the merge surface stands for the ground while the
// terrace goes into it.
class BaseSurface {
public:
    BaseSurface() : m_kept(Base()) {}
    BaseSurface(const BaseSurface&) = delete;
    BaseSurface& operator=(const BaseSurface&) = delete;
    ~BaseSurface() { terrainFamilies().terraceState.groundSurface = m_kept; }
    void Set(std::uint16_t surface) { terrainFamilies().terraceState.groundSurface = surface; }

private:
    std::uint16_t m_kept;
};

class Progress {
public:
    Progress(const char* text, unsigned total) : m_total(static_cast<int>(total)) {
        dbfDispStatus(text, 4);
        dbfDispGraph(0, m_total, text);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() {
        dbfDispStatus(nullptr, 5);
        dbfDispGraph(0, 0, nullptr);
    }
    void At(unsigned done) const { dbfDispGraph(static_cast<int>(done), m_total, nullptr); }

private:
    int m_total;
};

// The terrace's copies, and their lines and the joins made so far by
// squares of the plan: a terrace side may run far past the window round a
// join and still cross it, as a join from an arm's outer side does across
// the arm into a notch.
class TerraceLineCells {
public:
    // The network's points, and the lines among them each once.
    void AddNetwork(CMemFile& network, unsigned count) {
        network.SeekToBegin();
        SURVCOORD rec{}, other{};
        for (unsigned i = 0; i < count; ++i) {
            std::uint32_t ref = 0;
            if (!terrainReadTerraceRef(network, ref))
                break;
            m_points.insert(ref);
            if (!dbfGrabCoord(rec, ref))
                continue;
            ForEachLine(rec, [&](unsigned to) {
                if (to > ref && dbfGrabCoord(other, to))
                    Add(ref, rec, to, other);
            });
        }
    }
    void Add(unsigned a, const SURVCOORD& first, unsigned b, const SURVCOORD& second) {
        const std::size_t index = m_lines.size();
        m_lines.push_back({a, b, first.y, first.x, second.y, second.x});
        // Squares along the line, a piece of at most one square's side at a
        // time, so that a long diagonal takes squares in proportion to its
        // length.
        const double length = std::hypot(second.y - first.y, second.x - first.x);
        const int pieces = static_cast<int>(std::ceil(length / kCell)) + 1;
        for (int k = 0; k < pieces; ++k) {
            const double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
            const double ya = first.y + (second.y - first.y) * t0, yb = first.y + (second.y - first.y) * t1;
            const double xa = first.x + (second.x - first.x) * t0, xb = first.x + (second.x - first.x) * t1;
            ForEachCell(std::min(ya, yb), std::max(ya, yb), std::min(xa, xb), std::max(xa, xb),
                        [&](std::vector<std::size_t>& cell) {
                            if (cell.empty() || cell.back() != index)
                                cell.push_back(index);
                        });
        }
    }
    bool Holds(unsigned ref) const { return m_points.count(ref) != 0; }
    // Whether the join from p to c meets a line that has neither for an end.
    bool Crossed(unsigned p, const SURVCOORD& from, unsigned c, double cy, double cx) {
        for (std::int64_t row = Square(std::min(from.y, cy) - kReach);
             row <= Square(std::max(from.y, cy) + kReach); ++row)
            for (std::int64_t column = Square(std::min(from.x, cx) - kReach);
                 column <= Square(std::max(from.x, cx) + kReach); ++column) {
                const auto cell = m_cells.find(Key(row, column));
                if (cell == m_cells.end())
                    continue;
                for (std::size_t index : cell->second) {
                    const Line& line = m_lines[index];
                    if (line.a == p || line.b == p || line.a == c || line.b == c)
                        continue;
                    double y = 0, x = 0;
                    if (coreIntOnLines(from.y, from.x, cy, cx, line.y1, line.x1, line.y2, line.x2, y, x) != 0)
                        return true;
                }
            }
        return false;
    }

private:
    // About a join's reach: a join's squares are few.
    static constexpr double kCell = 20;
    struct Line {
        unsigned a, b;
        double y1, x1, y2, x2;
    };
    static std::int64_t Key(std::int64_t row, std::int64_t column) { return row * 4294967296LL + column; }
    static std::int64_t Square(double v) { return static_cast<std::int64_t>(std::floor(v / kCell)); }
    // The squares a rectangle touches are taken widened by this, more than
    // the crossing test's tolerance.
    static constexpr double kReach = 0.001;
    template <class F>
    void ForEachCell(double minY, double maxY, double minX, double maxX, F f) {
        for (std::int64_t row = Square(minY - kReach); row <= Square(maxY + kReach); ++row)
            for (std::int64_t column = Square(minX - kReach); column <= Square(maxX + kReach); ++column)
                f(m_cells[Key(row, column)]);
    }

    std::unordered_set<unsigned> m_points;
    std::vector<Line> m_lines;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> m_cells;
};

// The merge's terrace while it cuts and stitches; none outside it.
TerraceLineCells* g_terraceLines = nullptr;

class TerraceLinesInUse {
public:
    explicit TerraceLinesInUse(TerraceLineCells& cells) { g_terraceLines = &cells; }
    TerraceLinesInUse(const TerraceLinesInUse&) = delete;
    TerraceLinesInUse& operator=(const TerraceLinesInUse&) = delete;
    ~TerraceLinesInUse() { g_terraceLines = nullptr; }
};

}  // namespace

int terrainStitchSector(double bearing) {
    if (std::isnan(bearing))
        return -1;
    constexpr double kEighth = std::numbers::pi / 8;
    if (bearing < -1e-12)
        bearing += 2 * std::numbers::pi;
    for (int k = 0; k < kTerraceStitchSectors; ++k) {
        const double low = (2 * k - 1) * kEighth, high = (2 * k + 1) * kEighth;
        if (k == 0) {
            const double wrap = 15 * kEighth;
            if (bearing >= wrap - coreTolerance(wrap) || bearing <= high + coreTolerance(high))
                return 0;
        } else if (bearing >= low - coreTolerance(low) && bearing <= high + coreTolerance(high)) {
            return k;
        }
    }
    return -1;
}

void terrainNearestBySector(unsigned p, const SURVCOORD& record, TerraceStitchSlots& slots) {
    const std::uint16_t base = Base();
    RRect window = Around(record.y, record.x, kStitchReach);
    SURVCOORD q{};
    for (unsigned ref = dbfStartCoord(q, &window); ref != 0; ref = dbfNextCoord(q, ref)) {
        if (ref == p || q.work[0] != 0 || std::fabs(q.z) <= 1e-12 || dbfCheckSurface(q.surface, base) == 0)
            continue;
        const double distance = std::hypot(q.x - record.x, q.y - record.y);
        const int k = terrainStitchSector(coreGetAngle(q.x - record.x, q.y - record.y));
        if (k < 0)
            continue;
        TerraceStitchSlot& slot = slots[static_cast<std::size_t>(k)];
        if (distance < slot.distance - coreTolerance(slot.distance)) {
            slot.distance = distance;
            slot.ref = ref;
            slot.y = q.y;
            slot.x = q.x;
        }
    }
}

void terrainDropCrossingCandidates(unsigned p, const SURVCOORD& record, TerraceStitchSlots& slots) {
    RRect window = Around(record.y, record.x, 0);
    SURVCOORD rec{}, other{};
    for (const TerraceStitchSlot& slot : slots) {
        if (slot.ref == 0 || !dbfGrabCoord(rec, slot.ref))
            continue;
        ForEachLine(rec, [&](unsigned ref) {
            if (!dbfGrabCoord(other, ref))
                return;
            window.maxY = std::max(window.maxY, other.y);
            window.minY = std::min(window.minY, other.y);
            window.maxX = std::max(window.maxX, other.x);
            window.minX = std::min(window.minX, other.x);
        });
    }
    window = terrainWidenedBox(window, kCrossingMargin);
    const std::uint16_t base = Base();
    SURVCOORD q{};
    for (unsigned qRef = dbfStartCoord(q, &window); qRef != 0; qRef = dbfNextCoord(q, qRef)) {
        if (qRef == p || dbfCheckSurface(q.surface, base) == 0)
            continue;
        ForEachLine(q, [&](unsigned rRef) {
            if (rRef == p || !dbfGrabCoord(other, rRef))
                return;
            for (TerraceStitchSlot& slot : slots) {
                if (slot.ref == 0 || slot.ref == qRef || slot.ref == rRef)
                    continue;
                double y = 0, x = 0;
                if (coreIntOnLines(record.y, record.x, slot.y, slot.x, q.y, q.x, other.y, other.x, y, x) != 0)
                    slot = TerraceStitchSlot{};
            }
        });
    }
    if (g_terraceLines != nullptr)
        for (TerraceStitchSlot& slot : slots)
            if (slot.ref != 0 && g_terraceLines->Crossed(p, record, slot.ref, slot.y, slot.x))
                slot = TerraceStitchSlot{};
}

void terrainStitchPerimeterPoint(unsigned p) {
    TerraceStitchSlots slots{};
    SURVCOORD record{};
    if (!dbfGrabCoord(record, p))
        return;
    terrainNearestBySector(p, record, slots);
    terrainDropCrossingCandidates(p, record, slots);
    const TerraceFamily& family = terrainFamilies().terrace;
    SURVCOORD joined{};
    for (const TerraceStitchSlot& slot : slots) {
        if (slot.ref == 0)
            continue;
        // A join already there, or one the database cannot take, is left.
        if (dbfAddLine(p, slot.ref, 0, 0) != 1)
            continue;
        if (g_terraceLines != nullptr && dbfGrabCoord(joined, slot.ref))
            g_terraceLines->Add(p, record, slot.ref, joined);
        terrainTerraceShowLine(record.y, record.x, slot.y, slot.x, family.perimPen, family.lineType);
    }
}

void terrainCutGroundLines(unsigned a, unsigned b) {
    SURVCOORD first{}, second{};
    if (!dbfGrabCoord(first, a) || !dbfGrabCoord(second, b))
        return;
    double length = 0, direction = 0;
    coreSurvJoin(first.x, first.y, second.x, second.y, length, direction);
    const double margin = std::max(2 * length, kLeastCutMargin);
    RRect window;
    window.maxY = std::max(first.y, second.y) + margin;
    window.minY = std::min(first.y, second.y) - margin;
    window.maxX = std::max(first.x, second.x) + margin;
    window.minX = std::min(first.x, second.x) - margin;
    const std::uint16_t base = Base();
    const TerraceFamily& family = terrainFamilies().terrace;
    const int pen = dbfTerrainPen(base);
    SURVCOORD point{}, now{}, other{};
    for (unsigned ref = dbfStartCoord(point, &window); ref != 0; ref = dbfNextCoord(point, ref)) {
        if (dbfCheckSurface(point.surface, base) == 0)
            continue;
        // The lines as they stand now: a line cut from its other end is gone.
        if (!dbfGrabCoord(now, ref))
            continue;
        ForEachLine(now, [&](unsigned to) {
            // In a merge the copies themselves: a mark 2 another pass left
            // beyond the cleared marks would keep a ground line uncut.
            if (!dbfGrabCoord(other, to) ||
                (g_terraceLines != nullptr ? g_terraceLines->Holds(to) : other.work[0] == kTerraceMark) ||
                !Meet(first, second, now.y, now.x, other.y, other.x))
                return;
            const bool feature = dbfIsFeatureLine(other, ref, to) != 0;
            terrainTerraceShowLine(now.y, now.x, other.y, other.x, pen,
                                   feature ? family.featureLineType : family.lineType, true);
            dbfDelLine(ref, to, 0, 1);
        });
    }
}

int terrainMergeTerrace(CMemFile& network, unsigned networkCount, CMemFile& perimeter,
                        unsigned perimeterCount) {
    if (!terrainTerraceAsk("OK to merge terrace", "Merge"))
        return 0;
    TerraceCommandState& state = terrainFamilies().terraceState;
    BaseSurface base;
    if (state.mergeOnNewSurface != 0) {
        if (dbfDuplicateSurface(state.groundSurface, state.mergeSurface) == 0)
            return 0;
        base.Set(state.mergeSurface);
    }
    if (terrainDuplicateTerraceNetwork(networkCount, network, perimeter) == 0)
        return 0;

    RRect limits;
    dbfPolyLimitsEx(&limits, perimeterCount, &perimeter);
    // The stitch reaches 20 past the perimeter's points, the marking only
    // the limits' 10: what lies between must start unmarked too.
    const RRect reach = terrainWidenedBox(limits, kStitchReach - 10);
    ClearMarks(reach);
    // After an Escape here the terrace still goes in; only the removal of
    // the ground under it is left out.
    terrainMarkGroundUnderTerrace(limits, perimeter);
    PutCopiesOnBase(network, networkCount);
    TerraceLineCells terraceLines;
    terraceLines.AddNetwork(network, networkCount);

    {
        const TerraceLinesInUse inUse(terraceLines);
        const Progress progress("Merging terrace", 2 * perimeterCount);
        perimeter.SeekToBegin();
        std::uint32_t previous = 0;
        for (unsigned i = 0; i < perimeterCount; ++i) {
            std::uint32_t ref = 0;
            if (!terrainReadTerraceRef(perimeter, ref))
                break;
            if (i > 0)
                terrainCutGroundLines(previous, ref);
            previous = ref;
            progress.At(i + 1);
        }
        perimeter.SeekToBegin();
        for (unsigned i = 0; i < perimeterCount; ++i) {
            std::uint32_t ref = 0;
            if (!terrainReadTerraceRef(perimeter, ref))
                break;
            terrainStitchPerimeterPoint(ref);
            progress.At(perimeterCount + i + 1);
        }
        if (terrainFamilies().terrace.escape == 0)
            terrainRemoveMarkedGround(limits);
    }
    if (state.validateMerged != 0)
        terrainScanLineModel(state.groundSurface);
    return 1;
}

void terrainFollowTerracePoint(const SURVCOORD& was, unsigned& ref) {
    SURVCOORD now{};
    const auto same = [&was](const SURVCOORD& rec) {
        return std::strncmp(rec.name, was.name, sizeof was.name) == 0 && rec.y == was.y && rec.x == was.x &&
               rec.z == was.z && rec.surface == was.surface;
    };
    if (dbfGrabCoord(now, ref) && same(now))
        return;
    RRect window = Around(was.y, was.x, coreTolerance(std::max(std::fabs(was.y), std::fabs(was.x))) + 1e-6);
    // The point's surface may be one the walks do not show.
    dbfSetRawWalk(true);
    for (unsigned at = dbfStartCoord(now, &window); at != 0; at = dbfNextCoord(now, at))
        if (same(now)) {
            ref = at;
            break;
        }
    dbfSetRawWalk(false);
}
