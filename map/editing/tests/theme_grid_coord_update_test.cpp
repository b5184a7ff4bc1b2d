// The browser's geometry update from queued clicks in the real CAD window:
// the rows each object gets, the reference point kept or picked, the
// closing point dropped, the prompts, the browser aside for the run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "coord_update_fixture.h"
#include "map/database/recordset_generic.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/gindex.h"

namespace {

TEST_F(CoordUpdateTest, ARegionGetsItsNewRowsAndAreaAndTheNextRecordIsAskedFor) {
    CThemeGridDlg& browser = Browse("Parcels");
    const tRun run = Run(browser, "", "OWNER",
                         {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), At(-100, 50), kDone, kDone});
    EXPECT_EQ(Asked(run), (std::vector<std::string>{
                              "Enter new reference point for OWNER = owner 1 (id 1)",
                              "Enter new boundary for OWNER = owner 1 (id 1)",
                              "Enter new reference point for OWNER = owner 2 (id 2)",
                          }));
    EXPECT_EQ(Points("Parcels", 1), "(-50 10) (-100 -20) (0 -20) (0 50) (-100 50)");
    EXPECT_EQ(Points("Parcels", 2), "(55 25) (20 0) (90 5) (80 55) (25 45)");
    EXPECT_EQ(Sqlite("SELECT GG_ID, AREA, PERIM FROM Parcels_Atr ORDER BY GG_ID;"),
              "1|7000.0|340.0\n2|NULL|NULL\n");
    EXPECT_TRUE(browser.IsWindowVisible());
    EXPECT_EQ(run.aside, std::vector<bool>(run.aside.size(), true));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// What shapely measures on the same map points: a region's area and
// perimeter, a line's length, "%.3f" each.
std::string Shapely(const char* kind, const std::vector<CoordUpdateTest::tStep>& points) {
    std::string list;
    for (const auto& p : points)
        list += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "),";
    const std::string script = std::string(kind) == "region"
                                   ? "p=Polygon([" + list + "]);print('%.3f|%.3f'%(p.area,p.length))"
                                   : "p=LineString([" + list + "]);print('%.3f'%p.length)";
    return CommandOutput("/usr/bin/python3 -c \"from shapely.geometry import Polygon,LineString;" + script +
                         "\"");
}

// Each case on the theme's first record; DONE at the second record's first
// prompt ends the run.
TEST_F(CoordUpdateTest, TheEnteredShapeBecomesTheRowsWithItsClosingPointDroppedAndItsMeasures) {
    struct tCase {
        const char* what;
        const char* theme;
        const char* dialog;
        std::vector<tStep> steps;
        const char* points;  // the first object's rows afterwards
        const char* kind;    // measured: "region", "line" or "" for none
        std::vector<tStep> measured;
        bool nextAsked;
    };
    const tCase cases[] = {
        {"a concave region entered clockwise",
         "Parcels",
         "",
         {At(-50, 10), At(-100, -20), At(-100, 50), At(-60, 10), At(0, 50), At(0, -20), kDone},
         "(-50 10) (-100 -20) (-100 50) (-60 10) (0 50) (0 -20)",
         "region",
         {At(-100, -20), At(-100, 50), At(-60, 10), At(0, 50), At(0, -20)},
         true},
        {"a closed triangle of four points stored as three",
         "Parcels",
         "",
         {At(-50, 10), At(-100, -20), At(0, -20), At(-50, 40), At(-100, -20), kDone},
         "(-50 10) (-100 -20) (0 -20) (-50 40)",
         "region",
         {At(-100, -20), At(0, -20), At(-50, 40)},
         true},
        {"a boundary of three whose last repeats the first keeps all three",
         "Parcels",
         "",
         {At(-50, 10), At(-100, -20), At(0, -20), At(-100, -20), kDone},
         "(-50 10) (-100 -20) (0 -20) (-100 -20)",
         "region",
         {At(-100, -20), At(0, -20), At(-100, -20)},
         true},
        {"only the boundary: the reference point kept",
         "Parcels",
         "uncheck 3130",
         {At(-100, -20), At(0, -20), At(0, 50), kDone},
         "(-60 20) (-100 -20) (0 -20) (0 50)",
         "region",
         {At(-100, -20), At(0, -20), At(0, 50)},
         true},
        {"a polyline",
         "Roads",
         "",
         {At(10, 10), At(-120, -40), At(-30, -20), At(60, -50), kDone},
         "(10 10) (-120 -40) (-30 -20) (60 -50)",
         "line",
         {At(-120, -40), At(-30, -20), At(60, -50)},
         true},
        {"a polyline back at its start keeps two points",
         "Roads",
         "",
         {At(10, 10), At(-100, -20), At(0, -20), At(-100, -20), kDone},
         "(10 10) (-100 -20) (0 -20)",
         "line",
         {At(-100, -20), At(0, -20)},
         true},
        {"a point", "Wells", "", {At(-70, -60), At(-40, -60)}, "(-70 -60) (-40 -60)", "", {}, true},
        {"a polyline of one point ends the run, the reference point stays",
         "Roads",
         "",
         {At(10, 10), At(-100, -20), kDone},
         "(10 10) (-130 -30) (-40 -25) (30 -35) (120 -20)",
         "",
         {},
         false},
        {"a boundary of two points ends the run",
         "Parcels",
         "",
         {At(-50, 10), At(-100, -20), At(0, -20), kDone},
         "(-50 10) (-110 -10) (-10 -10) (-10 60) (-110 60)",
         "",
         {},
         false},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse(c.theme);
        const std::string before = Sqlite(std::string("SELECT * FROM ") + c.theme + "_Atr;");
        std::vector<tStep> steps = c.steps;
        steps.push_back(kDone);
        const tRun run = Run(browser, c.dialog, "OWNER", steps);
        EXPECT_EQ(Points(c.theme, 1), c.points);
        const std::vector<std::string> asked = Asked(run);
        const std::string next = std::string("for OWNER = owner 2 (id 2)");
        EXPECT_EQ(!asked.empty() && asked.back().ends_with(next), c.nextAsked)
            << ::testing::PrintToString(asked);
        const std::string kind = c.kind;
        const std::string measures =
            kind == "region" ? "SELECT printf('%.3f|%.3f', AREA, PERIM) FROM Parcels_Atr WHERE GG_ID = 1;"
            : kind == "line" ? "SELECT printf('%.3f', LENGTH) FROM Roads_Atr WHERE GG_ID = 1;"
                             : std::string("SELECT * FROM ") + c.theme + "_Atr;";
        EXPECT_EQ(Sqlite(measures), kind.empty() ? before : Shapely(c.kind, c.measured));
        // Every row of the object carries the mask of all its points.
        CadRect extents = CadRect::Empty();
        const std::vector<tRow> rows = Rows(c.theme, 1);
        for (const tRow& row : rows) {
            double lon = 0, lat = 0;
            mapGetDatabase()->MapToLonLat(row.x, row.y, lon, lat);
            extents.ExtendToPoint(lon, lat);
        }
        const std::uint32_t mask = mapGetDatabase()->m_pIndex->CalcMask(&extents);
        for (const tRow& row : rows) {
            if (c.nextAsked) {
                EXPECT_EQ(
                    static_cast<std::uint32_t>(row.startMask) << 16 | static_cast<std::uint32_t>(row.endMask),
                    mask)
                    << row.sequence;
            }
        }
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        mapCloseThemeGridDlg();
        Reset(c.theme);
    }
}

// The closing point is the first again when each coordinate lies within
// 1e-12 of its size of the first's: far from the origin, in a view a few
// thousandths across, clicks some pixels apart fall either side of that.
TEST_F(CoordUpdateTest, AClosingPointNearTheFirstWithinItsCoordinatesToleranceIsDropped) {
    const double x0 = 1e7, y0 = 1e7, tolerance = 1e7 * 1e-12 + 1e-12;
    Sqlite("INSERT INTO Parcels_Atr (GG_ID, PREV_PART, OWNER) VALUES (3, 0, 'owner 3');");
    const struct {
        double dx, dy;  // the closing point's offset, in tolerances
        std::size_t vertices;
    } cases[] = {{0, 0, 3}, {0.6, 0, 3}, {0, -0.6, 3}, {1.4, 0, 4}, {0, 1.4, 4}, {-1.4, -1.4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << " " << c.dy);
        CThemeGridDlg& browser = Browse("Parcels");
        browser.Grid().SetFocusCell(3, 1);
        Window().gsZoomRect(x0, y0, x0 + 2e-4, y0 + 1.5e-4);
        CadRect view;
        Window().gsGetZoomRect(&view.left, &view.bottom, &view.right, &view.top);
        const double pixel = view.Width() / 400;
        ASSERT_LT(pixel, 0.3 * tolerance);
        // A quarter pixel in, so that each lands in the pixel meant.
        const auto at = [&](double i, double j) {
            return At(view.left + (i + 0.25) * pixel, view.bottom + (j + 0.25) * pixel);
        };
        Run(browser, "", "OWNER",
            {at(150, 150), at(100, 100), at(200, 100), at(150, 200),
             at(100 + std::round(c.dx * tolerance / pixel), 100 + std::round(c.dy * tolerance / pixel)),
             kDone, kDone});
        EXPECT_EQ(Rows("Parcels", 3).size(), 1 + c.vertices);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        mapCloseThemeGridDlg();
        Sqlite("DELETE FROM Parcels_Crd WHERE ID = 3;");
    }
}

// An object without rows is asked for both whatever the boxes say, and so
// is a found object whose reference row is missing once its point is given;
// asked for its boundary alone, such an object's reference point becomes the
// mean of the new points. The run starts at the record of the focused row.
TEST_F(CoordUpdateTest, AnObjectWithoutRowsGetsAReferencePointAndThenItsShape) {
    struct tCase {
        const char* what;
        const char* dialog;
        const char* sql;  // before the browser opens
        int focusedRow;
        std::vector<tStep> steps;
        std::vector<std::string> asked;
        const char* points;
    };
    const tCase cases[] = {
        {"a record without coordinates, its reference point not to be updated",
         "uncheck 3130",
         "INSERT INTO Parcels_Atr (GG_ID, PREV_PART, OWNER) VALUES (3, 0, 'owner 3');",
         3,
         {At(-30, -70), At(-50, -90), At(-10, -90), At(-30, -60), kDone},
         {"Enter new reference point for OWNER = owner 3 (id 3)",
          "Enter new boundary for OWNER = owner 3 (id 3)"},
         "(-30 -70) (-50 -90) (-10 -90) (-30 -60)"},
        {"a found object without its reference row, its boundary not to be updated",
         "uncheck 3133",
         "DELETE FROM Parcels_Crd WHERE ID = 2 AND SEQUENCE = 0;",
         2,
         {At(40, 20), At(20, 0), At(90, 0), At(60, 50), kDone},
         {"Enter new reference point for OWNER = owner 2 (id 2)",
          "Enter new boundary for OWNER = owner 2 (id 2)"},
         "(40 20) (20 0) (90 0) (60 50)"},
        {"a found object without its reference row, only its boundary: the new points' mean",
         "uncheck 3130",
         "DELETE FROM Parcels_Crd WHERE ID = 2 AND SEQUENCE = 0;",
         2,
         {At(20, 0), At(90, 0), At(60, 50), kDone},
         {"Enter new boundary for OWNER = owner 2 (id 2)"},
         "(56.6667 16.6667) (20 0) (90 0) (60 50)"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sqlite(c.sql);
        Index(*m_parcels, kArea);
        CThemeGridDlg& browser = Browse("Parcels");
        browser.Grid().SetFocusCell(c.focusedRow, 1);
        const tRun run = Run(browser, c.dialog, "OWNER", c.steps);
        EXPECT_EQ(Asked(run), c.asked);
        EXPECT_EQ(Points("Parcels", c.focusedRow), c.points);
        EXPECT_EQ(Points("Parcels", 1), "(-60 20) (-110 -10) (-10 -10) (-10 60) (-110 60)");
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        mapCloseThemeGridDlg();
        Reset("Parcels");
    }
}

// The view moves only when the object is not inside it with room on every
// side: then it is centred on the object with twice the object's size on
// each side of its middle, or, for an object of no size, keeps its own.
TEST_F(CoordUpdateTest, TheViewMovesOntoAnObjectItDoesNotHoldWithRoom) {
    struct tCase {
        const char* what;
        const char* theme;
        CadRect start;                 // the view asked for before the command
        double cx, cy, width, height;  // the view at the first prompt, 0 wide when as it was
    };
    const tCase cases[] = {
        {"held with room", "Parcels", {-200, -150, 200, 150}, 0, 0, 0, 0},
        {"touching the view's sides", "Parcels", {-110, -10, -10, 60}, -60, 25, 400, 300},
        {"outside the view, its reference point off its line", "Roads", {0, 0, 40, 20}, -5, -17.5, 1000, 750},
        {"a point, centred in a view of the same size", "Wells", {0, 0, 40, 20}, -80, -70, 40, 30},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse(c.theme);
        Window().gsZoomRect(c.start.left, c.start.bottom, c.start.right, c.start.top);
        CadRect before;
        Window().gsGetZoomRect(&before.left, &before.bottom, &before.right, &before.top);
        const tRun run = Run(browser, "", "OWNER", {kDone});
        ASSERT_EQ(run.views.size(), 1u);
        const CadRect& view = run.views.front();
        if (c.width == 0) {
            EXPECT_DOUBLE_EQ(view.left, before.left);
            EXPECT_DOUBLE_EQ(view.bottom, before.bottom);
            EXPECT_DOUBLE_EQ(view.right, before.right);
            EXPECT_DOUBLE_EQ(view.top, before.top);
        } else {
            EXPECT_NEAR((view.left + view.right) / 2, c.cx, 1e-3);
            EXPECT_NEAR((view.bottom + view.top) / 2, c.cy, 1e-3);
            EXPECT_NEAR(view.Width(), c.width, 1e-3);
            EXPECT_NEAR(view.Height(), c.height, 1e-3);
        }
        mapCloseThemeGridDlg();
    }
}

// What python reads from the project's file: for each object of the theme
// the two cells of the grid index under its rows' extents, and the masks
// its rows carry, "id lo hi | start end[, start end...]".
std::string MasksFromTheRows(const std::string& theme) {
    CGIndex& index = *mapGetDatabase()->m_pIndex;
    const CadRect e = *index.GetExtents();
    char grid[200];
    std::snprintf(grid, sizeof grid, "L,B,R,T,n=%.17g,%.17g,%.17g,%.17g,%d", e.left, e.bottom, e.right, e.top,
                  index.GetnDivisions());
    const std::string script =
        std::string("import sqlite3,math,collections\n") + grid +
        "\ncell=lambda o,s:max(0,min(n-1,math.trunc(n*o/s)))\n"
        "rows=collections.defaultdict(list)\n"
        "for r in sqlite3.connect('" +
        mapGetDatabase()->GetDBQ() + "').execute('SELECT ID,LONGITUDE,LATITUDE,STARTMASK,ENDMASK FROM " +
        theme +
        "_Crd'):rows[r[0]].append(r[1:])\n"
        "for i in sorted(rows):\n"
        " x=[r[0] for r in rows[i]];y=[r[1] for r in rows[i]]\n"
        " lo=cell(min(x)-L,R-L)+cell(min(y)-B,T-B)*n;hi=cell(max(x)-L,R-L)+cell(max(y)-B,T-B)*n\n"
        " print(i,lo,hi,'|',', '.join(sorted(set('%d %d'%r[2:] for r in rows[i]))))\n";
    return CommandOutput("/usr/bin/python3 -c \"" + script + "\"");
}

// The masks the command writes itself (the index is not rebuilt while the
// browser stays open): every row of an object the cells of all its points,
// the reference point included, however far it lies from the shape.
TEST_F(CoordUpdateTest, EveryRowCarriesTheIndexCellsOfTheWholeObject) {
    struct tCase {
        const char* what;
        const char* theme;
        const char* dialog;
        int id;  // the object entered, on the row of its number
        std::vector<tStep> steps;
    };
    // The browser reopens at the size of its first opening: the case that
    // adds a third record comes first, so that its row is shown.
    const tCase cases[] = {
        {"a record without coordinates: a reference point, then the shape given up",
         "Parcels",
         "check 3134",
         3,
         {At(120, -90), kDone}},
        {"a region, its reference point off to the north-east",
         "Parcels",
         "check 3134",
         1,
         {At(140, 100), At(-100, -20), At(0, -20), At(0, 50), kDone}},
        {"a region's boundary alone, its old reference point kept",
         "Parcels",
         "check 3134; uncheck 3130",
         1,
         {At(-140, -100), At(-120, -90), At(-130, -60), kDone}},
        {"a line from west to east",
         "Roads",
         "check 3134",
         1,
         {At(0, -100), At(-140, 90), At(140, 95), kDone}},
        {"a point", "Wells", "check 3134", 1, {At(-140, 100), At(130, -100)}},
    };
    Sqlite("INSERT INTO Parcels_Atr (GG_ID, PREV_PART, OWNER) VALUES (3, 0, 'owner 3');");
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Browse(c.theme);
        browser.Grid().SetFocusCell(c.id, 1);
        std::vector<tStep> steps = c.steps;
        steps.push_back(kDone);
        Run(browser, c.dialog, "OWNER", steps);
        ASSERT_TRUE(browser.PendingGraphicUpdate());
        std::istringstream lines(MasksFromTheRows(c.theme));
        bool entered = false;
        for (std::string line; std::getline(lines, line);) {
            int id = 0, lo = 0, hi = 0;
            char masks[200] = {};
            ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d | %199[^\n]", &id, &lo, &hi, masks), 4) << line;
            EXPECT_EQ(std::string(masks), std::to_string(lo) + " " + std::to_string(hi)) << line;
            entered = entered || id == c.id;
        }
        EXPECT_TRUE(entered);
        mapCloseThemeGridDlg();
        Reset(c.theme);
    }
}

// Each prompt of a found object starts from its old reference point, the
// boundary's too after a new reference point was picked.
TEST_F(CoordUpdateTest, EachPromptStartsAtTheOldReferencePoint) {
    struct tCase {
        const char* theme;
        const char* dialog;
        std::vector<tStep> steps;
        std::vector<std::string> cursors;  // at each wait, rounded to the micrometre
    };
    const tCase cases[] = {
        {"Parcels",
         "",
         {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), kDone, kDone},
         {"-60 20", "-60 20", "-100 -20", "0 -20", "0 50", "55 25"}},
        {"Parcels",
         "uncheck 3130",
         {At(-100, -20), At(0, -20), At(0, 50), kDone, kDone},
         {"-60 20", "-100 -20", "0 -20", "0 50", "55 25"}},
        {"Wells", "", {At(-70, -60), At(-40, -60), kDone}, {"-80 -70", "-80 -70", "60 -60"}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + " " + c.dialog);
        CThemeGridDlg& browser = Browse(c.theme);
        const tRun run = Run(browser, c.dialog, "OWNER", c.steps);
        std::vector<std::string> cursors;
        for (const _CadPt& p : run.cursors) {
            char text[80];
            std::snprintf(text, sizeof text, "%.6g %.6g", Round(p.x), Round(p.y));
            cursors.push_back(text);
        }
        EXPECT_EQ(cursors, c.cursors);
        mapCloseThemeGridDlg();
        Reset(c.theme);
    }
}

