// "Raw data" from the drawing's texts over a real project and drawing: a
// point at each text (or its circle's centre), the line or polyline nearest
// to it, the boundary traced around it; keys in text and numeric fields.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cad_conversion_fixture.h"
#include "cad_raw_import.h"

namespace {

// The field's name is appended to this, giving for example "select 3114 NAME", the answer that
// picks where the texts are stored as keys.
constexpr const char* kKeyField = "select 3114 ";

// Runs the same import over a numeric and a text key field, starting each time from one row,
// number 3, that the texts may or may not match.
TEST_F(CadConversionTest, TextsBecomePointsKeyedInTextOrNumericFieldsExistingKeysUpdated) {
    struct Case {
        const char* field;
        std::vector<const char*> texts;
        const char* rows;  // GG_ID, NAME, NUM after the run
        const char* ids;   // the objects' identifiers in drawing order
    };
    // A text matching a row that was there before the run shares that row however often it occurs,
    // while a new key gets a row for each text. So 7, 07 and 7.9 all go to row 3, but the two 12s
    // become rows 4 and 5.
    const Case cases[] = {
        // "07" and "7.9" are the number 7 a whole-number field holds: one key.
        {"NUM", {"7", "07", "12", "12", "7.9"}, "3|North|7\n4||12\n5||12\n", "3 3 4 5 3"},
        {"NAME", {"North", "South", "South", "North"}, "3|North|7\n4|South|0\n5|South|0\n", "3 4 5 3"},
    };
    OpenThemes();
    for (const Case& c : cases) {
        ProjectSqlite(
            "DELETE FROM Wells_Atr; DELETE FROM Wells_Crd; "
            "INSERT INTO Wells_Atr (GG_ID, NAME, NUM) VALUES (3, 'North', 7);");
        // Each case's texts on a layer of their own, the one imported.
        const short layer = static_cast<short>(Window().gsAddLayer(c.field));
        double x = 0;
        for (const char* text : c.texts)
            DrawText(0, x += 10, 5, text, layer);
        uiQueueAnswer(IDOK, kKeyField + std::string(c.field));
        // Counts the objects written, not the rows added: texts that share row 3 each count.
        EXPECT_EQ(Raw(kWells, {.layer = layer, .newTheme = false}), static_cast<int>(c.texts.size()))
            << c.field;
        EXPECT_EQ(Rows("Wells_Atr", "GG_ID, NAME, NUM"), c.rows) << c.field;
        // An object has several coordinate rows, so only its first is taken. Sorted by rowid,
        // these give the identifiers in the order the objects were written.
        EXPECT_EQ(
            ProjectSqlite("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM Wells_Crd WHERE SEQUENCE = 1 "
                          "ORDER BY rowid);"),
            std::string(c.ids) + "\n")
            << c.field;
    }
}

// Fields of 64-bit and one-byte whole numbers hold their values as numbers
// too: a key is written and found as its number, never as its text's bytes.
TEST_F(CadConversionTest, KeysInWholeNumberFieldsOfEveryWidthAreWrittenAndFoundAsNumbers) {
    OpenThemes(
        "ALTER TABLE Wells_Atr ADD COLUMN BIG BIGINT; ALTER TABLE Wells_Atr ADD COLUMN TINY TINYINT;"
        "ALTER TABLE Wells_Atr ADD COLUMN FLAG BIT;");
    struct Case {
        const char* field;
        std::vector<const char*> texts;
        const char* rows;  // GG_ID and the field after the run, sqlite3's typeof and value
        const char* ids;
    };
    // The values go past the narrower types: 5000000000 does not fit in 32 bits, and 200 is above
    // 127, the highest value of a signed byte. For FLAG, "01" has to find the row that holds 1.
    const Case cases[] = {
        {"BIG",
         {"7", "07", "5000000000", "12"},
         "3|integer|7\n4|integer|5000000000\n5|integer|12\n",
         "3 3 4 5"},
        {"TINY", {"7", "07", "200", "12"}, "3|integer|7\n4|integer|200\n5|integer|12\n", "3 3 4 5"},
        {"FLAG", {"1", "0", "01"}, "3|integer|1\n4|integer|0\n", "3 4 3"},
    };
    for (const Case& c : cases) {
        const std::string field = c.field;
        // The row to be found starts with 7. A bit field holds 0 or 1, so for FLAG it is changed
        // to 1, which the texts "1" and "01" then match.
        ProjectSqlite("DELETE FROM Wells_Atr; DELETE FROM Wells_Crd; INSERT INTO Wells_Atr (GG_ID, " + field +
                      ") VALUES (3, 7);" + (field == "FLAG" ? "UPDATE Wells_Atr SET FLAG = 1;" : ""));
        const short layer = static_cast<short>(Window().gsAddLayer(c.field));
        double x = 0;
        for (const char* text : c.texts)
            DrawText(0, x += 10, 5, text, layer);
        uiQueueAnswer(IDOK, kKeyField + field);
        EXPECT_EQ(Raw(kWells, {.layer = layer, .newTheme = false}), static_cast<int>(c.texts.size()))
            << c.field << ::testing::PrintToString(Messages());
        // sqlite3's typeof shows how a value was stored. A key written as text could print the
        // same digits but would not be reported as integer.
        EXPECT_EQ(Rows("Wells_Atr", "GG_ID, typeof(" + field + "), " + field), c.rows) << c.field;
        EXPECT_EQ(
            ProjectSqlite("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM Wells_Crd WHERE SEQUENCE = 1 "
                          "ORDER BY rowid);"),
            std::string(c.ids) + "\n")
            << c.field;
    }
}

TEST_F(CadConversionTest, TextPointsCarryTheirLookAndMoveToTheCircleTheyLieInWhenAsked) {
    OpenThemes();
    // The first text, at (51, 52), is about 2.2 from this circle's centre and so well within its
    // radius of 5.
    Circle(50, 50, 5);
    DrawText(0, 51, 52, "in circle", 0,
             {.height = 4.5f, .lineSpacing = 1.5f, .angle = 450, .pen = 3, .justification = 5});
    DrawText(0, 400, 400, "far from it");
    Window().gsZoomAll();
    // The same two texts are converted twice. Only the one inside the circle may change place,
    // from its own position to (50, 50); the other lies in no circle and stays put in both passes.
    for (bool circles : {false, true}) {
        ProjectSqlite("DELETE FROM Wells_Atr; DELETE FROM Wells_Crd;");
        uiQueueAnswer(IDOK, std::string(kKeyField) + "NAME");
        ASSERT_EQ(Raw(kWells, {.circles = circles}), 2);
        auto objects = Objects("Wells_Crd");
        ASSERT_EQ(objects.size(), 2u);
        if (circles)
            ExpectPoints(objects[1], {{50, 50}, {50, 50}});
        else
            ExpectPoints(objects[1], {{51, 52}, {51, 52}});
        ExpectPoints(objects[2], {{400, 400}, {400, 400}});
    }
    // Checked after the loop, so these are the rows of the pass that moved the point: the text
    // keeps its look although its place is the circle's. The second row shows what a text drawn
    // without a look of its own carries.
    EXPECT_EQ(Rows("Wells_Atr", "GG_ID, NAME, TX_HEIGHT, TX_LINEF, TX_ANGLE, TX_PEN, TX_LORG"),
              "1|in circle|4.5|1.5|450|3|5\n2|far from it|2.5|1.0|0|1|1\n");
}

// Vertex kinds of a polyline's arc centres.
constexpr short kClockwise = 1, kCounterclockwise = 2;

TEST_F(CadConversionTest, TextsTakeTheNearestLineOrPolylineTheirArcsFilledInDegreeByDegree) {
    OpenThemes();
    Line(0, 0, 100, 0);
    // A quarter circle of radius 50 each way, then 50 straight.
    Polyline(0, {{300, 0}, {300, 50}, {350, 50}, {350, 100}}, {0, kCounterclockwise, 0, 0});
    // An arc takes three vertices: its start, its centre, marked with the direction, and its end.
    // Here it runs clockwise from (500, 0) around (500, 50) to (450, 50), the mirror image of the
    // one before.
    Polyline(0, {{500, 0}, {500, 50}, {450, 50}, {450, 100}}, {0, kClockwise, 0, 0});
    // As far from a line as from a polyline: neither.
    Line(0, 200, 100, 200);
    // The text at y = 205 is 5 from this polyline and 5 from the line at y = 200. It gets no
    // object, which is why four texts give three.
    Polyline(0, {{0, 210}, {100, 210}});
    DrawText(0, 50, 3, "L1");
    DrawText(0, 352, 75, "P1");
    DrawText(0, 448, 75, "P2");
    DrawText(0, 50, 205, "tie");
    Window().gsZoomAll();
    uiQueueAnswer(IDOK, std::string(kKeyField) + "LABEL");
    ASSERT_EQ(Raw(kPipes, {}), 3) << ::testing::PrintToString(Messages());
    // r·π/2 + 50 for both arcs.
    EXPECT_EQ(Rows("Pipes_Atr", "GG_ID, LABEL, LENGTH"), "1|L1|100.0\n2|P1|128.54\n3|P2|128.54\n");
    auto objects = Objects("Pipes_Crd");
    ASSERT_EQ(objects.size(), 3u);
    // The text's own position is kept as the label, and the line's two ends follow it.
    ExpectPoints(objects[1], {{50, 3}, {0, 0}, {100, 0}});
    struct Arc {
        int id;
        _CadPt text, first, centre, end, last;
        double startDegrees, step;
    };
    // Both arcs start below their centre, at 270 degrees. One climbs to 360 and the other falls to
    // 180, so the step's sign alone tells them apart.
    for (const Arc& a : {Arc{2, {352, 75}, {300, 0}, {300, 50}, {350, 50}, {350, 100}, 270, 1},
                         Arc{3, {448, 75}, {500, 0}, {500, 50}, {450, 50}, {450, 100}, 270, -1}}) {
        const std::vector<_CadPt>& rows = objects[a.id];
        // Label, start, 89 points a degree apart, end, last vertex.
        ASSERT_EQ(rows.size(), 93u) << a.id;
        // Rows 0, 1, 91 and 92 are the label and the polyline's own vertices; rows 2 to 90 are the
        // points filled in and are checked below. The centre must not appear among the stored
        // points.
        ExpectPoints({rows[0], rows[1], rows[91], rows[92]}, {a.text, a.first, a.end, a.last});
        for (int i = 1; i <= 89; ++i) {
            const double degrees = (a.startDegrees + a.step * i) * std::numbers::pi / 180;
            // Point i sits in row 1 + i. For the first arc i = 1 is at 271 degrees and i = 89 at
            // 359, one step short of the end vertex at 360.
            EXPECT_NEAR(rows[1 + i].x, a.centre.x + 50 * std::cos(degrees), 1e-6) << a.id << " " << i;
            EXPECT_NEAR(rows[1 + i].y, a.centre.y + 50 * std::sin(degrees), 1e-6) << a.id << " " << i;
        }
    }
}

TEST_F(CadConversionTest, TextsInsideClosedBoundariesBecomeTheTracedRegionsAsShapelySeesThem) {
    OpenThemes();
    // A circle, a box, a box with an arc bulging out and one with an arc cut in.
    Circle(0, 0, 10);
    // The plain box and the last one have four sides. The other two are left open, on the left at
    // x = 200 and along the top at y = 40, for the arcs below to close.
    for (const auto& [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{{100, 0, 140, 0},
                                                                           {140, 0, 140, 30},
                                                                           {140, 30, 100, 30},
                                                                           {100, 30, 100, 0},
                                                                           {200, 0, 240, 0},
                                                                           {240, 0, 240, 40},
                                                                           {240, 40, 200, 40},
                                                                           {300, 0, 360, 0},
                                                                           {360, 0, 360, 40},
                                                                           {300, 40, 300, 0},
                                                                           {500, 0, 560, 0},
                                                                           {560, 0, 560, 40},
                                                                           {560, 40, 500, 40},
                                                                           {500, 40, 500, 0}})
        Line(x1, y1, x2, y2);
    DrawArc(200, 0, 200, 20, 200, 40, 1);   // clockwise through (180, 20)
    DrawArc(300, 40, 330, 60, 360, 40, 0);  // counterclockwise through (330, 23.94)
    // A circle beside the text, not around it, inside the box around both.
    Circle(520, 20, 10);
    DrawText(0, 2, 1, "circle");
    DrawText(0, 103, 5, "box");
    DrawText(0, 203, 3, "bulge");
    DrawText(0, 330, 3, "cut");
    DrawText(0, 535, 20, "beside");
    DrawText(0, 1000, 1000, "nowhere");
    // An open line near the text "nowhere" gives the tracer something to follow that never closes.
    // That text is the one of six that fails.
    Line(980, 980, 990, 990);
    Window().gsZoomAll();
    uiQueueAnswer(IDOK, std::string(kKeyField) + "NAME");
    ASSERT_EQ(Raw(kParcels, {.tolerance = 0.01}), 5) << ::testing::PrintToString(Messages());
    // The tracer's own word on the open line, then the import's.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Perimeter not linked",
                                        "There were perimeter tracking errors with 1 of 6 items"}));
    CCadWindow& w = Window();
    // Tracing works on a layer of its own. Afterwards that layer has to be gone and the layer that
    // was current before has to be current again.
    EXPECT_EQ(w.gsGetLayerIndexFromName(kCadTrackingLayer), -1) << "the tracking layer is gone";
    EXPECT_EQ(w.gsGetCurrentLayer(), 0);

    auto objects = Objects("Parcels_Crd");
    ASSERT_EQ(objects.size(), 5u);
    // The ring's first point is not repeated at its end: 64 vertices make 64 chords, the last
    // running back to the first.
    EXPECT_EQ(objects[1].size(), 65u) << "label and 64 chords";
    std::ostringstream rings;
    rings.precision(17);
    // In the order the texts were drawn, which is also the order of the identifiers 1 to 5.
    const _CadPt labels[] = {{2, 1}, {103, 5}, {203, 3}, {330, 3}, {535, 20}};
    for (int id = 1; id <= 5; ++id) {
        ExpectPoints({objects[id][0]}, {labels[id - 1]});
        rings << "O " << id;
        // Starts at 1 to leave out the label, which lies inside the ring and would spoil the
        // polygon.
        for (std::size_t i = 1; i < objects[id].size(); ++i)
            rings << " " << objects[id][i].x << " " << objects[id][i].y;
        rings << "\n";
    }
    // The expected shapes are built from the drawing's measures alone. The bulge is the box joined
    // with a whole circle of radius 20, whose right half already lies in the box. The cut takes
    // away a circle around (330, 60) of radius 36.06, the distance from there to the box's corner.
    const auto lines = Python(std::string(kGridPython) + R"(
from shapely.geometry import Point
shapes = {
    1: Point(0, 0).buffer(10, 4096),
    2: box(100, 0, 140, 30),
    3: box(200, 0, 240, 40).union(Point(200, 20).buffer(20, 4096)),
    4: box(300, 0, 360, 40).difference(Point(330, 60).buffer(math.hypot(30, 20), 4096)),
    5: box(500, 0, 560, 40),
}
for id, xy in objects:
    ring = Polygon(list(zip(xy[0::2], xy[1::2])))
    print(id, '%.6f %.6f %.6f' % (ring.area, ring.length, ring.symmetric_difference(shapes[id]).area))
)",
                              "E 0 0 1 1\n" + rings.str());
    ASSERT_EQ(lines.size(), 5u);
    // Read in step with the script's lines, both running in the order of the identifiers; the
    // check on storedId catches a row missing from either side.
    std::istringstream stored(Rows("Parcels_Atr", "GG_ID, AREA, PERIM"));
    for (const std::string& line : lines) {
        int id = 0, storedId = 0;
        double area = 0, length = 0, apart = 0, storedArea = 0, storedPerimeter = 0;
        char bar = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf %lf", &id, &area, &length, &apart), 4) << line;
        // A row such as "2|1200.0|140.0" is taken apart by reading each bar into a character of
        // its own.
        stored >> storedId >> bar >> storedArea >> bar >> storedPerimeter;
        EXPECT_EQ(storedId, id);
        // Leaves half a unit of the third decimal for rounding in the stored value, and a little
        // more for the six decimals the script prints. The comparison is with the stored ring
        // itself, not with the ideal shape.
        EXPECT_NEAR(storedArea, area, 5e-4 + 1e-6) << id;
        EXPECT_NEAR(storedPerimeter, length, 5e-4 + 1e-6) << id;
        // One-degree steps and 64 chords stay within a fraction of a unit
        // of the drawn shapes; an arc walked the wrong way round would miss
        // by hundreds.
        EXPECT_LT(apart, id == 1 ? 2.0 : 0.5) << id << " " << Text(objects[id]);
    }
    // 64 chords of radius 10.
    EXPECT_NEAR(std::stod(ProjectSqlite("SELECT AREA FROM Parcels_Atr WHERE GG_ID = 1;")),
                32 * 100 * std::sin(2 * std::numbers::pi / 64), 1e-3);
}

