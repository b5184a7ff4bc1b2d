#include <geos_c.h>

#include <string>
#include <utility>
#include <vector>

#include "point_identify_state.h"
#include "site_frame_fixture.h"
#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"

namespace {

using Vertex = std::pair<double, double>;  // horizontal, vertical

// A polygon with no two sides alike, a notch and a side along neither axis
// turned the same way as another.
const std::vector<Vertex> kBankPolygon = {
    {1050.5, 2050.5}, {1300.5, 2080.5}, {1350.5, 2250.5}, {1180.5, 2200.5}, {1100.5, 2262.5}};

class BankPolygonTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_geos = GEOS_init_r();
        ASSERT_TRUE(m_queue.Create(nullptr, "Queue", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    }
    void TearDown() override {
        m_queue.DestroyWindow();
        GEOS_finish_r(m_geos);
        TerrainCommandTest::TearDown();
    }
    void StartPolygonMarking(int type) {
        m_cad->gsSetSnapMode(0);
        uiQueueAnswer(IDOK, "check " + std::to_string(1331 + type) + "; check 1336");
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Start(terrainMarkBanks);
    }
    // The vertices clicked, then a click near the first that closes it.
    void Draw(const std::vector<Vertex>& polygon) {
        for (const auto& [h, v] : polygon) {
            MoveTo(h, v);
            Click(h, v);
        }
        Click(polygon.front().first + 4, polygon.front().second - 3);
    }
    // GEOS's answer for a point: inside, or, on a side, inside once moved a
    // hair down, as a point on a side counts when the side lies above it.
    bool GeosInside(const std::vector<Vertex>& polygon, double h, double v) {
        GEOSCoordSequence* ring = GEOSCoordSeq_create_r(m_geos, static_cast<unsigned>(polygon.size() + 1), 2);
        for (std::size_t i = 0; i <= polygon.size(); ++i) {
            const Vertex& at = polygon[i % polygon.size()];
            GEOSCoordSeq_setXY_r(m_geos, ring, static_cast<unsigned>(i), at.first, at.second);
        }
        GEOSGeometry* area =
            GEOSGeom_createPolygon_r(m_geos, GEOSGeom_createLinearRing_r(m_geos, ring), nullptr, 0);
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_geos, h, v);
        GEOSGeometry* lowered = GEOSGeom_createPointFromXY_r(m_geos, h, v - 1e-3);
        // Within a hair of a side counts as on it, as a point placed there by
        // interpolation may lie either side of it.
        GEOSGeometry* sides = GEOSBoundary_r(m_geos, area);
        double distance = 0;
        GEOSDistance_r(m_geos, sides, point, &distance);
        GEOSGeom_destroy_r(m_geos, sides);
        const bool onSide = distance < 1e-6;
        const bool inside = GEOSContains_r(m_geos, area, onSide ? lowered : point) == 1;
        GEOSGeom_destroy_r(m_geos, lowered);
        GEOSGeom_destroy_r(m_geos, point);
        GEOSGeom_destroy_r(m_geos, area);
        return inside;
    }
    // A grid over and around the polygon, and points on its sides between
    // their ends: each with its name and whether GEOS puts it inside.
    struct Placed {
        unsigned ref;
        std::string name;
        bool inside;
    };
    std::vector<Placed> Place(const std::vector<Vertex>& polygon) {
        std::vector<Placed> placed;
        int n = 0;
        auto add = [&](double h, double v) {
            const std::string name = "G" + std::to_string(++n);
            placed.push_back({Point(name, h, v, 1), name, GeosInside(polygon, h, v)});
        };
        for (double h = 1030; h <= 1370; h += 20)
            for (double v = 2030; v <= 2290; v += 20)
                add(h, v);
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& a = polygon[i];
            const Vertex& b = polygon[(i + 1) % polygon.size()];
            for (double t : {0.25, 0.5, 0.8})
                add(a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t);
        }
        return placed;
    }
    // Escape pressed once the polygon's hook has ended, as the marking
    // ends it before it walks the points.
    void EscapeWhileMarking() {
        m_queue.Post([this] {
            if (HookRunning())
                EscapeWhileMarking();
            else
                m_cad->SetAbortFlag(true);
        });
    }
    GEOSContextHandle_t m_geos = nullptr;
    ScriptedQueue m_queue;
};

TEST_F(BankPolygonTest, ThePointsInsideThePolygonAreMarkedAsGeosPlacesThem) {
    const std::vector<Placed> placed = Place(kBankPolygon);
    // A point of another surface inside keeps its name.
    const unsigned other = Point("Other", 1200, 2120, 1, 2);
    StartPolygonMarking(1);
    Draw(kBankPolygon);
    int inside = 0, outside = 0;
    for (const Placed& p : placed) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, p.ref));
        EXPECT_EQ(std::string(rec.name), p.inside ? "tb" + p.name : p.name);
        (p.inside ? inside : outside) += 1;
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(outside, 20);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, other));
    EXPECT_STREQ(rec.name, "Other");
    // Each renamed point is listed, then an empty line, and the next polygon can be drawn.
    const std::vector<std::string> report = ReportLines();
    EXPECT_EQ(report.size(), 7u + inside + 1);
    EXPECT_EQ(report.back(), "");
    EXPECT_TRUE(HookRunning());
    EXPECT_EQ(terrainBankPolygon().vertices.GetSize(), 0);
    EXPECT_EQ(terrainBankPolygon().state, 1);
}

