// GISIMPORTFROMCAD from a drawing in the real CAD window through the whole
// wizard: polylines and texts with IDs, raw texts (a key field of text or
// numbers) and named objects become point, line and region themes. Each
// object's vertices are the drawing's as the gs API reads them, its
// measures shapely's, the rows as sqlite3 reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cad_import_drawing_fixture.h"
#include "command_output.h"
#include "map/analysis/import_from_cad.h"

namespace {

// Shapely's area and length of a ring or a line, and the area of the face
// of the segments' arrangement that holds a point.
std::vector<double> Shapely(const std::string& code) {
    const std::string script =
        "from shapely.geometry import Polygon, LineString, Point\n"
        "from shapely.ops import polygonize\n" +
        code;
    std::istringstream out(CommandOutput("/usr/bin/python3 -c '" + script + "'"));
    std::vector<double> values;
    for (double v = 0; out >> v;)
        values.push_back(v);
    return values;
}

std::string PyPoints(const Points& xy) {
    std::ostringstream text;
    text.precision(17);
    text << "[";
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        text << "(" << xy[i] << "," << xy[i + 1] << "),";
    text << "]";
    return text.str();
}

class ImportFromDrawing : public CadImportDrawingTest {
protected:
    void SetUp() override {
        CadImportDrawingTest::SetUp();
        Open();
    }
};

TEST_F(ImportFromDrawing, PolylinesWithIdsBecomeALineThemeOfTheirVertices) {
    Polyline(5, {0, 0, 30, 10, 60, 0}, false);
    Polyline(9, {-40, -20, -10, -25}, false);
    Polyline(0, {0, 50, 10, 60}, false);  // no identifier: not a theme object
    Import(NewTheme("Roads", "Line") + Next() + "press 3009;" + Next() + "press 3013;" + Finish());
    const std::map<long, Points> drawn = DrawnPolylines();
    const std::map<long, Points> vertices = Vertices("Roads");
    ASSERT_EQ(vertices.size(), 2u);
    for (long id : {5L, 9L}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(vertices.count(id), 1u);
        ExpectNear(vertices.at(id), LonLat(drawn.at(id)));
        const double length = Shapely("print(LineString(" + PyPoints(drawn.at(id)) + ").length)").at(0);
        EXPECT_NEAR(std::stod(ProjectSqlite(
                        "SELECT LENGTH FROM Roads_Atr WHERE GG_ID = " + std::to_string(id) + ";")),
                    length, 5e-4);
    }
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID FROM Roads_Atr ORDER BY GG_ID;"), "5\n9\n");
    // The lone theme indexed the project anew: its extents hold every vertex.
    const CadRect& extents = *mapGetDatabase()->m_pIndex->GetExtents();
    for (const auto& [id, lonLat] : vertices)
        for (std::size_t i = 0; i + 1 < lonLat.size(); i += 2) {
            EXPECT_TRUE(extents.left <= lonLat[i] && lonLat[i] <= extents.right) << id;
            EXPECT_TRUE(extents.bottom <= lonLat[i + 1] && lonLat[i + 1] <= extents.top) << id;
        }
}

// Closed polylines, one not convex: the regions' vertices are the
// polylines', their AREA and PERIM shapely's to the 3 decimals kept.
TEST_F(ImportFromDrawing, ClosedPolylinesWithIdsBecomeRegionsOfShapelysMeasures) {
    Polyline(3, {0, 0, 40, 0, 40, 10, 15, 10, 15, 30, 0, 30}, true);
    Polyline(4, {-50, -10, -20, -12, -33, 25}, true);
    Polyline(6, {60, 60, 70, 70}, true);  // two vertices: no region
    Import(NewTheme("Lots", "Region") + Next() + "press 3009;" + Next() + "press 3013;" + Finish());
    const std::map<long, Points> drawn = DrawnPolylines();
    const std::map<long, Points> vertices = Vertices("Lots");
    ASSERT_EQ(vertices.size(), 2u);
    for (long id : {3L, 4L}) {
        SCOPED_TRACE(id);
        ExpectNear(vertices.at(id), LonLat(drawn.at(id)));
        const std::vector<double> measures =
            Shapely("p = Polygon(" + PyPoints(drawn.at(id)) + "); print(p.area, p.exterior.length)");
        ASSERT_EQ(measures.size(), 2u);
        EXPECT_NEAR(std::stod(Value("Lots", "AREA", id)), measures[0], 5e-4);
        EXPECT_NEAR(std::stod(Value("Lots", "PERIM", id)), measures[1], 5e-4);
    }
}

// Texts with IDs: each a point at its text, both rows there.
TEST_F(ImportFromDrawing, TextsWithIdsBecomePointsAtTheirTexts) {
    Text(11, 12.5, -7, "A");
    Text(12, -30, 40, "B");
    Text(0, 5, 5, "C");
    Import(NewTheme("Marks", "Point") + Next() + "press 3010;" + Next() + "press 3013;" + Finish());
    const std::map<long, Points> rows = Vertices("Marks", 0);
    ASSERT_EQ(rows.size(), 2u);
    ExpectNear(rows.at(11), LonLat({12.5, -7, 12.5, -7}));
    ExpectNear(rows.at(12), LonLat({-30, 40, -30, 40}));
}

// Raw texts keyed into a field of text or of numbers: the key as the field
// keeps it, each point at its text.
struct KeyCase {
    const char* field;
    const char* type;
    const char* stored;  // the two keys as sqlite3 reads them, with their storage class
};

class RawTextKeys : public ImportFromDrawing, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RawTextKeys, TextsBecomePointsKeyedAsTheFieldKeepsThem) {
    const KeyCase& c = GetParam();
    Text(0, 10, 10, "012");
    Text(0, -20, 5, "30");
    Import(NewTheme("Wells", "Point") + Next() + FirstRowTyped(c.field, c.type) + Next() + Finish(),
           Selected(3114, c.field));
    EXPECT_EQ(ProjectSqlite("SELECT " + std::string(c.field) + ", typeof(" + c.field +
                            ") FROM Wells_Atr ORDER BY GG_ID;"),
              c.stored);
    const std::map<long, Points> rows = Vertices("Wells", 0);
    ASSERT_EQ(rows.size(), 2u);
    ExpectNear(rows.begin()->second, LonLat({10, 10, 10, 10}));
    ExpectNear(rows.rbegin()->second, LonLat({-20, 5, -20, 5}));
}

