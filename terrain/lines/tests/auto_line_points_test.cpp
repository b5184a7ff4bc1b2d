// The points an intelli-line pass holds beside the database's own walks: the
// same points for every square, in the same order, and the same lines after
// the pass's own and anyone else's changes.

#include "auto_line_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "terrain_command_fixture.h"

namespace {

constexpr double kHeldReach = 4;
const RRect kHeldArea{1100, 1000, 2000, 2080};  // east 1000..1100, north 2000..2080

class AutoLinePointsTest : public TerrainCommandTest {
protected:
    static tAutoLinePoints Held() {
        return tAutoLinePoints(kHeldArea, kHeldReach, 1, [](const SURVCOORD& rec) { return rec.z > 5; });
    }
    static std::set<unsigned> Walked(RRect square) {
        std::set<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.insert(ref);
        return refs;
    }
    static std::set<unsigned> HeldIn(const tAutoLinePoints& held, const RRect& square) {
        std::set<unsigned> refs;
        held.VisitSquare(square, [&](std::uint32_t, const tAutoLinePoint& point) {
            refs.insert(point.ref);
            return true;
        });
        return refs;
    }
    // The far ends of a held point's own lines, as references.
    static std::set<unsigned> HeldLines(tAutoLinePoints& held, unsigned ref) {
        std::set<unsigned> ends;
        const tAutoLinePoint& point = held.Point(static_cast<std::uint32_t>(held.Find(ref)));
        for (int k = 0; k < point.lines; ++k)
            ends.insert(held.Point(point.ends[k]).ref);
        return ends;
    }
    static std::set<unsigned> StoredLines(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        std::set<unsigned> ends;
        for (const std::uint32_t end : rec.lines)
            if (end != 0)
                ends.insert(end);
        return ends;
    }
    // The area's points in the order NextInArea gives them.
    static std::vector<unsigned> HeldWalk(tAutoLinePoints& held) {
        std::vector<unsigned> refs;
        std::uint32_t place = 0;
        for (unsigned ref = 0; held.NextInArea(ref, place); ref = held.Point(place).ref)
            refs.push_back(held.Point(place).ref);
        return refs;
    }
    static std::vector<unsigned> DatabaseWalk(RRect square) {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &square); ref != 0; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }
    // Random points over the area and beyond it, some on whole metres so
    // that squares' edges pass through them, some on surface 2.
    static std::vector<unsigned> Scatter(int count) {
        std::mt19937 random(67);
        std::uniform_real_distribution<double> east(990, 1110), north(1990, 2090);
        std::vector<unsigned> refs;
        for (int i = 0; i < count; ++i) {
            double y = east(random), x = north(random);
            if (i % 5 == 0)
                y = std::round(y), x = std::round(x);
            refs.push_back(Point("P" + std::to_string(i), y, x, 1.0 + i % 10, i % 7 == 0 ? 2 : 1));
        }
        return refs;
    }
};

TEST_F(AutoLinePointsTest, SquaresTakeWhatTheDatabaseWalkTakesAndTheAreaComesInItsOrder) {
    const std::vector<unsigned> refs = Scatter(3000);
    tAutoLinePoints held = Held();
    // Squares round whole metres (points on their edges), at the area's
    // corners and edges, reaching beyond it, and between points.
    const double centres[][2] = {{1000, 2000}, {1100, 2080},      {1050, 2040},
                                 {1003, 2079}, {1099.5, 2000.25}, {1037.3, 2011.9}};
    for (const auto& c : centres)
        for (const double half : {2.0, 4.0, 0.5}) {
            const RRect square{c[0] + half, c[0] - half, c[1] - half, c[1] + half};
            EXPECT_EQ(HeldIn(held, square), Walked(square)) << c[0] << " " << c[1] << " " << half;
        }
    EXPECT_EQ(HeldWalk(held), DatabaseWalk(kHeldArea));
    // The flags a pass reads come from each point.
    SURVCOORD rec{};
    for (const unsigned ref : DatabaseWalk(kHeldArea)) {
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        const tAutoLinePoint& point = held.Point(static_cast<std::uint32_t>(held.Find(ref)));
        EXPECT_EQ(point.takesPart, rec.z > 5) << rec.name;
        EXPECT_EQ(point.onSurface, rec.surface == 1) << rec.name;
        EXPECT_EQ(point.x, rec.x);
        EXPECT_EQ(point.y, rec.y);
    }
}

TEST_F(AutoLinePointsTest, LinesToPointsBeyondTheWindowKeepTheirFarEnds) {
    const unsigned a = Point("A", 1050, 2040, 10);
    const unsigned far = Point("FAR", 1300, 2200, 10);  // beyond the area and its reach
    const unsigned b = Point("B", 1051, 2040, 10);
    Line(a, far);
    Line(b, a);
    tAutoLinePoints held = Held();
    EXPECT_EQ(held.Find(far), -1L);
    EXPECT_EQ(HeldLines(held, a), std::set<unsigned>{far});
    EXPECT_EQ(HeldLines(held, b), std::set<unsigned>{a});
    const tAutoLinePoint& point = held.Point(static_cast<std::uint32_t>(held.Find(a)));
    const tAutoLinePoint& end = held.Point(point.ends[0]);
    EXPECT_EQ(end.y, 1300);
    EXPECT_EQ(end.x, 2200);
    // Its reach takes in the far end.
    EXPECT_GE(point.reach, 250);
    EXPECT_GE(held.MostReach(), point.reach);
}

