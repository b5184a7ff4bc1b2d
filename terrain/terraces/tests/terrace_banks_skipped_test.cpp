// Places where a bank generation makes no bank point: a station whose
// section meets no ground, and a bank point the database refuses; both are
// listed for the report and the generation goes on round the terrace.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "terrace_bank_writer.h"
#include "terrace_banks_fixture.h"

namespace {


std::string Listed() {
    std::string text;
    for (const TerraceSkippedStation& s : terrainTerraceSkippedStations())
        text += std::to_string(s.side) + " " + std::to_string(s.y) + " " + std::to_string(s.x) + " " + s.why + "\n";
    return text;
}

class BankSkippedTest : public TerraceBanksTest {};

TEST_F(BankSkippedTest, AStationWhoseSectionMeetsNoGroundMakesNoBankPointAndIsListed) {
    // Ground only in a strip south of the terrace: the west side's sections,
    // running west along its stations' rows, cross none of its lines.
    terrainFamilies().terraceState.searchDistance = 10;
    PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1120, 1220, 2100, 2120);
    Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, 10);
    Generate(1.5, 2);

    // The west side stopped at its first station, which hangs no bank.
    std::vector<BankSitePoint> west;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
        if (std::fabs(e.y - kBankW) < 1e-6)
            west.push_back(e);
    ASSERT_EQ(west.size(), 1u);
    EXPECT_NEAR(west[0].x, kBankS + 5, 1e-6);
    EXPECT_TRUE(BankNeighbours(west[0].ref).empty());
    // The side is closed: its one edge point between its vertices, the side
    // line gone.
    EXPECT_EQ(Neighbours(west[0].ref).count(Vertex(0)), 1u);
    EXPECT_EQ(Neighbours(west[0].ref).count(Vertex(1)), 1u);
    EXPECT_EQ(Neighbours(Vertex(0)).count(Vertex(1)), 0u);
    // No bank point at height 0 anywhere.
    for (const BankSitePoint& b : Points(kTerraceBankFlag))
        EXPECT_NEAR(b.z, 8, 1e-6) << b.y << " " << b.x;
    // The south side, over the strip, has its stations' banks.
    int southBanks = 0;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
        if (std::fabs(e.x - kBankS) < 1e-6)
            southBanks += static_cast<int>(BankNeighbours(e.ref).size());
    EXPECT_EQ(southBanks, 7);

    bool listed = false;
    for (const TerraceSkippedStation& s : terrainTerraceSkippedStations()) {
        EXPECT_STREQ(s.why, "no ground");
        listed = listed || (s.side == 1 && std::fabs(s.y - kBankW) < 1e-6 && std::fabs(s.x - (kBankS + 5)) < 1e-6);
    }
    EXPECT_TRUE(listed) << Listed();

    m_report.Clear();
    terrainTerraceSkippedStationsReport();
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  Bank stations skipped :-");
    EXPECT_EQ(lines.size(), 2 + terrainTerraceSkippedStations().size());
    bool reported = false;
    for (const std::string& line : lines)
        reported = reported || line == "     Side 1 at 1150.000, 2135.000 : no ground";
    EXPECT_TRUE(reported);
}

TEST_F(BankSkippedTest, NothingSkippedReportsNothingAndTheListStartsEmptyEachGeneration) {
    terrainFamilies().terraceState.searchDistance = 10;
    PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1120, 1220, 2100, 2120);
    Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, 10);
    Generate(1.5, 2);
    ASSERT_FALSE(terrainTerraceSkippedStations().empty());
    // The same terrace again over ground all round.
    RemoveAll();
    PlaneGround(BankPlane{8, 0, 0, 0, 0}, 1100, 1240, 2080, 2220);
    Terrace({{kBankW, kBankS}, {kBankW, kBankN}, {kBankE, kBankN}, {kBankE, kBankS}}, 10);
    Generate(1.5, 2);
    EXPECT_TRUE(terrainTerraceSkippedStations().empty()) << Listed();
    m_report.Clear();
    terrainTerraceSkippedStationsReport();
    EXPECT_TRUE(ReportLines().empty());
}

class BankRefusedTest : public TerraceBanksTest {
protected:
    void SetUp() override {
        TerraceBanksTest::SetUp();
        ReopenInNarrowProjection();
        View(kViewLeft, kViewBottom, kViewLeft + kViewWidth, kViewBottom + kViewHeight);
    }
    void TearDown() override {
        RestoreProjection();
        TerraceBanksTest::TearDown();
    }
};

