// The terrace volume's computation: the rows' profiles from the lines read
// once, each row's samples and the prisms between consecutive rows.

#include "terrace_volume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/points/yes_all_message_box.h"
#include "database/road/ground_sections.h"
#include "fence_sections.h"
#include "grid_volume_escape.h"
#include "platform/win/mem_file.h"
#include "terrace_dialog_runners.h"
#include "terrace_display.h"
#include "terrace_perimeter_command.h"
#include "terrace_perimeter_polygon.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr std::uint16_t kBankFlag = 0x8000;
constexpr std::uint8_t kTerracePointMark = 2;
// A depth within this of zero counts as none: such a mean adds no volume, and such a corner no
// area.
constexpr double kZeroDepth = 0.00005;
constexpr double kSign = 1e-12;

// The three comparisons take their tolerance from b and treat values within it as equal: AtMost
// still accepts an a slightly above b, while Below refuses one slightly under it.
bool AtMost(double a, double b) {
    return a <= b + coreTolerance(b);
}
bool Below(double a, double b) {
    return a < b - coreTolerance(b);
}
bool Same(double a, double b) {
    return std::fabs(a - b) <= coreTolerance(b);
}

// The exclusion fences' polygons, read once for the computation.
class ExclusionFences {
public:
    void Clear() { m_fences.clear(); }
    void Load(const TerraceVolumeState& v) {
        m_fences.clear();
        if (v.fences == nullptr)
            return;
        CArray<PNT_2D_record> polygon;
        for (UI_ELEMENT* e = v.fences->First(); e != nullptr; e = e->Next()) {
            const auto* check = static_cast<const FenceCheck*>(e);
            // m_index is the name's place in fenceNames, set when the list was preloaded; an index
            // outside the names is skipped rather than read.
            if (check->m_index < 0 || static_cast<std::size_t>(check->m_index) >= v.fenceNames.size())
                continue;
            polygon.RemoveAll();
            const std::string section =
                terrainFenceSection(v.fenceNames[static_cast<std::size_t>(check->m_index)], true);
            // A fence that cannot be read, or has fewer than three points, encloses nothing and is
            // left out.
            if (dbfGrabFence(section.c_str(), polygon) <= 0 || polygon.GetSize() < 3)
                continue;
            m_fences.push_back({check->m_rect, std::make_unique<tPreparedPolygon>(polygon)});
        }
    }
    // The rectangle taken at the preload is tested first, so the dearer polygon test runs only for
    // points near a fence. The first fence that holds the point settles the answer.
    bool Excludes(double x, double y) const {
        const PNT_2D_record p{x, y};
        for (const Fence& f : m_fences)
            if (coreCheckInRect(p, f.rect) && f.polygon->Contains(p) != 0)
                return true;
        return false;
    }

private:
    struct Fence {
        RRect rect;
        std::unique_ptr<tPreparedPolygon> polygon;
    };
    std::vector<Fence> m_fences;
};

// One set for the whole library: terrainCalcTerraceVolume fills or empties it before the rows are
// computed, and terrainTerraceRowDepths reads it from here rather than through a parameter.
ExclusionFences& LoadedFences() {
    static ExclusionFences fences;
    return fences;
}

}  // namespace

// The fence list of the selected names, as the contours build theirs.
void terrainTerracePreloadFences(TerraceVolumeState& v) {
    dbfDispStatus("Preloading selected fences...", 4);
    v.fences = std::make_unique<UI_LIST>();
    CArray<PNT_2D_record> polygon;
    for (std::size_t i = 0; i < v.fenceNames.size(); ++i) {
        auto check = std::make_unique<FenceCheck>();
        check->m_index = static_cast<int>(i);
        polygon.RemoveAll();
        dbfGrabFence(terrainFenceSection(v.fenceNames[i], true).c_str(), polygon);
        dbfPolyToRect(polygon, &check->m_rect);
        v.fences->Add(check.release());
    }
    dbfDispStatus(nullptr, 5);
}

// A list entry holds only an index into fenceNames, so the names and the list are dropped
// together.
void terrainTerraceReleaseFences(TerraceVolumeState& v) {
    v.fenceNames.clear();
    v.fences.reset();
}

