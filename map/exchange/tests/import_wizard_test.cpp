// GISIMPORT from queued answers over a real project: each kind of file
// chosen in the wizard reaches its reader with what the pages collected and
// becomes themes of the project; Cancel, no project or a refused page
// import nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "click_feeder.h"
#include "import_wizard_fixture.h"
#include "map/database/map_modeless_windows.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/import_wizard.h"
#include "themes_row.h"

namespace {

// Two parcels with their owners, in degrees or, shifted, in map units.
std::string Parcels(double dx, double dy, double scale) {
    auto point = [&](double x, double y) {
        char text[80];
        std::snprintf(text, sizeof text, "[%.17g,%.17g]", dx + scale * x, dy + scale * y);
        return std::string(text);
    };
    auto square = [&](double x, double y) {
        return "[[" + point(x, y) + "," + point(x + 1, y) + "," + point(x + 1, y + 1) + "," + point(x, y + 1) + "," +
               point(x, y) + "]]";
    };
    return "{\"type\":\"FeatureCollection\",\"features\":["
           "{\"type\":\"Feature\",\"properties\":{\"OWNER\":\"Ndlovu\"},\"geometry\":{\"type\":\"Polygon\","
           "\"coordinates\":" +
           square(18, -34) +
           "}},"
           "{\"type\":\"Feature\",\"properties\":{\"OWNER\":\"van Wyk\"},\"geometry\":{\"type\":\"Polygon\","
           "\"coordinates\":" +
           square(20, -33) + "}}]}";
}

class ImportWizardRun : public ImportWizardTest {
protected:
    // The wizard through to Finish for the stored type and file, with the
    // steps on the theme page.
    void Import(int type, const std::string& file, const std::string& themeSteps = {}) {
        coreSetDefaultInt("MAP Import", "Gis Import-Type", type);
        coreSetDefault("MAP Import", mapGisImportFileKind(type).key, file.c_str());
        uiQueueAnswer(IDCANCEL, Next() + Next() + themeSteps + Finish());
        mapImport();
    }
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    static std::string Themes() {
        return Query("SELECT Name, Type, GeographicDataTable, AttributeDataTable FROM Themes ORDER BY Name");
    }
    // The stored vertices of an object (longitude, latitude), in order.
    static std::vector<std::pair<double, double>> Vertices(const std::string& table, int id) {
        std::vector<std::pair<double, double>> vertices;
        const std::string rows = Query("SELECT LONGITUDE, LATITUDE FROM " + table + " WHERE ID = " +
                                       std::to_string(id) + " AND SEQUENCE > 0 ORDER BY SEQUENCE");
        std::istringstream lines(rows);
        for (std::string line; std::getline(lines, line);) {
            double lon = 0, lat = 0;
            if (std::sscanf(line.c_str(), "%lf|%lf", &lon, &lat) == 2)
                vertices.emplace_back(lon, lat);
        }
        return vertices;
    }
    // Each stored vertex one of the corners, each corner stored.
    static void ExpectCorners(const std::vector<std::pair<double, double>>& stored,
                              const std::vector<std::pair<double, double>>& corners) {
        ASSERT_EQ(stored.size(), corners.size()) << ::testing::PrintToString(stored);
        for (const auto& [x, y] : corners) {
            bool found = false;
            for (const auto& [lon, lat] : stored)
                found = found || (std::fabs(lon - x) <= 1e-9 * std::max(1.0, std::fabs(x)) &&
                                  std::fabs(lat - y) <= 1e-9 * std::max(1.0, std::fabs(y)));
            EXPECT_TRUE(found) << x << " " << y << " in " << ::testing::PrintToString(stored);
        }
    }
};

TEST_F(ImportWizardRun, AShapefileBecomesAThemeInTheFormatThePageSelected) {
    Open();
    const std::string folder = (m_folder / "in").string();
    // In degrees: taken as longitudes and latitudes, the page's choice on arrival.
    const OgrShapefile degrees = MakeShapefile(folder, "parcels", Parcels(0, 0, 1));
    ASSERT_TRUE(degrees.geographic);
    Import(kArcViewShape, degrees.path, Typed(CGisImportThemePage::kThemeName, "Old parcels"));
    EXPECT_EQ(Themes(), "Old parcels|2|Old_parcels_Crd|Old_parcels_Atr\n");
    EXPECT_EQ(Query("SELECT OWNER FROM Old_parcels_Atr ORDER BY GG_ID"), "Ndlovu\nvan Wyk\n");
    ExpectCorners(Vertices("Old_parcels_Crd", 1), {{18, -34}, {19, -34}, {19, -33}, {18, -33}});

    // In map units: converted to longitudes and latitudes by the project,
    // after the sign rule of exchange files.
    const double sign = mapExchangeNegates() ? -1 : 1;
    const OgrShapefile metres = MakeShapefile(folder, "survey", Parcels(-45000, -3750000, 100));
    ASSERT_FALSE(metres.geographic);
    Import(kArcViewShape, metres.path);
    EXPECT_EQ(Themes(), "Old parcels|2|Old_parcels_Crd|Old_parcels_Atr\nsurvey|2|survey_Crd|survey_Atr\n");
    std::vector<std::pair<double, double>> corners;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{1800, -3400}, {1900, -3400}, {1900, -3300}, {1800, -3300}}) {
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(sign * (-45000 + x), sign * (-3750000 + y), lon, lat);
        corners.emplace_back(lon, lat);
    }
    ExpectCorners(Vertices("survey_Crd", 1), corners);
}

