// The object and the vertex nearest to a point against shapely: among the
// objects whose cells meet the search rectangle of a tile and a half about
// the point (an independent reading of the grid), the one at the smallest
// distance from its reference point and its segments, and the nearest of
// their vertices, in map units.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "gindex_nearest_script.h"
#include "gindex_random_objects.h"

namespace {

class NearestObject : public GindexTest {};

TEST_F(NearestObject, ObjectsAndVerticesNearestToPointsAreShapelys) {
    const CadRect area{17.2, -34.6, 19.9, -32.1};
    const std::vector<tMapObject> objects = RandomObjects(141, 300, area);
    CTheme& zones = OpenZones(objects);
    Index().Reindex();
    CVLDatabase& database = *mapGetDatabase();
    std::ostringstream input;
    input.precision(17);
    input << GridInput(objects, true);
    // Points near vertices, anywhere over the objects, and beyond them.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<_CadPt> points;
    for (int i = 0; i < 150; ++i) {
        double lon, lat;
        if (i % 3 == 0) {
            const tMapObject& o = objects[random() % objects.size()];
            const auto& v = o.rows[random() % o.rows.size()];
            lon = v.first + (unit(random) - 0.5) * 0.004;
            lat = v.second + (unit(random) - 0.5) * 0.004;
        } else {
            const double spread = i % 3 == 1 ? 1.0 : 2.5;
            lon = area.left + area.Width() * (0.5 + spread * (unit(random) - 0.5));
            lat = area.bottom + area.Height() * (0.5 + spread * (unit(random) - 0.5));
        }
        _CadPt p;
        database.MapFromLonLat(lon, lat, p.x, p.y);
        double backLon, backLat;
        database.MapToLonLat(p.x, p.y, backLon, backLat);
        points.push_back(p);
        input << "P " << backLon << " " << backLat << " " << p.x << " " << p.y << "\n";
    }
    const std::vector<std::string> answers = Python(std::string(kGridPython) + kNearestScript, input.str());
    ASSERT_EQ(answers.size(), points.size());
    int found = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::istringstream answer(answers[i]);
        int id;
        double distance, vertexDistance, vx, vy;
        answer >> id >> distance >> vertexDistance >> vx >> vy;
        int gotId = 0;
        double gotDistance = 0;
        const int gotObject = zones.FindClosestObjectFromPoint(points[i], gotId, gotDistance);
        double gotVertexDistance = 0;
        _CadPt vertex;
        const int gotVertex = zones.FindClosestObjectPointFromPoint(points[i], gotVertexDistance, vertex);
        if (id < 0) {
            EXPECT_EQ(gotObject, 0) << i;
            EXPECT_EQ(gotId, -1) << i;
            EXPECT_EQ(gotDistance, 9.9e100) << i;
            EXPECT_EQ(gotVertex, 0) << i;
            continue;
        }
        ++found;
        EXPECT_EQ(gotObject, 1) << i;
        EXPECT_EQ(gotId, id) << i;
        EXPECT_NEAR(gotDistance, distance, 1e-6) << i;  // map units a few million from 0
        EXPECT_EQ(gotVertex, 1) << i;
        EXPECT_NEAR(gotVertexDistance, vertexDistance, 1e-6) << i;
        EXPECT_NEAR(vertex.x, vx, 1e-6) << i;
        EXPECT_NEAR(vertex.y, vy, 1e-6) << i;
    }
    EXPECT_GT(found, 60);
    EXPECT_LT(found, static_cast<int>(points.size()));  // some points have no object about them
}

}  // namespace

namespace {

TEST_F(NearestObject, AProjectOfOnePointHasOneCellAndFindsItsObject) {
    // Extents of no width and no height: every rectangle is cell 0.
    OpenZones({{7, {{18.5, -33.5}, {18.5, -33.5}}}});
    Index().Reindex();
    EXPECT_EQ(Index().GetExtents()->Width(), 0);
    EXPECT_EQ(Index().GetTileSizex(), 0);
    _CadPt p;
    mapGetDatabase()->MapFromLonLat(18.5, -33.5, p.x, p.y);
    int id = 0;
    double distance = 0;
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Zones")->FindClosestObjectFromPoint(p, id, distance), 1);
    EXPECT_EQ(id, 7);
    EXPECT_NEAR(distance, 0, 1e-6);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

}  // namespace
