// Files tvmitab writes, read back by GDAL's Python binding and ogrinfo and by
// tvmitab itself: fields of every kind, regions of several rings left open,
// polylines of two sections, points, pens, brushes and symbols in MapInfo's
// colours, no coordinate system unless one is given.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "mitab_fixture.h"

namespace {

struct tWrittenFeature {
    int type;
    std::vector<std::vector<std::pair<double, double>>> parts;
    std::vector<const char*> fields;
    // The fields' texts read back: decimals to the field's places.
    const char* read;
};

// A field of each kind, two of them read back as GDAL's driver writes them:
// a small integer as an integer, a logical as one character.
const char* const kFieldLines =
    "fields name:1:10:0 count:2:0:0 small:2:0:0 level:4:8:3 rate:5:0:0 when:6:10:0 ok:1:1:0";

const std::vector<tWrittenFeature> kFeatures = {
    {TABFC_Region,
     {{{-80, -20}, {120, -20}, {120, 50}, {-80, 50}}, {{0, 0}, {0, 10.5}, {15.25, 10.5}}},
     {"Parcel 7", "-42", "-3", "12.345", "0.0625", "2021/03/04", "T"},
     "Parcel 7|-42|-3|12.345|0.0625|2021/03/04|T"},
    {TABFC_Polyline,
     {{{100, 40}, {-60.125, 30}}, {{1, 2}, {3, 4}, {5, -6}}},
     {"Road", "7", "2", "-0.5", "1e-05", "", "F"},
     "Road|7|2|-0.500|1e-05||F"},
    {TABFC_Point,
     {{{-75.5, 45.25}}},
     {"Well", "0", "0", "0", "0", "1999/12/31", "F"},
     "Well|0|0|0.000|0|1999/12/31|F"},
    {TABFC_Region,
     {{{10, 10}, {20, 10}, {15, 20}}},
     {"Pond", "1", "1", "1", "1", "", "T"},
     "Pond|1|1|1.000|1||T"},
};

// Writes the features with their styles: the first region a solid red brush
// on black and a red pen, the line a green pen two pixels wide, the point a
// blue symbol, the last region a blue brush letting what is below show.
bool WriteFile(const std::string& path, const char* kind, const char* projection) {
    mitab_handle file = mitab_c_create(path.c_str(), kind, projection, 50, -20, 120, -80);
    if (file == nullptr)
        return false;
    const struct {
        const char* name;
        int type, width, precision;
    } fields[] = {{"name", TABFT_Char, 10, 0},     {"count", TABFT_Integer, 0, 0},
                  {"small", TABFT_SmallInt, 0, 0}, {"level", TABFT_Decimal, 8, 3},
                  {"rate", TABFT_Float, 12, 4},    {"when", TABFT_Date, 0, 0},
                  {"ok", TABFT_Logical, 1, 0}};
    for (int i = 0; i < 7; ++i)
        if (mitab_c_add_field(file, fields[i].name, fields[i].type, fields[i].width, fields[i].precision, 0,
                              0) != i)
            return false;
    for (std::size_t i = 0; i < kFeatures.size(); ++i) {
        mitab_feature feature = mitab_c_create_feature(file, kFeatures[i].type);
        for (std::size_t part = 0; part < kFeatures[i].parts.size(); ++part) {
            std::vector<double> x, y;
            for (const auto& [px, py] : kFeatures[i].parts[part]) {
                x.push_back(px);
                y.push_back(py);
            }
            mitab_c_set_points(feature, static_cast<int>(part), static_cast<int>(x.size()), x.data(),
                               y.data());
        }
        for (int field = 0; field < 7; ++field)
            mitab_c_set_field(feature, field, kFeatures[i].fields[field]);
        if (i == 0) {
            mitab_c_set_brush(feature, 0xFF0000, 0, 2, 0);
            mitab_c_set_pen(feature, 1, 2, 0xFF0000);
        } else if (i == 1) {
            mitab_c_set_pen(feature, 2, 2, 0x00FF00);
        } else if (i == 2) {
            mitab_c_set_symbol(feature, 35, 12, 0x0000FF);
        } else {
            mitab_c_set_brush(feature, 0x0000FF, 0, 2, 1);
        }
        const int written = mitab_c_write_feature(file, feature);
        mitab_c_destroy_feature(feature);
        if (written != 1)
            return false;
    }
    mitab_c_close(file);
    return std::string(mitab_c_getlasterrormsg()).empty();
}

// Every vertex of the lines ogr_features.py prints, feature by feature.
std::vector<std::vector<double>> Coordinates(const std::string& reads) {
    std::vector<std::vector<double>> features;
    std::istringstream lines(reads);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        features.emplace_back();
        std::string vertices = line.substr(line.find("] ") + 2);
        for (char& c : vertices)
            if (c == ',' || c == '/')
                c = ' ';
        std::istringstream numbers(vertices);
        for (double value; numbers >> value;)
            features.back().push_back(value);
    }
    return features;
}

