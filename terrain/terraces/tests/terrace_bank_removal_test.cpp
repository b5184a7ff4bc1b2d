// A terrace taken back to its bare perimeter on real point databases: sides
// walked again as feature lines, edge-point chains made one side, bank points
// removed and corner marks cleared, and a walk that fails leaving the
// database byte for byte as it was.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "escape_when.h"
#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

class TerraceBankRemovalTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.mode = kTerraceFixedSlope;
    }
    // A work-surface point, its surface word carrying flags.
    static unsigned Terrace(const std::string& name, double y, double x, std::uint16_t flags = 0) {
        return Point(name, y, x, 10, static_cast<unsigned short>(2 | flags));
    }
    // The square terrace A (1100, 2100), B (1100, 2200), C (1200, 2200),
    // D (1200, 2100): clockwise A, B, C, D with x up and y across.
    struct Square {
        unsigned a, b, c, d;
    };
    static Square Corners(std::uint16_t cornerFlags = 0) {
        return {Terrace("A", 1100, 2100), Terrace("B", 1100, 2200), Terrace("C", 1200, 2200, cornerFlags),
                Terrace("D", 1200, 2100)};
    }
    static int Reset(unsigned& ref, RRect& rectangle) { return terrainTerraceResetBanks(ref, rectangle); }
    static std::set<std::string> PointNames() {
        const std::vector<std::string> names = Names();
        return {names.begin(), names.end()};
    }
    static int Mark(const std::string& name) {
        SURVCOORD rec{};
        return Named(name, rec) ? rec.work[0] : -1;
    }
    static void SetMark(unsigned ref, int mark) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = static_cast<std::uint8_t>(mark);
        dbfStoreCoordFlags(rec, ref);
    }
};

