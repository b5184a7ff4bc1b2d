// The grade line at the edges of its cases: a catchment reaching past the
// model (the line ends where the model's lines end) or past the view (a
// second line crosses what the first crossed), starts level in y with the
// model's points or inside one of its lines, and a nil grade.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "terrain/isograde.h"
#include "terrain_command_fixture.h"

namespace {

class IsogradeWideFenceTest : public TerrainCommandTest {
protected:
    // Surface 1: a grid 10 apart over y 1100..1300, x 2050..2250, rising
    // 10 % with x; the start point on surface 2 on the plane.
    void RisingPlane() {
        static std::array<std::array<unsigned, 21>, 21> refs;
        for (int i = 0; i < 21; ++i)
            for (int j = 0; j < 21; ++j) {
                const double y = 1100 + 10 * i, x = 2050 + 10 * j;
                refs[i][j] = Point("W" + std::to_string(i) + "_" + std::to_string(j), y, x, PlaneAt(x));
            }
        JoinGrid(refs, 21, 21);
        Point("START", 1203.3, 2151.7, PlaneAt(2151.7), 2);
    }
    static double PlaneAt(double x) { return 100 + 0.1 * (x - 2150); }
    // The grade line points not seen before, which are then seen.
    std::vector<SURVCOORD> NewGradePoints() {
        std::vector<SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::string(rec.name) == "fla" && m_seen.insert(ref).second)
                points.push_back(rec);
        return points;
    }
    std::set<unsigned> m_seen;
};

TEST_F(IsogradeWideFenceTest, AFenceBeyondTheModelEndsTheLineOnTheModelsEdge) {
    RisingPlane();
    StoredFence("Fence Names", 1, "Wide", "Wide",
                {{1050, 2000}, {1350, 2000}, {1350, 2300}, {1050, 2300}, {1050, 2000}});
    // Both senses of the grade, both ways along y, and a grade close to the
    // plane's slope that runs almost straight up the slope to the x edge.
    const struct {
        const char* grade;
        double towardY, towardX, edgeY, edgeX;
    } cases[] = {{"2", 1250, 2151.7, 1300, -1}, {"-2", 1250, 2151.7, 1300, -1},
                 {"2", 1150, 2151.7, 1100, -1}, {"-2", 1150, 2151.7, 1100, -1},
                 {"9.9", 1204, 2200, -1, 2250}, {"-9.9", 1204, 2100, -1, 2050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " towards " + std::to_string(c.towardY));
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1004 ") + c.grade + "; check 1005; select 1006 Wide");
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        Typed(1203.3, 2151.7);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(c.towardY, c.towardX);
        const std::vector<SURVCOORD> points = NewGradePoints();
        ASSERT_GE(points.size(), 3u);
        bool reached = false;
        for (const SURVCOORD& p : points) {
            EXPECT_LE(p.y, 1300 + 1e-6) << p.y << " " << p.x;
            EXPECT_GE(p.y, 1100 - 1e-6) << p.y << " " << p.x;
            EXPECT_GE(p.x, 2050 - 1e-6) << p.y << " " << p.x;
            EXPECT_LE(p.x, 2250 + 1e-6) << p.y << " " << p.x;
            // Every point of the line lies on the ground it was tracked over.
            EXPECT_NEAR(p.z, PlaneAt(p.x), 1e-6) << p.y << " " << p.x;
            reached = reached || (c.edgeY > 0 && std::fabs(p.y - c.edgeY) < 1e-6) ||
                      (c.edgeX > 0 && std::fabs(p.x - c.edgeX) < 1e-6);
        }
        EXPECT_TRUE(reached);
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                ADD_FAILURE() << record.text;
        EXPECT_TRUE(HookRunning());
        m_cad->EndFunc();
    }
}

}  // namespace