// The object's points as the theme's walk reads them for the map, in
// Points' form.
std::string Walked(CTheme& theme, int id) {
    std::string text;
    CadRect all = theme.Extents;
    const std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&all));
    int count = 0, found = 0;
    while (theme.GetNextLatLonPolygon(walk.get(), count, found) >= 1) {
        for (int i = 0; found == id && i < count; ++i) {
            double x = 0, y = 0;
            mapGetDatabase()->MapFromLonLat(theme.GetpPolyHold()[2 * i], theme.GetpPolyHold()[2 * i + 1], x,
                                            y);
            char point[80];
            std::snprintf(point, sizeof point, "%s(%.6g %.6g)", text.empty() ? "" : " ",
                          CoordUpdateTest::Round(x), CoordUpdateTest::Round(y));
            text += point;
        }
    }
    return text;
}

// Without the delay the map shows the new geometry when the run ends; with
// it, it draws from the walk's copy of the old rows until the browser closes.
// The new box has as many points as the old, so that only the browser's
// update tells the copy is stale.
TEST_F(CoordUpdateTest, TheMapShowsTheNewGeometryAtTheEndOrWhenTheBrowserCloses) {
    const std::string before = Walked(*m_parcels, 1);
    const std::string after = "(-50 10) (-100 -20) (0 -20) (0 50) (-100 50)";
    ASSERT_EQ(before, "(-60 20) (-110 -10) (-10 -10) (-10 60) (-110 60)");
    for (const bool delay : {false, true}) {
        SCOPED_TRACE(delay);
        Walked(*m_parcels, 1);
        CThemeGridDlg& browser = Browse("Parcels");
        Run(browser, delay ? "check 3134" : "", "OWNER",
            {At(-50, 10), At(-100, -20), At(0, -20), At(0, 50), At(-100, 50), kDone, kDone});
        EXPECT_EQ(Walked(*m_parcels, 1), delay ? before : after);
        EXPECT_EQ(browser.PendingGraphicUpdate(), delay);
        browser.SendMessage(WM_CLOSE, 0, 0);
        EXPECT_EQ(Walked(*m_parcels, 1), after);
        Reset("Parcels");
    }
}

