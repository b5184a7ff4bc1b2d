// The grid walk against shapely: the rows a walk over a rectangle returns
// are exactly the objects whose cell rectangles, as an independent reading
// of the grid gives them, meet the rectangle's in shapely's STRtree, and
// every object whose geometry meets the rectangle is among them; the same
// from the database and from the cache.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "gindex_random_objects.h"

namespace {

// Input: "E left bottom right top", "O id x y x y ...", "Q left bottom right
// top". Output per query: "<cells STRtree IDs> | <geometry STRtree IDs>".
constexpr const char* kWalkScript = R"(
objects = [(id, list(zip(v[0::2], v[1::2]))) for id, v in objects]
ids = [o[0] for o in objects]
grid = STRtree([cells(*bounds(o[1])) for o in objects])
def shape(points):
    if len(points) == 2: return Point(points[1])
    ring = points[1:]
    return Polygon(ring) if ring[0] == ring[-1] and len(ring) > 3 else LineString(ring)
# The reference point belongs to the object's rows, so to its extents.
shapes = [shape(o[1]).union(MultiPoint(o[1])) for o in objects]
geometry = STRtree(shapes)
for q in queries:
    wanted = sorted(ids[i] for i in grid.query_items(cells(*q)))
    meeting = sorted(ids[i] for i in geometry.query_items(box(*q)) if shapes[i].intersects(box(*q)))
    print(' '.join(map(str, wanted)), '|', ' '.join(map(str, meeting)))
)";

std::set<int> IdsOf(const std::string& text) {
    std::istringstream in(text);
    std::set<int> ids;
    for (int id; in >> id;)
        ids.insert(id);
    return ids;
}

// Rectangles inside the extents, across their edges and wholly beyond them,
// of every size from a fraction of a cell to more than the extents.
std::vector<CadRect> RandomRectangles(unsigned seed, const CadRect& e, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<CadRect> rects;
    for (int i = 0; i < count; ++i) {
        const double spread = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 1.6 : 3.0;  // inside, across, beyond
        const double cx = e.left + e.Width() * (0.5 + spread * (unit(random) - 0.5));
        const double cy = e.bottom + e.Height() * (0.5 + spread * (unit(random) - 0.5));
        const double w = e.Width() * std::pow(10.0, 2.3 * unit(random) - 2.5);
        const double h = e.Height() * std::pow(10.0, 2.3 * unit(random) - 2.5);
        rects.push_back({cx - w * unit(random), cy - h * unit(random), cx + w, cy + h});
    }
    return rects;
}

class GridWalk : public GindexTest {
protected:
    // Compares every rectangle's walk with shapely's answers.
    void CheckWalks(const std::vector<tMapObject>& objects, const std::vector<CadRect>& rects) {
        std::ostringstream input;
        input.precision(17);
        input << GridInput(objects, false);
        for (const CadRect& r : rects)
            input << "Q " << r.left << " " << r.bottom << " " << r.right << " " << r.top << "\n";
        const std::vector<std::string> answers = Python(std::string(kGridPython) + kWalkScript, input.str());
        ASSERT_EQ(answers.size(), rects.size());
        int fromCache = 0, nonEmpty = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const std::size_t bar = answers[i].find('|');
            const std::set<int> wanted = IdsOf(answers[i].substr(0, bar));
            const std::set<int> meeting = IdsOf(answers[i].substr(bar + 1));
            int writing = -1;
            const std::set<int> walked = Walk(rects[i], &writing);
            fromCache += writing == 0;
            nonEmpty += !walked.empty();
            EXPECT_EQ(walked, wanted) << "rectangle " << i;
            for (const int id : meeting)
                EXPECT_TRUE(walked.count(id)) << "object " << id << " meets rectangle " << i;
        }
        // The first walk read the table, the others its cache; most found something.
        EXPECT_EQ(fromCache, static_cast<int>(rects.size()) - 1);
        EXPECT_GT(nonEmpty, static_cast<int>(rects.size()) / 3);
    }
};

TEST_F(GridWalk, OverTheProjectExtentsGivesShapelysAnswer) {
    const std::vector<tMapObject> objects = RandomObjects(139, 240, {17.2, -34.6, 19.9, -32.1});
    OpenZones(objects);
    Index().Reindex();  // project extents three times the themes', then the masks
    const CadRect e = *Index().GetExtents();
    ASSERT_LT(e.left, 17.2 - 2.6);
    ASSERT_GT(e.top, -32.1 + 2.4);
    CheckWalks(objects, RandomRectangles(7, {17.2, -34.6, 19.9, -32.1}, 60));
}

TEST_F(GridWalk, ObjectsBeyondTheExtentsLieInTheBorderCells) {
    const std::vector<tMapObject> objects = RandomObjects(140, 240, {17.2, -34.6, 19.9, -32.1});
    CTheme& zones = OpenZones(objects);
    const CadRect inner{17.9, -34.0, 19.1, -32.9};
    Index().SetExtents(&inner);
    zones.ReGraphicIndex();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    CheckWalks(objects, RandomRectangles(8, inner, 60));
}

TEST_F(GridWalk, TwoWalksAtOnceEachKeepTheirOwnRectangle) {
    // A pick started while a redraw walks (messages are pumped between its
    // rows) must not narrow the redraw to the pick's rectangle.
    CTheme& zones = OpenZones({{1, {{17.5, -33.5}, {17.4, -33.6}, {17.6, -33.4}}},
                               {2, {{19.5, -33.5}, {19.4, -33.6}, {19.6, -33.4}}}});
    const CadRect extents{17, -35, 20, -32}, west{17.3, -33.7, 17.7, -33.3}, east{19.3, -33.7, 19.7, -33.3};
    Index().SetExtents(&extents);
    zones.ReGraphicIndex();
    for (int pass = 0; pass < 2; ++pass) {  // from the table, then from the cache
        CCoordIterator redraw(kCoords, &west);
        CCoordIterator pick(kCoords, &east);
        std::set<int> redrawn, picked;
        int id, sequence, mask;
        double lon, lat;
        for (bool more = true; more;) {
            more = false;
            if (redraw.GetNextRow(id, sequence, lon, lat, mask) == 0) {
                redrawn.insert(id);
                more = true;
            }
            if (pick.GetNextRow(id, sequence, lon, lat, mask) == 0) {
                picked.insert(id);
                more = true;
            }
        }
        EXPECT_EQ(redrawn, std::set<int>{1}) << pass;
        EXPECT_EQ(picked, std::set<int>{2}) << pass;
    }
}

}  // namespace