namespace {

// The marks of the lines a grade line crossed must not outlive it: a second
// line from the same start, with the fence reaching past a zoomed-in view,
// runs as far as the first.
TEST_F(IsogradeWideFenceTest, ASecondLineCrossesTheLinesTheFirstCrossedOutsideTheView) {
    RisingPlane();
    StoredFence("Fence Names", 1, "Wide", "Wide",
                {{1050, 2000}, {1350, 2000}, {1350, 2300}, {1050, 2300}, {1050, 2000}});
    View(1190, 2145, 1215, 2160);
    RRect view{};
    dbfGetViewRect(view);
    ASSERT_LT(view.maxY, 1280);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1005; select 1006 Wide");
    uiQueueAnswer(IDOK);  // the Print Manager
    Start(terrainIsogradeLine);
    std::vector<std::size_t> counts;
    double reach[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        Typed(1203.3, 2151.7);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(1250, 2151.7);
        const std::vector<SURVCOORD> points = NewGradePoints();
        counts.push_back(points.size());
        for (const SURVCOORD& p : points)
            reach[run] = std::max(reach[run], p.y);
    }
    EXPECT_NEAR(reach[0], 1300, 1e-6);
    EXPECT_NEAR(reach[1], 1300, 1e-6);
    EXPECT_EQ(counts[0], counts[1]);
}

}  // namespace

namespace {

// A start point level in y with the model's points, or on one of them: a
// line of the model still lies below it, and the grade line is tracked from
// there, either way along y.
TEST_F(IsogradeWideFenceTest, AStartInLineWithTheModelsPointsIsTracked) {
    RisingPlane();
    const struct {
        double y, x, towardY;
    } cases[] = {{1200, 2151.7, 1250}, {1200, 2151.7, 1150}, {1200, 2150, 1250}, {1200, 2150, 1150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " towards " + std::to_string(c.towardY));
        const std::string name =
            "L" + std::to_string(static_cast<int>(c.x * 10)) + std::to_string(c.towardY > 1200);
        Point(name, c.y, c.x, PlaneAt(c.x), 2);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        Typed(c.y, c.x);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(c.towardY, c.x);
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                ADD_FAILURE() << record.text;
        const std::vector<SURVCOORD> points = NewGradePoints();
        ASSERT_GE(points.size(), 5u);
        const double bearing = std::acos(0.2) * (c.towardY > c.y ? 1 : -1);
        for (const SURVCOORD& p : points)
            EXPECT_NEAR(std::atan2(p.y - c.y, p.x - c.x), bearing, 1e-7) << p.y << " " << p.x;
        // The far end on the model's edge that way (the points come in file order).
        double far = c.y;
        for (const SURVCOORD& p : points)
            far = c.towardY > c.y ? std::max(far, p.y) : std::min(far, p.y);
        EXPECT_NEAR(far, c.towardY > c.y ? 1300 : 1100, 1e-6);
        m_cad->EndFunc();
        // The next start is another point of its own.
        SURVCOORD rec{};
        unsigned ref = 0;
        ASSERT_TRUE(Named(name, rec, &ref));
        rec.surface = 3;
        dbfStoreCoord(rec, ref, 1);
    }
}

}  // namespace

namespace {

// A start on a line of the model, falling across the slope: the way on lies
// on the side of the line of smaller x, and the line is tracked from there.
TEST_F(IsogradeWideFenceTest, AStartOnALineOfTheModelLeavesByTheSideItPointsTo) {
    RisingPlane();
    const struct {
        double y, x, grade, towardY, towardX;
    } cases[] = {{1203.3, 2150, -0.02, 1250, 2140},
                 {1203.3, 2150, 0.02, 1250, 2160},
                 {1256.6, 2170, -0.02, 1150, 2160}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(k);
        const std::string name = "ON" + std::to_string(k++);
        Point(name, c.y, c.x, PlaneAt(c.x), 2);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1004 " + std::to_string(c.grade * 100));
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        Typed(c.y, c.x);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(c.towardY, c.towardX);
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                ADD_FAILURE() << record.text;
        const std::vector<SURVCOORD> points = NewGradePoints();
        ASSERT_GE(points.size(), 5u);
        // cos b = grade / slope, on the side of y pointed to.
        const double bearing = std::acos(c.grade / 0.1) * (c.towardY > c.y ? 1 : -1);
        for (const SURVCOORD& p : points) {
            EXPECT_NEAR(std::atan2(p.y - c.y, p.x - c.x), bearing, 1e-7) << p.y << " " << p.x;
            EXPECT_NEAR(p.z, PlaneAt(p.x), 1e-7);
        }
        m_cad->EndFunc();
        SURVCOORD rec{};
        unsigned ref = 0;
        ASSERT_TRUE(Named(name, rec, &ref));
        rec.surface = 3;
        dbfStoreCoord(rec, ref, 1);
    }
}

}  // namespace

