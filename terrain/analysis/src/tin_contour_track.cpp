// The walk of one level's contours from triangle to triangle of the line
// model, each walk started from a line of a point in view that the level
// crosses and that no walk of this level has crossed yet.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "contour_stamps.h"
#include "contour_tracking.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain/tin_contours.h"
#include "terrain_families.h"
#include "tin_contour_fences.h"
#include "tin_contour_points.h"

namespace {

// Letting the waiting messages run costs more than a point's test or a
// segment's step.
constexpr unsigned kStepsPerPoll = 64;
// A line record counts its points in 16 bits.
constexpr INT_PTR kMostLinePoints = 65535;

using EdgeKey = std::uint64_t;

EdgeKey KeyOf(unsigned a, unsigned b) {
    return a < b ? (EdgeKey{a} << 32) | b : (EdgeKey{b} << 32) | a;
}

// The perimeter's sides by their ends, each with the position of its first
// vertex in the ring.
class PerimeterSides {
public:
    explicit PerimeterSides(const CArray<unsigned>& ring)
        : m_ring(ring.GetData(), ring.GetData() + ring.GetSize()) {
        for (std::size_t i = 1; i < m_ring.size(); ++i)
            m_sides.emplace(KeyOf(m_ring[i - 1], m_ring[i]), i - 1);
        for (unsigned ref : m_ring) {
            if (ref / 64 >= m_onRing.size())
                m_onRing.resize(ref / 64 + 1, 0);
            m_onRing[ref / 64] |= std::uint64_t{1} << ref % 64;
        }
    }
    bool Same(const CArray<unsigned>& ring) const {
        return static_cast<std::size_t>(ring.GetSize()) == m_ring.size() &&
               std::equal(m_ring.begin(), m_ring.end(), ring.GetData());
    }
    // A line inside, as nearly every line a walk crosses is, is told by its
    // ends alone.
    bool Holds(unsigned a, unsigned b) const {
        return OnRing(a) && OnRing(b) && m_sides.count(KeyOf(a, b)) != 0;
    }
    // Whether a comes before b along the ring (they are a side).
    bool Forward(unsigned a, unsigned b) const {
        const auto side = m_sides.find(KeyOf(a, b));
        return side != m_sides.end() && m_ring[side->second] == a;
    }

private:
    bool OnRing(unsigned ref) const {
        return ref / 64 < m_onRing.size() && (m_onRing[ref / 64] >> ref % 64 & 1) != 0;
    }

    std::vector<unsigned> m_ring;
    std::unordered_map<EdgeKey, std::size_t> m_sides;
    std::vector<std::uint64_t> m_onRing;  // by reference, a bit each
};

// The sides of the perimeter the last level was traced in, which every
// level of a run shares.
const PerimeterSides& SidesOf(const CArray<unsigned>& perimeter) {
    static std::unique_ptr<PerimeterSides> kept;
    if (kept == nullptr || !kept->Same(perimeter))
        kept = std::make_unique<PerimeterSides>(perimeter);
    return *kept;
}

// The segments the level's walks drew that the window has not had yet: one
// call for many costs it far less than one for each. They go to it before
// each poll, which may let the window show what it holds, and at the level's
// end.
class HeldSegments {
public:
    void Add(const PNT_2D_record& entry, const PNT_2D_record& exit) {
        if (m_count == kStepsPerPoll)
            Draw();
        double* ends = m_ends + 4 * m_count++;
        ends[0] = entry.y;
        ends[1] = entry.x;
        ends[2] = exit.y;
        ends[3] = exit.x;
    }
    void Draw() {
        if (m_count > 0 && to != nullptr)
            to(static_cast<short>(m_count), m_ends);
        m_count = 0;
    }

    void (*to)(short count, const double* ends) = nullptr;

private:
    double m_ends[4 * kStepsPerPoll];
    unsigned m_count = 0;
};

struct LineInHand {
    CArray<PNT_2D_record>& points;
    CONTLINE& line;
    ContourStamps& stamps;
    int newLine = 1;
    unsigned steps = 0;
    HeldSegments drawn{};

    bool Escaped() {
        if (++steps % kStepsPerPoll != 0)
            return false;
        drawn.Draw();
        const bool escaped = dbfCheckEscape(terrainFamilies().contour.escape, 1) != 0;
        stamps.Retake();
        return escaped;
    }
    void Add(const PNT_2D_record& p, double level, int uphill) {
        terrainAddContourPoint(p.y, p.x, level, newLine, points, line, uphill);
        if (points.GetSize() < kMostLinePoints)
            return;
        // A longer line goes on in a record of its own from the same point;
        // mid-walk the end flag is clear.
        Store();
        terrainFamilies().contour.labelStart = 0;
        terrainAddContourPoint(p.y, p.x, level, newLine, points, line, uphill);
    }