namespace {

// One pass over neighbouring pairs drops the second of a pair alike; the
// pass goes on past the point after a removal, so of three alike one copy
// may stay.
void DropCopies(TerraceProfile& profile) {
    if (profile.size() < 2)
        return;
    std::size_t kept = 1;
    bool removed = false;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const TerraceProfilePoint& p = profile[i];
        // The comparison is with the last point kept, and is skipped straight after a removal: of
        // four points alike, the first and the third stay.
        if (!removed && Same(profile[kept - 1].offset, p.offset) &&
            Same(profile[kept - 1].elevation, p.elevation)) {
            removed = true;
            continue;
        }
        removed = false;
        profile[kept++] = p;
    }
    profile.resize(kept);
}

// The profile's readers rely on rising offsets: the elevation lookup searches by halves, and front
// and back are taken as the ends. A stable sort keeps crossings at one offset in the order they
// were added.
void SortProfile(TerraceProfile& profile) {
    std::stable_sort(
        profile.begin(), profile.end(),
        [](const TerraceProfilePoint& a, const TerraceProfilePoint& b) { return a.offset < b.offset; });
}

// Band k and, in band mode, each band below it take their part of the depth.
void AddToBands(double depth, bool fill, TerraceVolumeState& v) {
    const TerraceCommandState& s = terrainFamilies().terraceState;
    const int k = terrainDepthBand(depth);
    const double a = v.triangleArea;
    // depth comes in positive for cut as well as fill, so the subtraction leaves the cut column
    // negative.
    auto add = [&](int band, double volume) {
        if (fill)
            v.table[static_cast<std::size_t>(band)].fill += volume;
        else
            v.table[static_cast<std::size_t>(band)].cut -= volume;
    };
    // Outside band mode the whole volume goes to the band of its mean depth; a depth in band 0 has
    // no lower band to share with.
    if (s.bandVolumes == 0 || k == 0) {
        add(k, depth * a);
        return;
    }
    // With limits 1, 2 and 3, a depth of 2.5 falls in band 2: that band takes 0.5, band 0 takes 1
    // and band 1 takes 1, which together make up 2.5 again.
    add(k, (depth - s.depthIntervals[k - 1]) * a);
    add(0, s.depthIntervals[0] * a);
    for (int j = 1; j < k; ++j)
        add(j, (s.depthIntervals[j] - s.depthIntervals[j - 1]) * a);
}

void AddPrism(double a, double b, double c, TerraceVolumeState& v) {
    // The volume over a triangle is the mean of its corner depths times its area. On a grid of 10
    // the triangle is 50, so depths 0.3, 0 and 0 give a mean of 0.1 and a volume of 5.
    double m = (a + b + c) / 3;
    if (std::fabs(m) < kZeroDepth)
        m = 0;
    double share = 0;
    // Each corner with a depth brings a third of the triangle's area. The whole share goes to fill
    // or cut by the sign of the mean, whatever the sign of the single corner.
    for (double d : {a, b, c})
        if (std::fabs(d) > kZeroDepth)
            share += v.thirdArea;
    if (m > kSign) {
        v.fillVolume += m * v.triangleArea;
        v.fillArea += share;
        AddToBands(m, true, v);
    } else if (m < -kSign) {
        v.cutVolume += m * v.triangleArea;
        v.cutArea += share;
        AddToBands(-m, false, v);
    }
}

void DrawSample(double x, double y, double depth) {
    const TerraceFamily& f = terrainFamilies().terrace;
    // The display's hook takes y before x, and without a hook nothing is drawn. A sample with no
    // depth takes the cut pen.
    if (auto sample = terrainTerraceDisplay().sample)
        sample(y, x, depth > kSign ? f.fillPen : f.cutPen);
}

void MissingGroundRow(double rowY) {
    TerraceVolumeState& v = terrainTerraceVolumeState();
    // Told once, not for each row. terrainCalcTerraceVolume resets the flag only when it runs with
    // its dialog, so the repeated runs of the optimise mode do not bring the message back.
    if (v.missingGroundShown)
        return;
    v.missingGroundShown = true;
    char text[160];
    std::snprintf(text, sizeof text,
                  "Missing ground - Volumes will be incorrect\n\nFirst row without ground: %.3lf", rowY);
    InfoMessage(text, terrainMainWindow());
}

}  // namespace