namespace {

// A grade of nil follows the contour: on the plane rising with x it runs
// along y at the start's x to the model's edge, either way.
TEST_F(IsogradeWideFenceTest, ANilGradeFollowsTheContour) {
    RisingPlane();
    int k = 0;
    for (double towardY : {1250.0, 1150.0}) {
        SCOPED_TRACE(towardY);
        const std::string name = "NIL" + std::to_string(k++);
        Point(name, 1203.3, 2151.7, PlaneAt(2151.7), 2);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1004 0");
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        Typed(1203.3, 2151.7);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(towardY, 2151.7);
        const std::vector<SURVCOORD> points = NewGradePoints();
        ASSERT_GE(points.size(), 5u);
        double far = 1203.3;
        for (const SURVCOORD& p : points) {
            EXPECT_NEAR(p.x, 2151.7, 1e-7);
            EXPECT_NEAR(p.z, PlaneAt(2151.7), 1e-7);
            far = towardY > 1203.3 ? std::max(far, p.y) : std::min(far, p.y);
        }
        EXPECT_NEAR(far, towardY > 1203.3 ? 1300 : 1100, 1e-6);
        m_cad->EndFunc();
        SURVCOORD rec{};
        unsigned ref = 0;
        ASSERT_TRUE(Named(name, rec, &ref));
        rec.surface = 3;
        dbfStoreCoord(rec, ref, 1);
    }
}

}  // namespace

namespace {

// A start on a point of the model (as where the start surface is the
// model's own) lies on all six polygons round it: the line takes the way on
// nearest the starting direction among them, as from inside one polygon,
// also when pointed along one of the point's lines.
TEST_F(IsogradeWideFenceTest, AStartOnAPointOfTheModelLeavesTheWayItIsPointed) {
    RisingPlane();
    Point("ONPOINT", 1200, 2150, PlaneAt(2150), 2);
    const struct {
        const char* grade;
        double towardY, towardX;
    } cases[] = {{"2", 1250, 2150},  {"2", 1150, 2150},  {"-2", 1250, 2150}, {"-2", 1150, 2150},
                 {"5", 1230, 2180},  {"2", 1180, 2170},  {"2", 1220, 2170},  {"-2", 1180, 2130},
                 {"-2", 1220, 2130}, {"-5", 1190, 2120}, {"8", 1190, 2160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " towards " + std::to_string(c.towardY) + "," +
                     std::to_string(c.towardX));
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1004 ") + c.grade);
        uiQueueAnswer(IDOK);  // the Print Manager
        Start(terrainIsogradeLine);
        Typed(1200, 2150);
        ASSERT_EQ(Prompt(), "Isograde: Indicate starting direction");
        Typed(c.towardY, c.towardX);
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.text.find("HATCH.PAT") == std::string::npos)
                ADD_FAILURE() << record.text;
        const std::vector<SURVCOORD> points = NewGradePoints();
        EXPECT_GE(points.size(), 3u);
        // On the plane a straight line at cos b = grade / slope from x, on
        // the side of the starting direction.
        const double turn = std::acos(std::atof(c.grade) / 100 / 0.1);
        const double bearing = std::atan2(c.towardY - 1200, c.towardX - 2150) < 0 ? -turn : turn;
        for (const SURVCOORD& p : points) {
            EXPECT_NEAR(std::atan2(p.y - 1200, p.x - 2150), bearing, 1e-7) << p.y << " " << p.x;
            EXPECT_NEAR(p.z, PlaneAt(p.x), 1e-6) << p.y << " " << p.x;
        }
        m_cad->EndFunc();
    }
}

}  // namespace
