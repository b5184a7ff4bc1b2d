#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "string_edit_fixture.h"
#include "string_range_offsets.h"

namespace {

class RangeOffsets : public RangeHeightsTest {};

// An offset record expected after the edit: index, offset, height change.
struct RangeEditRecord {
    int index;
    double offset, heightChange;
};

constexpr double kRangeEditOpenHeights[] = {104.0, 104.5, 103.0, 105.0, 106.0};

TEST_F(RangeOffsets, EachTypeInterpolatesTheOffsetRecordsAlongTheRange) {
    // Expected records worked in python from the child's plan distances.
    const struct {
        const char* label;
        const char* stored;  // [TerrainStrings] FixedBanks: the type shown
        std::vector<int> picks;
        const char* script;
        std::vector<RangeEditRecord> records;
    } cases[] = {
        {"horizontal offsets and grades",
         "0,5,0,0,1",
         {1, 3},
         "type 10412 2; type 10323 5; type 10411 0.1; type 10314 -0.2",
         {{1, 2, 0.2}, {2, 3.610747, -0.220525}, {3, 5, -1}}},
        {"picked backward, the start values at the first pick",
         "0,5,0,0,1",
         {3, 1},
         "type 10412 2; type 10323 5; type 10411 0.1; type 10314 -0.2",
         {{3, 2, 0.2}, {2, 3.389253, -0.131928}, {1, 5, -1}}},
        {"vertical offsets and grades",
         "0,5,0,1,1",
         {1, 3},
         "type 10412 1; type 10323 2; type 10411 0.5; type 10314 0.25",
         {{1, 2, 1}, {2, 4.20185, 1.536916}, {3, 8, 2}}},
        {"vertical offsets at grade 0 sit over the parent",
         "0,5,0,1,1",
         {1, 3},
         "type 10412 1; type 10323 2; type 10411 0; type 10314 0",
         {{1, 0, 1}, {2, 0, 1.536916}, {3, 0, 2}}},
        // The dialog shows and hands back vertical offsets: made grades once,
        // so the ends rise by what was typed.
        {"horizontal offsets with vertical offsets typed",
         "0,5,0,2,1",
         {1, 3},
         "type 10412 2; type 10323 4; type 10411 1; type 10314 -1",
         {{1, 2, 1}, {2, 3.073831, 0.299125}, {3, 4, -1}}},
        // Stored type 3 opens on vertical offsets; OK as shown keeps the records.
        {"vertical offsets shown and left as they were",
         "0,5,0,3,1",
         {3, 1},
         "",
         {{1, 3, -0.5}, {2, 3, -0.5}, {3, 3, -0.5}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        coreSetJobDefault("TerrainStrings", "FixedBanks", check.stored);
        std::string typed;
        for (int pick : check.picks)
            typed += NearChild(m_open, "OPEN_K", pick);
        Typed(typed);
        uiQueueAnswer(IDOK, check.script);
        stringsHorizontalRangeEdit();
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        const EditFamily f = Read(m_open);
        const auto& kerb = f.at("OPEN_K");
        for (const RangeEditRecord& r : check.records) {
            SCOPED_TRACE(r.index);
            EXPECT_NEAR(kerb.at(r.index).offset, r.offset, 1e-4);
            EXPECT_NEAR(kerb.at(r.index).heightChange, r.heightChange, 1e-4);
            EXPECT_EQ(kerb.at(r.index).grade, 0);
            // The redraw placed the child from its parent by the new records.
            EXPECT_NEAR(kerb.at(r.index).z, kRangeEditOpenHeights[r.index] + r.heightChange, 1e-4);
        }
        for (int i : {0, 4}) {
            EXPECT_NEAR(kerb.at(i).offset, 3, 1e-9) << "outside the range";
            EXPECT_NEAR(kerb.at(i).heightChange, -0.5, 1e-9);
        }
        ExpectSettled(m_open, "OPEN_K");
    }
}

TEST_F(RangeOffsets, EqualValuesOverTheRingsClosingVertexGiveOneRecord) {
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,0,1");
    const EditFamily before = Read(m_ring);
    Typed(NearChild(m_ring, "RING_K", 4) + NearChild(m_ring, "RING_K", 1));
    uiQueueAnswer(IDOK, "check 10375");  // 4, 5, 0, 1
    uiQueueAnswer(IDOK, "type 10412 2.5; type 10323 2.5; type 10411 0.2; type 10314 0.2");
    stringsHorizontalRangeEdit();
    const EditFamily f = Read(m_ring);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool in = i == 4 || i == 5 || i == 0 || i == 1;
        EXPECT_NEAR(f.at("RING_K").at(i).offset, in ? 2.5 : 2, 1e-6);
        EXPECT_NEAR(f.at("RING_K").at(i).heightChange, in ? 0.5 : 0.3, 1e-6);
        EXPECT_NEAR(f.at("RING_K").at(i).z, RangeRingMaster()[i].z + (in ? 0.5 : 0.3), 1e-5);
    }
    // Vertex 3, whose neighbours kept their offsets, stays where it was.
    EXPECT_NEAR(f.at("RING_K").at(3).x, before.at("RING_K").at(3).x, 1e-9);
    EXPECT_NEAR(f.at("RING_K").at(3).y, before.at("RING_K").at(3).y, 1e-9);
    ExpectSettled(m_ring, "RING_K");
}

TEST_F(RangeOffsets, AToelineRangeTakesTheSlopes) {
    const EditFamily before = Read(m_open);
    const auto& toe = before.at("OPEN_T");
    ASSERT_EQ(toe.size(), 9u);
    // The toe's vertices 2 to 6 (chainages 12.6 to 46.7 of its parent).
    Typed(At(toe[2].x, toe[2].y + 0.3) + At(toe[6].x, toe[6].y + 0.3));
    uiQueueAnswer(IDOK, "type 1089 1.25; type 1090 2.5");
    stringsHorizontalRangeEdit();
    const EditFamily f = Read(m_open);
    // Vertices 1 and 7, the toe's own between parent vertices, take their
    // slopes from their neighbours at the recalculation.
    for (std::size_t i : {0, 2, 3, 4, 5, 6, 8}) {
        SCOPED_TRACE(i);
        const bool in = i >= 2 && i <= 6;
        EXPECT_FLOAT_EQ(f.at("OPEN_T").at(i).grade, in ? 1.25f : 1.5f);
        EXPECT_FLOAT_EQ(f.at("OPEN_T").at(i).grade2, in ? 2.5f : 2.0f);
    }
    ExpectSettled(m_open, "OPEN_T");
}

TEST_F(RangeOffsets, AMasterEscapeAndCancelLeaveTheFileAsItWas) {
    const struct {
        const char* label;
        std::string typed;
        int answer;  // -1: none
        bool refused;
    } cases[] = {
        {"a master string", Near(RangeOpenMaster()[1]) + Near(RangeOpenMaster()[3]), IDOK, true},
        {"escape at the first pick", "[#]", -1, false},
        {"escape at the second pick", NearChild(m_open, "OPEN_K", 1) + "[#]", -1, false},
        {"cancel of the dialog", NearChild(m_open, "OPEN_K", 1) + NearChild(m_open, "OPEN_K", 3), IDCANCEL,
         false},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        Restore();
        Typed(check.typed);
        if (check.answer >= 0)
            uiQueueAnswer(check.answer, check.refused ? "" : "type 10412 7");
        stringsHorizontalRangeEdit();
        EXPECT_EQ(Bytes(m_open), SetUpBytes(m_open));
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        EXPECT_EQ(Told("Range Edit"),
                  check.refused ? std::vector<std::string>{"Range Edit is not applicable for a master string"}
                                : std::vector<std::string>{});
    }
}

// Applied to a list alone: an unknown type stops at once, a range of no
// plan length changes nothing.
TEST(RangeEditApply, AnUnknownTypeOrNoLengthGivesNothing) {
    UI_LIST vertices(dbfStringCompareFunc);
    for (int i = 0; i < 3; ++i) {
        auto* v = new CVertexEle;
        v->m_chainage = i;
        v->m_x = 10.0 * i;
        v->m_offset = 1;
        vertices.Add(v);
    }
    StringSettings& s = terrainFamilies().strings;
    const StringSettings saved = s;
    s.side = -1;
    s.secondChildValue = 4;
    s.endSecondChildValue = 8;
    s.firstChildValue = 0;
    s.endFirstChildValue = 0;
    s.childOperation = 0;
    EXPECT_EQ(stringsRangeEditApply(false, false, true, &vertices, 0, 2), 1);
    const double offsets[] = {-4, -6, -8};  // on the left
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<CVertexEle*>(vertices.Get(i))->m_offset, offsets[i], 1e-6) << i;
    s.childOperation = 3;
    EXPECT_EQ(stringsRangeEditApply(false, false, true, &vertices, 0, 2), 0);
    s.childOperation = 0;
    static_cast<CVertexEle*>(vertices.Get(1))->m_x = 0;
    static_cast<CVertexEle*>(vertices.Get(2))->m_x = 0;
    s.secondChildValue = 9;
    EXPECT_EQ(stringsRangeEditApply(false, false, true, &vertices, 0, 2), 0);
    EXPECT_NEAR(static_cast<CVertexEle*>(vertices.Get(0))->m_offset, -4, 1e-6);
    s = saved;
    vertices.Destroy();
}

}  // namespace

