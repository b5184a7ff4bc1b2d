// The buffer of one object of each kind against shapely's buffer of the same
// vertices, and the slots the selection commands read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "gindex_fixture.h"
#include "gindex_random_objects.h"

namespace {

// Per line "kind distance segments-per-quarter x y x y ...": the area and perimeter of
// the exterior of shapely's buffer.
constexpr const char* kBufferScript = R"(
import sys
from shapely.geometry import Point, Polygon, LineString
for line in open(sys.argv[1]):
    f = line.split()
    kind, d, quad = int(f[0]), float(f[1]), int(f[2])
    xy = [float(v) for v in f[3:]]
    points = list(zip(xy[0::2], xy[1::2]))
    shape = Point(points[0]) if kind == 0 else LineString(points) if kind == 1 else Polygon(points)
    outline = Polygon(shape.buffer(d, resolution=quad).exterior)
    print(repr(outline.area), repr(outline.length))
)";

double Area(const double* slots, int from, int to) {
    double twice = 0;
    for (int i = from; i < to; ++i) {
        const int j = i + 1 < to ? i + 1 : from;
        twice += slots[2 * i] * slots[2 * j + 1] - slots[2 * j] * slots[2 * i + 1];
    }
    return std::abs(twice) / 2;
}

class CalculateBuffer : public GindexTest {
protected:
    static constexpr const char* kKinds[] = {"Wells", "Roads", "Zones"};

    void SetUp() override {
        GindexTest::SetUp();
        const CadRect area{17.2, -34.6, 19.9, -32.1};
        std::string sql;
        for (int kind = 0; kind < 3; ++kind) {
            const std::string name = kKinds[kind], coords = name + " Coords";
            std::vector<tMapObject> all = RandomObjects(31 + kind, 45, area), mine;
            for (std::size_t i = kind; i < all.size(); i += 3)
                mine.push_back(all[i]);
            m_objects.push_back(mine);
            sql += CoordTable(coords) + "CREATE TABLE [" + name + " Attributes] (GG_ID LONG);" +
                   ThemeRow(name, kind, coords, name + " Attributes") + Rows(mine, coords);
        }
        sql += ThemeRow("Road", 1, "Road Coords", "Roads Attributes") + CoordTable("Road Coords") +
               "INSERT INTO [Road Coords] VALUES (4, 0, 18.2, -33.1, 0, 0), (4, 1, 18.2, -33.1, 0, 0), "
               "(4, 2, 18.3, -33.05, 0, 0);";
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
    }
    CTheme& Theme(const char* name) { return *mapGetDatabase()->GetThemeByName(name); }

    std::vector<std::vector<tMapObject>> m_objects;
};

TEST_F(CalculateBuffer, AreasAgreeWithShapelyWithinTheChordErrorForEveryKind) {
    double x0, y0, x1, y1;
    mapGetDatabase()->MapFromLonLat(18, -33, x0, y0);
    mapGetDatabase()->MapFromLonLat(18.01, -33, x1, y1);
    const double d = std::hypot(x1 - x0, y1 - y0);
    struct tBuffer {
        int kind, id, segments;
        double area;
    };
    std::vector<tBuffer> buffers;
    std::ostringstream input;
    input.precision(17);
    for (int kind = 0; kind < 3; ++kind) {
        for (const int segments : {36, 12}) {
            for (const tMapObject& o : m_objects[kind]) {
                CTheme& theme = Theme(kKinds[kind]);
                int read = 0;
                ASSERT_EQ(theme.GetPolygonByID(o.id, read), 1);
                input << kind << " " << d << " " << (kind == 0 ? segments / 4 : segments / 2);
                for (int i = 0; i < read; ++i)
                    input << " " << theme.GetpPolyHold()[2 * i] << " " << theme.GetpPolyHold()[2 * i + 1];
                input << "\n";
                const double first[2] = {theme.GetpPolyHold()[0], theme.GetpPolyHold()[1]};
                int count = 0;
                ASSERT_EQ(theme.CalculateBuffer(o.id, d, segments, count), 1);
                ASSERT_GT(count, 3);
                EXPECT_EQ(theme.GetpPolyHold()[0], first[0]);
                EXPECT_EQ(theme.GetpPolyHold()[1], first[1]);
                buffers.push_back({kind, o.id, segments, Area(theme.GetpPolyHold(), 1, count)});
            }
        }
    }
    const std::vector<std::string> expected = Python(kBufferScript, input.str());
    ASSERT_EQ(expected.size(), buffers.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const tBuffer& b = buffers[i];
        double area = 0, perimeter = 0;
        std::istringstream(expected[i]) >> area >> perimeter;
        // Between neighbouring outline vertices a point's circle turns by
        // 2 pi / segments, a sausage's ends by pi / segments; one long side
        // of each sausage leans by two such steps over the segment.
        const double step = b.kind == 0 ? 2 * std::numbers::pi / b.segments : std::numbers::pi / b.segments;
        const double chord = d * (1 - std::cos(b.kind == 0 ? step / 2 : 2 * step));
        EXPECT_NEAR(b.area, area, perimeter * chord)
            << "kind " << b.kind << " id " << b.id << " segments " << b.segments;
    }
}

TEST_F(CalculateBuffer, SlotsOfAPointALineAndTheUnreadable) {
    CTheme& wells = Theme("Wells");
    const tMapObject& well = m_objects[0][0];
    int count = 0;
    ASSERT_EQ(wells.CalculateBuffer(well.id, 2.5, 36, count), 1);
    ASSERT_EQ(count, 37);
    const double* s = wells.GetpPolyHold();
    // Slot 0 the centre, slot 1 at angle 0, slot 10 a quarter turn on.
    EXPECT_NEAR(s[2] - s[0], 2.5, 1e-9);
    EXPECT_NEAR(s[3] - s[1], 0, 1e-9);
    EXPECT_NEAR(s[20] - s[0], 0, 1e-9);
    EXPECT_NEAR(s[21] - s[1], 2.5, 1e-9);

    // A line of two vertices, after a repeated first row, with 18 per end.
    CTheme& road = Theme("Road");
    ASSERT_EQ(road.CalculateBuffer(4, 100, 18, count), 1);
    EXPECT_EQ(count, 37);

    // No distance: the object's own vertices stay.
    int read = 0;
    road.GetPolygonByID(4, read);
    const double end[2] = {road.GetpPolyHold()[2], road.GetpPolyHold()[3]};
    ASSERT_EQ(road.CalculateBuffer(4, 1e-12, 36, count), 1);
    EXPECT_EQ(count, read);
    EXPECT_EQ(road.GetpPolyHold()[2], end[0]);
    EXPECT_EQ(road.GetpPolyHold()[3], end[1]);

    count = 7;
    EXPECT_EQ(road.CalculateBuffer(999, 100, 36, count), 0);
    EXPECT_EQ(count, 0);
}

}  // namespace
