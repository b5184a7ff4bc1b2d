// The shapefile writer over a real project: what GDAL reads from the files
// it writes, the names and fields it gives them, and the failures it says.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/shape_export.h"
#include "map/exchange/shape_import.h"
#include "theme_export_fixture.h"

namespace {

using Lines = std::vector<std::string>;

void Export(const CMultiSelectThemeDlg& themes, const std::string& folder, int decimals = 3, int latLong = 0) {
    std::string path = folder;
    mapExportShape(path, decimals, latLong, themes);
}

TEST_F(ThemeExportTest, ShapefilesReadByGdalHoldEveryThemesObjectsAndValues) {
    Open();
    ASSERT_TRUE(mapExchangeNegates());
    Export(Choose({"Parcels", "Water Pipes North", "Water Pipes South", "Wells"}), m_out);
    EXPECT_EQ(Messages(), Lines{});
    // Records in key order; a region's ring ends on its first vertex; the
    // map coordinates taken back by PROJ are the stored degrees.
    EXPECT_EQ(Read(m_out + "/PARCELS.shp"),
              (Lines{"D OWNER String 20 0", "D CONSTRUCTI String 10 0", "D CONSTRUCTE String 12 0",
                     "D AREA Real 16 3", "D PRICE Real 16 3", "D FLOORS Integer 5 0",
                     "F POLYGON 1: 18.200000 -33.900000, 18.200000 -33.600000, 18.300000 -33.600000, "
                     "18.300000 -33.900000, 18.200000 -33.900000 | Van der Merwe | 2001-02-03 | Brick | 1234.568 | "
                     "99.250 | -3",
                     "F POLYGON 1: 19.900000 -34.400000, 19.500000 -34.200000, 19.900000 -34.100000, "
                     "19.900000 -34.400000 | Smit | NULL | Steel | NULL | 1500.500 | NULL"}));
    EXPECT_EQ(Read(m_out + "/WATER_PI.shp"),
              (Lines{"D DIAMETER Real 16 3",
                     "F LINESTRING 1: 18.500000 -33.500000, 18.750000 -33.250000, 19.250000 -33.125000 | 110.000"}));
    // The third theme's name clashes with the second's: position 2, clash 1.
    EXPECT_EQ(Read(m_out + "/WATER_PD.shp"),
              (Lines{"D DIAMETER Real 16 3", "F LINESTRING 1: 19.500000 -34.500000, 19.125000 -34.750000 | 75.500"}));
    EXPECT_EQ(Read(m_out + "/WELLS.shp"),
              (Lines{"D NAME String 16 0", "D DEPTH Integer64 10 0", "F POINT 1: 18.625000 -33.125000 | Dry well | 12",
                     "F POINT 1: 19.375000 -34.625000 | Spring | 40"}));
}

// Shapely's reading of each outer ring's direction, GDAL giving the rings.
std::string RingDirections(const std::string& file) {
    return CommandOutput("/usr/bin/python3 -c \"import sys\nfrom osgeo import ogr\nfrom shapely import wkt\n"
                         "d = ogr.Open(sys.argv[1])\nfor f in d.GetLayer():\n"
                         "    print('ccw' if wkt.loads(f.GetGeometryRef().ExportToWkt()).exterior.is_ccw else 'cw')\" '" +
                         file + "'");
}

// A ring kept counter-clockwise (the first parcel) would be a hole to a
// shapefile reader; in map coordinates and in degrees alike.
TEST_F(ThemeExportTest, RegionsLeaveWithClockwiseOuterRings) {
    Open();
    Export(Choose({"Parcels"}), m_out);
    EXPECT_EQ(RingDirections(m_out + "/PARCELS.shp"), "cw\ncw\n");
    Export(Choose({"Parcels"}), m_folder.Path(), 3, 1);
    EXPECT_EQ(RingDirections(m_folder.Path() + "/PARCELS.shp"), "cw\ncw\n");
}

}  // namespace