TEST_F(ImportWizardRun, AMapInfoFileBecomesAThemeOfItsLongitudesAndLatitudes) {
    Open();
    const std::string folder = (m_folder / "in").string(), json = folder + "/sites.geojson";
    std::ofstream(json) << Parcels(0, 0, 1);
    for (const char* name : {"sites.mif", "sites.tab"}) {
        SCOPED_TRACE(name);
        const std::string file = folder + "/" + name;
        CommandOutput("ogr2ogr -f 'MapInfo File' " + std::string(name[6] == 'm' ? "-dsco FORMAT=MIF " : "") + "'" +
                      file + "' '" + json + "'");
        const std::string theme = name[6] == 'm' ? "MIF sites" : "TAB sites", table = name[6] == 'm' ? "MIF_sites" : "TAB_sites";
        Import(kMapInfoFile, file, Typed(CGisImportThemePage::kThemeName, theme));
        EXPECT_EQ(Query("SELECT Type, GeographicDataTable, AttributeDataTable FROM Themes WHERE Name = '" + theme + "'"),
                  "2|" + table + "_Crd|" + table + "_Atr\n");
        EXPECT_EQ(Query("SELECT OWNER FROM " + table + "_Atr ORDER BY GG_ID"), "Ndlovu\nvan Wyk\n");
        ExpectCorners(Vertices(table + "_Crd", 2), {{20, -33}, {21, -33}, {21, -32}, {20, -32}});
    }
}

TEST_F(ImportWizardRun, ARegisFileNamesItsThemesByFeatureWithoutAsking) {
    // A theme of the name the file would give: the wizard asks nothing, the
    // reader finds the next free name.
    Open(ThemeTables("StreetsROAD") + Object("StreetsROAD", 1, 5, 6, {5, 6}) +
         ThemesRow("StreetsROAD", 0, "StreetsROAD_Crd", "StreetsROAD_Atr"));
    const std::string file = File("Streets.fea",
                                  "G4.2   3\n"
                                  "F ROAD(Main)[1] NONE 2 N1\n"
                                  "p2 33.5 18.25 0.000000000\n"
                                  "p2 33.75 18.5 0.000000000\n"
                                  "E\n");
    Import(kRegisFeatures, file);
    EXPECT_EQ(Themes(), "StreetsROAD|0|StreetsROAD_Crd|StreetsROAD_Atr\nStreetsROAD0|1|StreetsROAD0_Crd|StreetsROAD0_Atr\n");
    EXPECT_EQ(Query("SELECT Attrib, KeyName FROM StreetsROAD0_Atr"), "Main|N1\n");
    // Mode 3: latitude then longitude, the latitude negated.
    ExpectCorners(Vertices("StreetsROAD0_Crd", 1), {{18.25, -33.5}, {18.5, -33.75}});
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
}

