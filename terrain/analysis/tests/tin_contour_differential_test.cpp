// The contour command beside the tracker it replaced, kept here as it was:
// every level walked over every point in view, each point read from the
// database as the walk first needs it at each level. On random models the
// contour file must come out byte for byte the same and the window must be
// drawn with the same calls.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cad/window/cad_window.h"
#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "tin_contour_fixture.h"

namespace {

using tDiffKey = std::uint64_t;

// The smaller reference goes in the high 32 bits, so an edge has one key whichever way it is
// walked: (5, 3) and (3, 5) both give 0x300000005.
tDiffKey DiffKeyOf(unsigned a, unsigned b) {
    return a < b ? (tDiffKey{a} << 32) | b : (tDiffKey{b} << 32) | a;
}

// Each point read from the database once a level, its record kept in place.
class tDiffPointCache final : public tPointSource {
public:
    // The pointers handed out stay good while more points are added, because an unordered_map does
    // not move its elements when it grows. A point the database lacks gives null and is not
    // remembered, so it is asked for again next time.
    const SURVCOORD* Find(unsigned ref) override {
        const auto known = m_points.find(ref);
        if (known != m_points.end())
            return &known->second;
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, ref))
            return nullptr;
        return &m_points.emplace(ref, rec).first->second;
    }

private:
    std::unordered_map<unsigned, SURVCOORD> m_points;
};

class tDiffSides {
public:
    // Sides join neighbouring entries, so the one from the last point back to the first exists
    // only if the ring repeats its first point at the end. An empty ring gives no sides.
    explicit tDiffSides(const CArray<unsigned>& ring) : m_ring(ring) {
        for (INT_PTR i = 1; i < ring.GetSize(); ++i)
            m_sides.emplace(DiffKeyOf(ring[i - 1], ring[i]), i - 1);
    }
    bool Holds(unsigned a, unsigned b) const { return m_sides.count(DiffKeyOf(a, b)) != 0; }
    // True when the ring itself runs from a to b. For a ring 7, 9, 4 that holds for (9, 4) but not
    // for (4, 9), nor for a pair that is no side.
    bool Forward(unsigned a, unsigned b) const {
        const auto side = m_sides.find(DiffKeyOf(a, b));
        return side != m_sides.end() && m_ring[side->second] == a;
    }

private:
    // Held by reference beside indices into it, so the ring must outlive this object and stay
    // unchanged.
    const CArray<unsigned>& m_ring;
    std::unordered_map<tDiffKey, INT_PTR> m_sides;
};

// Gathers the points of one contour line and writes them out. A nonzero newLine means that no line
// is begun, and Store then does nothing, so storing twice in a row writes the line once.
struct tDiffHand {
    CArray<PNT_2D_record>& points;
    CONTLINE& line;
    int newLine = 1;

    void Add(const PNT_2D_record& p, double level, int uphill) {
        terrainAddContourPoint(p.y, p.x, level, newLine, points, line, uphill);
        if (points.GetSize() < 65535)
            return;
        // A line that reaches 65535 points is stored and the same point opens the next piece, so
        // the two pieces meet without a gap. The new piece starts in mid-line, hence the cleared
        // start label.
        Store();
        terrainFamilies().contour.labelStart = 0;
        terrainAddContourPoint(p.y, p.x, level, newLine, points, line, uphill);
    }
    void Store() {
        ContourFamily& family = terrainFamilies().contour;
        if (newLine != 0)
            return;
        // The labels are copied at the last moment, since the walk goes on changing the family's
        // flags until the line is stored.
        line.startLabel = family.labelStart;
        line.endLabel = family.labelEnd;
        if (family.contourFile != nullptr)
            dbfStoreContour(&line, points, family.contourFile);
        newLine = 1;
    }
};