TEST_F(AutoLinePointsTest, LinesAddedThroughItAreHeldAtTheEndThatOwnsThem) {
    const unsigned a = Point("A", 1050, 2040, 10);
    std::vector<unsigned> others;
    for (int i = 0; i < 10; ++i)
        others.push_back(Point("B" + std::to_string(i), 1050 + 0.3 * (i + 1), 2041, 10));
    tAutoLinePoints held = Held();
    const auto place = [&](unsigned ref) { return static_cast<std::uint32_t>(held.Find(ref)); };
    // The ninth and tenth lines from A go to its partners' own slots.
    for (const unsigned other : others)
        ASSERT_EQ(held.AddLine(place(a), place(other), 0), 1);
    // A plain line made a feature line, and a line refused as there already.
    EXPECT_EQ(held.AddLine(place(others[9]), place(a), 1), 1);
    EXPECT_EQ(held.AddLine(place(a), place(others[0]), 0), 0);
    for (const unsigned ref : DatabaseWalk(kHeldArea))
        EXPECT_EQ(HeldLines(held, ref), StoredLines(ref)) << ref;
}

// A line the copy holds is asked for again only when the database would
// change it: a plain one asked as a feature line, whichever end owns it.
TEST_F(AutoLinePointsTest, ALineAlreadyThereIsAddedOnlyToMakeItAFeatureLine) {
    const struct {
        bool feature;  // of the line stored before the pass
        bool fromB;    // stored from B's end
        int asked;     // the kind the pass asks for
        int added;     // what AddLine gives
    } cases[] = {
        {false, false, 0, 0}, {false, true, 0, 0}, {false, false, 1, 1},
        {false, true, 1, 1},  {true, false, 0, 0}, {true, true, 1, 0},
    };
    std::vector<unsigned> as, bs;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const double east = 1010 + 10.0 * static_cast<double>(i);
        const unsigned a = as.emplace_back(Point("A", east, 2040, 10));
        const unsigned b = bs.emplace_back(Point("B", east + 1, 2040, 10));
        // Lines before it, so that the line asked for is not in the first slot.
        Line(a, Point("C", east, 2041, 10));
        Line(b, Point("D", east + 1, 2041, 10), true);
        Line(c.fromB ? b : a, c.fromB ? a : b, c.feature);
    }
    tAutoLinePoints held = Held();
    const auto place = [&](unsigned ref) { return static_cast<std::uint32_t>(held.Find(ref)); };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const unsigned a = as[i], b = bs[i];
        EXPECT_EQ(held.AddLine(place(a), place(b), c.asked), c.added) << i;
        // A feature line now, whoever asks again is left as it is.
        EXPECT_EQ(held.AddLine(place(b), place(a), 1), c.feature || c.asked != 0 ? 0 : 1) << i;
        EXPECT_EQ(held.AddLine(place(a), place(b), 1), 0) << i;
        SURVCOORD owner{};
        ASSERT_TRUE(dbfGrabCoord(owner, c.fromB ? b : a));
        const auto slot = std::find(owner.lines, owner.lines + kOwnLines, c.fromB ? a : b) - owner.lines;
        ASSERT_LT(slot, kOwnLines);
        EXPECT_TRUE((owner.features >> slot) & 1u) << i;
    }
    for (const unsigned ref : DatabaseWalk(kHeldArea))
        EXPECT_EQ(HeldLines(held, ref), StoredLines(ref)) << ref;
}

TEST_F(AutoLinePointsTest, AnotherCallersChangeIsSeenAtTheNextPoint) {
    const unsigned a = Point("A", 1010, 2010, 10);
    const unsigned b = Point("B", 1011, 2010, 10);
    const unsigned c = Point("C", 1090, 2070, 10);
    tAutoLinePoints held = Held();
    std::uint32_t place = 0;
    ASSERT_TRUE(held.NextInArea(0, place));
    const unsigned first = held.Point(place).ref;
    // A line and a move made behind its back.
    Line(a, b);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, c));
    rec.y = 1020;
    rec.x = 2020;
    const unsigned moved = dbfEditCoord(rec, c);
    ASSERT_NE(moved, 0u);
    ASSERT_TRUE(held.NextInArea(first, place));
    EXPECT_EQ(HeldLines(held, a), std::set<unsigned>{b});
    const RRect there{1021, 1019, 2019, 2021};
    EXPECT_EQ(HeldIn(held, there), std::set<unsigned>{moved});
    EXPECT_EQ(HeldIn(held, RRect{1091, 1089, 2069, 2071}), std::set<unsigned>{});
    // The walk goes on after the point it was at.
    std::vector<unsigned> rest{held.Point(place).ref};
    for (unsigned ref = rest.back(); held.NextInArea(ref, place); ref = held.Point(place).ref)
        rest.push_back(held.Point(place).ref);
    std::vector<unsigned> walk = DatabaseWalk(kHeldArea);
    walk.erase(walk.begin(), std::find(walk.begin(), walk.end(), first) + 1);
    EXPECT_EQ(rest, walk);
}

}  // namespace
