// The snap hook over a real project: the vertex it moves a point to is the
// one shapely's nearest_points finds among the visible themes' vertices.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "map/shell/map_display.h"
#include "map_display_fixture.h"

namespace {

class MapSnap : public MapDisplayTest {
protected:
    // shapely's nearest vertex of the visible themes to each point.
    std::vector<_CadPt> Shapely(const std::vector<_CadPt>& points) {
        std::ostringstream script;
        script.precision(17);
        script << "from shapely.geometry import MultiPoint, Point\nfrom shapely.ops import nearest_points\nv = [";
        for (const tObject& o : kObjects) {
            if (!Visible(o.theme))
                continue;
            for (std::size_t i = 0; i + 1 < o.xy.size(); i += 2)
                script << "(" << o.xy[i] << "," << o.xy[i + 1] << "),";
        }
        script << "]\nfor q in [";
        for (const _CadPt& p : points)
            script << "(" << p.x << "," << p.y << "),";
        script << "]:\n    n = nearest_points(MultiPoint(v), Point(q))[0]\n    print(repr(n.x), repr(n.y))\n";
        std::istringstream out(CommandOutput("/usr/bin/python3 -c '" + script.str() + "'"));
        std::vector<_CadPt> nearest;
        for (_CadPt p; out >> p.x >> p.y;)
            nearest.push_back(p);
        return nearest;
    }
    bool Visible(const std::string& name) {
        for (CTheme* t : {m_parcels, m_roads, m_wells})
            if (t->Name == name)
                return t->IsVisible() != 0;
        return false;
    }
    // Points a few units from the vertices, each way.
    static std::vector<_CadPt> NearVertices() {
        std::mt19937 random(142);
        std::uniform_real_distribution<double> offset(-4, 4);
        std::vector<_CadPt> points;
        for (const tObject& o : kObjects)
            for (std::size_t i = 0; i + 1 < o.xy.size(); i += 2)
                points.push_back({o.xy[i] + offset(random), o.xy[i + 1] + offset(random)});
        return points;
    }
};

TEST_F(MapSnap, APointMovesToShapelysNearestVertexOfTheVisibleThemes) {
    const std::vector<_CadPt> points = NearVertices();
    const std::vector<_CadPt> expected = Shapely(points);
    ASSERT_EQ(expected.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        double x = points[i].x, y = points[i].y;
        ASSERT_EQ(MAPNearest(x, y), 1) << i;
        EXPECT_NEAR(x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(y, expected[i].y, 1e-6) << i;
    }
}

TEST_F(MapSnap, AHiddenThemeIsNotSnappedTo) {
    // Beside a parcel corner, a road vertex a little farther.
    m_parcels->Legend->Visible = 0;
    const _CadPt beside{-107, -14};
    const std::vector<_CadPt> expected = Shapely({beside});
    ASSERT_EQ(expected.size(), 1u);
    double x = beside.x, y = beside.y;
    ASSERT_EQ(MAPNearest(x, y), 1);
    EXPECT_NEAR(x, expected[0].x, 1e-6);
    EXPECT_NEAR(y, expected[0].y, 1e-6);
    EXPECT_NE(x, -110);

    // Nothing visible near a parcel corner far from every other vertex: the
    // point stays.
    x = 27, y = 43;
    EXPECT_EQ(MAPNearest(x, y), 0);
    EXPECT_EQ(x, 27);
    EXPECT_EQ(y, 43);
}

TEST_F(MapSnap, NoVisibleThemeOrNoOpenProjectLeavesThePoint) {
    for (CTheme* t : {m_parcels, m_roads, m_wells})
        t->Legend->Visible = 0;
    double x = -79, y = -71;
    EXPECT_EQ(MAPNearest(x, y), 0);
    EXPECT_EQ(x, -79);
    EXPECT_EQ(y, -71);
    m_wells->Legend->Visible = 1;
    ASSERT_EQ(MAPNearest(x, y), 1);
    EXPECT_NEAR(x, -80, 1e-6);
    mapState().projectOpen = 0;
    x = -79, y = -71;
    EXPECT_EQ(MAPNearest(x, y), 0);
    EXPECT_EQ(x, -79);
}

}  // namespace
