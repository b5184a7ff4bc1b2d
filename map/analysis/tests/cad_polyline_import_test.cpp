// "Polylines with IDs" over a real project and drawing: identified
// polylines and texts become objects of their identifiers, their vertices
// as the window reports them, region measures against shapely.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cad_conversion_fixture.h"
#include "cad_polyline_import.h"
#include "cad_raw_import.h"

namespace {

// Every identified polyline's vertices as the window reports them.
std::map<long, std::vector<_CadPt>> DrawnPolylines(CCadWindow& w) {
    // Keyed by identifier: polylines without one gather under 0, and two of the same identifier
    // would run together into one list. The tests therefore give each identified polyline its own.
    std::map<long, std::vector<_CadPt>> polylines;
    const long list = w.gsGetListHandle(36, -1, 0, 0, 0, 0, 0, 0, 0);
    // The next primitive becomes the current one, and the header and vertex calls below read that
    // one. A type of zero or less ends the walk.
    for (int type; (type = w.gsGetNextPrim(list)) > 0;) {
        if (type != 36)
            continue;
        short t, mark, layer, lineType, symbol, spline, closed, count;
        long id, pen, fill, first, second;
        float width;
        double carried;
        w.gsGetPrimHeader(t, id, mark, layer, pen, lineType, width, fill, symbol);
        // Must come before the vertices, as it gives their count. The width read from the
        // primitive's header is overwritten here, and neither is used.
        w.gsGetPolylineheader(spline, closed, first, second, width, carried, count);
        for (short i = 0; i < count; ++i) {
            _CadPt p;
            float sw, ew, third;
            short kind;
            w.gsGetPolyvertex(i, p.x, p.y, sw, ew, third, kind);
            // Only the position is kept; widths and kind are read because the call hands them out
            // together.
            polylines[id].push_back(p);
        }
    }
    // The list belongs to the window until it is handed back.
    w.gsFreeListHandle(list);
    return polylines;
}

// An object's stored coordinates begin with its label point, followed by the vertices. The
// vertices are taken by value, so the caller's list stays as it was.
std::vector<_CadPt> After(const _CadPt& label, std::vector<_CadPt> vertices) {
    vertices.insert(vertices.begin(), label);
    return vertices;
}

TEST_F(CadConversionTest, IdentifiedPolylinesBecomeLineObjectsOfTheirIdentifiersAndAppendOnASecondRun) {
    OpenThemes();
    // Five elements of which two qualify: an import into a line theme needs a polyline with an
    // identifier and at least two vertices.
    Polyline(7, {{10, 20}, {40, 20}, {40, 60}, {55, 60.25}});
    Polyline(9, {{-5, -5}, {-5.5, 7}});
    Polyline(0, {{1, 1}, {2, 2}});  // no identifier
    Polyline(11, {{3, 3}});         // too few vertices
    DrawText(12, 0, 0, "a text is no line");
    // Read before the import, so the expected vertices come from the drawing and not from anything
    // the import may have changed.
    const auto drawn = DrawnPolylines(Window());

    ASSERT_EQ(Polylines(kPipes, true), 2) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    // 30 + 40 + 15.00208 and 12.0104 to three decimals; the other fields empty.
    EXPECT_EQ(Rows("Pipes_Atr"), "7||0|85.002\n9||0|12.01\n");
    auto objects = Objects("Pipes_Crd");
    ASSERT_EQ(objects.size(), 2u);
    // The label halfway along the middle segment of the vertices.
    ExpectPoints(objects[7], After({40, 40}, drawn.at(7)));
    // With a single segment the label is its midpoint: x is (-5 - 5.5) / 2 = -5.25 and y is (-5 +
    // 7) / 2 = 1.
    ExpectPoints(objects[9], After({-5.25, 1}, drawn.at(9)));

    // The same drawing again into the theme, now existing: its rows stay,
    // the coordinates come again.
    ASSERT_EQ(Polylines(kPipes, false), 2);
    EXPECT_EQ(Rows("Pipes_Atr"), "7||0|85.002\n9||0|12.01\n");
    // Polyline 7 has one label and four vertices, five rows a run and ten after two; polyline 9
    // has one and two, three a run and six after two.
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*) FROM Pipes_Crd GROUP BY ID;"), "7|10\n9|6\n");
}