TerraceVolumeState& terrainTerraceVolumeState() {
    static TerraceVolumeState state;
    return state;
}

namespace {

// The walk's places of the limits' points by reference, by open addressing:
// a map's node for every point was the dearest part of the gathering.
class PlacesByRef {
public:
    explicit PlacesByRef(const std::vector<unsigned>& refs) {
        // The size is a power of two at least twice the number of references, so half the cells or
        // more stay empty and the search in Slot must end. m_shift falls by one for each doubling:
        // 100 references give 256 cells and a shift of 56, which leaves the product's top 8 bits.
        std::size_t size = 16;
        for (m_shift = 60; size < 2 * refs.size(); --m_shift)
            size *= 2;
        m_mask = size - 1;
        m_cells.assign(size, Cell{});
        // The first place of a reference met twice stands, as a map's emplace keeps it.
        for (std::size_t place = 0; place < refs.size(); ++place) {
            Cell& cell = m_cells[Slot(refs[place])];
            if (cell.place == 0)
                cell = {refs[place], static_cast<std::uint32_t>(place + 1)};
        }
    }
    // The place of ref, or -1 when the walk did not meet it.
    long Find(unsigned ref) const {
        const Cell& cell = m_cells[Slot(ref)];
        return cell.place == 0 ? -1 : static_cast<long>(cell.place) - 1;
    }

private:
    struct Cell {
        unsigned ref = 0;
        std::uint32_t place = 0;  // the place + 1; 0: empty
    };
    // The cell of ref, or the empty one where it would go.
    std::size_t Slot(unsigned ref) const {
        // The product is 64 bits wide and wraps; the shift then leaves a number below the cell
        // count. From there the search goes cell by cell, the mask taking it from the last cell
        // back to the first.
        std::size_t at = static_cast<std::size_t>(ref * 0x9E3779B97F4A7C15ull >> m_shift);
        while (m_cells[at].place != 0 && m_cells[at].ref != ref)
            at = (at + 1) & m_mask;
        return at;
    }
    std::vector<Cell> m_cells;
    std::size_t m_mask = 0;
    int m_shift = 60;  // the product's top bits, as many as the table has cells
};

}  // namespace