TEST_F(ImportWizardRun, AnotherProjectsThemesArriveAsTheirChooserPicks) {
    Open();
    // The other project: the standard tables, settings as the open one's, one point theme.
    const std::string other = (m_folder / "in" / "earlier.mdb").string();
    CommandOutput("sqlite3 '" + other + "' \""
                  "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE, HCoord DOUBLE, VCoord DOUBLE, "
                  "Drawing CHAR(254), Datum LONG, Projection LONG, SouthHemi LONG, [LO] LONG, LatOrigin LONG, "
                  "ScaleFactor DOUBLE, FalseEasting DOUBLE, FalseNorthing DOUBLE, MinLon DOUBLE, MinLat DOUBLE, "
                  "MaxLon DOUBLE, MaxLat DOUBLE);"
                  "INSERT INTO GGData VALUES ('Earlier', 3.2, 0, 0, 'x.drg', 45, 0, 1, 19, 0, 0, 0, 0, 0, 0, 0, 0);"
                  "CREATE TABLE Themes (Name CHAR(254), Type LONG, GeographicDataTable CHAR(254), "
                  "AttributeDataTable CHAR(254), TableOfRangeTables CHAR(254), SQLTableIndex LONG, "
                  "AttribKeyName CHAR(32), MinLon DOUBLE, MinLat DOUBLE, MaxLon DOUBLE, MaxLat DOUBLE, "
                  "NumAttribRows LONG, NumCoordRows LONG);"
                  "CREATE TABLE Wells_Crd (ID LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, "
                  "STARTMASK SHORT, ENDMASK SHORT);"
                  "INSERT INTO Wells_Crd VALUES (7, 0, 19.5, -34.5, 0, 0), (7, 1, 19.5, -34.5, 0, 0);"
                  "CREATE TABLE Wells_Atr (GG_ID LONG, Depth DOUBLE);"
                  "INSERT INTO Wells_Atr VALUES (7, -12.75);"
                  "INSERT INTO Themes VALUES ('Wells', 0, 'Wells_Crd', 'Wells_Atr', '', 0, 'GG_ID', 0, 0, 0, 0, 1, 2);\"");
    coreSetDefaultInt("MAP Import", "Gis Import-Type", kMapProject);
    coreSetDefault("MAP Import", "MDB", other.c_str());
    uiQueueAnswer(IDCANCEL, Next() + Next() + Finish());
    uiQueueAnswer(IDOK, "check 3031 Wells");
    mapImport();
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    EXPECT_EQ(Themes(), "Wells|0|Wells_Crd|Wells_Atr\n");
    EXPECT_EQ(Query("SELECT GG_ID, Depth FROM Wells_Atr"), "7|-12.75\n");
}

TEST_F(ImportWizardRun, ThePromptSaysSoWhileTheReaderRunsAndIsClearedAfter) {
    Open();
    PromptFrame frame;
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    Import(kArcViewShape, MakeShapefile((m_folder / "in").string(), "parcels", Parcels(0, 0, 1)).path);
    cadLibrary().frame = host;
    EXPECT_EQ(Themes(), "parcels|2|parcels_Crd|parcels_Atr\n");
    ASSERT_FALSE(frame.prompts.empty());
    EXPECT_EQ(frame.prompts.front(), "Importing themes from GIS...");
    EXPECT_EQ(frame.prompts.back(), "");
}

int g_closed = 0;

TEST_F(ImportWizardRun, CancelOnAnyPageAFailedPageOrNoProjectImportNothing) {
    const std::string file = MakeShapefile((m_folder / "in").string(), "parcels", Parcels(0, 0, 1)).path;
    mapSetModelessWindows({[] { ++g_closed; }, nullptr, nullptr});
    const struct {
        const char* what;
        std::string steps;
        int boxes;  // message boxes answered
    } cases[] = {
        {"cancel on the type page", "", 0},
        {"cancel on the file page", Next(), 0},
        {"cancel on the theme page", Next() + Next(), 0},
        {"a missing file", Next() + Typed(CGisImportFilePage::kImportFile, file + "x") + Next(), 1},
        {"back and cancel", Next() + Next() + Back() + Back(), 0},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_closed = 0;
        uiClearAnswers();
        coreSetDefaultInt("MAP Import", "Gis Import-Type", kArcViewShape);
        coreSetDefault("MAP Import", "ArcView", file.c_str());
        uiQueueAnswer(IDCANCEL, c.steps);
        for (int i = 0; i < c.boxes; ++i)
            uiQueueAnswer(IDOK);
        mapImport();
        EXPECT_EQ(Themes(), "");
        EXPECT_EQ(g_closed, 1);
        EXPECT_EQ(uiModalRecords().size(), 1u + c.boxes);
    }
    // Without a project nothing is shown or closed.
    uiClearAnswers();
    g_closed = 0;
    mapState().projectOpen = 0;
    mapImport();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(g_closed, 0);
    mapSetModelessWindows({});
}

}  // namespace