TEST_F(CadConversionTest, IdentifiedPolylinesBecomeRegionsMeasuredAsShapelyMeasuresThem) {
    OpenThemes();
    // A right triangle with legs 30 and 40 and hypotenuse 50, so its area is 600, its perimeter
    // 120 and its centroid (10, 40/3), all known without shapely.
    const CadPoints triangle{{0, 0}, {30, 0}, {0, 40}};
    const CadPoints parcel{{100.25, 10}, {131.5, 12.75}, {140, 47.125}, {118, 61}, {96.5, 33.3}};
    Polyline(3, triangle);
    Polyline(4, parcel);
    Polyline(5, {{0, 0}, {10, 10}});  // two vertices enclose nothing

    ASSERT_EQ(Polylines(kParcels, true), 2) << ::testing::PrintToString(Messages());
    auto objects = Objects("Parcels_Crd");
    ASSERT_EQ(objects.size(), 2u);
    // The triangle by hand: its centroid is the mean of its corners.
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, AREA, PERIM FROM Parcels_Atr WHERE GG_ID = 3;"),
              "3|600.0|120.0\n");
    ExpectPoints(objects[3], After({10, 40.0 / 3}, Points(triangle)));

    std::ostringstream input;
    // Seventeen digits carry a double through text unchanged, so both sides measure the same ring.
    input.precision(17);
    input << "E 0 0 1 1\nO 4";
    for (const auto& [x, y] : parcel)
        input << " " << x << " " << y;
    input << "\n";
    const auto lines = Python(std::string(kGridPython) + R"(
for id, xy in objects:
    ring = Polygon(list(zip(xy[0::2], xy[1::2])))
    print('%.17g %.17g %.17g %.17g' % (ring.area, ring.length, ring.centroid.x, ring.centroid.y))
)",
                              input.str());
    ASSERT_EQ(lines.size(), 1u);
    double area = 0, perimeter = 0, cx = 0, cy = 0;
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "%lf %lf %lf %lf", &area, &perimeter, &cx, &cy), 4);
    std::istringstream stored(ProjectSqlite("SELECT AREA, PERIM FROM Parcels_Atr WHERE GG_ID = 4;"));
    double storedArea = 0, storedPerimeter = 0;
    char bar = 0;
    stored >> storedArea >> bar >> storedPerimeter;
    // The database keeps three decimals, so a stored value may be off by half a unit of the third,
    // 5e-4; the 1e-9 leaves room for floating point at that limit.
    EXPECT_NEAR(storedArea, area, 5e-4 + 1e-9);
    EXPECT_NEAR(storedPerimeter, perimeter, 5e-4 + 1e-9);
    ExpectPoints(objects[4], After({cx, cy}, Points(parcel)));
}

// A point has no separate label position, so each object holds the same point twice, once as label
// and once as its only vertex. The polyline has an identifier but is no text and must not become a
// well.
TEST_F(CadConversionTest, IdentifiedTextsBecomePointsAtTheirPositions) {
    OpenThemes();
    DrawText(21, 12.5, -4, "W21");
    DrawText(22, -300, 75.5, "W22");
    DrawText(0, 1, 1, "no identifier");
    Polyline(23, {{0, 0}, {10, 10}});

    ASSERT_EQ(Polylines(kWells, true), 2);
    EXPECT_EQ(Rows("Wells_Atr", "GG_ID"), "21\n22\n");
    auto objects = Objects("Wells_Crd");
    ASSERT_EQ(objects.size(), 2u);
    ExpectPoints(objects[21], {{12.5, -4}, {12.5, -4}});
    ExpectPoints(objects[22], {{-300, 75.5}, {-300, 75.5}});
}

