#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class StringVertexInsert : public StringVertexMoveFixture {
protected:
    // A family of its own: a master (chainages the plan lengths) and, when
    // offset is not 0, a child hanging that far from it.
    std::string SmallFamily(const char* master, const std::vector<std::pair<double, double>>& points,
                            const std::vector<double>& heights, const char* child = "", float offset = 0) {
        EditFamilySpec spec{master, {}, {}, false, false, child, offset, 0, "", 0};
        for (std::size_t i = 0; i < points.size(); ++i)
            spec.points.push_back({points[i].first, points[i].second, heights[i]});
        return AddFamily(spec);
    }
    static std::vector<double> Chainages(const EditFamily& family, const char* name) {
        std::vector<double> chainages;
        for (const EditVertex& v : family.at(name))
            chainages.push_back(std::round(v.chainage * 1e6) / 1e6);
        return chainages;
    }
};

TEST_F(StringVertexInsert, TwoPointsOnAnEdgeOfNineTakeChainagesThreeAndSixDownTheWholeChain) {
    // The edge from V2 (2090, 1140) at 110 to V3 (2090, 1149) at 119; the
    // chainage string's vertex half way along it goes.
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    uiQueueAnswer(IDYES);
    Typed(At(2090, 1140) + At(2092, 1143) + At(2091.5, 1146) + "[#]");
    Start(stringsVertexInsert);
    const auto asked = Boxes("Continue");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              "Insertions will take place on the highlighted edge and after the\nselected vertex.\nDo you want to continue?");
    const EditFamily after = Read(m_open);
    EXPECT_EQ(Chainages(after, "OPEN"), (std::vector<double>{0, 60, 110, 113, 116, 119, 179}));
    const std::vector<double> chain{0, 30, 60, 85, 110, 113, 116, 119, 149, 179};
    for (const char* name : {"CHG_OPEN", "OKERB"})
        EXPECT_EQ(Chainages(after, name), chain) << name;
    // The toeline is banked again from the kerb: its toes (fanned at the
    // corners) on the ground.
    for (const EditVertex& t : after.at("OTOE"))
        EXPECT_NEAR(t.z, EditGround(t.x, t.y), 1e-3) << t.chainage;
    // The master's and chainage string's new vertices are the clicks, their
    // heights graded along the edge (104 at both ends).
    for (const char* name : {"OPEN", "CHG_OPEN"}) {
        EXPECT_NEAR(AtChainage(after, name, 113).x, 2092, 1e-9) << name;
        EXPECT_NEAR(AtChainage(after, name, 113).y, 1143, 1e-9) << name;
        EXPECT_NEAR(AtChainage(after, name, 116).x, 2091.5, 1e-9) << name;
        EXPECT_NEAR(AtChainage(after, name, 116).z, 104, 1e-9) << name;
    }
    // The kerb hangs 3 off the new chainage vertices like the others.
    EXPECT_NEAR(AtChainage(after, "OKERB", 113).offset, 3, 1e-6);
    EXPECT_NEAR(AtChainage(after, "OKERB", 113).z, 103.5, 1e-6);
    ExpectSettled(m_open, "OPEN");
}

TEST_F(StringVertexInsert, OnARingTheLastVertexInsertsOnTheClosingEdge) {
    // From V5 (2190, 1240) back to V0 (2150, 1250): one point, half way.
    const EditFamily before = Read(m_ring);
    const double last = before.at("RING").back().chainage;
    const double closing = std::hypot(40.0, 10.0);
    uiQueueAnswer(IDYES);
    Typed(At(2190, 1240) + At(2171, 1243) + "[#]");
    Start(stringsVertexInsert);
    const EditFamily after = Read(m_ring);
    for (const char* name : {"RING", "RKERB", "RTOE"}) {
        ASSERT_EQ(after.at(name).size(), 7u) << name;
        EXPECT_NEAR(after.at(name).back().chainage, last + closing / 2, 1e-9) << name;
    }
    EXPECT_NEAR(after.at("RING").back().x, 2171, 1e-9);
    EXPECT_NEAR(after.at("RING").back().y, 1243, 1e-9);
    ExpectSettled(m_ring, "RING");
}

