// The point grid from the user's clicks: the grid's nodes, names, heights
// and report, its angle, snapping of the corners, the rubber rectangle, and
// grids too large for the database refused before any point is made.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_database.h"
#include "escape_when.h"
#include "file_size_limit.h"
#include "point_grid_state.h"
#include "terrain/point_grids.h"
#include "terrain/terrain_files.h"
#include "terrain_command_fixture.h"

namespace {

struct GridCommandSettings {
    double horizontal = 50;
    double vertical = 50;
    double angle = 0;
    int ignoreZeros = 0;
    int baseSurface = 1;
    int workSurface = 2;
};

struct GridNode {
    double y, x, z;
};

class PointGridCommand : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // A free cursor: with terrain snap off the picks take the CAD
        // window's own snap, which would move them onto its grid.
        UserSnap(0);
    }
    void TearDown() override {
        terrainPointGridSettings() = {};
        TerrainCommandTest::TearDown();
    }

    // The command started with the settings in the job and the dialog
    // answered OK.
    void StartGrid(const GridCommandSettings& s) {
        coreSetJobDefaultInt("Terrain", "BaseSurf", s.baseSurface);
        coreSetJobDefaultInt("Terrain", "WorkSurf", s.workSurface);
        coreSetJobDefaultDouble("PointGrid", "YSpace", s.horizontal, 3);
        coreSetJobDefaultDouble("PointGrid", "XSpace", s.vertical, 3);
        coreSetJobDefaultDouble("PointGrid", "SearchDist", 100, 3);
        coreSetJobDefaultInt("PointGrid", "Ignore0s", s.ignoreZeros);
        coreSetJobDefaultDouble("PointGrid", "Angle", s.angle, 3);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        Start(terrainPointGrid);
    }
    // A grid over the rectangle of two clicks (horizontal, vertical).
    void Grid(const GridCommandSettings& s, double h1, double v1, double h2, double v2) {
        StartGrid(s);
        ASSERT_TRUE(HookRunning());
        Click(h1, v1);
        MoveTo((h1 + h2) / 2, (v1 + v2) / 2);
        Click(h2, v2);
    }
    // The points of the work surface by name.
    static std::map<std::string, GridNode> GridPoints(int surface = 2) {
        std::map<std::string, GridNode> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == surface)
                points[rec.name] = {rec.y, rec.x, rec.z};
        return points;
    }
    // Takes the grid's points away, for a test that makes several grids.
    static void RemoveGrid() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0;) {
            if ((rec.surface & 0xFF) == 2) {
                dbfRemCoord(ref);
                ref = dbfStartCoord(rec, nullptr);
            } else {
                ref = dbfNextCoord(rec, ref);
            }
        }
    }
    static void ExpectNodes(const std::map<std::string, GridNode>& want) {
        const std::map<std::string, GridNode> got = GridPoints();
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [name, node] : want) {
            SCOPED_TRACE(name);
            ASSERT_EQ(got.count(name), 1u);
            EXPECT_NEAR(got.at(name).y, node.y, 1e-6);
            EXPECT_NEAR(got.at(name).x, node.x, 1e-6);
            EXPECT_NEAR(got.at(name).z, node.z, 1e-6);
        }
    }
};

TEST_F(PointGridCommand, ARectangleIsFilledFromItsFirstCornerRowByRow) {
    // 100 wide with spacing 50 gives columns at 0, 50 and 100; 101 wide a
    // fourth past the far side. The rows run from the first corner.
    const struct {
        double width;
        int columns;
    } cases[] = {{100, 3}, {101, 4}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Grid({}, 1100, 2100, 1100 + c.width, 2150);
        EXPECT_FALSE(HookRunning());
        std::map<std::string, GridNode> want;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < c.columns; ++column)
                want["G" + std::to_string(row * c.columns + column + 1)] = {1100.0 + 50 * column,
                                                                            2100.0 + 50 * row, 0};
        ExpectNodes(want);
        RemoveGrid();
    }
}

