// Files ogr2ogr makes from small GeoJSON, read by tvmitab feature by feature:
// kinds, parts, every vertex and every field's text as GDAL's Python binding
// reads the same file, and the parts as the GeoJSON has them.
#include <sstream>

#include "mitab_fixture.h"

namespace {

std::string Collection(const std::string& features) {
    return "{\"type\":\"FeatureCollection\",\"features\":[" + features + "]}";
}

std::string Feature(const std::string& properties, const std::string& geometry) {
    return "{\"type\":\"Feature\",\"properties\":{" + properties + "},\"geometry\":" + geometry + "}";
}

const std::string kPoints =
    Collection(Feature("\"name\":\"Well A\",\"depth\":-12,\"level\":3.25,\"drilled\":\"2021-03-04\"",
                       "{\"type\":\"Point\",\"coordinates\":[-73.5,45.25]}") +
               "," +
               Feature("\"name\":\"Well B\",\"depth\":40,\"level\":-0.125,\"drilled\":\"1999-12-31\"",
                       "{\"type\":\"Point\",\"coordinates\":[12.125,-33.75]}"));

// A line running west and down, and one of two sections.
const std::string kLines =
    Collection(Feature("\"road\":\"North\"",
                       "{\"type\":\"LineString\",\"coordinates\":[[30,10],[20,5.5],[-10.25,-2]]}") +
               "," +
               Feature("\"road\":\"Split\"",
                       "{\"type\":\"MultiLineString\",\"coordinates\":[[[0,0],[1,1]],[[5,5],[6,7],[8,6]]]}"));

// A field with a pond in it, and two islands, the second with a pond.
const std::string kPolygons =
    Collection(Feature("\"parcel\":7",
                       "{\"type\":\"Polygon\",\"coordinates\":[[[0,0],[10,0],[10,10],[0,10],[0,0]],"
                       "[[2,2],[2,4],[4,4],[2,2]]]}") +
               "," +
               Feature("\"parcel\":-3",
                       "{\"type\":\"MultiPolygon\",\"coordinates\":[[[[20,0],[30,0],[25,8],[20,0]]],"
                       "[[[40,0],[50,0],[50,10],[40,10],[40,0]],[[42,2],[44,2],[44,4],[42,2]]]]}"));

// Each feature's kind and the vertex counts of its parts.
std::string Shapes(const std::string& reads) {
    std::istringstream lines(reads);
    std::string line, shapes;
    std::getline(lines, line);  // the fields
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(line.find(' ') + 1));
        std::string kind;
        words >> kind;
        shapes += kind + ":";
        const std::string vertices = line.substr(line.find("] ") + 2);
        int count = 0;
        for (std::size_t at = 0; at <= vertices.size(); ++at) {
            if (at == vertices.size() || vertices[at] == '/') {
                shapes += std::to_string(count) + (at == vertices.size() ? " " : ",");
                count = 0;
            } else if (vertices[at] == ',') {
                ++count;
            }
        }
    }
    return shapes;
}

struct tReadCase {
    const char* name;
    const std::string* geojson;
    const char* shapes;
};

const tReadCase kReadCases[] = {
    {"points.tab", &kPoints, "1:1 1:1 "},           {"points.mif", &kPoints, "1:1 1:1 "},
    {"lines.tab", &kLines, "5:3 5:2,3 "},           {"lines.mif", &kLines, "5:3 5:2,3 "},
    {"polygons.tab", &kPolygons, "7:5,4 7:4,5,4 "}, {"polygons.mif", &kPolygons, "7:5,4 7:4,5,4 "},
};

class MitabReadTest : public MitabTest, public ::testing::WithParamInterface<tReadCase> {};

TEST_P(MitabReadTest, ReadsAsGdalDoes) {
    const tReadCase& row = GetParam();
    ASSERT_EQ(Convert(*row.geojson, row.name), "");
    const std::string ours = MitabReads(Path(row.name));
    EXPECT_EQ(ours, GdalReads(Path(row.name)));
    EXPECT_EQ(Shapes(ours), row.shapes) << ours;
}

INSTANTIATE_TEST_SUITE_P(Files, MitabReadTest, ::testing::ValuesIn(kReadCases), [](const auto& info) {
    std::string name = info.param.name;
    name[name.find('.')] = '_';
    return name;
});

// The values as the GeoJSON gives them, so that both readers cannot agree on
// a wrong text: the kinds of the fields, a negative whole number, decimals and
// the date.
TEST_F(MitabTest, FieldsOfPointsHoldTheirValues) {
    ASSERT_EQ(Convert(kPoints, "points.tab"), "");
    const std::string ours = MitabReads(Path("points.tab"));
    EXPECT_NE(ours.find("fields name:1:"), std::string::npos) << ours;
    EXPECT_NE(ours.find(" depth:2:"), std::string::npos) << ours;
    EXPECT_NE(ours.find("drilled:6:10:0"), std::string::npos) << ours;
    EXPECT_NE(ours.find("[Well A|-12|3.25|2021/03/04] -73.5,45.25"), std::string::npos) << ours;
    EXPECT_NE(ours.find("[Well B|40|-0.125|1999/12/31] 12.125,-33.75"), std::string::npos) << ours;
}

}  // namespace