namespace {

struct CoordinateCase {
    const char* what;
    int hemisphere;
    int latLong;
    const char* units;  // how the file's coordinates read back as degrees
};

class ShapeCoordinates : public ThemeExportTest, public ::testing::WithParamInterface<CoordinateCase> {};

// Southern Lo coordinates are stored negated and leave as easting and
// northing; northern ones leave as stored; longitudes and latitudes leave
// as they are kept. Each reads back as the stored degrees.
TEST_P(ShapeCoordinates, EveryHemisphereAndUnitReadsBackAsTheStoredDegrees) {
    Hemisphere(GetParam().hemisphere);
    Open();
    EXPECT_EQ(mapExchangeNegates(), GetParam().hemisphere == 0);
    Export(Choose({"Wells"}), m_out, 5, GetParam().latLong);
    EXPECT_EQ(Messages(), Lines{});
    EXPECT_EQ(Read(m_out + "/WELLS.shp", GetParam().units),
              (Lines{"D NAME String 16 0", "D DEPTH Integer64 10 0", "F POINT 1: 18.625000 -33.125000 | Dry well | 12",
                     "F POINT 1: 19.375000 -34.625000 | Spring | 40"}));
}

INSTANTIATE_TEST_SUITE_P(Units, ShapeCoordinates,
                         ::testing::Values(CoordinateCase{"northern map coordinates", 1, 0, "map"},
                                           CoordinateCase{"southern degrees", 0, 1, "degrees"},
                                           CoordinateCase{"northern degrees", 1, 1, "degrees"}));

TEST_F(ThemeExportTest, DecimalFieldsWithoutScaleTakeTheDecimalsGiven) {
    Open();
    Export(Choose({"Water Pipes South"}), m_out, 5);
    EXPECT_EQ(Read(m_out + "/WATER_PI.shp"),
              (Lines{"D DIAMETER Real 16 5", "F LINESTRING 1: 19.500000 -34.500000, 19.125000 -34.750000 | 75.50000"}));
}

// Numbers wider than their fields: the table keeps the widths of the
// columns' types, so a value that only loses decimals to its field leaves
// rounded to the decimals that fit, and one whose whole part does not fit
// leaves empty and is said, never cut to another number (shapelib cuts the
// text: -12345 became -1234, 1e17 became 1e15).
TEST_F(ThemeExportTest, NumbersWiderThanTheirFieldsAreRoundedOrLeftEmptyAndSaidNeverCut) {
    Open();
    ProjectSqlite("UPDATE Parcels_Atr SET FLOORS = -12345, AREA = 1e17, PRICE = -12345678.87 WHERE GG_ID = 1;"
                  "UPDATE Parcels_Atr SET FLOORS = 32767, AREA = 15000000000000.25 WHERE GG_ID = 2;"
                  "UPDATE Wells_Atr SET DEPTH = -2000000000 WHERE GG_ID = 4;");
    Export(Choose({"Parcels", "Wells"}), m_out);
    EXPECT_EQ(Messages(), (Lines{"2 values of theme Parcels are too wide for their fields and were left empty",
                                 "1 values of theme Wells are too wide for their fields and were left empty"}));
    const Lines parcels = Read(m_out + "/PARCELS.shp");
    ASSERT_EQ(parcels.size(), 8u);
    EXPECT_EQ(parcels[6].substr(parcels[6].find(" | ")),
              " | Van der Merwe | 2001-02-03 | Brick | NULL | -12345678.870 | NULL");
    // 15000000000000.25 in sixteen places: 15000000000000.2, which as a double
    // GDAL shows to its three decimals as .199.
    EXPECT_EQ(parcels[7].substr(parcels[7].find(" | ")), " | Smit | NULL | Steel | 15000000000000.199 | 1500.500 | 32767");
    const Lines wells = Read(m_out + "/WELLS.shp");
    ASSERT_EQ(wells.size(), 4u);
    EXPECT_EQ(wells[2], "F POINT 1: 18.625000 -33.125000 | Dry well | NULL");
    EXPECT_EQ(wells[3], "F POINT 1: 19.375000 -34.625000 | Spring | 40");
}

// A file of that name with text that is no shapefile.
void Occupy(const std::string& path) {
    std::ofstream(path) << "kept";
}

std::vector<std::string> Questions() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        texts.push_back(record.kind + ": " + record.text);
    return texts;
}

TEST_F(ThemeExportTest, AnExistingFileAnsweredNoIsOverwrittenWithoutAnotherQuestion) {
    Open();
    const CMultiSelectThemeDlg& themes = Choose({"Wells"});
    Occupy(m_out + "/WELLS.shp");
    uiQueueAnswer(IDNO);
    Export(themes, m_out);
    EXPECT_EQ(Questions(), Lines{"MessageBox: The output file\n" + m_out +
                                 "/WELLS.shp\nalready exists\nWould you like to rename the output file"});
    EXPECT_EQ(Read(m_out + "/WELLS.shp").size(), 4u);
}

TEST_F(ThemeExportTest, AnExistingFileAnsweredYesIsLeftAndTheNewNameTaken) {
    Open();
    const CMultiSelectThemeDlg& themes = Choose({"Wells"});
    Occupy(m_out + "/WELLS.shp");
    Occupy(m_out + "/BORES.shp");
    // The new name exists too: asked again, then renamed once more, in upper
    // case and cut to eight characters.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "type 3167 bores; press 1");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "type 3167 boreholes; press 1");
    Export(themes, m_out);
    EXPECT_EQ(FileText(m_out + "/WELLS.shp"), "kept");
    EXPECT_EQ(FileText(m_out + "/BORES.shp"), "kept");
    EXPECT_EQ(Read(m_out + "/BOREHOLE.shp").size(), 4u);
    EXPECT_EQ(Questions().size(), 4u) << ::testing::PrintToString(Questions());
}