TEST_F(StringVertexInsert, OnAChildStringTheNewVertexHangsFromTheParentVertexAtTheClick) {
    // Kerb vertex at 110 (3 right of the chainage vertex (2090, 1140)), the
    // click 4 out from that parent vertex on the way to the next kerb vertex.
    const EditFamily before = Read(m_open);
    const EditVertex e = AtChainage(before, "OKERB", 110);
    const EditVertex f = AtChainage(before, "OKERB", 114.5);
    uiQueueAnswer(IDYES);
    Typed(At(e.x, e.y) + At(2087, 1143) + "[#]");
    Start(stringsVertexInsert);
    const EditFamily after = Read(m_open);
    const double step = std::hypot(f.x - e.x, f.y - e.y) / 2;
    const EditVertex w = AtChainage(after, "OKERB", 110 + step);
    EXPECT_NEAR(w.parentChainage, 110, 1e-9);
    // The parent vertex is a corner: in on bearing atan(30 / 40) = 36.870
    // degrees, out on 90, so square to it (right) is 153.435 and a unit
    // offset is laid 1 / cos(26.565) = 1.1180 long. The click, sqrt(18) out
    // on bearing 135, is an offset of 4.2426 / 1.1180 = 3.7947 turned 18.435
    // degrees off square.
    EXPECT_NEAR(w.offset, 3.794733, 1e-5);
    EXPECT_NEAR(w.angle, 18.434949 * std::numbers::pi / 180, 1e-6);
    EXPECT_NEAR(w.x, 2087, 1e-6);
    EXPECT_NEAR(w.y, 1143, 1e-6);
    for (const EditVertex& t : after.at("OTOE"))
        EXPECT_NEAR(t.z, EditGround(t.x, t.y), 1e-3) << t.chainage;
    ExpectSettled(m_open, "OPEN");
    EXPECT_NEAR(AtChainage(Read(m_open), "OKERB", 110 + step).x, 2087, 1e-6);
    EXPECT_NEAR(AtChainage(Read(m_open), "OKERB", 110 + step).y, 1143, 1e-6);
}

TEST_F(StringVertexInsert, AParentVertexOnTheGridAxisIsAParentPointLikeAnyOther) {
    // AX runs east along north 0 from the origin; AXK hangs 3 to its right.
    const std::string path = SmallFamily("AX", {{0, 0}, {0, 30}, {0, 60}}, {50, 50, 50}, "AXK", 3);
    View(-100, -100, 300, 200);
    Recalculate(path, "AX");
    uiQueueAnswer(IDYES);
    Typed(At(-3, 0) + At(-5, 10) + "[#]");
    Start(stringsVertexInsert);
    EditFamily after = ReadStrings(path, {"AX", "AXK"});
    ASSERT_EQ(after.at("AXK").size(), 4u);
    const EditVertex& w = after.at("AXK")[1];
    EXPECT_NEAR(w.chainage, 15, 1e-9);
    EXPECT_NEAR(w.parentChainage, 0, 1e-9) << "hangs from the parent vertex at the origin";
    // 5 south and 10 east of the origin, a skew of atan(10 / 5) from square.
    EXPECT_NEAR(w.offset, std::hypot(5.0, 10.0), 1e-5);
    EXPECT_NEAR(std::min<double>(w.angle, 2 * std::numbers::pi - w.angle), std::atan2(10.0, 5.0), 1e-6);
    Recalculate(path, "AX");
    after = ReadStrings(path, {"AX", "AXK"});
    EXPECT_NEAR(after.at("AXK")[1].x, -5, 1e-6);
    EXPECT_NEAR(after.at("AXK")[1].y, 10, 1e-6);
}

TEST_F(StringVertexInsert, NoAtTheQuestionOrEscapeBeforeAnyPointLeavesTheFileAsItWas) {
    const std::string bytes = Bytes(m_ring);
    uiQueueAnswer(IDNO);
    Typed(At(2150, 1300));
    Start(stringsVertexInsert);
    EXPECT_EQ(Bytes(m_ring), bytes);
    uiQueueAnswer(IDYES);
    Typed(At(2150, 1300) + "[#]");
    Start(stringsVertexInsert);
    EXPECT_EQ(Bytes(m_ring), bytes);
    Typed("[#]");
    Start(stringsVertexInsert);
    EXPECT_EQ(Bytes(m_ring), bytes);
    EXPECT_EQ(Boxes("Continue").size(), 2u);
}