namespace {

// A master ROAD running north along east 1150 (vertices at chainages 0, 30
// and 60) with its chainage string CHG_ROAD every 10.
class ChainageRangeEdit : public RangeHeightsTest {
protected:
    void SetUp() override {
        RangeHeightsTest::SetUp();
        m_road = AddChainageFamily(
            "ROAD", {{0, 2020, 1150}, {30, 2050, 1150}, {60, 2080, 1150}}, 10,
            [](double c) { return 104 + 0.05 * c; }, false, true);
    }
    std::vector<EditVertex> Chg() const { return ReadStrings(m_road, {"CHG_ROAD"}).at("CHG_ROAD"); }
    // CHG_ROAD's vertices still every 10 up the road, each its offset off it.
    void ExpectChgOffsets(const std::vector<double>& offsets, double alongTolerance = 1e-6,
                          double offTolerance = 1e-6) const {
        const std::vector<EditVertex> chg = Chg();
        ASSERT_EQ(chg.size(), offsets.size());
        for (std::size_t i = 0; i < chg.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(chg[i].x, 2020 + 10.0 * i, alongTolerance);
            EXPECT_NEAR(std::fabs(chg[i].y - 1150), offsets[i], offTolerance);
        }
    }
    // A pick beside the chainage string's vertex (east of it).
    static std::string Beside(double chainage, double east = 1150.3) { return At(2020 + chainage, east); }
    std::string m_road;
};

TEST_F(ChainageRangeEdit, TheMovedRangeStaysAndALaterEditLeavesItWhereItIs) {
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,0,1");
    // No offset yet tells the side: asked, the east.
    Typed(Beside(10) + Beside(20) + At(2035, 1156));
    uiQueueAnswer(IDOK, "type 10412 2; type 10323 2; type 10411 0; type 10314 0");
    stringsHorizontalRangeEdit();
    ExpectChgOffsets({0, 2, 2, 0, 0, 0, 0});
    const std::vector<EditVertex> moved = Chg();
    // The master's next recalculation keeps the chainage string as edited.
    Recalculate(m_road, "ROAD");
    std::vector<EditVertex> chg = Chg();
    ASSERT_EQ(chg.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(chg[i].x, moved[i].x, 1e-6) << i;
        EXPECT_NEAR(chg[i].y, moved[i].y, 1e-6) << i;
    }
    // A second edit further on moves its own range alone.
    Typed(Beside(40) + Beside(50));
    uiQueueAnswer(IDOK, "type 10412 1; type 10323 1; type 10411 0; type 10314 0");
    stringsHorizontalRangeEdit();
    ExpectChgOffsets({0, 2, 2, 0, 1, 1, 0});
    chg = Chg();
    ASSERT_EQ(chg.size(), 7u);
    // The first range edited again at 3 stands 3 off, not 2 + 3; the further
    // metre goes square to the string as it now stands, bent at 10 and 20.
    Typed(At(2030.2, chg[1].y + 0.3) + At(2040.2, chg[2].y + 0.3));
    uiQueueAnswer(IDOK, "type 10412 3; type 10323 3; type 10411 0; type 10314 0");
    stringsHorizontalRangeEdit();
    ExpectChgOffsets({0, 3, 3, 0, 1, 1, 0}, 0.15, 0.01);
}

}  // namespace