// Works in two stages: the walk copies the points and their partners' references into memory, then
// the lines are built from those copies, so the database is read again only for partners the walk
// did not meet. False means Escape stopped it; m_order is then still empty and the lines are not
// to be used.
bool TerraceRowLines::Gather(const RRect& limits, std::uint16_t ground, std::uint16_t terrace, int& escape) {
    m_lines.clear();
    m_order.clear();
    m_spanning.clear();
    m_entered = 0;
    struct Held {
        double x, y, z;
        std::uint16_t surface;
        int profile;  // 0 ground, 1 terrace, -1 neither
    };
    std::vector<unsigned> refs;
    std::vector<Held> held;
    // One profile point and its stretch of partners, from first up to but not including end. A
    // single vector for all the partners spares an allocation for each point.
    struct Owner {
        std::uint32_t place;
        std::uint32_t first, end;
    };
    std::vector<Owner> owners;
    std::vector<std::uint32_t> partners;
    GridEscape poll(escape);
    RRect window = limits;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        int profile = -1;
        // Ground is tested first, so a point whose surface matches both counts as ground. A
        // terrace point also needs its mark; unmarked points of that surface belong to neither
        // profile.
        if (dbfCheckSurface(rec.surface, ground) != 0)
            profile = 0;
        else if (dbfCheckSurface(rec.surface, terrace) != 0 && rec.work[0] == kTerracePointMark)
            profile = 1;
        // Points of neither profile are kept too: as the far end of a line they give their
        // position without another database read.
        refs.push_back(ref);
        held.push_back(Held{rec.x, rec.y, rec.z, rec.surface, profile});
        if (profile >= 0) {
            Owner o{static_cast<std::uint32_t>(held.size() - 1), static_cast<std::uint32_t>(partners.size()), 0};
            for (std::uint32_t other : rec.lines)
                if (other != 0)
                    partners.push_back(other);
            // Links held as shadows are taken as lines like the others; a zero is an empty entry.
            for (std::uint32_t other : rec.shadows)
                if (other != 0)
                    partners.push_back(other);
            o.end = static_cast<std::uint32_t>(partners.size());
            owners.push_back(o);
        }
        if (poll.Poll())
            return false;
    }
    const PlacesByRef places(refs);
    m_lines.reserve(partners.size());
    SURVCOORD far{};
    for (const Owner& o : owners) {
        const Held& p = held[o.place];
        const unsigned ref = refs[o.place];
        for (std::uint32_t k = o.first; k < o.end; ++k) {
            const unsigned other = partners[k];
            const long found = places.Find(other);
            // True when the far end is itself an owner on the same profile, and so may list this
            // line too. Between a ground and a terrace point it is false from either end, so their
            // line can enter both profiles.
            const bool same = found >= 0 && held[static_cast<std::size_t>(found)].profile == p.profile;
            // Met from both ends, a line gives the same crossing twice: it
            // is kept once, from the end of the lower reference.
            if (same && other < ref)
                continue;
            // An end beyond the limits is read from the database. Its profile of -1 has no effect,
            // since same is already settled, and a line whose end cannot be read is left out.
            Held q{};
            if (found >= 0)
                q = held[static_cast<std::size_t>(found)];
            else if (dbfGrabCoord(far, other))
                q = {far.x, far.y, far.z, far.surface, -1};
            else
                continue;
            // A line belongs to a bank only when both its ends carry the flag; one that merely
            // starts on a bank is an ordinary line.
            const bool bank = (p.surface & kBankFlag) != 0 && (q.surface & kBankFlag) != 0;
            m_lines.push_back({p.x, p.y, p.z, q.x, q.y, q.z, std::min(p.y, q.y), std::max(p.y, q.y),
                               p.profile == 1, bank, same});
        }
        if (poll.Poll())
            return false;
    }
    // The lines' order by their lowest y is sorted through keys: the same
    // comparisons give the same order of lines alike in y as sorting the
    // lines themselves, without moving them.
    struct Key {
        double low;
        std::uint32_t line;
    };
    std::vector<Key> keys(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        keys[i] = {m_lines[i].low, static_cast<std::uint32_t>(i)};
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.low < b.low; });
    m_order.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_order[i] = keys[i].line;
    return true;
}

// Offsets run from maxX towards smaller x: with maxX 500, a crossing at x 480 has offset 20. The
// code of 1 marks a bank line for the elevation lookup.
void terrainAddRowCrossings(double maxX, double rowY, const TerraceRowLines::Line& line,
                            TerraceProfile& profile) {
    const int code = line.bank ? 1 : 0;
    const double dy = line.qy - line.py;
    if (dy == 0) {
        // Along the row each end is a crossing, the far one only when it
        // would have given itself.
        profile.push_back({maxX - line.px, line.pz, code});
        if (line.bothEnds)
            profile.push_back({maxX - line.qx, line.qz, code});
        return;
    }
    // Kept on the line: a row within the tolerance of an end does not carry
    // the crossing past it.
    const double t = std::clamp((rowY - line.py) / (dy + 1e-21), 0.0, 1.0);
    profile.push_back({maxX - (line.px + (line.qx - line.px) * t), line.pz + t * (line.qz - line.pz), code});
}

void terrainTerraceRowSections(double maxX, double rowY, const RRect& limits, TerraceRowLines& lines,
                               TerraceProfile& ground, TerraceProfile& terrace) {
    ground.clear();
    terrace.clear();
    lines.Spanning(rowY, [&](const TerraceRowLines::Line& l) {
        terrainAddRowCrossings(maxX, rowY, l, l.terrace ? terrace : ground);
    });
    // Sorted before the ends are read below: only then are front and back the lowest and highest
    // offsets.
    SortProfile(ground);
    SortProfile(terrace);
    if (!ground.empty() && !terrace.empty()) {
        const std::uint16_t base = terrainFamilies().terraceState.groundSurface;
        const double reach = std::fabs(limits.minX - limits.maxX);
        const double first = terrace.front().offset;
        const double last = terrace.back().offset;
        // The ground about a terrace end, from lines whose points lie beyond
        // the limits. Where there is none the end is left to the
        // missing-ground question rather than taken at datum 0; ground found
        // at datum 0 is ground.
        double z = 0;
        // The height is asked at y, then x, so the offset is turned back into x first: terrace
        // from offset 20, ground from 25 and maxX 500 ask at x 480. Placed at the front, the new
        // point keeps the profile in order without another sort.
        if (Below(first, ground.front().offset) && dbfFindHeight(rowY, maxX - first, base, reach, z))
            ground.insert(ground.begin(), {first, z, 0});
        if (Below(ground.back().offset, last) && dbfFindHeight(rowY, maxX - last, base, reach, z))
            ground.push_back({last, z, 0});
    }
    DropCopies(ground);
    DropCopies(terrace);
}