TEST_F(StringVertexInsert, AMultipleInsertionDensifiesAChildlessMasterOnly) {
    const std::string path = SmallFamily("SOLO", {{2280, 1300}, {2280, 1320}, {2240, 1350}}, {100, 102, 99});
    // Chainages 0, 20 and 70 (the second segment is 50 long).
    uiQueueAnswer(IDOK, "type 1652 10");
    Typed(At(2280, 1300) + At(2240, 1350));
    Start(stringsMultipleInsert);
    EditFamily after = ReadStrings(path, {"SOLO"});
    EXPECT_EQ(Chainages(after, "SOLO"), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70}));
    EXPECT_NEAR(after.at("SOLO")[1].z, 101, 1e-9);
    EXPECT_NEAR(after.at("SOLO")[3].z, 102 - 3 * 0.2, 1e-9);
    EXPECT_NEAR(after.at("SOLO")[3].x, 2272, 1e-9);
    EXPECT_NEAR(after.at("SOLO")[3].y, 1326, 1e-9);

    // Interval 0, Cancel and a master with children change nothing.
    const std::string bytes = Bytes(path), open = Bytes(m_open);
    uiQueueAnswer(IDOK, "type 1652 0");
    Typed(At(2280, 1300) + At(2240, 1350));
    Start(stringsMultipleInsert);
    uiQueueAnswer(IDCANCEL, "type 1652 5");
    Typed(At(2280, 1300) + At(2240, 1350));
    Start(stringsMultipleInsert);
    EXPECT_EQ(Bytes(path), bytes);
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    Typed(At(2050, 1050) + At(2150, 1149));
    Start(stringsMultipleInsert);
    EXPECT_EQ(Bytes(m_open), open);
    bool refused = false;
    for (const ModalRecord& record : uiModalRecords())
        refused |= record.text == "This function is applicable only for master strings with no child strings";
    EXPECT_TRUE(refused);
}

// A vertex moved keeps its chainage, so an edge's plan length and its
// chainages part: vertices put on the edge afterwards still lie between its
// ends, in the order they stand along it.
TEST_F(StringVertexInsert, AfterAVertexMoveNewVerticesStayBetweenTheEdgesEnds) {
    const std::string path = SmallFamily("SOLO", {{2280, 1300}, {2280, 1320}, {2280, 1340}}, {100, 100, 100});
    Typed(At(2280, 1320));
    Start(stringsVertexMove);
    ASSERT_TRUE(HookRunning());
    MoveTo(1320, 2300);
    Click(1320, 2300);
    // Both edges are now 28.284 long in plan, 20 in chainage.
    uiQueueAnswer(IDOK, "type 1652 5");
    Typed(At(2280, 1300) + At(2300, 1320));
    Start(stringsMultipleInsert);
    uiQueueAnswer(IDYES);
    Typed(At(2300, 1320) + At(2295, 1325) + At(2290, 1330) + At(2285, 1335) + "[#]");
    Start(stringsVertexInsert);

    // Along the first edge every 5 of plan length, then the three clicks.
    std::vector<std::pair<double, double>> plan = {{2280, 1300}};
    for (int k = 1; k <= 5; ++k)
        plan.push_back({2280 + 5 * k / std::sqrt(2.0), 1300 + 5 * k / std::sqrt(2.0)});
    plan.insert(plan.end(), {{2300, 1320}, {2295, 1325}, {2290, 1330}, {2285, 1335}, {2280, 1340}});
    const std::vector<EditVertex> after = ReadStrings(path, {"SOLO"}).at("SOLO");
    ASSERT_EQ(after.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(after[i].x, plan[i].first, 1e-6);
        EXPECT_NEAR(after[i].y, plan[i].second, 1e-6);
        if (i > 0) {
            EXPECT_GT(after[i].chainage, after[i - 1].chainage);
        }
    }
    EXPECT_EQ(after[6].chainage, 20);
    EXPECT_EQ(after.back().chainage, 40);
}

// Outside its parent's corner the kerb's edge from 114.5 to 119 is 7.5 long
// in plan: two clicks on it take chainages within its 4.5, not 117 and 119.5,
// which put the second past the vertex at 119 and lost that vertex.
TEST_F(StringVertexInsert, OnAChildEdgeLongerThanItsChainagesTheNewVerticesStayBetweenItsEnds) {
    const EditVertex e = AtChainage(Read(m_open), "OKERB", 114.5);
    ASSERT_NEAR(e.x, 2087, 1e-6);
    ASSERT_NEAR(e.y, 1144.5, 1e-6);
    uiQueueAnswer(IDYES);
    Typed(At(2087, 1144.5) + At(2087, 1147) + At(2087, 1149.5) + "[#]");
    Start(stringsVertexInsert);
    const std::vector<std::pair<double, double>> plan = {
        {2087, 1144.5}, {2087, 1147}, {2087, 1149.5}, {2087, 1152}};
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "recalculated" : "as written");
        if (settled)
            ExpectSettled(m_open, "OPEN");
        const std::vector<EditVertex> kerb = Read(m_open).at("OKERB");
        std::vector<EditVertex> edge;
        for (const EditVertex& v : kerb)
            if (v.chainage >= 114.5 - 1e-9 && v.chainage <= 119 + 1e-9)
                edge.push_back(v);
        ASSERT_EQ(edge.size(), plan.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(edge[i].x, plan[i].first, 1e-6);
            EXPECT_NEAR(edge[i].y, plan[i].second, 1e-6);
        }
        EXPECT_NEAR(edge[1].chainage, 116, 1e-9);
        EXPECT_NEAR(edge[2].chainage, 117.5, 1e-9);
        EXPECT_EQ(kerb.size(), 11u);
    }
}

}  // namespace

