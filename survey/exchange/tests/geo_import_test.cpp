// SURVEYIMPORTGEO as the menu runs it, headless: files of longitudes and
// latitudes, in D.MMSS and in decimal degrees, imported into a Cape project
// on LO 29 with the projection layer and without a projection (the built-in
// LO), each point against PROJ's cs2cs for Cape / Lo29 (EPSG:22289, y west
// and x south as the layer has them); the constants after the projection;
// the LO band stopping the scan before any point is added.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ascii_import_fixture.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "escape_press_window.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "survey/exchange/geo_import.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/point_limits_scan.h"
#include "survey/exchange/text_import_dlg.h"

namespace {

struct Place {
    const char* name;
    // As the file gives them, D.MMSS.
    const char* longitudeDms;
    const char* latitudeDms;
    // The same worked by hand into degrees, given to cs2cs.
    double longitude, latitude;
};
// Both sides of the meridian, both signs of the offset.
const Place kPlaces[] = {
    {"E1", "29.0730", "-25.4530", 29 + 7 / 60.0 + 30 / 3600.0, -(25 + 45 / 60.0 + 30 / 3600.0)},
    {"W2", "28.3015", "-26.0545", 28 + 30 / 60.0 + 15 / 3600.0, -(26 + 5 / 60.0 + 45 / 3600.0)},
};

struct LoPair {
    double y, x;
};

// cs2cs's Cape / Lo29 pairs for Cape latitudes and longitudes.
std::vector<LoPair> Cs2csCapeLo29(const std::vector<std::pair<double, double>>& latLongs) {
    std::string lines;
    char line[96];
    for (const auto& [latitude, longitude] : latLongs) {
        std::snprintf(line, sizeof line, "%.12f %.12f\\n", latitude, longitude);
        lines += line;
    }
    const std::string command = "printf '%b' '" + lines + "' | cs2cs -f %.6f EPSG:4222 EPSG:22289";
    std::vector<LoPair> pairs;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return pairs;
    LoPair pair{};
    double height = 0;
    while (std::fscanf(pipe, "%lf %lf %lf", &pair.y, &pair.x, &height) == 3)
        pairs.push_back(pair);
    ::pclose(pipe);
    return pairs;
}

std::vector<LoPair> Cs2csPlaces() {
    std::vector<std::pair<double, double>> latLongs;
    for (const Place& p : kPlaces)
        latLongs.push_back({p.latitude, p.longitude});
    return Cs2csCapeLo29(latLongs);
}

constexpr int kNoProjection = -1, kTransverseMercator = 0;

class GeoImport : public AsciiImportTest {
protected:
    // The project on Cape (Clarke 1880 modified), LO 29 south, its database
    // opened again on it.
    void CapeProject(int projection) {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        WriteUserFile("Datums.INI", "[Datums]\nDatum49=Cape,EPSG:4222\n");
        coreSetJobDefault("Global", "Projection", std::to_string(projection).c_str());
        coreSetJobDefault("Global", "Datum", "49");
        coreSetJobDefault("Global", "Hemisphere", "0");
        coreSetJobDefault("Global", "PrimeMeridian", "29");
        projInitGlobalConstants();
        OpenDatabase();
        m_projected = true;
    }
    // Delimited by commas: name, longitude, latitude, height; the switches
    // and the setting as [GeoImport] keeps them.
    void Import(const std::string& text, const std::string& switches,
                const std::string& setting = "44,0,0.000,0.000,0.000") {
        coreSetDefault("GeoImport", "Switch", switches.c_str());
        coreSetDefault("GeoImport", "Setting", setting.c_str());
        coreSetDefault("GeoImport", "ColumnFields", "0,1,2,3");
        uiQueueAnswer(IDOK, WriteFile("sites.csv", text));
        // The first step, then the columns as assigned, then Finish.
        uiQueueAnswer(IDOK, "press " + std::to_string(CTextImportDlg::kNext));
        uiQueueAnswer(IDOK, "");
        surveyImportGeoCoords();
    }
    static std::string DmsFile() {
        std::string text = "\n";
        for (const Place& p : kPlaces)
            text += std::string(p.name) + "," + p.longitudeDms + "," + p.latitudeDms + ",1500.25\n\n";
        return text;
    }
    static std::string DegreesFile(int decimals) {
        std::string text;
        char line[128];
        for (const Place& p : kPlaces) {
            std::snprintf(line, sizeof line, "%s,%.*f,%.*f,1500.25\n", p.name, decimals, p.longitude,
                          decimals, p.latitude);
            text += line;
        }
        return text;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind != "MessageBox")
                captions.push_back(record.caption);
        return captions;
    }
};