// A trace that does not close returns false and leaves polygon as it was.
bool DiffTrace(unsigned from, unsigned to, CArray<unsigned>& polygon, tPointSource& cache) {
    std::vector<unsigned> path;
    if (dbfFindPoly(from, to, path, cache, 1) != kPolyClosed)
        return false;
    polygon.SetSize(static_cast<INT_PTR>(path.size()));
    for (std::size_t i = 0; i < path.size(); ++i)
        polygon[static_cast<INT_PTR>(i)] = path[i];
    return true;
}

// Follows one level from polygon to polygon. Each turn traces the polygon along from-to, finds the
// edge by which the level leaves it, and takes that edge the other way round to reach the
// neighbour. A walk begun inside the model runs to the perimeter, then returns to its start edge
// and runs the other way.
void DiffWalk(unsigned from, unsigned to, double level, CArray<unsigned>& polygon, const tDiffSides& sides,
              tDiffHand& hand, std::FILE* work, tPointSource& cache) {
    ContourFamily& family = terrainFamilies().contour;
    family.labelStart = 0;
    family.labelEnd = 0;
    bool onPerimeter = false;
    if (sides.Holds(from, to)) {
        onPerimeter = true;
        family.labelStart = 1;
        // An edge that runs the ring's way is turned, so that a walk from the perimeter sets out
        // against the ring's direction. With a ring side 4 to 9, a start of (4, 9) becomes (9, 4).
        if (sides.Forward(from, to))
            std::swap(from, to);
    }
    // The start edge as it stands after any turning, kept both to recognise a closed contour and
    // to set out again for the second half.
    const unsigned a = from, b = to;
    terrainMarkContourEdge(a, b, work, cache);
    CCadWindow* cad = terrainState().cad;
    tDiffKey cameBy = DiffKeyOf(a, b);
    for (;;) {
        if (!DiffTrace(from, to, polygon, cache))
            break;
        PNT_2D_record entry{}, exit{};
        unsigned i = 0;
        const int uphill = terrainContourPoly(polygon, level, entry, exit, i, cache);
        // No way out was found. The test must come before polygon[i - 1] is read, which needs i to
        // be at least 1.
        if (i == 0)
            break;
        // Ends a walk that would turn back. cameBy is moved on only after this test, so from the
        // second polygon on it holds the edge by which the previous polygon was entered; at a
        // start it is the start edge itself.
        if (DiffKeyOf(polygon[i], polygon[i - 1]) == cameBy)
            break;
        cameBy = DiffKeyOf(from, to);
        if (cad != nullptr)
            cad->gsDisplayLine(entry.y, entry.x, exit.y, exit.x, family.contPen, 1, 0.0f, nullptr);
        // The entry point is needed just for the first polygon of a line; after that it is the
        // exit point already added.
        if (hand.newLine != 0)
            hand.Add(entry, level, uphill);
        hand.Add(exit, level, uphill);
        from = polygon[i];
        to = polygon[i - 1];
        // Back at the start edge, the contour is closed. This is tested before the edge is marked,
        // because the start edge was marked ahead of the loop and the closed line still needs its
        // end label.
        if (hand.points.GetSize() > 2 && DiffKeyOf(from, to) == DiffKeyOf(a, b)) {
            family.labelEnd = 1;
            break;
        }
        if (terrainMarkContourEdge(from, to, work, cache) != 0)
            break;
        // The perimeter ends this half. A walk begun inside stores it with labels 0 and 1, then
        // leaves the start edge the other way as a new line with labels 1 and 1. With onPerimeter
        // now set, the next perimeter edge ends the walk for good.
        if (sides.Holds(from, to)) {
            family.labelEnd = 1;
            hand.Store();
            family.labelStart = 1;
            family.labelEnd = 1;
            if (onPerimeter)
                break;
            from = b;
            to = a;
            cameBy = DiffKeyOf(a, b);
            onPerimeter = true;
        }
    }
    hand.Store();
}