// The writer takes the points in the order made: one the database refuses
// (off the map) is skipped with its lines, and the toe and edge chains join
// round it.
TEST_F(BankRefusedTest, APointTheDatabaseRefusesIsSkippedWithItsLinesAndTheChainsJoinRoundIt) {
    const unsigned t0 = Point("T0", kBankW, kBankS, 10, 2), t1 = Point("T1", kBankW, kBankN, 10, 2);
    Line(t0, t1, true);
    SURVCOORD r0{}, r1{};
    ASSERT_TRUE(dbfGrabCoord(r0, t0));
    ASSERT_TRUE(dbfGrabCoord(r1, t1));
    TerraceBankWriter writer;
    const auto v0 = writer.Vertex(t0, r0), v1 = writer.Vertex(t1, r1);
    const std::uint16_t bank = 2 | kTerraceBankFlag, edge = 2 | kTerraceEdgeFlag;
    const auto a = writer.Point("bbza", kBankW - 4, kBankS, 8, bank, 1, v0);
    writer.Line(v0, a, 2);
    const auto p = writer.Point("sbza", kBankW, kBankS + 10, 10, edge, 1, v0);
    writer.ChainLine(v0, p, TerraceBankWriter::kNotDrawn);
    const auto q = writer.Point("bbza", 9999999, kBankS + 10, 8, bank, 1, a);
    writer.Line(p, q, 2);
    writer.ChainLine(a, q, 3);
    const auto p2 = writer.Point("sbza", 9999999, kBankS + 20, 10, edge, 1, p);
    writer.ChainLine(p, p2, TerraceBankWriter::kNotDrawn);
    const auto r = writer.Point("bbza", kBankW - 4, kBankS + 20, 8, bank, 1, q);
    writer.Line(p2, r, 2);
    writer.ChainLine(q, r, 3);
    writer.ChainLine(p2, v1, TerraceBankWriter::kNotDrawn);
    writer.RemoveSideLine(v0, v1, {p, p2});
    std::vector<TerraceSkippedStation> skipped;
    writer.Write(skipped);

    ASSERT_EQ(skipped.size(), 2u);
    for (const TerraceSkippedStation& s : skipped) {
        EXPECT_EQ(s.side, 1);
        EXPECT_NEAR(s.y, 9999999, 1e-6);
        EXPECT_STREQ(s.why, "could not be added");
    }
    EXPECT_EQ(Points(kTerraceBankFlag).size(), 2u);
    EXPECT_EQ(Points(kTerraceEdgeFlag).size(), 1u);
    // Lines by the points' places: the edge T0 - P - T1 without the side
    // line, the toe from A straight to R, R hanging from nothing.
    const auto place = [](unsigned ref) {
        const BankSitePoint at = At(ref);
        return std::to_string(static_cast<int>(std::lround(at.y))) + "," +
               std::to_string(static_cast<int>(std::lround(at.x)));
    };
    std::set<std::pair<std::string, std::string>> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (rec.lines[slot] != 0 && dbfGrabCoord(other, rec.lines[slot])) {
                std::string x = place(ref), y = place(rec.lines[slot]);
                if (y < x)
                    std::swap(x, y);
                lines.insert({x, y});
            }
    const std::set<std::pair<std::string, std::string>> expected = {
        {"1146,2130", "1150,2130"}, {"1150,2130", "1150,2140"}, {"1150,2140", "1150,2160"},
        {"1146,2130", "1146,2150"}};
    EXPECT_EQ(lines, expected);
    bool told = false;
    for (const ModalRecord& m : uiModalRecords())
        told = told || m.text == "Error adding point to database";
    EXPECT_TRUE(told);
}

// Written part way, the writer keeps only the nodes still named: they keep
// their places and a refused one still leads its chain to what replaces it.
TEST_F(BankRefusedTest, AFlushKeepsTheLiveNodesAndTheirChains) {
    const unsigned t0 = Point("T0", kBankW, kBankS, 10, 2), t1 = Point("T1", kBankW, kBankN, 10, 2);
    SURVCOORD r0{}, r1{};
    ASSERT_TRUE(dbfGrabCoord(r0, t0));
    ASSERT_TRUE(dbfGrabCoord(r1, t1));
    TerraceBankWriter writer;
    auto v0 = writer.Vertex(t0, r0);
    auto v1 = writer.Vertex(t1, r1);
    const std::uint16_t bank = 2 | kTerraceBankFlag;
    const auto gone = writer.Point("bbza", kBankW - 4, kBankS + 5, 8, bank, 1, v0);
    auto refused = writer.Point("bbza", 9999999, kBankS + 10, 8, bank, 1, v0);
    auto kept = writer.Point("bbza", kBankW - 4, kBankS + 15, 8, bank, 1, refused);
    writer.Line(v0, gone, 2);
    std::vector<TerraceSkippedStation> skipped;
    writer.Flush(skipped, {&v1, &refused, &kept, &v0});
    EXPECT_EQ(skipped.size(), 1u);
    EXPECT_NEAR(writer.Y(refused), 9999999, 1e-6);
    EXPECT_NEAR(writer.X(kept), kBankS + 15, 1e-9);
    EXPECT_NEAR(writer.Y(v1), kBankW, 1e-6);
    EXPECT_FALSE(writer.Added(refused));
    EXPECT_TRUE(writer.Added(kept));
    // After the flush: the refused node's toe goes to the first vertex, a
    // plain line to it is not made, and a new point joins a kept one.
    const auto last = writer.Point("bbza", kBankW - 4, kBankS + 25, 8, bank, 1, kept);
    writer.ChainLine(refused, last, 3);
    writer.Line(refused, v1, 2);
    writer.ChainLine(kept, last, 3);
    writer.Write(skipped);
    EXPECT_EQ(skipped.size(), 1u);
    const auto place = [](const std::string& name, double y, double x) {
        SURVCOORD rec{};
        unsigned ref = 0;
        for (unsigned at = dbfStartCoord(rec, nullptr); at != 0; at = dbfNextCoord(rec, at))
            if (name == rec.name && std::fabs(rec.y - y) < 1e-6 && std::fabs(rec.x - x) < 1e-6)
                ref = at;
        return ref;
    };
    const unsigned lastRef = place("bbza", kBankW - 4, kBankS + 25);
    const unsigned keptRef = place("bbza", kBankW - 4, kBankS + 15);
    ASSERT_NE(lastRef, 0u);
    ASSERT_NE(keptRef, 0u);
    EXPECT_EQ(Neighbours(lastRef), (std::set<unsigned>{t0, keptRef}));
    EXPECT_TRUE(Neighbours(t1).empty());
}

}  // namespace