TEST_F(GeoImport, DmmssAndDegreesLandOnCapeLo29WithOrWithoutAProjection) {
    const std::vector<LoPair> expected = Cs2csPlaces();
    ASSERT_EQ(expected.size(), std::size(kPlaces)) << "cs2cs (proj-bin) did not answer";
    // Cape / Lo29: y west of the meridian, x south of the equator.
    EXPECT_LT(expected[0].y, 0);
    EXPECT_GT(expected[1].y, 0);
    EXPECT_GT(expected[0].x, 2800000);
    for (const int projection : {kTransverseMercator, kNoProjection}) {
        for (const bool dmmss : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "projection " << projection << (dmmss ? " D.MMSS" : " degrees"));
            CapeProject(projection);
            Import(dmmss ? DmsFile() : DegreesFile(10), dmmss ? "1,0,0,0,0,1,1" : "1,0,0,0,0,1,0");
            EXPECT_TRUE(Messages().empty());
            const auto points = StoredPoints();
            ASSERT_EQ(points.size(), std::size(kPlaces));
            for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
                const SURVCOORD& point = points.at(kPlaces[i].name);
                EXPECT_NEAR(point.y, expected[i].y, 0.001) << kPlaces[i].name;
                EXPECT_NEAR(point.x, expected[i].x, 0.001) << kPlaces[i].name;
                EXPECT_EQ(point.z, 1500.25);
                EXPECT_EQ(point.surface, coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
            }
        }
    }
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Geographical coordinate file to import",
                                        "Geographical Coordinate Import", "Destination Surface"}));
}

TEST_F(GeoImport, SixDecimalsOfADegreeLandWhereCs2csPutsThem) {
    // -25.758333 is 1.2 thousandths of a second short of 25 45 30: 4 cm.
    const std::vector<LoPair> expected = Cs2csCapeLo29({{-25.758333, 29.125}});
    ASSERT_EQ(expected.size(), 1u);
    CapeProject(kNoProjection);
    Import("S,29.125,-25.758333,0\n", "1,0,0,0,0,1,0");
    const SURVCOORD point = StoredPoints().at("S");
    EXPECT_NEAR(point.y, expected[0].y, 0.001);
    EXPECT_NEAR(point.x, expected[0].x, 0.001);
}

// pyproj's transverse Mercator on LO lo, in the survey's orientation (north
// y east and x north), for a file of "latitude longitude" lines.
const char* const kPyprojLo = R"(import sys
from pyproj import Transformer
ellipsoid, lo, sign = sys.argv[1], sys.argv[2], float(sys.argv[3])
t = Transformer.from_crs("+proj=longlat " + ellipsoid + " +no_defs",
                         "+proj=tmerc +lat_0=0 +lon_0=" + lo + " +k=1 +x_0=0 +y_0=0 " + ellipsoid + " +no_defs",
                         always_xy=True)
for line in open(sys.argv[4]):
    latitude, longitude = map(float, line.split())
    easting, northing = t.transform(longitude, latitude)
    print("%.6f %.6f" % (sign * easting, sign * northing))
)";

std::vector<LoPair> PyprojLo(const std::string& script, const std::string& ellipsoid, int lo,
                             const std::string& latLongs) {
    const std::string command = "/usr/bin/python3 " + script + " '" + ellipsoid + "' " + std::to_string(lo) +
                                " 1 " + latLongs;
    std::vector<LoPair> pairs;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return pairs;
    LoPair pair{};
    while (std::fscanf(pipe, "%lf %lf", &pair.y, &pair.x) == 2)
        pairs.push_back(pair);
    ::pclose(pipe);
    return pairs;
}