// A profile point within kOnPoint of the offset answers with its own elevation; otherwise the
// height is interpolated between the neighbours on either side. When nothing answers, the result
// is false and elevation stays 0. The profile must be sorted by offset.
bool terrainTerraceProfileElevation(double offset, const TerraceProfile& profile, double& elevation) {
    constexpr double kOnPoint = 0.0005;
    elevation = 0;
    // Nothing before the first point within reach of the offset can answer.
    auto at = std::lower_bound(profile.begin(), profile.end(), offset - kOnPoint,
                               [](const TerraceProfilePoint& p, double c) { return p.offset < c; });
    std::size_t i = static_cast<std::size_t>(at - profile.begin());
    if (i > 0)
        --i;
    for (; i < profile.size(); ++i) {
        const TerraceProfilePoint& b = profile[i];
        if (std::fabs(b.offset - offset) < kOnPoint - coreTolerance(kOnPoint)) {
            elevation = b.elevation;
            return true;
        }
        // The first point has no neighbour before it, so it can answer only by lying on the
        // offset.
        if (i == 0)
            continue;
        const TerraceProfilePoint& a = profile[i - 1];
        if (Below(a.offset, offset) && Below(offset, b.offset)) {
            // The stretch between two neighbouring bank crossings gives no elevation, so
            // terrainTerraceRowDepths leaves out a terrace sample that falls there.
            if (a.code == 1 && b.code == 1)
                return false;
            // Between offset 10 at height 5 and offset 20 at height 7, an offset of 12 gives 5.4.
            elevation = a.elevation -
                        (a.elevation - b.elevation) * (a.offset - offset) / (a.offset - b.offset + 1e-21);
            return true;
        }
        // Offsets rise, so once a point lies past the reach no later pair can enclose the offset.
        if (b.offset > offset + kOnPoint)
            break;
    }
    return false;
}

// Returns 1 to go on and 0 to stop. An answer of 2 is remembered in continueForAll, which spares
// the question until the next computation resets it.
int terrainConfirmMissingGround(double rowY, double x) {
    TerraceVolumeState& v = terrainTerraceVolumeState();
    if (v.continueForAll != 0)
        return 1;
    const int answer = dbfYesToAllMessagebox(
        "The design surface extends beyond the ground surface extents. Continuing will use the nearest "
        "elevation on this grid line. We suggest you correct the ground surface. Do you want to continue?",
        "Insufficient ground data");
    if (answer == 2)
        v.continueForAll = 1;
    if (answer != 0)
        return 1;
    // The sample's place is stored before the redraw hook is set, so the marker has its position
    // whenever it is drawn.
    v.markerY = rowY;
    v.markerX = x;
    dbfSetErrorRedrawHook(terrainTerraceDisplay().missingGroundMarker);
    return 0;
}