class MitabWriteTest : public MitabTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MitabWriteTest, GdalReadsWhatWasWritten) {
    const std::string kind = GetParam();
    const std::string path = Path("parcels." + kind);
    ASSERT_TRUE(WriteFile(path, kind.c_str(), "")) << mitab_c_getlasterrormsg();
    const std::string gdal = GdalReads(path);
    EXPECT_EQ(MitabReads(path), gdal);
    std::istringstream lines(gdal);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, kFieldLines);
    // Each feature of its kind with its fields' texts, the rings as given,
    // without a closing vertex, which GDAL adds reading an interchange file.
    const std::vector<std::vector<double>> read = Coordinates(gdal);
    ASSERT_EQ(read.size(), kFeatures.size()) << gdal;
    // A table holds its coordinates on a grid over its bounds.
    const double step = kind == "tab" ? 200.0 / 1e9 : 0;
    for (std::size_t i = 0; i < kFeatures.size(); ++i) {
        std::getline(lines, line);
        EXPECT_NE(line.find(" " + std::to_string(kFeatures[i].type) + " [" + kFeatures[i].read + "] "),
                  std::string::npos)
            << line;
        std::vector<double> written;
        for (auto part : kFeatures[i].parts) {
            if (kind == "mif" && kFeatures[i].type == TABFC_Region)
                part.push_back(part.front());
            for (const auto& [x, y] : part) {
                written.push_back(x);
                written.push_back(y);
            }
        }
        ASSERT_EQ(read[i].size(), written.size()) << line;
        for (std::size_t v = 0; v < written.size(); ++v)
            EXPECT_NEAR(read[i][v], written[v], step) << line;
    }
}

TEST_P(MitabWriteTest, StylesInMapInfoColours) {
    const std::string kind = GetParam();
    const std::string path = Path("parcels." + kind);
    ASSERT_TRUE(WriteFile(path, kind.c_str(), "")) << mitab_c_getlasterrormsg();
    const std::string styles = CommandOutput("ogrinfo -al -q '" + path + "' 2>/dev/null | grep Style");
    std::istringstream lines(styles);
    std::string line;
    const char* const expected[][2] = {
        {"BRUSH(fc:#ff0000,bc:#000000,id:\"mapinfo-brush-2", "PEN(w:1px,c:#ff0000,id:\"mapinfo-pen-2"},
        {"PEN(w:2px,c:#00ff00,id:\"mapinfo-pen-2", "PEN(w:2px"},
        {"SYMBOL(a:0,c:#0000ff,s:12pt,id:\"mapinfo-sym-35", "s:12pt"},
        {"BRUSH(fc:#0000ff,id:\"mapinfo-brush-2", "BRUSH(fc:#0000ff,id"},
    };
    for (const auto& [first, second] : expected) {
        ASSERT_TRUE(std::getline(lines, line)) << styles;
        EXPECT_NE(line.find(first), std::string::npos) << line;
        EXPECT_NE(line.find(second), std::string::npos) << line;
    }
}