TEST_F(PointGridCommand, HeightsComeFromTheBaseSurfaceAndZerosMayBeLeftOut) {
    // Surface 1 covers y 1090 to 1160 with a plane of different slopes in x
    // and y; the grid's third column (y 1200) lies off it and gets height 0.
    // Left out, its points' numbers stay used.
    const auto plane = [](double y, double x) { return 10 + 0.1 * x - 0.05 * y; };
    const double corners[4][2] = {{1090, 2090}, {1160, 2090}, {1160, 2160}, {1090, 2160}};
    unsigned refs[4];
    for (int i = 0; i < 4; ++i)
        refs[i] = Point("S" + std::to_string(i + 1), corners[i][0], corners[i][1],
                        plane(corners[i][0], corners[i][1]));
    for (int i = 0; i < 4; ++i)
        Line(refs[i], refs[(i + 1) % 4]);
    Line(refs[0], refs[2]);
    coreSetDefault("Global", "NHAxisLabel", "E,N");
    coreSetDefault("Global", "SHAxisLabel", "E,N");
    const struct {
        int ignoreZeros;
        bool northEast;
        std::vector<std::string> names;
        const char* heading;
    } cases[] = {
        {1, false, {"G1", "G2", "G4", "G5"}, "  Name             E Coord    N Coord      Height"},
        {0, true, {"G1", "G2", "G3", "G4", "G5", "G6"}, "  Name             N Coord    E Coord      Height"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ignoreZeros);
        NorthEast(c.northEast);
        m_report.Clear();
        GridCommandSettings s;
        s.ignoreZeros = c.ignoreZeros;
        Grid(s, 1100, 2100, 1200, 2150);
        std::map<std::string, GridNode> want;
        std::vector<std::string> lines = {"  Point Grid Generation", "  =====================", "", c.heading,
                                          "  ---------------- ---------- ------------ --------"};
        for (const std::string& name : c.names) {
            const int number = std::stoi(name.substr(1)) - 1;
            const double y = 1100 + 50 * (number % 3), x = 2100 + 50 * (number / 3);
            const double z = y < 1160 ? plane(y, x) : 0;
            want[name] = {y, x, z};
            char line[80];
            std::snprintf(line, sizeof line, "  %-16s %11.3f %13.3f  %9.3f", name.c_str(),
                          c.northEast ? x : y, c.northEast ? y : x, z);
            lines.push_back(line);
        }
        ExpectNodes(want);
        EXPECT_EQ(ReportLines(), lines);
        RemoveGrid();
    }
}