namespace {

class LeftRangeEdit : public RangeHeightsTest {
protected:
    static std::vector<EditVertex> ReadLeft(const std::string& path) {
        return ReadStrings(path, {"LEFT_K"}).at("LEFT_K");
    }
};

TEST_F(LeftRangeEdit, AChildLeftOfItsParentKeepsItsSide) {
    // OPEN's vertices again, with the offset child 3 to the left (west).
    const std::string left = AddFamily(RangeFamily("LEFT", RangeOpenMaster(), -3, -0.5f));
    Recalculate(left, "LEFT_K");
    const std::vector<EditVertex> before = ReadLeft(left);
    ASSERT_EQ(before.size(), 5u);
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,0,1");
    const auto pick = [&](int i) { return At(before[i].x + 0.2, before[i].y - 0.3); };
    Typed(pick(1) + pick(3));
    uiQueueAnswer(IDOK, "type 10412 2; type 10323 4; type 10411 0.25; type 10314 0.25");
    stringsHorizontalRangeEdit();
    const std::vector<EditVertex> after = ReadLeft(left);
    ASSERT_EQ(after.size(), 5u);
    // 2 to 4 along the child's own plan distances: to the left.
    const auto dist = [&](int a, int b) { return std::hypot(before[a].x - before[b].x, before[a].y - before[b].y); };
    const double t = dist(1, 2) / (dist(1, 2) + dist(2, 3));
    const double m = 2 + 2 * t;
    const double expected[5][2] = {{-3, -0.5}, {-2, 0.5}, {-m, 0.25 * m}, {-4, 1}, {-3, -0.5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(after[i].offset, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(after[i].heightChange, expected[i][1], 1e-4) << i;
    }
    // Recalculated from its parent the child still lies west of it, nearer at 1.
    for (int i = 1; i <= 3; ++i)
        EXPECT_LT(after[i].y, RangeOpenMaster()[i].y) << i;
    EXPECT_GT(after[1].y, before[1].y);
    EXPECT_LT(after[3].y, before[3].y);
    // In step: recalculated again nothing moves.
    Recalculate(left, "LEFT_K");
    const std::vector<EditVertex> again = ReadLeft(left);
    ASSERT_EQ(again.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(again[i].x, after[i].x, 1e-6) << i;
        EXPECT_NEAR(again[i].y, after[i].y, 1e-6) << i;
    }
}

}  // namespace