TEST_F(CadConversionTest, TextImportsThatCannotStartSayWhyAndWriteNothing) {
    // An attribute table that belongs to no theme: it is found by name, but the run has to stop at
    // the missing theme.
    OpenThemes("CREATE TABLE Loose_Atr (GG_ID LONG, NAME CHAR(8));");
    struct Case {
        const char* table;
        int answer;
        bool withText;
        std::vector<std::string> messages;
    };
    // The case without a text has to come first, because the text drawn for the second case stays
    // in the drawing for those after it. Cancelling the dialog is no error and gives no message.
    const Case cases[] = {
        {"Wells_Atr", IDOK, false, {"No text items found on selected layer"}},
        {"Nope_Atr", IDOK, true, {"Unable to find attribute table Nope_Atr during raw data import"}},
        {"Wells_Atr", IDCANCEL, true, {}},
        {"Loose_Atr", IDOK, true, {"Unable to find selected theme"}},
    };
    bool drawn = false;
    for (const Case& c : cases) {
        if (c.withText && !drawn) {
            DrawText(0, 5, 5, "W1");
            drawn = true;
        }
        uiClearAnswers();
        uiQueueAnswer(c.answer, std::string(kKeyField) + "NAME");
        // Calls the import directly, as the attribute table's name has to differ from the theme's
        // own in some cases.
        const int written = Over(kWells, [&](CVLTableCoords* coords) {
            return mapImportRawCadData(c.table, kWells.type, -1, -1, false, false, false, coords, true, 1,
                                       false, true);
        });
        EXPECT_EQ(written, 0) << c.table;
        EXPECT_EQ(Messages(), c.messages) << c.table;
    }
    // The three results are joined, so the sum is empty only if none of the tables received a row.
    EXPECT_EQ(Rows("Wells_Crd") + Rows("Wells_Atr") + Rows("Loose_Atr"), "");
}

TEST_F(CadConversionTest, ARefusedCoordinateRowEndsTheRunWithWhatWasWrittenSaid) {
    // The trigger lets the first object's coordinates in and aborts the insert for the second, so
    // the failure comes in the middle of a run.
    OpenThemes(
        "CREATE TRIGGER refuse BEFORE INSERT ON Wells_Crd WHEN NEW.ID = 2 "
        "BEGIN SELECT RAISE(ABORT, 'no two'); END;");
    for (const char* text : {"W1", "W2", "W3"})
        DrawText(0, 5, 5, text);
    uiQueueAnswer(IDOK, std::string(kKeyField) + "NAME");
    // Only W1 counts as written. The run ends at W2 and does not go on to W3, so there is also
    // just one message.
    EXPECT_EQ(Raw(kWells, {}), 1);
    // DISTINCT because an object has more than one coordinate row; what matters is that nothing of
    // a second object remains.
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT ID FROM Wells_Crd;"), "1\n");
    ASSERT_EQ(Messages().size(), 1u);
    // The database's own reason has to reach the user, so the text raised by the trigger is looked
    // for inside the message.
    EXPECT_NE(Messages()[0].find("no two"), std::string::npos) << Messages()[0];
}

}  // namespace