TEST_F(GeoImport, DmmssWestOfGreenwichInTheNorthLandsWherePyprojPutsIt) {
    // LO -3 in the north: longitudes negative on both sides of the meridian,
    // a latitude whose minutes pass 59 and one whose seconds carry decimals.
    const Place places[] = {
        {"NW", "-3.2530", "51.1404", -(3 + 25 / 60.0 + 30 / 3600.0), 51 + 14 / 60.0 + 4 / 3600.0},
        {"NE", "-2.3015", "50.5959", -(2 + 30 / 60.0 + 15 / 3600.0), 50 + 59 / 60.0 + 59 / 3600.0},
        {"NS", "-3.0001", "52.0030125", -(3 + 1 / 3600.0), 52 + 30.125 / 3600.0},
    };
    struct Project {
        int projection;
        int datum;
        const char* ellipsoid;
        double tolerance;
    };
    for (const Project project : {Project{kTransverseMercator, 186, "+ellps=WGS84", 0.001},
                                  Project{kNoProjection, 49, "+a=6378249.145 +rf=293.466307656", 0.002}}) {
        SCOPED_TRACE(project.projection);
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        WriteUserFile("Datums.INI", "[Datums]\nDatum49=Cape,EPSG:4222\nDatum186=WGS 1984,EPSG:4326\n");
        coreSetJobDefault("Global", "Projection", std::to_string(project.projection).c_str());
        coreSetJobDefault("Global", "Datum", std::to_string(project.datum).c_str());
        coreSetJobDefault("Global", "Hemisphere", "1");
        coreSetJobDefault("Global", "PrimeMeridian", "-3");
        projInitGlobalConstants();
        OpenDatabase();
        m_projected = true;
        std::string latLongs, text;
        char line[96];
        for (const Place& p : places) {
            std::snprintf(line, sizeof line, "%.12f %.12f\n", p.latitude, p.longitude);
            latLongs += line;
            text += std::string(p.name) + "," + p.longitudeDms + "," + p.latitudeDms + ",12.5\n";
        }
        const std::vector<LoPair> expected = PyprojLo(WriteFile("lo.py", kPyprojLo), project.ellipsoid, -3,
                                                      WriteFile("latlongs.txt", latLongs));
        ASSERT_EQ(expected.size(), std::size(places)) << "pyproj did not answer";
        // North: y east of the meridian, x north of the equator.
        EXPECT_LT(expected[0].y, 0);
        EXPECT_GT(expected[1].y, 0);
        EXPECT_GT(expected[0].x, 5600000);
        Import(text, "1,0,0,0,0,1,1");
        EXPECT_TRUE(Messages().empty());
        const auto points = StoredPoints();
        ASSERT_EQ(points.size(), std::size(places));
        for (std::size_t i = 0; i < std::size(places); ++i) {
            const SURVCOORD& point = points.at(places[i].name);
            EXPECT_NEAR(point.y, expected[i].y, project.tolerance) << places[i].name;
            EXPECT_NEAR(point.x, expected[i].x, project.tolerance) << places[i].name;
        }
    }
}

TEST_F(GeoImport, TheConstantsAreAddedToTheProjectedCoordinates) {
    const std::vector<LoPair> expected = Cs2csPlaces();
    ASSERT_EQ(expected.size(), std::size(kPlaces));
    CapeProject(kTransverseMercator);
    Import(DmsFile(), "1,0,0,1,0,1,1", "44,0,1000.000,-2000.000,-0.250");
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), std::size(kPlaces));
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        const SURVCOORD& point = points.at(kPlaces[i].name);
        EXPECT_NEAR(point.y, expected[i].y + 1000, 0.001);
        EXPECT_NEAR(point.x, expected[i].x - 2000, 0.001);
        EXPECT_EQ(point.z, 1500);
    }
}

TEST_F(GeoImport, ALineWithoutDegreesOrHeightAddsNoPointNorWidensTheSite) {
    // Blanks, empty fields and zeros read as 0 degrees, 0 degrees, which
    // project to a place 3,000 km off LO 29, a point the band check of every
    // hundredth passes by.
    const std::string points = "A,29.1,-25.5,1\r\nB,29.2,-25.6,2\r\n";
    for (const int projection : {kTransverseMercator, kNoProjection}) {
        CapeProject(projection);
        Import(points, "1,0,0,0,0,1,0");
        const Grid clean = DatabaseGrid();
        for (const char* empty : {"   ", ",,,", "0,0,0,0", " , 0.0000 ,-0, "}) {
            SCOPED_TRACE(testing::Message() << projection << " '" << empty << "'");
            uiClearAnswers();
            CapeProject(projection);
            Import(points + empty + "\r\n", "1,0,0,0,0,1,0");
            EXPECT_TRUE(Messages().empty());
            const auto stored = StoredPoints();
            EXPECT_EQ(stored.size(), 2u);
            EXPECT_EQ(stored.count("A") + stored.count("B"), 2u);
            EXPECT_EQ(DatabaseGrid().side, clean.side);
            EXPECT_EQ(DatabaseGrid().centreX, clean.centreX);
        }
    }
}

