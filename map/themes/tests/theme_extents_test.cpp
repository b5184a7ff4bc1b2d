// A theme's extents, counts and largest identifier read from its tables,
// against the same geometries written to a GeoPackage with GDAL and read back
// by ogrinfo.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "command_output.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"
#include "theme_fixture.h"

namespace {

// Compares what a theme computes from its SQLite tables with what GDAL computes from the same
// geometry. Random objects go two ways: as SQL rows into the project database, where CalcExtents
// reads them and writes the result to the Themes row, and as well-known text through a Python
// script into a GeoPackage that ogrinfo summarises. OpenProject has to run before a theme is asked
// for anything, since it supplies the tables. The remaining tests cover empty tables, absent
// tables or rows, and the largest identifier, with expected values written by hand.
struct Vertex {
    double lon, lat;
};

// One object: its identifier and vertices; its reference point (SEQUENCE
// 0) is its first vertex, so it lies within the object's extents.
struct MapObject {
    int id;
    std::vector<Vertex> vertices;
};

// Objects scattered west and east of Greenwich and mostly south of the
// equator, with identifiers not in order of the rows.
std::vector<MapObject> RandomObjects(int type, unsigned seed, int count) {
    // The seed is passed in, so a failing set of objects comes back on the next run with the same
    // library.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> lon(-123.4, 45.6);
    std::uniform_real_distribution<double> lat(-67.8, 12.3);
    std::uniform_real_distribution<double> step(-0.75, 0.75);
    // A line needs at least two vertices and a region three; no object has more than nine.
    std::uniform_int_distribution<int> vertices(type == kLineTheme ? 2 : 3, 9);
    std::vector<MapObject> objects;
    for (int i = 0; i < count; ++i) {
        // Identifiers fall by 7 from row to row: 1000, 993, 986 and so on. For the largest set, 57
        // objects, the last is 608, so they stay distinct and positive.
        MapObject object{1000 - 7 * i, {{lon(random), lat(random)}}};
        const int n = type == kPointTheme ? 1 : vertices(random);
        while (static_cast<int>(object.vertices.size()) < n) {
            const Vertex& last = object.vertices.back();
            // The new vertex is complete before push_back can move the storage that last refers
            // to, and last is not used afterwards.
            object.vertices.push_back({last.lon + step(random), last.lat + step(random)});
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

std::string Number(double value) {
    char text[40];
    // Seventeen significant digits bring a double back unchanged when the text is parsed. Without
    // them the exact comparisons of the extents could fail on rounding alone.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string CoordinateRows(const std::string& table, const std::vector<MapObject>& objects) {
    // One transaction for all rows; SQLite would otherwise commit every INSERT by itself, which is
    // much slower.
    std::string sql = "BEGIN;";
    for (const MapObject& object : objects) {
        const auto row = [&](int sequence, const Vertex& v) {
            // The brackets let a table name contain a blank, as "Main roads_Crd" does.
            sql += "INSERT INTO [" + table + "] VALUES (" + std::to_string(object.id) + "," +
                   std::to_string(sequence) + "," + Number(v.lon) + "," + Number(v.lat) + ",0,0);";
        };
        // The reference row has sequence 0 and the vertices count from 1, so an object of n
        // vertices takes n + 1 rows: two for a point, four for a triangle.
        row(0, object.vertices.front());
        for (std::size_t s = 0; s < object.vertices.size(); ++s) {
            row(static_cast<int>(s) + 1, object.vertices[s]);
        }
    }
    return sql + "COMMIT;";
}

std::string AttributeRows(const std::string& table, const std::vector<MapObject>& objects) {
    std::string sql = "CREATE TABLE [" + table + "] (GG_ID LONG, Owner CHAR(40));BEGIN;";
    for (const MapObject& object : objects) {
        // One attribute row for each object, which is why the attribute count can be compared with
        // GDAL's feature count.
        sql += "INSERT INTO [" + table + "] VALUES (" + std::to_string(object.id) + ",'owner');";
    }
    return sql + "COMMIT;";
}

// What GDAL makes of the objects: ogrinfo's feature count and extent of the
// layer written from their well-known text, and the coordinate rows the
// GeoPackage's geometries take (one per vertex, a ring's closing vertex not
// repeated, and the reference row).
struct OgrSummary {
    // The counts start at -1, a value no real count has, so output that could not be parsed fails
    // the comparison instead of passing as zero.
    int features = -1;
    double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;
    int coordinateRows = -1;
};

OgrSummary GeoPackageSummary(const std::string& folder, int type, const std::vector<MapObject>& objects) {
    const std::string wkt = folder + "/objects.wkt";
    {
        // The stream lives only in this block, so the file is flushed and closed before the script
        // reads it.
        std::ofstream out(wkt);
        out.precision(17);
        for (const MapObject& object : objects) {
            std::ostringstream points;
            points.precision(17);
            for (const Vertex& v : object.vertices) {
                // tellp is 0 while nothing has been written, so the comma goes between vertices
                // and not before the first.
                points << (points.tellp() > 0 ? "," : "") << v.lon << ' ' << v.lat;
            }
            if (type == kPointTheme) {
                out << "POINT (" << points.str() << ")\n";
            } else if (type == kLineTheme) {
                out << "LINESTRING (" << points.str() << ")\n";
            } else {
                const Vertex& first = object.vertices.front();
                // Well-known text wants a closed ring, so the first vertex is written again at the
                // end; the script subtracts it when counting rows.
                out << "POLYGON ((" << points.str() << ',' << first.lon << ' ' << first.lat << "))\n";
            }
        }
    }
    const std::string script = folder + "/to_gpkg.py";
    // The temporary stream is closed at the end of this statement, before the script is run. In
    // the script a triangle's ring has 4 points, less the closing one, plus the reference row: 4
    // rows. A point has no inner geometry and gives 1 + 1 = 2.
    std::ofstream(script)
        << "import sys\n"
           "from osgeo import ogr, osr\n"
           "ogr.UseExceptions()\n"
           "source, target = sys.argv[1], sys.argv[2]\n"
           "ds = ogr.GetDriverByName('GPKG').CreateDataSource(target)\n"
           "srs = osr.SpatialReference(); srs.ImportFromEPSG(4326)\n"
           "layer = ds.CreateLayer('objects', srs)\n"
           "rows = 0\n"
           "for line in open(source):\n"
           "    g = ogr.CreateGeometryFromWkt(line)\n"
           "    f = ogr.Feature(layer.GetLayerDefn()); f.SetGeometry(g); layer.CreateFeature(f)\n"
           "    n = g.GetGeometryRef(0).GetPointCount() - 1 if g.GetGeometryCount() else "
           "max(g.GetPointCount(), 1)\n"
           "    rows += n + 1\n"
           "ds = None\n"
           "print('rows', rows)\n";
    const std::string gpkg = folder + "/objects.gpkg";
    // The caller uses one folder for all three kinds, so the GeoPackage of the previous kind has
    // to go before the next is created.
    std::filesystem::remove(gpkg);
    OgrSummary summary;
    std::istringstream python(
        CommandOutput("/usr/bin/python3 '" + script + "' '" + wkt + "' '" + gpkg + "'"));
    std::string word;
    python >> word >> summary.coordinateRows;
    const std::string info = CommandOutput("ogrinfo -so '" + gpkg + "' objects");
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        // Each pattern begins with fixed text, so a line that does not match leaves the fields as
        // they were and both can be tried on every line.
        std::sscanf(line.c_str(), "Feature Count: %d", &summary.features);
        std::sscanf(line.c_str(), "Extent: (%lf, %lf) - (%lf, %lf)", &summary.minLon, &summary.minLat,
                    &summary.maxLon, &summary.maxLat);
    }
    EXPECT_GE(summary.features, 0) << info;
    return summary;
}

using ThemeExtentsTest = ThemeDatabaseTest;

}  // namespace

TEST_F(ThemeExtentsTest, ExtentsAndCountsOfEachKindAreGdalsAndGoToTheThemesRow) {
    const struct {
        int type;
        const char* name;
        int objects;
    } kinds[] = {{kPointTheme, "Wells", 57}, {kLineTheme, "Main roads", 31}, {kRegionTheme, "Lots", 23}};
    std::string sql;
    std::vector<std::vector<MapObject>> objects;
    for (const auto& kind : kinds) {
        objects.push_back(RandomObjects(kind.type, 17u + static_cast<unsigned>(kind.type), kind.objects));
        const std::string name = kind.name;
        // All three themes share one database, so the later checks also show that each theme
        // updates the row of its own name.
        sql += CoordTable(name + "_Crd") + CoordinateRows(name + "_Crd", objects.back()) +
               AttributeRows(name + "_Atr", objects.back()) +
               ThemeRow(name, kind.type, name + "_Crd", name + "_Atr");
    }
    OpenProject(sql);
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const auto theme = NewTheme(kinds[k].type, kinds[k].name);
        const CadRect extents = theme->CalcExtents();
        // Rounding to six decimals shifts a value by up to 5e-7, hence the tolerance of 6e-7
        // below.
        const OgrSummary gdal = GeoPackageSummary(m_folder.Path(), kinds[k].type, objects[k]);
        // ogrinfo writes six decimals.
        EXPECT_NEAR(extents.left, gdal.minLon, 6e-7) << kinds[k].name;
        EXPECT_NEAR(extents.bottom, gdal.minLat, 6e-7) << kinds[k].name;
        EXPECT_NEAR(extents.right, gdal.maxLon, 6e-7) << kinds[k].name;
        EXPECT_NEAR(extents.top, gdal.maxLat, 6e-7) << kinds[k].name;
        EXPECT_LT(extents.left, 0.0);
        EXPECT_LT(extents.bottom, 0.0);
        EXPECT_EQ(theme->Extents.left, extents.left);
        EXPECT_EQ(theme->Extents.top, extents.top);
        EXPECT_EQ(theme->NumAttribRows, gdal.features) << kinds[k].name;
        EXPECT_EQ(theme->NumCoordRows, gdal.coordinateRows) << kinds[k].name;
        // ieee754() shows a double as its integer mantissa and exponent, so the stored extents are
        // compared exactly, without decimal rounding.
        EXPECT_EQ(ProjectSqlite("SELECT ieee754(MinLon), ieee754(MinLat), ieee754(MaxLon), ieee754(MaxLat), "
                                "NumAttribRows, NumCoordRows FROM Themes WHERE Name = '" +
                                std::string(kinds[k].name) + "';"),
                  Ieee754(extents.left) + "|" + Ieee754(extents.bottom) + "|" + Ieee754(extents.right) + "|" +
                      Ieee754(extents.top) + "|" + std::to_string(gdal.features) + "|" +
                      std::to_string(gdal.coordinateRows) + "\n")
            << kinds[k].name;
    }
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeExtentsTest, AnEmptyCoordinateTableWritesTheEmptyRectangleAndNoRows) {
    OpenProject(CoordTable("Empty_Crd") + "CREATE TABLE Empty_Atr (GG_ID LONG);" +
                ThemeRow("Empty ", 1, "Empty_Crd", "Empty_Atr"));
    CLineTheme theme("EMPTY", "Empty_Crd", "Empty_Atr");
    // A stale count, to show that an empty table sets it to 0 and does not leave it alone.
    theme.NumCoordRows = 5;
    const CadRect extents = theme.CalcExtents();
    // Left is huge and top hugely negative, an inverted rectangle that cannot be mistaken for a
    // real extent at (0, 0).
    EXPECT_EQ(extents.left, 9.9e100);
    EXPECT_EQ(extents.top, -9.9e100);
    EXPECT_EQ(theme.NumCoordRows, 0);
    // The stored name's trailing blank and case do not hide the row.
    EXPECT_EQ(ProjectSqlite("SELECT MinLon, MaxLat, NumAttribRows, NumCoordRows FROM Themes;"),
              "9.9e+100|-9.9e+100|0|0\n");
}

TEST_F(ThemeExtentsTest, AThemeWithoutATableOrARowReportsAndKeepsWhatItHad) {
    OpenProject(CoordTable("Kept_Crd") + "INSERT INTO Kept_Crd VALUES (1,0,-3.5,-40.25,0,0);" +
                "CREATE TABLE Kept_Atr (GG_ID LONG);" + ThemeRow("Other", 2, "Kept_Crd", "Kept_Atr"));
    CRegionTheme missing("Gone", "Gone_Crd", "Gone_Atr");
    // Unlike the empty table above, a table that cannot be read must leave this count at 9,
    // although the returned rectangle is the empty one in both cases.
    missing.NumCoordRows = 9;
    const CadRect extents = missing.CalcExtents();
    EXPECT_EQ(extents.left, 9.9e100);
    EXPECT_EQ(missing.NumCoordRows, 9);
    const std::vector<std::string> shown = Messages();
    // Stops the test here if nothing was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Error calculating Theme extents for Gone, spatial table Gone_Crd");

    // No THEMES row of that name: the extents are the theme's only.
    uiClearAnswers();
    CRegionTheme unlisted("Unlisted", "Kept_Crd", "Kept_Atr");
    const CadRect kept = unlisted.CalcExtents();
    // The table's single row is a reference row of sequence 0, and it still sets the extents and
    // is counted.
    EXPECT_EQ(kept.left, -3.5);
    EXPECT_EQ(kept.bottom, -40.25);
    EXPECT_EQ(unlisted.NumCoordRows, 1);
    EXPECT_EQ(unlisted.NumAttribRows, 0);
    // The row named Other uses the same tables but stays at zero: the row is found by the theme's
    // name, not by its tables.
    EXPECT_EQ(ProjectSqlite("SELECT MinLon, NumCoordRows FROM Themes;"), "0.0|0\n");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ThemeExtentsTest, TheLargestIdentifierIsTheLargerOfTheTwoTablesMaxima) {
    OpenProject(CoordTable("A_Crd") + "INSERT INTO A_Crd VALUES (40,0,1,1,0,0),(-3,0,1,1,0,0);" +
                "CREATE TABLE A_Atr (GG_ID LONG); INSERT INTO A_Atr VALUES (57),(12);" + CoordTable("B_Crd") +
                "INSERT INTO B_Crd VALUES (12,0,1,1,0,0);" + "CREATE TABLE B_Atr (GG_ID LONG);" +
                CoordTable("C_Crd") + "CREATE TABLE C_Atr (GG_ID LONG); INSERT INTO C_Atr VALUES (-8);");
    // B has no attribute rows, so that maximum is 0 and the coordinates decide. C has no
    // coordinate rows and only -8 as an attribute identifier, so the larger of 0 and -8 gives 0.
    const struct {
        const char* coords;
        const char* attributes;
        int largest, maxID, maxGGID;
    } cases[] = {{"A_Crd", "A_Atr", 57, 40, 57}, {"B_Crd", "B_Atr", 12, 12, 0}, {"C_Crd", "C_Atr", 0, 0, -8}};
    for (const auto& c : cases) {
        CPointTheme theme("T", c.coords, c.attributes);
        EXPECT_EQ(theme.GetAndCalcLargestID(), c.largest) << c.coords;
        // Returns the value kept by the call before it, so the order of these two calls matters.
        EXPECT_EQ(theme.GetLargestID(), c.largest);
        EXPECT_EQ(theme.MaxID, c.maxID);
        EXPECT_EQ(theme.MaxGGID, c.maxGGID);
    }
    EXPECT_TRUE(Messages().empty());

    CPointTheme broken("T", "A_Crd", "No_Atr");
    // After a failed statement the call returns 0 but the stored 33 survives. Since 0 is also a
    // valid answer, as for C above, the return value alone does not reveal the failure.
    broken.LargestID = 33;
    EXPECT_EQ(broken.GetAndCalcLargestID(), 0);
    EXPECT_EQ(broken.LargestID, 33);
    EXPECT_FALSE(Messages().empty()) << "the statement's error is shown";
}