// An object given its first rows in a run whose map update waits for the
// browser's close is not in the map's copy yet, so the next run counts it as
// without rows: its reference point is asked for and its row stored again,
// not doubled (the map would read the second as a vertex).
TEST_F(CoordUpdateTest, AnObjectNotOnTheMapYetKeepsOneReferenceRow) {
    Sqlite("INSERT INTO Parcels_Atr (GG_ID, PREV_PART, OWNER) VALUES (3, 0, 'owner 3');");
    CThemeGridDlg& browser = Browse("Parcels");
    browser.Grid().SetFocusCell(3, 1);
    Run(browser, "check 3134", "OWNER",
        {At(-30, -70), At(-50, -90), At(-10, -90), At(-30, -60), kDone, kDone});
    ASSERT_EQ(Points("Parcels", 3), "(-30 -70) (-50 -90) (-10 -90) (-30 -60)");
    browser.Grid().SetFocusCell(3, 1);
    const tRun run = Run(browser, "", "OWNER", {At(-20, -80), kDone, kDone});
    EXPECT_EQ(Asked(run), (std::vector<std::string>{"Enter new reference point for OWNER = owner 3 (id 3)",
                                                    "Enter new boundary for OWNER = owner 3 (id 3)"}));
    EXPECT_EQ(Points("Parcels", 3), "(-20 -80) (-50 -90) (-10 -90) (-30 -60)");
    browser.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(Walked(*m_parcels, 3), "(-20 -80) (-50 -90) (-10 -90) (-30 -60)");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// The browser comes back unfiltered on the page of the last record reached,
// kept within the table.
TEST_F(CoordUpdateTest, TheBrowserComesBackUnfilteredAtTheLastRecordReached) {
    struct tCase {
        const char* what;
        const char* dialog;
        std::vector<tStep> steps;
        int firstShown;
    };
    const tCase cases[] = {
        // Hydrant 9 lies at (-114.8, -100), hydrant 10 at (-112, -100).
        {"stopped at the tenth of sixty", "type 3132 9", {At(-110, -90), At(-114, -100), kDone}, 10},
        {"stopped at the fiftieth, the last page", "type 3132 50", {kDone}, 17},
        {"past the last key: no record", "type 3132 70", {}, 17},
    };
    Hydrants(60);
    Sqlite("INSERT INTO Hydrants_Crd VALUES (70, 0, 19, 0, 0, 0);");
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.what);
        CThemeGridDlg& browser = Tall();
        const tRun run = Run(browser, c.dialog, "OWNER", c.steps);
        EXPECT_EQ(Asked(run).empty(), c.steps.empty());
        EXPECT_TRUE(browser.IsWindowVisible());
        EXPECT_EQ(browser.RecordSet()->m_strFilter, "");
        EXPECT_EQ(browser.FirstShownRecord(), c.firstShown);
        EXPECT_EQ(RowIDs(browser).front(), c.firstShown);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        mapCloseThemeGridDlg();
    }
}

// The run starts at the GG_ID of the focused row, or of the first row when
// no row has the focus.
TEST_F(CoordUpdateTest, TheRunStartsAtTheFocusedRowsRecord) {
    const struct {
        int focused;  // 0: none
        const char* first;
    } cases[] = {{0, "(id 1)"}, {2, "(id 2)"}, {3, "(id 3)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        CThemeGridDlg& browser = Browse("Wells");
        if (c.focused > 0)
            browser.Grid().SetFocusCell(c.focused, 1);
        const std::vector<std::string> asked = Asked(Run(browser, "", "OWNER", {kDone}));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked.front().ends_with(c.first)) << asked.front();
        mapCloseThemeGridDlg();
    }
}

}  // namespace