TEST_F(PointGridCommand, TheGridTurnsByItsAngle) {
    // From the first corner (y 1100, x 2100) to one (y +100, x +40): at 90
    // degrees the horizontal side runs along x; at 30 and -30 the columns step
    // 50 along (sin, cos) of the angle and the rows 50 across them.
    const double h = 25 * std::sqrt(3.0);
    const struct {
        double angle;
        double dh, dv;
        std::map<std::string, GridNode> want;  // offsets from the first corner
    } cases[] = {
        {90,
         50,
         100,
         {{"G1", {0, 0, 0}},
          {"G2", {0, 50, 0}},
          {"G3", {0, 100, 0}},
          {"G4", {50, 0, 0}},
          {"G5", {50, 50, 0}},
          {"G6", {50, 100, 0}}}},
        // b is (10 + 25 root 3, 75 + 10 root 3) away: 4 columns; a 15.4: 2 rows.
        {30,
         100,
         40,
         {{"G1", {0, 0, 0}},
          {"G2", {h, 25, 0}},
          {"G3", {2 * h, 50, 0}},
          {"G4", {3 * h, 75, 0}},
          {"G5", {25, -h, 0}},
          {"G6", {25 + h, 25 - h, 0}},
          {"G7", {25 + 2 * h, 50 - h, 0}},
          {"G8", {25 + 3 * h, 75 - h, 0}}}},
        // b is 66.6 away: 3 columns; a 84.6: 3 rows.
        {-30,
         100,
         40,
         {{"G1", {0, 0, 0}},
          {"G2", {h, -25, 0}},
          {"G3", {2 * h, -50, 0}},
          {"G4", {25, h, 0}},
          {"G5", {25 + h, h - 25, 0}},
          {"G6", {25 + 2 * h, h - 50, 0}},
          {"G7", {50, 2 * h, 0}},
          {"G8", {50 + h, 2 * h - 25, 0}},
          {"G9", {50 + 2 * h, 2 * h - 50, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        GridCommandSettings s;
        s.angle = c.angle;
        Grid(s, 1100, 2100, 1100 + c.dh, 2100 + c.dv);
        std::map<std::string, GridNode> want;
        for (const auto& [name, offset] : c.want)
            want[name] = {1100 + offset.y, 2100 + offset.x, 0};
        ExpectNodes(want);
        RemoveGrid();
    }
}

}  // namespace

namespace {

TEST_F(PointGridCommand, RoundingInTheTurnedCornersAddsNoColumnOrRow) {
    // At 45 degrees a rectangle of 100 by 50 in the grid's own frame comes
    // out a hair over 100 wide; it still has 3 columns and 2 rows.
    const double r = std::sqrt(2.0) / 2;
    GridCommandSettings s;
    s.angle = 45;
    Grid(s, 1100, 2100, 1100 + 50 * r, 2100 + 150 * r);
    std::map<std::string, GridNode> want;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            want["G" + std::to_string(row * 3 + column + 1)] = {1100 + 50 * r * (column - row),
                                                                2100 + 50 * r * (column + row), 0};
    ExpectNodes(want);
}

TEST_F(PointGridCommand, TerrainSnapPutsTheCornersOnPoints) {
    // Near both clicks lies a point of surface 1; snapped, the grid starts on
    // the first and its rectangle reaches the second (93 by 43: 3 by 2). Off,
    // the corners stay where clicked though the picks find the points.
    Point("P1", 1103, 2104, 5);
    Point("P2", 1196, 2147, 6);
    const struct {
        int snap;
        double y, x;  // the first corner
        std::size_t nodes;
    } cases[] = {{1, 1103, 2104, 6}, {0, 1100, 2100, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snap);
        terrainState().snapMode = c.snap;
        StartGrid({});
        Click(1100, 2100);
        EXPECT_NEAR(Cursor().first, c.y, 1e-6);
        EXPECT_NEAR(Cursor().second, c.x, 1e-6);
        EXPECT_EQ(Prompt(), "Enter second point of grid rectangle");
        Click(1200, 2150);
        const auto nodes = GridPoints();
        EXPECT_EQ(nodes.size(), c.nodes);
        ASSERT_EQ(nodes.count("G1"), 1u);
        EXPECT_NEAR(nodes.at("G1").y, c.y, 1e-6);
        EXPECT_NEAR(nodes.at("G1").x, c.x, 1e-6);
        ASSERT_EQ(nodes.count("G6"), 1u);
        EXPECT_NEAR(nodes.at("G6").y, c.y + 100, 1e-6);
        EXPECT_NEAR(nodes.at("G6").x, c.x + 50, 1e-6);
        RemoveGrid();
    }
}

TEST_F(PointGridCommand, TheRubberRectangleFollowsTheCursorAndARightClickStartsAgain) {
    StartGrid({});
    EXPECT_EQ(Prompt(), "Enter first point of grid rectangle (grid generated from this corner)");
    const auto left = SegmentsLeftBy([&] {
        Click(1100, 2100);
        MoveTo(1150, 2140);
        MoveTo(1200, 2150);
    });
    const std::set<std::string> rectangle = {Segment(1100, 2100, 1100, 2150), Segment(1100, 2150, 1200, 2150),
                                             Segment(1100, 2100, 1200, 2100),
                                             Segment(1200, 2100, 1200, 2150)};
    EXPECT_EQ(left, rectangle);
    // The right click takes the rectangle away (drawn over once more); the
    // next click is a first corner.
    EXPECT_EQ(SegmentsLeftBy([&] { RightClick(1300, 2250); }), rectangle);
    EXPECT_EQ(Prompt(), "Enter first point of grid rectangle (grid generated from this corner)");
    Click(1300, 2250);
    EXPECT_TRUE(GridPoints().empty());
    Suspend();
    Resume();
    EXPECT_EQ(Prompt(), "Enter second point of grid rectangle");
    Click(1350, 2250);
    EXPECT_FALSE(HookRunning());
    const auto nodes = GridPoints();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_NEAR(nodes.at("G1").y, 1300, 1e-6);
    EXPECT_NEAR(nodes.at("G2").y, 1350, 1e-6);
}

TEST_F(PointGridCommand, TheUsersCadSnapServesTheSecondCornerAndComesBackAtTheEnd) {
    // Terrain snap off: the first corner is picked with the CAD snap off once
    // resumed, the second with the user's intersections snap, kept through a
    // suspension; the end gives it back.
    UserSnap(3);
    StartGrid({});
    EXPECT_EQ(CadSnap(), 'I');
    Suspend();
    Resume();
    EXPECT_EQ(CadSnap(), 'F');
    Click(1100, 2100);
    Suspend();
    EXPECT_EQ(CadSnap(), 'I');
    Resume();
    EXPECT_EQ(CadSnap(), 'I');
    Click(1200, 2150);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(CadSnap(), 'I');
}

TEST_F(PointGridCommand, EscapeStopsTheGridAndTheNextRunStartsAfresh) {
    {
        EscapeWhen escape(*this, *m_cad, "Generating grid points (Esc to cancel)");
        Grid({}, 1100, 2100, 1200, 2150);
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_FALSE(HookRunning());
    EXPECT_LT(GridPoints().size(), 6u);
    EXPECT_EQ(HelpLine().find("Generating grid points"), std::string::npos);
    RemoveGrid();
    Grid({}, 1100, 2100, 1200, 2150);
    EXPECT_EQ(GridPoints().size(), 6u);
}

TEST_F(PointGridCommand, AGridLargerThanTheDatabaseCanTakeIsRefusedBeforeAnyPoint) {
    // 100 by 50 at a millimetre: 100001 x 50001 points, past what 32-bit
    // point references can name, and past the names' "G%d".
    GridCommandSettings s;
    s.horizontal = 0.001;
    s.vertical = 0.001;
    Grid(s, 1100, 2100, 1200, 2150);
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(GridPoints().empty());
    EXPECT_TRUE(ReportLines().empty());
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("A grid of 50001 by 100001 points", 0), 0u) << boxes[0].text;
}

TEST_F(PointGridCommand, CancelledSettingsInstallNothingAndNoDatabaseRunsNothing) {
    uiQueueAnswer(IDCANCEL);
    Start(terrainPointGrid);
    EXPECT_FALSE(HookRunning());
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    Start(terrainPointGrid);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(DialogsShown("Point Grid Settings"), 0);
}

}  // namespace

namespace {

TEST_F(PointGridCommand, TheRubberRectangleLeavesTheScreenWhenTheHookStopsOrSuspends) {
    // Drawn in exclusive-or, a rectangle not drawn over again stays on the
    // screen after the command.
    const struct {
        const char* stop;
        std::function<void()> run;
    } stops[] = {
        {"end", [this] { End(); }},
        {"suspend", [this] { Suspend(); }},
        {"second corner", [this] { Click(1200, 2150); }},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.stop);
        StartGrid({});
        EXPECT_TRUE(SegmentsLeftBy([&] {
                        Click(1100, 2100);
                        MoveTo(1150, 2140);
                        stop.run();
                    }).empty());
        End();
        RemoveGrid();
    }
    // A resumed second corner draws the rectangle again, to where it was.
    StartGrid({});
    Click(1100, 2100);
    MoveTo(1150, 2140);
    Suspend();
    EXPECT_EQ(SegmentsLeftBy([&] { Resume(); }),
              (std::set<std::string>{Segment(1100, 2100, 1100, 2140), Segment(1100, 2140, 1150, 2140),
                                     Segment(1100, 2100, 1150, 2100), Segment(1150, 2100, 1150, 2140)}));
}

}  // namespace

namespace {

TEST_F(PointGridCommand, AFullDiskStopsTheGridAndKeepsWhatItStored) {
    // 101 by 51 points a metre apart in one block: six buckets of 500 fit
    // in the file's 600000 bytes (header page, six, a free page at the end).
    GridCommandSettings s;
    s.horizontal = 1;
    s.vertical = 1;
    StartGrid(s);
    Click(1100, 2100);
    {
        FileSizeLimit disk(600000);
        Click(1200, 2150);
    }
    EXPECT_FALSE(HookRunning());
    const auto boxes = Boxes("Error");
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "Error adding point to database");
    const std::size_t stored = GridPoints().size();
    EXPECT_EQ(stored, 3000u);
    // With room again the database takes more, and it opens again with all.
    for (int i = 0; i < 600; ++i)
        Point("M" + std::to_string(i), 1300 + i * 0.1, 2100, 1);
    uiClearAnswers();
    terrainSaveFile();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    terrainOpenFile("");
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_EQ(GridPoints().size(), stored);
    EXPECT_EQ(GridPoints(1).size(), 600u);
}

}  // namespace