// A character field holds its width in bytes: a longer text is cut there,
// in either kind of file, and never inside a character.
TEST_P(MitabWriteTest, TextsCutAtTheFieldsWidthBetweenCharacters) {
    const std::string kind = GetParam();
    const std::string path = Path("names." + kind);
    const struct {
        const char* given;
        const char* read;
    } cases[] = {{"abcd\xc3\xa9", "abcd\xc3\xa9"},   // fits to the byte
                 {"abcde\xc3\xa9", "abcde"},           // the two-byte character goes whole
                 {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "\xe6\x97\xa5\xe6\x9c\xac"},
                 {"abcdefghij", "abcdef"}};
    mitab_handle file = mitab_c_create(path.c_str(), kind.c_str(), "", 10, 0, 10, 0);
    ASSERT_NE(file, nullptr) << mitab_c_getlasterrormsg();
    ASSERT_EQ(mitab_c_add_field(file, "name", TABFT_Char, 6, 0, 0, 0), 0);
    for (const auto& row : cases) {
        mitab_feature feature = mitab_c_create_feature(file, TABFC_Point);
        double x = 1, y = 2;
        mitab_c_set_points(feature, 0, 1, &x, &y);
        mitab_c_set_field(feature, 0, row.given);
        ASSERT_EQ(mitab_c_write_feature(file, feature), 1) << mitab_c_getlasterrormsg();
        mitab_c_destroy_feature(feature);
    }
    mitab_c_close(file);
    const std::string read = CommandOutput("/usr/bin/python3 -c \"from osgeo import ogr\n"
                                           "source = ogr.Open('" + path + "')\n"
                                           "for f in source.GetLayer(0):\n"
                                           "    print(f.GetFieldAsBinary(0).hex())\"");
    std::string expected;
    for (const auto& row : cases) {
        for (const char* c = row.read; *c != 0; ++c) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
            expected += hex;
        }
        expected += "\n";
    }
    EXPECT_EQ(read, expected);
}

// A date the file cannot hold is refused, not written as no date.
TEST_P(MitabWriteTest, ADateNotReadAsOneRefusesTheFeature) {
    const std::string kind = GetParam();
    const std::string path = Path("dates." + kind);
    mitab_handle file = mitab_c_create(path.c_str(), kind.c_str(), "", 10, 0, 10, 0);
    ASSERT_NE(file, nullptr) << mitab_c_getlasterrormsg();
    ASSERT_EQ(mitab_c_add_field(file, "when", TABFT_Date, 0, 0, 0, 0), 0);
    const struct {
        const char* given;
        int written;
    } cases[] = {{"2024/01/31", 1}, {"2024-02-29", 1}, {"", 1}, {"20240131", 0}, {"yesterday", 0}};
    for (const auto& row : cases) {
        mitab_feature feature = mitab_c_create_feature(file, TABFC_Point);
        double x = 1, y = 2;
        mitab_c_set_points(feature, 0, 1, &x, &y);
        mitab_c_set_field(feature, 0, row.given);
        EXPECT_EQ(mitab_c_write_feature(file, feature), row.written) << row.given;
        if (row.written == 0) {
            EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find(std::string("\"") + row.given + "\" is not a date"),
                      std::string::npos)
                << mitab_c_getlasterrormsg();
        }
        mitab_c_destroy_feature(feature);
    }
    mitab_c_close(file);
    EXPECT_EQ(CommandOutput("ogrinfo -al -q '" + path + "' | grep -c 'when (Date) = 2024'"), "2\n");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MitabWriteTest, ::testing::Values("tab", "mif"));

// The interchange file as MapInfo reads it: pure red as 16711680, a brush
// without a background colour, no coordinate system given none.
TEST_F(MitabTest, InterchangeFileSpellsColoursAsNumbers) {
    ASSERT_TRUE(WriteFile(Path("parcels.mif"), "mif", nullptr)) << mitab_c_getlasterrormsg();
    const std::string text = ReadText("parcels.mif");
    EXPECT_NE(text.find("Pen (1,2,16711680)"), std::string::npos) << text;
    EXPECT_NE(text.find("Brush (2,16711680,0)"), std::string::npos) << text;
    EXPECT_NE(text.find("Pen (2,2,65280)"), std::string::npos) << text;
    EXPECT_NE(text.find("Symbol (35,255,12)"), std::string::npos) << text;
    EXPECT_NE(text.find("Brush (2,255)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("CoordSys"), std::string::npos) << text;
    EXPECT_NE(text.find("Region 2\n  4\n-80 -20\n"), std::string::npos) << text;
}

TEST_F(MitabTest, CoordinateSystemWhenGiven) {
    for (const char* kind : {"tab", "mif"}) {
        const std::string path = Path(std::string("earth.") + kind);
        ASSERT_TRUE(WriteFile(path, kind, "CoordSys Earth Projection 1, 104")) << mitab_c_getlasterrormsg();
        EXPECT_NE(CommandOutput("ogrinfo -so -al '" + path + "'").find("WGS 84"), std::string::npos) << kind;
    }
    ASSERT_TRUE(WriteFile(Path("plain.tab"), "tab", ""));
    EXPECT_NE(CommandOutput("ogrinfo -so -al '" + Path("plain.tab") + "'").find("Nonearth"),
              std::string::npos);
}

}  // namespace
