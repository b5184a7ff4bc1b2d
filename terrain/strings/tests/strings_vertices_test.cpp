/*
 * Checks stringsVertexHeight and stringsNearestVertex with the help of the fixture inherited from
 * TerrainCommandTest. The height test builds a site whose points all lie on one sloping plane, so
 * a height taken from the surface can be compared with the plane's formula. The search test uses a
 * short list of vertices made by hand and also looks at where the cursor ends up.
 */
#include <vector>

#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "strings_vertices.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// The plane the test site's surface 1 lies on.
double SitePlane(double y, double x) {
    // Being linear, the formula also holds inside the site's triangles, not just at their corners.
    // At (1130, 2170) it gives 100 + 2.6 - 1.7 = 100.9.
    return 100 + 0.02 * (y - 1000) - 0.01 * (x - 2000);
}

class StringsVertices : public TerrainCommandTest {
protected:
    // A square of four corners and its centre, every corner lined to its
    // neighbours and the centre.
    void PlaneSite() {
        const double corners[4][2] = {{1100, 2100}, {1200, 2100}, {1200, 2200}, {1100, 2200}};
        unsigned refs[4];
        for (int i = 0; i < 4; ++i)
            refs[i] = Point("P" + std::to_string(i), corners[i][0], corners[i][1],
                            SitePlane(corners[i][0], corners[i][1]));
        const unsigned centre = Point("M", 1150, 2150, SitePlane(1150, 2150));
        for (int i = 0; i < 4; ++i) {
            Line(refs[i], refs[(i + 1) % 4]);
            Line(refs[i], centre);
        }
    }
    static CVertexEle Vertex(double y, double x, double z) {
        CVertexEle v;
        v.m_y = y;
        v.m_x = x;
        v.m_z = z;
        return v;
    }
};

TEST_F(StringsVertices, EachHeightMethodGivesItsHeight) {
    PlaneSite();
    StringSettings& s = terrainFamilies().strings;
    s.fixedHeight = 12.5;
    s.surface = 1;
    s.heightSearch = 100;
    s.constant = 0.75;
    struct Case {
        int method;
        double y, x, own;
        double height;
    };
    // Mode 1 leaves the constant out, mode 2 adds it to the surface (100.9 + 0.75 = 101.65) and
    // mode 3 adds it to the vertex's own 40. Modes 0 and 7 give 0, not the own height.
    const Case cases[] = {
        {0, 1130, 2170, 40, 0},
        {1, 1130, 2170, 40, 12.5},
        {2, 1130, 2170, 40, SitePlane(1130, 2170) + 0.75},
        {2, 1185, 2115, 40, SitePlane(1185, 2115) + 0.75},
        {3, 1130, 2170, 40, 40.75},
        {7, 1130, 2170, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        s.heightMode = c.method;
        CVertexEle v = Vertex(c.y, c.x, c.own);
        const double height = stringsVertexHeight(v);
        EXPECT_NEAR(height, c.height, 0.001);
        // The result is also written into the vertex, so each case starts from a new one.
        EXPECT_EQ(v.m_z, height);
    }
}

TEST_F(StringsVertices, TheNearestVertexIsTheFirstOfTheNearestAndTheCursorGoesToIt) {
    UI_LIST vertices(dbfStringCompareFunc);
    // Across 1100 ... 1130 at one height; the second is inactive.
    for (int i = 0; i < 4; ++i) {
        auto* v = new CVertexEle(Vertex(1100 + 10 * i, 2150, 0));
        v->m_chainage = i;
        v->m_active = i == 1 ? 0 : 1;
        vertices.Add(v);
    }
    struct Case {
        const char* label;
        PNT_2D_record pick;
        int index;
    };
    // The pick at 1125 is 5 away from both 1120 and 1130, and the lower index 2 wins. An inactive
    // vertex is found like the others.
    const Case cases[] = {
        {"before the first", {1090, 2155}, 0},
        {"past the last", {1145, 2140}, 3},
        {"on the inactive one", {1111, 2150}, 1},
        {"halfway between two", {1125, 2150}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int index = stringsNearestVertex(c.pick, vertices);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(Cursor(), std::make_pair(1100.0 + 10 * c.index, 2150.0));
    }
    UI_LIST none(dbfStringCompareFunc);
    EXPECT_EQ(stringsNearestVertex({1100, 2150}, none), -1);
}

}  // namespace