TEST_F(ThemeExportTest, ANewNameIsAFileNameInTheFolderNeverAPath) {
    Open();
    const CMultiSelectThemeDlg& themes = Choose({"Wells"});
    Occupy(m_out + "/WELLS.shp");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "type 3167 ../up; press 1");
    Export(themes, m_out);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/UP.shp"));
    EXPECT_EQ(Read(m_out + "/.._UP.shp").size(), 4u);
}

TEST_F(ThemeExportTest, FailuresAreSaidAndTheExportGoesOn) {
    Open();
    // A record without an object, and a theme whose table has gone.
    ProjectSqlite("INSERT INTO Wells_Atr VALUES (5, 'Ghost', 1); DROP TABLE North_Atr;");
    Export(Choose({"Water Pipes North", "Wells"}), m_out);
    EXPECT_EQ(Messages(), (Lines{"Unable to open table North_Atr for theme Water Pipes North",
                                 "Unable to read object for GG_ID = 5"}));
    EXPECT_EQ(Read(m_out + "/WELLS.shp").size(), 4u);
    uiClearAnswers();
    Export(Choose({"Wells"}), m_out + "/missing");
    EXPECT_EQ(Messages(), Lines{"Unable to create shape file " + m_out + "/missing/WELLS.shp"});
}

}  // namespace

namespace {

// What a theme holds as sqlite3 prints it: its vertices in key order and
// its attribute rows' values after the key (and, read from a shapefile, the
// part link), numbers as numbers. An empty number reads back as 0: the
// readers give a DBF or MapInfo number no NULL.
struct ThemeRows {
    std::string vertices;
    std::vector<std::string> values;
};

std::string AsValue(const std::string& text) {
    if (text == "NULL")
        return "0";
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0')
        return text;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.10g", number);
    return printed;
}

struct RoundTripCase {
    const char* what;
    const char* file;  // the shapefile's name
    const char* table;  // the theme's tables' stem
};

class ThemeRoundTrip : public ThemeExportTest {
protected:
    ThemeRows Rows(const std::string& stem, std::size_t skipped) {
        ThemeRows rows{ProjectSqlite("SELECT printf('%.7f %.7f', LONGITUDE, LATITUDE) FROM [" + stem +
                                     "_Crd] WHERE SEQUENCE > 0 ORDER BY ID, SEQUENCE;"),
                       {}};
        std::istringstream lines(ProjectSqlite("SELECT * FROM [" + stem + "_Atr] ORDER BY GG_ID;"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string value, kept;
            for (std::size_t i = 0; std::getline(fields, value, '|'); ++i)
                if (i >= skipped)
                    kept += AsValue(value) + "|";
            rows.values.push_back(kept);
        }
        return rows;
    }
};

const std::string kClockwiseParcels =
    "18.2000000 -33.9000000\n18.2000000 -33.6000000\n18.3000000 -33.6000000\n18.3000000 -33.9000000\n"
    "19.9000000 -34.4000000\n19.5000000 -34.2000000\n19.9000000 -34.1000000\n";

const RoundTripCase kRoundTrips[] = {
    {"Parcels", "PARCELS", "Parcels"},
    {"Water Pipes North", "WATER_PI", "North"},
    {"Wells", "WELLS", "Wells"},
};

TEST_F(ThemeRoundTrip, EveryThemeKindWrittenAndReadAgainHoldsTheSameObjectsAndValues) {
    Open();
    for (int latLong : {0, 1}) {
        const std::string folder = m_out + "/" + std::to_string(latLong);
        std::filesystem::create_directories(folder);
        for (const RoundTripCase& c : kRoundTrips) {
            Export(Choose({c.what}), folder, 4, latLong);
            std::string mapInfoFolder = folder;
            mapExportMapInfo(mapInfoFolder, latLong, 1, Choose({c.what}));
            const std::string again = std::string(c.table) + "_" + std::to_string(latLong);
            mapImportArcView(folder + "/" + c.file + ".shp", again, again + "_Atr", again + "_Crd", latLong == 0);
            const std::string mapInfo = again + "_mi";
            mapImportMapInfo(folder + "/" + c.what + (latLong ? ".mif" : ".tab"), mapInfo, mapInfo + "_Atr",
                             mapInfo + "_Crd");
            EXPECT_EQ(Messages(), std::vector<std::string>{}) << c.what;
            const ThemeRows original = Rows(c.table, 1);
            ASSERT_FALSE(original.values.empty());
            for (const auto& [read, skipped] : {std::pair{again, 2}, std::pair{mapInfo, 1}}) {
                const ThemeRows back = Rows(read, skipped);
                // The first parcel, kept counter-clockwise, leaves a shapefile
                // clockwise from the same first vertex.
                const bool turned = read == again && std::string(c.table) == "Parcels";
                EXPECT_EQ(back.vertices, turned ? kClockwiseParcels : original.vertices) << read;
                EXPECT_EQ(back.values, original.values) << read;
            }
        }
    }
}

}  // namespace