// Fills the row with the terrace's depth over the ground at each grid column. It returns 0 only
// when the user declines to go on past the ground's extents; a row whose profiles are too short
// returns 1 with depths of 0.
int terrainTerraceRowDepths(double maxX, double rowY, double width, double g, TerraceRow& row,
                            const TerraceProfile& ground, const TerraceProfile& terrace,
                            const TerracePerimeterRow& perimeter) {
    // The caller swaps two rows back and forth, so this one still holds the values of an earlier
    // row.
    row.depth.fill(0);
    row.sampled.fill(0);
    row.reach = 0;
    if (terrace.size() < 2)
        return 1;
    if (ground.size() < 2) {
        MissingGroundRow(rowY);
        return 1;
    }
    const double t1 = terrace.front().offset, t2 = terrace.back().offset;
    const double g1 = ground.front().offset, g2 = ground.back().offset;
    const bool exclusions = terrainFamilies().terraceState.exclusions != 0;
    const ExclusionFences& fences = LoadedFences();
    for (int j = 0; j < kTerraceRowSamples; ++j) {
        const double o = j * g;
        if (!AtMost(o, width))
            break;
        // Counts the columns within the width, sampled or not; terrainAccumulatePrisms uses it to
        // stop early.
        row.reach = static_cast<std::size_t>(j) + 1;
        if (!AtMost(t1, o) || !AtMost(o, t2))
            continue;
        const auto k = static_cast<std::size_t>(j);
        double level = 0;
        row.sampled[k] = terrainTerraceProfileElevation(o, terrace, level) ? 1 : 0;
        // A failed lookup leaves level at 0, so a sample without terrace carries no depth into the
        // prisms.
        row.depth[k] = level;
        const double x = maxX - o;
        double groundLevel = 0;
        // Past the ground's ends the nearest end lends its elevation once the user agrees: with
        // ground from 5 to 40, a sample at 45 takes the height at 40.
        if (Below(o, g1) || Below(g2, o)) {
            if (terrainConfirmMissingGround(rowY, x) == 0)
                return 0;
            groundLevel = Below(o, g1) ? ground.front().elevation : ground.back().elevation;
        } else {
            terrainTerraceProfileElevation(o, ground, groundLevel);
        }
        if (row.sampled[k] == 0)
            continue;
        // A sample outside the perimeter or inside an exclusion fence goes back to depth 0, which
        // brings no area for its corner. Both tests take x itself, not the offset.
        if (!perimeter.Contains(x) || (exclusions && fences.Excludes(x, rowY))) {
            row.sampled[k] = 0;
            row.depth[k] = 0;
            continue;
        }
        // Positive where the terrace lies above the ground, which is fill, and negative for cut:
        // terrace 12 over ground 10 gives 2.
        row.depth[k] -= groundLevel;
        DrawSample(x, rowY, row.depth[k]);
    }
    return 1;
}

// The band is the first limit the depth does not exceed, so the limits must rise, and a depth
// right on a limit belongs to the shallower band. Anything deeper than the last limit gets
// kDepthIntervalCount, so the table needs one entry more than there are limits.
int terrainDepthBand(double depth) {
    const double* limits = terrainFamilies().terraceState.depthIntervals;
    for (int k = 0; k < kDepthIntervalCount; ++k)
        if (AtMost(depth, limits[k]))
            return k;
    return kDepthIntervalCount;
}

void terrainAccumulatePrisms(const TerraceRow& row, const TerraceRow& previous, TerraceVolumeState& table) {
    // Past both rows' reach every corner is 0 and a prism adds nothing; the
    // grid is sized to the widest terrace, most rows are far narrower.
    const std::size_t end = std::min<std::size_t>(kTerraceRowSamples, std::max(row.reach, previous.reach) + 1);
    // The extra column closes the last square against a depth of 0: with reaches of 5 and 3, end
    // is 6 and i runs from 1 to 5, where column 5 is zero in both rows.
    for (std::size_t i = 1; i < end; ++i) {
        // Each grid square is split into two triangles along the diagonal from this row's column i
        // to the previous row's column i - 1, hence a triangle area of half the squared interval.
        AddPrism(row.depth[i], row.depth[i - 1], previous.depth[i - 1], table);
        AddPrism(row.depth[i], previous.depth[i], previous.depth[i - 1], table);
    }
}