// One level as the replaced tracker traced it: every point of the view,
// in the walk's order, whose range of heights the level reaches.
void DiffLevel(double level, const RRect& view, const CArray<unsigned>& perimeter, std::FILE* work) {
    const tDiffSides sides(perimeter);
    CArray<PNT_2D_record> points;
    CArray<unsigned> polygon;
    CONTLINE line{};
    tDiffHand hand{points, line};
    tDiffPointCache cache;
    // The level is lowered by a hair before it becomes a float, and the ranges below are widened
    // by one float step at each end, so rounding cannot drop a point the level reaches. At 22 the
    // hair is about 2e-11 and vanishes in the float, whose step there is about 2e-6.
    const float below = static_cast<float>(level - 1e-12 * std::fabs(level) - 1e-12);
    RRect window = view;
    SURVCOORD rec{};
    std::vector<std::pair<unsigned, std::pair<float, float>>> inView;
    // The scan is finished before the first walk starts, so no walk marks or reads points while
    // the database is being stepped through.
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (!dbfCheckSurface(rec.surface, terrainFamilies().contour.surface))
            continue;
        // The range spans the point and the far ends of the lines in its own record. Ends the
        // database does not hold are left out.
        double low = rec.z, high = rec.z;
        for (unsigned other : rec.lines) {
            SURVCOORD end{};
            if (other != 0 && dbfGrabCoord(end, other)) {
                low = std::fmin(low, end.z);
                high = std::fmax(high, end.z);
            }
        }
        inView.push_back({ref,
                          {std::nextafter(static_cast<float>(low), -HUGE_VALF),
                           std::nextafter(static_cast<float>(high), HUGE_VALF)}});
    }
    for (const auto& [ref, range] : inView) {
        if (range.first > below || range.second < below)
            continue;
        const SURVCOORD* point = cache.Find(ref);
        unsigned from = 0, to = 0;
        if (point != nullptr && terrainContourStartEdge(from, to, level, *point, ref, work, cache) != 0)
            DiffWalk(from, to, level, polygon, sides, hand, work, cache);
    }
    hand.Store();
}

// The whole command after its dialog as it ran before, into path: the work
// file numbered record by record, the perimeter, the header, each level.
bool DiffContourFile(const std::string& path) {
    ContourFamily& family = terrainFamilies().contour;
    RRect view;
    dbfGetViewRect(view);
    std::FILE* work = terrainOpenContourWork();
    if (work == nullptr)
        return false;
    double low = 2147483647, high = -2147483647;
    unsigned counter = 0;
    SURVCOORD rec{};
    static const unsigned char kEmpty[8] = {};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (!dbfCheckSurface(rec.surface, family.surface))
            continue;
        // Heights within about 0.0001 of zero do not lower the bottom, though they can raise the
        // top: 0, 20 and 30 give a low of 20 and a high of 30.
        if (rec.z < low - coreTolerance(low) && std::fabs(rec.z) > 0.0001 + coreTolerance(0.0001))
            low = rec.z;
        if (rec.z > high + coreTolerance(high))
            high = rec.z;
        // Points on the surface are numbered from 1 in scan order, and each gets one eight-byte
        // record, so number and record must advance together. A point that already has its number
        // is not written again.
        if (dbfWorkRef(rec) != ++counter) {
            dbfSetWorkRef(rec, counter);
            dbfStoreCoordFlags(rec, ref);
        }
        std::fwrite(kEmpty, 1, sizeof kEmpty, work);
    }
    // C requires a flush or a seek between writing a stream and reading it.
    std::fflush(work);
    // The first level lies above the lowest height, even when that height is itself a multiple,
    // and the last at or below the highest. With an interval of 0.5, heights from 20.3 to 30.7
    // give 20.5 to 30.5. Both values are used in interval mode alone.
    const double first = (std::floor(low / family.interval) + 1) * family.interval;
    const double last = std::floor(high / family.interval) * family.interval;
    unsigned start = 0, next = 0, status = kPolyDeadEnd;
    CArray<unsigned> perimeter;
    dbfPolyStart(start, next, family.surface, &view);
    dbfFindPoly(start, next, perimeter, status, 1, 1);
    // The output is opened only when the perimeter closes; otherwise the function still closes the
    // work file and returns false.
    std::FILE* file = status == kPolyClosed ? std::fopen(path.c_str(), "wb") : nullptr;
    if (file != nullptr) {
        CONTHEADER header{};
        header.surface = static_cast<std::int16_t>(family.surface);
        header.method = family.useInterval != 0 ? 0 : 4;
        header.lowLevel = family.useInterval != 0 ? first : family.singleHeight;
        header.highLevel = family.useInterval != 0 ? last : family.singleHeight;
        header.extents = view;
        dbfStoreContourHeader(&header, file);
        // tDiffHand::Store finds the file through the family, so this is set before the first
        // level and cleared before the file is closed.
        family.contourFile = file;
        family.levelStamp = 0;
        if (family.useInterval == 0) {
            terrainNextContourStamp();
            DiffLevel(family.singleHeight, view, perimeter, work);
        } else {
            for (long n = 0;; ++n) {
                // Each level is worked out from n rather than added to the one before, so rounding
                // errors do not pile up. The tolerance keeps the last level in: 20.5 to 30.5 by
                // 0.5 gives 21 levels.
                const double level = first + static_cast<double>(n) * family.interval;
                if (level > last + coreTolerance(last))
                    break;
                terrainNextContourStamp();
                DiffLevel(level, view, perimeter, work);
            }
        }
        family.contourFile = nullptr;
        std::fclose(file);
    }
    terrainCloseContourWork(work);
    return file != nullptr;
}