// Without banks the walk lays the same sides again as feature lines owned
// clockwise, whichever way and kind they were; an inner line stays; nothing
// is removed and the terrace is marked.
TEST_F(TerraceBankRemovalTest, ATerraceWithoutBanksKeepsItsSidesAsFeatureLines) {
    const Square s = Corners();
    const unsigned inner = Terrace("E", 1150, 2150);
    Line(s.a, inner);
    const LineSet clockwise = {
        {{"A", "B"}, true}, {{"B", "C"}, true}, {{"C", "D"}, true}, {{"D", "A"}, true}, {{"A", "E"}, false}};
    const struct {
        const char* name;
        LineSet lines;
    } cases[] = {
        {"feature lines owned clockwise", clockwise},
        {"plain lines owned anticlockwise",
         {{{"B", "A"}, false},
          {{"C", "B"}, false},
          {{"D", "C"}, false},
          {{"A", "D"}, false},
          {{"A", "E"}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLines(c.lines);
        ASSERT_EQ(Lines(), c.lines);
        const std::set<std::string> before = PointNames();
        uiClearAnswers();
        unsigned ref = s.c;
        RRect rectangle{};
        EXPECT_EQ(Reset(ref, rectangle), 1);
        EXPECT_EQ(ref, s.a);
        EXPECT_EQ(Lines(), clockwise);
        EXPECT_EQ(PointNames(), before);
        for (const char* name : {"A", "B", "C", "D", "E"})
            EXPECT_EQ(Mark(name), 1) << name;
        EXPECT_DOUBLE_EQ(rectangle.minY, 1090);
        EXPECT_DOUBLE_EQ(rectangle.maxY, 1210);
        EXPECT_DOUBLE_EQ(rectangle.minX, 2090);
        EXPECT_DOUBLE_EQ(rectangle.maxX, 2210);
        EXPECT_TRUE(uiModalRecords().empty());
    }
}

// An L-shaped terrace with inner lines from its start and its concave
// corner: the sharpest left turn keeps to the outside, the inner lines stay
// as they were.
TEST_F(TerraceBankRemovalTest, TheWalkKeepsToTheOutsideOfAConcaveTerrace) {
    const unsigned p1 = Terrace("P1", 1100, 2100), p2 = Terrace("P2", 1100, 2200),
                   p3 = Terrace("P3", 1150, 2200), p4 = Terrace("P4", 1150, 2150),
                   p5 = Terrace("P5", 1200, 2150), p6 = Terrace("P6", 1200, 2100);
    Line(p2, p1);
    Line(p2, p3);
    Line(p4, p3);
    Line(p4, p5, true);
    Line(p6, p5);
    Line(p1, p6);
    Line(p1, p3);
    Line(p4, p1);
    Line(p4, p6, true);
    uiClearAnswers();
    unsigned ref = p5;
    RRect rectangle{};
    EXPECT_EQ(Reset(ref, rectangle), 1);
    EXPECT_EQ(ref, p1);
    EXPECT_EQ(Lines(), (LineSet{{{"P1", "P2"}, true},
                                {{"P2", "P3"}, true},
                                {{"P3", "P4"}, true},
                                {{"P4", "P5"}, true},
                                {{"P5", "P6"}, true},
                                {{"P6", "P1"}, true},
                                {{"P1", "P3"}, false},
                                {{"P4", "P1"}, false},
                                {{"P4", "P6"}, true}}));
}

// A side carrying edge points becomes one line between its corners before
// the edge and bank points go; the corner mark is cleared to the surface
// number; the ground stays. Delete banks asks first.
TEST_F(TerraceBankRemovalTest, EdgePointChainsBecomeOneSideAndTheBanksGo) {
    const Square s = Corners(kTerraceCornerFlag);
    const unsigned e1 = Terrace("sbza", 1100, 2133, kTerraceEdgeFlag);
    const unsigned e2 = Terrace("sbzb", 1100, 2166, kTerraceEdgeFlag);
    Line(s.a, e1, true);
    Line(e1, e2, true);
    Line(e2, s.b, true);
    Line(s.b, s.c, true);
    Line(s.c, s.d, true);
    Line(s.d, s.a, true);
    // A bank point below each corner and each edge point, joined along the toe.
    const std::vector<std::pair<unsigned, std::pair<double, double>>> banked = {
        {s.a, {1090, 2090}}, {e1, {1090, 2133}},  {e2, {1090, 2166}},
        {s.b, {1090, 2210}}, {s.c, {1210, 2210}}, {s.d, {1210, 2090}}};
    std::vector<unsigned> toe;
    for (const auto& [from, at] : banked) {
        toe.push_back(Terrace("bbz" + std::to_string(toe.size() + 1), at.first, at.second, kTerraceBankFlag));
        Line(from, toe.back(), true);
        if (toe.size() > 1)
            Line(toe[toe.size() - 2], toe.back(), true);
    }
    Line(toe.back(), toe.front(), true);
    Point("Gin", 1150, 2150, 5, 1);
    Point("Gout", 1205, 2205, 5, 1);
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        terrainFamilies().terraceState.mode = kTerraceDeleteBanks;
        const std::set<std::string> before = PointNames();
        const LineSet linesBefore = Lines();
        uiClearAnswers();
        uiQueueAnswer(answer);
        unsigned ref = e2;
        RRect rectangle{};
        EXPECT_EQ(Reset(ref, rectangle), answer == IDYES ? 1 : 0);
        const std::vector<ModalRecord> boxes = Boxes("Delete");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "OK to delete terrace bank points");
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        if (answer == IDNO) {
            EXPECT_EQ(PointNames(), before);
            EXPECT_EQ(Lines(), linesBefore);
            continue;
        }
        EXPECT_EQ(PointNames(), (std::set<std::string>{"A", "B", "C", "D", "Gin", "Gout"}));
        EXPECT_EQ(Lines(),
                  (LineSet{{{"A", "B"}, true}, {{"B", "C"}, true}, {{"C", "D"}, true}, {{"D", "A"}, true}}));
        SURVCOORD c{};
        ASSERT_TRUE(Named("C", c));
        EXPECT_EQ(c.surface, 2);
        EXPECT_EQ(Mark("Gin"), 0);
    }
}

// A walk that meets a dead end, on an open outline or inside a side's chain
// of edge points, puts back every line it rewrote and every mark: the
// database is byte for byte as before and nothing is removed.
TEST_F(TerraceBankRemovalTest, ADeadEndLeavesTheDatabaseByteIdentical) {
    const struct {
        const char* name;
        bool chainBroken;  // else the side D to A is missing
    } cases[] = {{"open outline", false}, {"broken edge chain", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Names().size(), 0u);
        const Square s = Corners(kTerraceCornerFlag);
        Line(s.b, s.c);
        Line(s.c, s.d);
        if (c.chainBroken) {
            const unsigned e1 = Terrace("sbza", 1100, 2150, kTerraceEdgeFlag);
            Line(s.a, e1, true);
            Line(s.d, s.a);
            // A second line to B keeps the network whole.
            const unsigned bank = Terrace("bbz1", 1090, 2150, kTerraceBankFlag);
            Line(e1, bank, true);
            Line(bank, s.b, true);
        } else {
            Line(s.a, s.b);
            const unsigned bank = Terrace("bbz1", 1090, 2090, kTerraceBankFlag);
            Line(s.a, bank, true);
        }
        const unsigned ground = Point("G", 1150, 2150, 5, 1);
        SetMark(ground, 1);
        SetMark(s.b, 2);
        const TerraceDatabaseImage before = TerraceImageOfDatabase();
        uiClearAnswers();
        unsigned ref = s.d;
        RRect rectangle{};
        EXPECT_EQ(Reset(ref, rectangle), 0);
        EXPECT_TRUE(TerraceImageOfDatabase() == before);
        // The next case on an empty database.
        SURVCOORD rec{};
        for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfStartCoord(rec, nullptr))
            dbfRemCoord(r);
    }
}