TEST_F(CadConversionTest, PolylinesOfTheChosenLayerOrOfTheVisibleLayersInsideTheViewWhenAsked) {
    OpenThemes();
    CCadWindow& w = Window();
    const short hidden = static_cast<short>(w.gsAddLayer("Hidden"));
    const short other = static_cast<short>(w.gsAddLayer("Other"));
    w.gsSetLayerVisibility(hidden, 0, 0);
    // One polyline for each reason to be left out: 1 is visible and in view, 2 is in view on a
    // hidden layer, 3 is on a visible layer outside the view.
    Polyline(1, {{0, 0}, {10, 0}});
    Polyline(2, {{0, 5}, {10, 5}}, {}, hidden);
    Polyline(3, {{500, 500}, {510, 500}}, {}, other);
    ASSERT_EQ(w.gsZoomRect(-20, -20, 50, 50), 0);
    struct Case {
        int layer;
        bool visibleOnly;
        const char* ids;
    };
    // A layer of -1 stands for all visible layers. Naming a layer takes it even when hidden, as
    // the second case shows, and the flag adds the limit to the view, which leaves nothing of
    // layer Other.
    for (const Case& c : {Case{-1, false, "1\n3\n"}, Case{hidden, false, "2\n"}, Case{-1, true, "1\n"},
                          Case{other, true, ""}}) {
        ProjectSqlite("DELETE FROM Pipes_Atr; DELETE FROM Pipes_Crd;");
        // Each expected identifier is one digit and a line break, so half the length is the number
        // of elements: "1\n3\n" has four characters and stands for two. The count must agree with
        // what the import then writes.
        EXPECT_EQ(mapCountIdElements(kPipes.type, c.layer, c.visibleOnly),
                  static_cast<int>(std::string(c.ids).size() / 2))
            << c.layer << " " << c.visibleOnly;
        Polylines(kPipes, true, c.layer, c.visibleOnly);
        EXPECT_EQ(Rows("Pipes_Atr", "GG_ID"), c.ids) << c.layer << " " << c.visibleOnly;
    }
    EXPECT_EQ(mapCountIdElements(7, -1, false), 0) << "no such theme type";
}

TEST_F(CadConversionTest, AViewWithAnEdgeOnAnAxisKeepsToTheElementsInsideIt) {
    OpenThemes();
    CCadWindow& w = Window();
    // Polyline 1 lies within each of the views, 3 lies to the left of them all, and 2 runs out
    // over the right edge, which is at 138 or 140. Only 1 may be imported.
    Polyline(1, {{5, 5}, {15, 5}});
    Polyline(2, {{60, 5}, {200, 5}});  // half in every view
    Polyline(3, {{-30, 5}, {-20, 5}});
    DrawText(0, 10, 10, "in");
    DrawText(0, -25, 10, "out");
    struct Case {
        double x1, y1, x2, y2;
    };
    // Views of the window's own shape, so that they are taken as given.
    for (const Case& c : {Case{-2, -1, 138, 104}, Case{0, 0, 140, 105}, Case{0, -10, 140, 95}}) {
        ASSERT_EQ(w.gsZoomRect(c.x1, c.y1, c.x2, c.y2), 0);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        w.gsGetZoomRect(&x1, &y1, &x2, &y2);
        // Shows that the window took the view as asked; a view adjusted to another shape would
        // move the edges this test is about.
        ASSERT_NEAR(x1, c.x1, 1e-9);
        ASSERT_NEAR(y1, c.y1, 1e-9);
        ProjectSqlite("DELETE FROM Pipes_Atr; DELETE FROM Pipes_Crd;");
        EXPECT_EQ(Polylines(kPipes, true, -1, true), 1) << c.x1 << " " << c.y1;
        EXPECT_EQ(Rows("Pipes_Atr", "GG_ID"), "1\n") << c.x1 << " " << c.y1;
        CArray<CTextSeedItem> texts;
        // Texts are collected under the same limit to the view, and here without regard to an
        // identifier, as both texts have 0.
        ASSERT_EQ(mapCollectCadTexts(-1, -1, false, texts, true), 1) << c.x1 << " " << c.y1;
        EXPECT_EQ(texts[0].m_text, "in");
    }
}