namespace {

class StringVertexInsertEnds : public StringVertexInsert {};

// A child that ends before the edge picked on its master has no place for
// the new vertices: it is left as it was, not given a tail past its end.
TEST_F(StringVertexInsertEnds, AChildEndingBeforeTheEdgeKeepsItsVertices) {
    const std::string path = SmallFamily("SHM", {{2250, 1300}, {2250, 1330}, {2250, 1360}, {2250, 1390}},
                                         {100, 100, 100, 100}, "SHK", 2);
    // The child keeps only its first two vertices (chainages 0 and 30).
    RewriteString(path, "SHK", [](UI_LIST& vertices) {
        ASSERT_GT(vertices.Count(), 2);
        while (vertices.Count() > 2) {
            UI_ELEMENT* last = vertices.Last();
            vertices.Subtract(last);
            delete last;
        }
    });
    Recalculate(path, "SHM");
    const EditFamily before = ReadStrings(path, {"SHM", "SHK"});
    ASSERT_EQ(before.at("SHK").size(), 2u);
    // Two points on the master's last edge, 60 to 90.
    uiQueueAnswer(IDYES);
    Typed(At(2250, 1360) + At(2251, 1370) + At(2251, 1380) + "[#]");
    Start(stringsVertexInsert);
    const EditFamily after = ReadStrings(path, {"SHM", "SHK"});
    EXPECT_EQ(Chainages(after, "SHM"), (std::vector<double>{0, 30, 60, 70, 80, 90}));
    EXPECT_EQ(Chainages(after, "SHK"), (std::vector<double>{0, 30}));
}

TEST_F(StringVertexInsertEnds, AMultipleInsertionPickedBackwardsDensifiesTheSameRange) {
    const std::string path = SmallFamily("BACK", {{2280, 1300}, {2280, 1320}, {2240, 1350}}, {100, 102, 99});
    uiQueueAnswer(IDOK, "type 1652 10");
    Typed(At(2240, 1350) + At(2280, 1300));
    Start(stringsMultipleInsert);
    const EditFamily after = ReadStrings(path, {"BACK"});
    EXPECT_EQ(Chainages(after, "BACK"), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70}));
    EXPECT_NEAR(after.at("BACK")[1].z, 101, 1e-9);
    EXPECT_NEAR(after.at("BACK")[6].z, 99.6, 1e-9);
    EXPECT_NEAR(after.at("BACK")[6].x, 2248, 1e-9);
    EXPECT_NEAR(after.at("BACK")[6].y, 1344, 1e-9);
}

}  // namespace

namespace {

class StringVertexInsertRingRange : public StringVertexInsert {};

// A ring's range chosen across its join densifies both sides of the join:
// the closing edge and the first edge after it.
TEST_F(StringVertexInsertRingRange, ARangeAcrossTheJoinOfARingIsDensifiedOnBothSides) {
    const std::string path =
        SmallFamily("SQM", {{2250, 1300}, {2250, 1340}, {2290, 1340}, {2290, 1300}}, {100, 104, 104, 100});
    {
        FILE* file = stringsOpenFamilyFile(path.c_str());
        ASSERT_NE(file, nullptr);
        dbfSetStringClosed(file, true);
        stringsCloseFamilyFile();
        dbfStringsClose();
    }
    // From the last corner to the second, crossing the join.
    uiQueueAnswer(IDOK, "check 10375");
    uiQueueAnswer(IDOK, "type 1652 10");
    Typed(At(2290, 1300) + At(2250, 1340));
    Start(stringsMultipleInsert);
    const EditFamily after = ReadStrings(path, {"SQM"});
    EXPECT_EQ(Chainages(after, "SQM"), (std::vector<double>{0, 10, 20, 30, 40, 80, 120, 130, 140, 150}));
    // On the closing edge, 10 past the last corner towards the first, and
    // on the first edge, heights graded 100 to 104.
    EXPECT_NEAR(AtChainage(after, "SQM", 130).x, 2280, 1e-9);
    EXPECT_NEAR(AtChainage(after, "SQM", 130).y, 1300, 1e-9);
    EXPECT_NEAR(AtChainage(after, "SQM", 20).y, 1320, 1e-9);
    EXPECT_NEAR(AtChainage(after, "SQM", 20).z, 102, 1e-9);
}

}  // namespace