// Escape during the walk puts the sides back as well; the banks stay.
TEST_F(TerraceBankRemovalTest, EscapeDuringTheWalkLeavesTheDatabaseByteIdentical) {
    const Square s = Corners();
    Line(s.b, s.a);
    Line(s.c, s.b);
    Line(s.d, s.c);
    Line(s.a, s.d);
    const unsigned bank = Terrace("bbz1", 1090, 2090, kTerraceBankFlag);
    Line(s.a, bank, true);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    uiClearAnswers();
    const EscapeWhen escape(*this, *m_cad, "Rebuilding terrace perimeter");
    unsigned ref = s.b;
    RRect rectangle{};
    EXPECT_EQ(Reset(ref, rectangle), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
}

// Escape is read among the unmarked ground points the removal steps over,
// as a walk of every point reads it: pressed as the removal starts, it stops
// the pass before a bank point that lies beyond a large ground in the walk.
TEST_F(TerraceBankRemovalTest, EscapeIsReadAmongTheUnmarkedGroundTheRemovalStepsOver) {
    const Square s = Corners();
    Line(s.b, s.a);
    Line(s.c, s.b);
    Line(s.d, s.c);
    Line(s.a, s.d);
    // Added before the bank point, so that the walk meets the ground first.
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j)
            Point("G" + std::to_string(i * 60 + j), 1120 + i, 2120 + j, 5, 1);
    const unsigned bank = Terrace("bbz1", 1150.5, 2150.5, kTerraceBankFlag);
    Line(s.a, bank, true);
    uiClearAnswers();
    const EscapeWhen escape(*this, *m_cad, "Removing bank points");
    unsigned ref = s.b;
    RRect rectangle{};
    EXPECT_EQ(Reset(ref, rectangle), 1);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(PointNames().count("bbz1"), 1u);
}

// A network without a work-surface point is no terrace: nothing changes.
TEST_F(TerraceBankRemovalTest, AGroundNetworkIsLeftAlone) {
    const unsigned a = Point("G1", 1100, 2100, 5, 1);
    const unsigned b = Point("G2", 1100, 2200, 5, 1);
    const unsigned c = Point("G3", 1200, 2150, 5, 1);
    Line(a, b);
    Line(b, c);
    Line(c, a);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    uiClearAnswers();
    unsigned ref = c;
    RRect rectangle{};
    EXPECT_EQ(Reset(ref, rectangle), 0);
    EXPECT_EQ(ref, c);
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
    EXPECT_TRUE(uiModalRecords().empty());
}

// The change record puts back what it holds, the last change first: points
// added, lines added and deleted, marks and surface words.
TEST_F(TerraceBankRemovalTest, TheChangeRecordUndoesAddedPointsLinesAndMarks) {
    const Square s = Corners();
    Line(s.a, s.b, true);
    Line(s.b, s.c);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    TerraceChangeRecord changes;
    SURVCOORD rec{};
    dbfPackStruct(const_cast<char*>("tbz1a"), 1090, 2090, 4, 2 | kTerraceBankFlag, rec);
    unsigned added = 0;
    ASSERT_EQ(changes.AddCoord(rec, added), 1);
    changes.AddLine(s.a, added, 1);
    changes.DelLine(s.a, s.b, 1, 1);
    changes.AddLine(s.c, s.d, 1);
    ASSERT_TRUE(dbfGrabCoord(rec, s.c));
    rec.work[0] = 2;
    rec.surface |= kTerraceCornerFlag;
    changes.Store(rec, s.c);
    ASSERT_FALSE(TerraceImageOfDatabase() == before);
    changes.Undo();
    EXPECT_TRUE(changes.Empty());
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
}

}  // namespace