// Vertices on the grid's lines: rays from grid points pass through
// vertices and along sides, and points lie on vertices, on the sides the
// walk runs along and in the notch.
TEST_F(BankPolygonTest, PointsOnTheVerticesAndSidesOfAPolygonOnTheGridFollowOneRule) {
    const std::vector<Vertex> notched = {{1100, 2100}, {1200, 2100}, {1200, 2200},
                                         {1160, 2160}, {1140, 2220}, {1100, 2200}};
    std::vector<Placed> placed;
    int n = 0;
    for (double h = 1080; h <= 1220; h += 10)
        for (double v = 2080; v <= 2240; v += 10) {
            const std::string name = "V" + std::to_string(++n);
            // A point on the outline counts as one a hair across it and far
            // less along it, as the marking's ray test takes it.
            const bool inside = GeosInside(notched, h + 1e-5, v - 1e-3);
            placed.push_back({Point(name, h, v, 1), name, inside});
        }
    StartPolygonMarking(0);
    Draw(notched);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, p.ref));
        EXPECT_EQ(std::string(rec.name), p.inside ? "sb" + p.name : p.name) << rec.y << " " << rec.x;
    }
}

TEST_F(BankPolygonTest, ARightClickStartsAgainWithNoVertexLeftOver) {
    const unsigned inFirst = Point("F1", 1070, 2270, 1);
    const unsigned inSecond = Point("S1", 1200, 2120, 1);
    StartPolygonMarking(0);
    // The first polygon's vertices would take in F1; the right click drops them.
    Click(1040, 2240);
    Click(1090, 2240);
    RightClick(1090, 2240);
    EXPECT_EQ(terrainBankPolygon().vertices.GetSize(), 0);
    Draw({{1150, 2100}, {1250, 2100}, {1250, 2150}, {1150, 2150}});
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, inFirst));
    EXPECT_STREQ(rec.name, "F1");
    ASSERT_TRUE(dbfGrabCoord(rec, inSecond));
    EXPECT_STREQ(rec.name, "sbS1");
}

TEST_F(BankPolygonTest, AResumedPolygonDrawsItsSidesAndTheBandToTheCursorAgain) {
    StartPolygonMarking(0);
    Click(1100, 2100);
    Click(1250, 2110);
    Click(1260, 2230);
    MoveTo(1150, 2240);
    Suspend();
    EXPECT_EQ(Prompt(), "");
    const auto drawn = SegmentsLeftBy([&] { Resume(); });
    EXPECT_EQ(drawn, (std::set<std::string>{Segment(1100, 2100, 1250, 2110), Segment(1250, 2110, 1260, 2230),
                                            Segment(1260, 2230, 1150, 2240)}));
    EXPECT_EQ(Prompt(), "Perimeter: Indicate next point");
}

TEST_F(BankPolygonTest, ASecondVertexNearTheFirstClosesThePolygonAtOnce) {
    const unsigned near = Point("N1", 1201, 2101, 1);
    StartPolygonMarking(0);
    Click(1200, 2100);
    Click(1210, 2095);  // within a tenth of the view's height
    EXPECT_EQ(terrainBankPolygon().vertices.GetSize(), 0);
    EXPECT_EQ(ReportLines().back(), "");
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, near));
    EXPECT_STREQ(rec.name, "N1");
    EXPECT_TRUE(HookRunning());
}

TEST_F(BankPolygonTest, EscapeStopsOnePolygonAfterItsCurrentPointAndTheNextPolygonMarksAll) {
    std::vector<unsigned> refs;
    for (int i = 0; i < 6; ++i)
        refs.push_back(Point("E" + std::to_string(i), 1150 + 15 * i, 2120 + 5 * i, 1));
    const std::vector<Vertex> around = {{1120, 2100}, {1260, 2100}, {1260, 2170}, {1120, 2170}};
    StartPolygonMarking(2);
    EscapeWhileMarking();
    Draw(around);
    auto marked = [&](const std::string& prefix) {
        int count = 0;
        for (unsigned ref : refs) {
            SURVCOORD rec{};
            EXPECT_TRUE(dbfGrabCoord(rec, ref));
            count += std::string(rec.name).rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(marked("bb"), 1);
    Draw(around);
    EXPECT_EQ(marked("bb"), 6);
    EXPECT_EQ(marked("bbbb"), 1);
}

}  // namespace