    void Store() {
        ContourFamily& family = terrainFamilies().contour;
        if (newLine != 0)
            return;
        line.startLabel = family.labelStart;
        line.endLabel = family.labelEnd;
        if (family.contourFile != nullptr)
            dbfStoreContour(&line, points, family.contourFile);
        newLine = 1;
    }
};

enum class WalkEnd { Done, Escape };

// One walk from the start edge: to a closed line, the perimeter or a line
// already crossed at this level.
WalkEnd Walk(unsigned from, unsigned to, double level, const PerimeterSides& sides, LineInHand& hand,
             ContourView& inView) {
    ContourPoints& cache = inView.Points();
    ContourFamily& family = terrainFamilies().contour;
    family.labelStart = 0;
    family.labelEnd = 0;
    bool onPerimeter = false;
    if (sides.Holds(from, to)) {
        onPerimeter = true;
        family.labelStart = 1;
        // Walked the other way round, the far side of a perimeter side is the
        // surface's inside.
        if (sides.Forward(from, to))
            std::swap(from, to);
    }
    const unsigned a = from, b = to;
    const ContourPoints::Point* atA = cache.At(a);
    hand.stamps.Mark(atA, a, atA != nullptr ? cache.At(b) : nullptr, b);
    EdgeKey cameBy = KeyOf(a, b);  // no polygon before the first
    for (;;) {
        if (hand.Escaped())
            return WalkEnd::Escape;
        const ContourView::Far far = inView.FarPolygon(from, to);
        if (far.count == 0)
            break;
        PNT_2D_record entry{}, exit{};
        unsigned i = 0;
        const int uphill = terrainContourCut(far.points, static_cast<int>(far.count), level, entry, exit, i);
        if (i == 0)
            break;
        // In a polygon that is no triangle (a hole in the model) the nearer
        // crossing can lead back across the line the walk crossed just before
        // this polygon's entry: the stretch to it would be stored twice and
        // the walk would turn round, so it ends here.
        if (KeyOf(far.refs[i], far.refs[i - 1]) == cameBy)
            break;
        cameBy = KeyOf(from, to);
        const PNT_2D_record middle{(entry.x + exit.x) / 2, (entry.y + exit.y) / 2};
        if (family.exclusions == 0 || !terrainContourExcluded(middle)) {
            if (hand.drawn.to != nullptr)
                hand.drawn.Add(entry, exit);
            if (hand.newLine != 0)
                hand.Add(entry, level, uphill);
            hand.Add(exit, level, uphill);
        } else if (hand.newLine == 0) {
            hand.Store();
            family.labelStart = 0;
            family.labelEnd = 0;
        }
        from = far.refs[i];
        to = far.refs[i - 1];
        if (hand.points.GetSize() > 2 && KeyOf(from, to) == KeyOf(a, b)) {
            family.labelEnd = 1;
            break;
        }
        if (hand.stamps.MarkSide(far.points[i], far.slots[i].atEnd, far.points[i - 1],
                                 far.slots[i].atStart) != 0)
            break;
        if (sides.Holds(from, to)) {
            family.labelEnd = 1;
            hand.Store();
            family.labelStart = 1;
            family.labelEnd = 1;
            if (onPerimeter)
                break;
            // The other half of the line, from the start edge's other side.
            from = b;
            to = a;
            cameBy = KeyOf(a, b);
            onPerimeter = true;
        }
    }
    hand.Store();
    return WalkEnd::Done;
}

}  // namespace

ContourView& terrainContourView(const RRect& view, std::FILE* work) {
    ContourFamily& family = terrainFamilies().contour;
    if (family.viewPoints == nullptr || family.viewWork != work || !SameContourRect(family.viewRect, view)) {
        family.viewPoints = std::make_shared<ContourView>(view, family.surface);
        family.viewWork = work;
        family.viewRect = view;
    }
    return *family.viewPoints;
}

int terrainTrackContourLevel(double level, const RRect& view, const CArray<unsigned>& perimeter,
                             CArray<PNT_2D_record>& points, CONTLINE& line, std::FILE* work,
                             void (*draw)(short count, const double* ends)) {
    const PerimeterSides& sides = SidesOf(perimeter);
    ContourStamps stamps(work, terrainFamilies().contour.levelStamp);
    LineInHand hand{points, line, stamps};
    hand.drawn.to = draw;
    ContourView& inView = terrainContourView(view, work);
    const ContourStartEdges starts(level, stamps, inView);
    // The level's crossing test is strict below it: a point whose range
    // lies wholly on one side has no line across.
    const float below = static_cast<float>(level - 1e-12 * std::fabs(level) - 1e-12);
    const bool done = inView.ForEachReaching(below, [&](const ContourViewPoint& p) {
        unsigned from = 0, to = 0;
        if (starts.Find(p, from, to) != 0 && Walk(from, to, level, sides, hand, inView) == WalkEnd::Escape)
            return false;
        return !hand.Escaped();
    });
    hand.drawn.Draw();
    if (!done)
        return 0;
    hand.Store();
    return 1;
}

void terrainAddContourPoint(double y, double x, double level, int& newLine, CArray<PNT_2D_record>& points,
                            CONTLINE& line, int uphill) {
    if (newLine != 0) {
        line = CONTLINE{};
        line.kind = 2;
        line.height = level;
        line.orientation = uphill != 0 ? 1 : 0;
        points.RemoveAll();
        newLine = 0;
    }
    ++line.count;
    points.Add(PNT_2D_record{x, y});
}