TEST_F(GeoImport, APointOutsideTheLoBandStopsTheScanBeforeAnyPointIsAdded) {
    // Without a projection too: the degrees are projected on the built-in LO.
    for (const int projection : {kTransverseMercator, kNoProjection}) {
        SCOPED_TRACE(projection);
        CapeProject(projection);
        const Grid before = DatabaseGrid();
        // An empty longitude is 0 degrees, far from LO 29; so is 20 degrees
        // east; and a position PROJ gives no number for (a latitude past the
        // pole, a longitude beyond 10 radians), first or met after the first
        // point, which the check of every hundredth passes by.
        const char* files[] = {"P,,-25.5,1\nQ,29.1,-25.5,2\n", "Q,20,-25.5,2\n",
                               "A,29.1,-25.5,1\nB,1e300,-25.5,2\n", "B,1e300,-25.5,2\n",
                               "A,29.1,-25.5,1\nB,29.1,-90.0001,2\n", "B,29.1,95,2\n",
                               "A,29.1,-25.5,1\nB,-573,-25.5,2\n"};
        for (const char* file : files) {
            SCOPED_TRACE(file);
            uiClearAnswers();
            Import(file, "1,0,0,0,0,1,0");
            EXPECT_EQ(Messages(), std::vector<std::string>{kOutsideLoBand});
            EXPECT_TRUE(StoredPoints().empty());
            EXPECT_EQ(DatabaseGrid().side, before.side);
            EXPECT_EQ(DatabaseGrid().centreX, before.centreX);
        }
        // Inside the band, 2 degrees off the meridian on either side, the
        // points come in.
        uiClearAnswers();
        Import("R,27.0001,-25.5,3\nS,30.9999,-27.5,3\n", "1,0,0,0,0,1,0");
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(StoredPoints().size(), 2u);
    }
}

TEST_F(GeoImport, ACancelledDialogOrEscapeInTheScanAddsNothing) {
    CapeProject(kTransverseMercator);
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "P" + std::to_string(i) + ",29.1," + std::to_string(-25.5 - i * 1e-4) + ",1\n";
    const std::string path = WriteFile("sites.csv", text);
    coreSetDefault("GeoImport", "ColumnFields", "0,1,2,3");
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        uiClearAnswers();
        for (int step = 0; step < 3; ++step)
            uiQueueAnswer(step == cancelled ? IDCANCEL : IDOK,
                          step == 0   ? path
                          : step == 1 ? "press " + std::to_string(CTextImportDlg::kNext)
                                      : "");
        surveyImportGeoCoords();
        EXPECT_TRUE(StoredPoints().empty()) << cancelled;
        EXPECT_TRUE(Messages().empty()) << cancelled;
    }
    // Escape once the dialogs are answered: the scan ends, nothing asked.
    uiClearAnswers();
    const Grid before = DatabaseGrid();
    {
        EscapePressWindow escape(Cad(), [] { return uiModalRecords().size() >= 3; });
        Import(text, "1,0,0,0,0,1,0");
    }
    EXPECT_TRUE(StoredPoints().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DatabaseGrid().side, before.side);
}

class GeoPointsPass : public GeoImport {
protected:
    void SetUp() override {
        GeoImport::SetUp();
        ASCII_OPTIONS& o = surveyImportState().options;
        o.delimited = true;
        o.delimiter = ',';
        surveyImportState().dmmss = false;
        importCommandSettings().destinationSurface = 2;
        for (int i = 0; i < 4; ++i)
            m_layout.items[static_cast<std::size_t>(i)].field = static_cast<std::int16_t>(i + 1);
    }
    ASCII_LAYOUT m_layout;
};

TEST_F(GeoPointsPass, EscapeAsksAndYesKeepsThePointsBeforeNoGoesOn) {
    const std::string path = WriteFile("sites.csv", "A,19.1,-25.5,1\nB,19.2,-25.6,2\nC,19.3,-25.7,3\n");
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        OpenProjectedDatabase();
        surveyRescaleForImport({-20000, 2830000, 60000});
        importCommandSettings().escapeFlag = 1;
        uiQueueAnswer(yes ? IDYES : IDNO);
        EXPECT_EQ(AddGeoFile(m_layout, path.c_str(), 3), !yes);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Are you sure you want to cancel this import"});
        const auto points = StoredPoints();
        EXPECT_EQ(points.size(), yes ? 1u : 3u);
        EXPECT_EQ(points.at("A").surface, 2);
    }
}

TEST_F(GeoPointsPass, APointTheDatabaseRefusesEndsThePassThePointsBeforeStaying) {
    // WGS 84 on LO 19: 12,000 km added to x puts 80 degrees south past the
    // far pole, where the projected database holds no point.
    OpenProjectedDatabase();
    surveyRescaleForImport({0, 16000000, 9000000});
    ASCII_OPTIONS& o = surveyImportState().options;
    o.constants = true;
    o.add = true;
    o.constantX = 12000000;
    const std::string path = WriteFile("sites.csv", "A,19,-10,1\nFAR,19,-80,2\nAFTER,19,-20,3\n");
    EXPECT_FALSE(AddGeoFile(m_layout, path.c_str(), 3));
    const auto points = StoredPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.count("A"), 1u);
    const std::vector<std::string> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kImportAddError);
}

}  // namespace