// Returns 0 when a dialog or the missing-ground question is declined or the input cannot be used,
// and 1 otherwise. Escape also gives 1, so a caller that needs to tell a full result from a
// stopped one must look at the escape flag.
int terrainCalcTerraceVolume(const RRect& limits, CMemFile& perimeter) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    v.continueForAll = 0;
    const bool dialog = s.mode != kTerraceOptimiseVolume;
    const double width = limits.maxX - limits.minX;
    // Only a starting value: the dialog may change it, and the optimise mode fits its own to the
    // width, where 2500 / 999 is rounded up to 3.
    double g = s.gridInterval;
    if (dialog) {
        v.missingGroundShown = false;
        if (terrainTerraceVolumeDialog() == 0)
            return 0;
        g = s.gridInterval;
        // Written as a negation so that an interval that is not a number is refused too. The
        // second test keeps the column at width / g inside the row's fixed array.
        if (!(g > 0) || !Below(width / g, kTerraceRowSamples)) {
            ErrorMessage("Grid interval too small", terrainMainWindow());
            return 0;
        }
        if (s.exclusions != 0) {
            v.fenceNames.clear();
            if (terrainVolumeFenceDialog(&v.fenceNames) == 0)
                return 0;
            terrainTerracePreloadFences(v);
        }
    } else {
        // A whole number of metres that fits the width into a row; a
        // terrace without width still samples at 1 m.
        g = std::max(1.0, std::ceil(std::fabs(limits.minX - limits.maxX) / 999));
    }
    // Frees the polygons read for this run. The names and the list are dropped only when this
    // run's dialog chose them; in the optimise mode they stay for the next run.
    const auto release = [&] {
        LoadedFences().Clear();
        if (dialog && s.exclusions != 0)
            terrainTerraceReleaseFences(v);
    };
    // The perimeter and the fences stay in memory for the whole computation.
    TerracePerimeterPolygon polygon;
    // The traced count when the file holds it, else the whole file.
    std::uint64_t references = perimeter.GetLength() / sizeof(std::uint32_t);
    // A count of 0, or one beyond what the file holds, leaves the number of whole references in
    // the file: 44 bytes make 11.
    if (s.perimeterCount > 0 && s.perimeterCount < references)
        references = s.perimeterCount;
    // The limit is checked before the cast, which would cut a larger 64-bit count down to a wrong
    // one.
    if (references > kTerraceMostPerimeterRefs || !polygon.Load(perimeter, static_cast<unsigned>(references))) {
        release();
        return 0;
    }
    if (s.exclusions != 0)
        LoadedFences().Load(v);
    else
        LoadedFences().Clear();

    // Reset only after the dialogs and the perimeter have succeeded, so until this point the
    // totals of the previous computation stand.
    v.cutVolume = v.fillVolume = v.cutArea = v.fillArea = 0;
    v.table = {};
    v.gridInterval = g;
    v.triangleArea = g * g / 2;
    v.thirdArea = v.triangleArea / 3;

    int& escape = terrainFamilies().terrace.escape;
    TerraceRowLines lines;
    // Stopped here, the run leaves its totals at 0, as no row has been computed.
    if (!lines.Gather(limits, s.groundSurface, s.terraceSurface, escape)) {
        release();
        return 1;
    }
    TerraceProfile ground, terrace;
    TerracePerimeterRow perimeterRow;
    // The prisms need just two neighbouring rows, and swapping the pointers avoids copying their
    // arrays.
    auto current = std::make_unique<TerraceRow>();
    auto previous = std::make_unique<TerraceRow>();
    GridEscape poll(escape);
    for (long r = 0;; ++r) {
        // Computed from the row number rather than by adding g each time, so rounding does not
        // build up over many rows.
        const double y = limits.minY + static_cast<double>(r) * g;
        if (!AtMost(y, limits.maxY))
            break;
        terrainTerraceRowSections(limits.maxX, y, limits, lines, ground, terrace);
        // Prepared again for each row, since the crossings hold for a single y.
        perimeterRow.Prepare(polygon, y);
        if (terrainTerraceRowDepths(limits.maxX, y, width, g, *current, ground, terrace, perimeterRow) == 0) {
            release();
            return 0;
        }
        // The first row has none before it to form prisms with.
        if (r > 0)
            terrainAccumulatePrisms(*current, *previous, v);
        std::swap(current, previous);
        // Stopped between rows, the totals cover only the rows so far, the cut volume is still
        // negative and no report is shown.
        if (poll.Poll()) {
            release();
            return 1;
        }
    }
    // The optimise mode gets the cut volume with its negative sign, as AddPrism summed it, and no
    // report.
    if (!dialog) {
        LoadedFences().Clear();
        return 1;
    }
    release();
    // Made positive for the report, after the last prism has been added.
    v.cutVolume = std::fabs(v.cutVolume);
    terrainTerraceVolumeReport();
    return 1;
}