std::string DiffBytes(const std::string& path) {
    // Binary mode keeps line-end bytes untranslated, which a byte-for-byte comparison needs.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The drawing calls of the contours themselves: those of the pen the
// contours are drawn with, in order. The command shows its status between.
std::vector<std::string> DiffDrawn(const std::vector<std::string>& calls) {
    std::vector<std::string> drawn;
    for (const std::string& call : calls)
        if (call.rfind("MoveTo(", 0) == 0 || call.rfind("LineTo(", 0) == 0)
            drawn.push_back(call);
    return drawn;
}

struct tDiffCase {
    const char* name;
    unsigned seed;
    int points;
    double interval;  // 0: one level, at a point's height
    bool halves;      // heights on half metres, so that levels pass through points
    bool flats;       // patches of points at one level
    bool reversed;    // every line owned by its other end
    double sign;      // heights turned upside down
    double hairs;     // half-metre heights moved off by up to this many steps of 1e-11 either way
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of the
// struct's raw bytes.
void PrintTo(const tDiffCase& c, std::ostream* out) {
    *out << c.name;
}

class TinContourDifferential : public TinContourTest, public ::testing::WithParamInterface<tDiffCase> {
protected:
    // Random points over the fixture's site, triangulated.
    void RandomSite(const tDiffCase& c) {
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<double> across(0, 200), wobble(-3, 3);
        std::uniform_int_distribution<int> hair(-static_cast<int>(c.hairs), static_cast<int>(c.hairs));
        for (int i = 0; i < c.points; ++i) {
            // Separate declarators are evaluated in order, so dy takes its random number before
            // dx. Drawn as arguments of one call, the order would be left to the compiler.
            const double dy = across(random), dx = across(random);
            double z = 20 + 8 * std::sin(dy / 31) * std::cos(dx / 23) + dy / 30 + wobble(random) / 4;
            // 21.3 becomes 21.5 here. With hairs at 0 the distribution yields just 0; with 4 the
            // height moves by up to 4e-11. The flat patches come afterwards and override both.
            if (c.halves)
                z = std::round(z * 2) / 2 + hair(random) * 1e-11;
            // A flat patch: every point near either centre at exactly 22.
            if (c.flats && (std::hypot(dy - 60, dx - 60) < 25 || std::hypot(dy - 140, dx - 150) < 20))
                z = 22;
            Point("R" + std::to_string(i), kY0 + dy, kX0 + dx, c.sign * z);
        }
        Triangulate();
        if (c.reversed) {
            // The keys of a set of lines cannot be changed in place, so the turned lines are
            // gathered in a second one: ends (3, 8) become (8, 3).
            LineSet turned;
            for (const auto& [ends, feature] : Lines())
                turned[{ends.second, ends.first}] = feature;
            SetLines(turned);
        }
    }
};

// The command runs first because DiffContourFile takes its mode, interval and single height from
// the family as the command leaves them. The reference writes to a path of its own, so neither
// file replaces the other.
TEST_P(TinContourDifferential, TheFileAndTheDrawingAreThoseOfTheReplacedTracker) {
    const tDiffCase& c = GetParam();
    RandomSite(c);
    double single = 0;
    if (c.interval == 0) {
        SURVCOORD rec{};
        ASSERT_TRUE(Named("R7", rec));
        single = rec.z;
    }
    const auto run = [&] {
        if (c.interval == 0)
            Single(single);
        else
            ByInterval(c.interval);
    };
    const std::vector<std::string> commandCalls = CallsWhile(run);
    const std::string ours = DiffBytes(ContourPath());
    // Guards against two empty results passing as equal; the count of drawing calls below does the
    // same for the window.
    ASSERT_GT(ours.size(), 100u);
    const std::string path = ContourPath() + ".before";
    std::vector<std::string> referenceCalls;
    bool made = false;
    referenceCalls = CallsWhile([&] { made = DiffContourFile(path); });
    ASSERT_TRUE(made);
    const std::string before = DiffBytes(path);
    std::remove(path.c_str());
    EXPECT_EQ(ours.size(), before.size());
    // Compared as a bool so that a failure prints one message instead of two whole binary files.
    EXPECT_TRUE(ours == before) << "the contour files differ";
    const std::vector<std::string> drawn = DiffDrawn(commandCalls), drawnBefore = DiffDrawn(referenceCalls);
    EXPECT_GT(drawn.size(), 20u);
    EXPECT_EQ(drawn, drawnBefore);
}

// The names become part of the test names, so they must be unique and hold letters, digits or
// underscores only.
const tDiffCase kDiffCases[] = {
    {"Smooth", 11, 300, 0.7, false, false, false, 1, 0},
    {"LevelsThroughPoints", 12, 300, 0.5, true, false, false, 1, 0},
    {"FlatPatchesAtALevel", 13, 350, 1, true, true, false, 1, 0},
    {"LinesOwnedTheOtherWay", 14, 300, 0.5, true, true, true, 1, 0},
    {"UpsideDown", 15, 300, 0.5, true, true, false, -1, 0},
    {"UpsideDownReversed", 16, 250, 0.9, false, false, true, -1, 0},
    {"OneLevelAtAPoint", 17, 300, 0, true, true, false, 1, 0},
    // So many levels that the polygons traced outgrow what a run keeps.
    {"ManyLevelsPastTheKeptTraces", 18, 300, 0.04, false, false, false, 1, 0},
    // Heights either side of a level's crossing bound and of its lift, all
    // closer to the level than a float can tell.
    {"HeightsAHairOffTheLevels", 19, 300, 0.5, true, false, false, 1, 4},
    {"HeightsAHairOffTheLevelsUpsideDown", 20, 300, 0.5, true, true, true, -1, 4},
};

INSTANTIATE_TEST_SUITE_P(RandomModels, TinContourDifferential, ::testing::ValuesIn(kDiffCases),
                         [](const ::testing::TestParamInfo<tDiffCase>& info) { return info.param.name; });

}  // namespace