INSTANTIATE_TEST_SUITE_P(Fields, RawTextKeys,
                         ::testing::Values(KeyCase{"NAME", "Text", "012|text\n30|text\n"},
                                           KeyCase{"NUM", "Integer", "12|integer\n30|integer\n"}));

// Loose lines around a text: the region traced from the text is the face
// of the lines shapely finds around it.
TEST_F(ImportFromDrawing, ARawTextInsideLinesBecomesTheRegionTracedAroundIt) {
    const Points corners{0, 0, 50, 0, 50, 20, 20, 35, 0, 20};
    for (std::size_t i = 0; i < corners.size(); i += 2)
        Line(corners[i], corners[i + 1], corners[(i + 2) % corners.size()],
             corners[(i + 3) % corners.size()]);
    Line(20, 35, 20, 60);  // a spur outside
    Text(0, 20, 10, "P1");
    Import(NewTheme("Fields", "Region") + Next() + FirstRowTyped("NAME", "Text") + "press 3009;" + Next() +
               Finish(),
           Selected(3114, "NAME"));
    EXPECT_EQ(ProjectSqlite("SELECT NAME FROM Fields_Atr;"), "P1\n");
    const std::map<long, Points> vertices = Vertices("Fields");
    ASSERT_EQ(vertices.size(), 1u);
    const std::vector<double> face =
        Shapely("segs = [LineString(" + PyPoints({0, 0, 50, 0}) + "), LineString(" +
                PyPoints({50, 0, 50, 20}) + "), LineString(" + PyPoints({50, 20, 20, 35}) + "), LineString(" +
                PyPoints({20, 35, 0, 20}) + "), LineString(" + PyPoints({0, 20, 0, 0}) +
                ")]\n"
                "print([p.area for p in polygonize(segs) if p.contains(Point(20, 10))][0])");
    ASSERT_EQ(face.size(), 1u);
    const long id = vertices.begin()->first;
    EXPECT_NEAR(std::stod(Value("Fields", "AREA", id)), face[0], 5e-4);
    // Every corner of the drawing is a vertex of the traced ring.
    const Points ring = LonLat(corners), traced = vertices.at(id);
    for (std::size_t i = 0; i + 1 < ring.size(); i += 2) {
        bool found = false;
        for (std::size_t j = 0; j + 1 < traced.size() && !found; j += 2)
            found = std::fabs(traced[j] - ring[i]) < 1e-9 && std::fabs(traced[j + 1] - ring[i + 1]) < 1e-9;
        EXPECT_TRUE(found) << "corner " << i / 2;
    }
}

// Named objects with object names: each a point at its hook point or the
// middle of its box, keyed by its name.
TEST_F(ImportFromDrawing, NamedObjectsBecomePointsAtTheirHookOrBoxMiddle) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsStartPat("TREE1"), 0);
    Line(10, 10, 30, 16);
    ASSERT_EQ(w.gsStartPat("TREE2"), 0);
    Line(-40, 0, -36, 9);
    const std::map<std::string, std::pair<Points, Points>> drawn = DrawnObjects();
    ASSERT_EQ(drawn.count("TREE1"), 1u);
    const struct {
        const char* theme;
        std::string options;
        bool hook;
    } cases[] = {{"TreesHook", "press 3015;", true}, {"TreesBox", "press 3015; press 3151;", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        uiClearAnswers();
        Import(NewTheme(c.theme, "Point") + Next() + FirstRowTyped("NAME", "Text") + Next() + c.options +
                   Finish(),
               Selected(3079, "NAME"));
        const std::string names =
            ProjectSqlite("SELECT GG_ID || ' ' || NAME FROM " + std::string(c.theme) + "_Atr ORDER BY NAME;");
        long first = 0, second = 0;
        char a[16] = {}, b[16] = {};
        ASSERT_EQ(std::sscanf(names.c_str(), "%ld %15s %ld %15s", &first, a, &second, b), 4) << names;
        EXPECT_STREQ(a, "TREE1");
        EXPECT_STREQ(b, "TREE2");
        for (const auto& [id, name] : {std::pair{first, "TREE1"}, std::pair{second, "TREE2"}}) {
            const auto& [hook, middle] = drawn.at(name);
            ExpectNear(Label(c.theme, id), LonLat(c.hook ? hook : middle));
        }
    }
}

}  // namespace