// A surveyed drawing far from its grid's zero, its regions drawn either way
// round: the same areas, perimeters and centroids as shapely's.
TEST_F(CadConversionTest, RegionsOfAFarOriginMeasureAsShapelyMeasuresThemEitherWayRound) {
    OpenThemes();
    // The ring lies hundreds of thousands to millions of units from zero, but within about a
    // hundred of the drawing's origin set below. Measures taken from products of such large
    // coordinates would lose the decimals compared here.
    const double x = 5e5 + 123.25, y = -3e6 + 77.5;
    DrawingOrigin(5e5, -3e6);
    const CadPoints anticlockwise{{x, y}, {x + 30, y}, {x + 41, y + 17}, {x + 10, y + 40}, {x - 3, y + 22}};
    // The same vertices backwards. The sign of a ring's area turns with its direction, while the
    // stored area must come out the same.
    const CadPoints clockwise(anticlockwise.rbegin(), anticlockwise.rend());
    // Repeated vertices add nothing to the shape.
    const CadPoints repeats{{x, y}, {x, y}, {x + 30, y}, {x + 30, y}, {x, y + 40}};
    Polyline(1, anticlockwise);
    Polyline(2, clockwise);
    Polyline(3, repeats);
    ASSERT_EQ(Polylines(kParcels, true), 3) << ::testing::PrintToString(Messages());
    auto objects = Objects("Parcels_Crd");
    ASSERT_EQ(objects.size(), 3u);
    std::ostringstream input;
    input.precision(17);
    input << "E 0 0 1 1\n";
    // The rings go to shapely under the identifiers they were drawn with, repeated vertices
    // included, so that each result can be matched to its row.
    for (const auto& [id, ring] : {std::pair{1, anticlockwise}, {2, clockwise}, {3, repeats}}) {
        input << "O " << id;
        for (const auto& [px, py] : ring)
            input << " " << px << " " << py;
        input << "\n";
    }
    const auto lines = Python(std::string(kGridPython) + R"(
for id, xy in objects:
    ring = Polygon(list(zip(xy[0::2], xy[1::2])))
    print('%d %.17g %.17g %.17g %.17g' % (id, ring.area, ring.length, ring.centroid.x, ring.centroid.y))
)",
                              input.str());
    ASSERT_EQ(lines.size(), 3u);
    // Rows and result lines are walked side by side, so both must come in the order 1, 2, 3; the
    // comparison of identifiers in the loop checks this for each pair.
    std::istringstream stored(Rows("Parcels_Atr", "GG_ID, AREA, PERIM"));
    const CadPoints* drawn[] = {&anticlockwise, &clockwise, &repeats};
    for (const std::string& line : lines) {
        int id = 0, storedId = 0;
        double area = 0, perimeter = 0, cx = 0, cy = 0, storedArea = 0, storedPerimeter = 0;
        char bar = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &id, &area, &perimeter, &cx, &cy), 5);
        // The bars are read into a character and thrown away, and the line breaks between rows are
        // skipped as white space.
        stored >> storedId >> bar >> storedArea >> bar >> storedPerimeter;
        EXPECT_EQ(storedId, id);
        EXPECT_NEAR(storedArea, area, 5e-4 + 1e-9) << id;
        EXPECT_NEAR(storedPerimeter, perimeter, 5e-4 + 1e-9) << id;
        // Points of millions of units come back through longitude and latitude.
        ExpectPoints(objects[id], After({cx, cy}, Points(*drawn[id - 1])), 1e-5);
    }
}

TEST_F(CadConversionTest, PolylineImportsThatCannotStartSayWhyAndWriteNothing) {
    OpenThemes("CREATE TABLE Loose_Atr (GG_ID LONG, LENGTH DOUBLE);");
    // Without an identifier this polyline is no candidate, which is what brings the third case to
    // its message.
    Polyline(0, {{0, 0}, {10, 10}});
    struct Case {
        const char* table;
        const char* message;
    };
    // Each case gets one step further than the one before: the table is missing, then it exists
    // but belongs to no theme, then the theme is found but the drawing has nothing to give it.
    for (const Case& c :
         {Case{"Nope_Atr", "Unable to find attribute table Nope_Atr during polyline data import"},
          Case{"Loose_Atr", "Unable to find selected theme"},
          Case{"Pipes_Atr", "No importable elements found on selected layer(s)"}}) {
        uiClearAnswers();
        // The import is called directly, because the table named has to differ from the one that
        // goes with the coordinates.
        const int written = Over(kPipes, [&](CVLTableCoords* coords) {
            return mapImportCadPolylines(c.table, kPipes.type, -1, false, coords, false);
        });
        EXPECT_EQ(written, 0) << c.table;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.table;
    }
    EXPECT_EQ(Rows("Pipes_Crd") + Rows("Pipes_Atr") + Rows("Loose_Atr"), "");
}

TEST_F(CadConversionTest, AnIdentifiedElementWhoseRowIsRefusedGivesNoObject) {
    // The trigger refuses the attribute row of 9 alone, so 8 shows that the import goes on with
    // the other elements.
    OpenThemes(
        "CREATE TRIGGER refuse BEFORE INSERT ON Pipes_Atr WHEN NEW.GG_ID = 9 "
        "BEGIN SELECT RAISE(ABORT, 'no nine'); END;");
    Polyline(8, {{0, 0}, {10, 0}});
    Polyline(9, {{0, 5}, {10, 5}});
    EXPECT_EQ(Polylines(kPipes, true), 1);
    // The attribute row decides: where it is refused, no coordinates are left behind under an
    // identifier that has no row.
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT ID FROM Pipes_Crd;"), "8\n");
    ASSERT_FALSE(Messages().empty()) << "the database's refusal is shown";
}

}  // namespace
