/*
 * Checks how project settings are read, when they are read again, and how a caller's record takes
 * their place, then how datum names and identifications from the datums file are used. Most tests
 * go through the public projection calls; the sweep of the shipped list asks PROJ directly. The
 * fixture points to the shipped datums file until a test writes its own.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <proj.h>
#include <unistd.h>

#include "project_settings.h"

using ProjectionSettings = ProjectSettings;

TEST_F(ProjectionSettings, AProjectWithoutKeysReadsTheDefaults) {
    Project({});
    EXPECT_EQ(projGetHemisphere(), 0);
    EXPECT_EQ(projGetProjectionNumber(), 0);
    EXPECT_EQ(projGetDatumNumber(), 186);
    EXPECT_EQ(projGetLO(), 19);
    EXPECT_EQ(projGetLatitudeOrigin(), 0.0);
    EXPECT_EQ(projGetScaleFactor(), 1.0);
    EXPECT_EQ(projGetFalseEasting(), 0.0);
    EXPECT_EQ(projGetFalseNorthing(), 0.0);
}

TEST_F(ProjectionSettings, TheProjectsKeysAreReadAgainOnlyWhenAskedTo) {
    Project({{"Hemisphere", "1"},
             {"Projection", "1"},
             {"Datum", "249"},
             {"PrimeMeridian", "-105"},
             {"LatitudeOrigin", "-3"},
             {"MeridianScale", "0.99960"},
             {"FalseEasting", "500000.000"},
             {"FalseNorthing", "10000000.000"}});
    EXPECT_EQ(projGetHemisphere(), 1);
    EXPECT_EQ(projGetProjectionNumber(), 1);
    EXPECT_EQ(projGetDatumNumber(), 249);
    EXPECT_EQ(projGetLO(), -105);
    EXPECT_EQ(projGetLatitudeOrigin(), -3.0);
    EXPECT_EQ(projGetScaleFactor(), 0.9996);
    EXPECT_EQ(projGetFalseEasting(), 500000.0);
    EXPECT_EQ(projGetFalseNorthing(), 10000000.0);

    // The key changes without a fresh read, so the old meridian must still answer until
    // projInitGlobalConstants runs.
    Keys()["PrimeMeridian"] = "31";
    EXPECT_EQ(projGetLO(), -105);
    projInitGlobalConstants();
    EXPECT_EQ(projGetLO(), 31);
}

TEST_F(ProjectionSettings, ARecordAnswersInPlaceOfTheProject) {
    Project({});
    LOLATCONST record;
    // Each value set here differs from the project's default, so an answer taken from the project
    // would show. A southern flag of 0 reads back as hemisphere 1.
    record.southern = 0;
    record.projection = -1;
    record.datum = 49;
    record.centralMeridian = 25;
    record.latitudeOrigin = 2;
    record.scaleFactor = 0.5;
    record.falseEasting = 7;
    record.falseNorthing = 8;
    EXPECT_EQ(projGetHemisphere(&record), 1);
    EXPECT_EQ(projGetProjectionNumber(&record), -1);
    EXPECT_EQ(projGetDatumNumber(&record), 49);
    EXPECT_EQ(projGetLO(&record), 25);
    EXPECT_EQ(projGetLatitudeOrigin(&record), 2.0);
    EXPECT_EQ(projGetScaleFactor(&record), 0.5);
    EXPECT_EQ(projGetFalseEasting(&record), 7.0);
    EXPECT_EQ(projGetFalseNorthing(&record), 8.0);
    // Asking about a record leaves the project's own settings alone.
    EXPECT_EQ(projGetLO(), 19);
}

TEST_F(ProjectionSettings, TheShippedDatumsListHasTheDatumsTheDialogsRelyOn) {
    struct Case {
        int number;
        const char* name;
    } cases[] = {
        {186, "WGS 1984"}, {190, "New Zealand Geodetic Datum 2000"}, {49, "Cape"}, {1, "Abidjan 1987"}};
    for (const Case& c : cases) {
        char name[64];
        projGetDatumName(c.number, name, sizeof name);
        EXPECT_STREQ(name, c.name) << c.number;
    }
}

TEST_F(ProjectionSettings, ADatumNameIsCutToTheBufferAndAnUnlistedOneSaysSo) {
    char name[64];
    projGetDatumName(0, name, sizeof name);
    EXPECT_STREQ(name, "Unknown datum 0");
    projGetDatumName(100000, name, sizeof name);
    EXPECT_STREQ(name, "Unknown datum 100000");
    char small[6];
    // Filled with x so that a missing terminator would show; six bytes leave room for "New Z" and
    // the terminator.
    std::memset(small, 'x', sizeof small);
    projGetDatumName(190, small, sizeof small);
    EXPECT_STREQ(small, "New Z");
}

TEST_F(ProjectionSettings, EveryShippedDatumIsOnePROJResolves) {
    // An unresolved datum would quietly take WGS 84's ellipsoid.
    std::ifstream file(DatumsFile());
    PJ_CONTEXT* context = proj_context_create();
    int count = 0;
    for (std::string line; std::getline(file, line);) {
        // Searching backwards from position 0 matches only at the start of the line, which passes
        // over the section header.
        if (line.rfind("Datum", 0) != 0)
            continue;
        ++count;
        // "Datum1=Cape,EPSG:4222" gives "EPSG:4222". Without a comma, npos + 1 wraps to 0 and the
        // whole line goes to PROJ.
        const std::string identification = line.substr(line.find(',') + 1);
        PJ* datum = proj_create(context, identification.c_str());
        // A datum PROJ refuses leaves the ellipsoid null as well, so one check covers both, and
        // proj_destroy accepts null.
        PJ* ellipsoid = datum ? proj_get_ellipsoid(context, datum) : nullptr;
        EXPECT_NE(ellipsoid, nullptr) << line;
        proj_destroy(ellipsoid);
        proj_destroy(datum);
    }
    proj_context_destroy(context);
    // A file that did not open would skip the loop and pass without checking a single datum; the
    // count prevents that.
    EXPECT_GE(count, 190);
}

TEST_F(ProjectionSettings, ADatumPROJCannotResolveTakesWGS84sEllipsoid) {
    WriteDatums(
        "[Datums]\nDatum1=Nonsense,not a datum\nDatum2=No identification\n"
        "Datum3=Clarke,+proj=longlat +ellps=clrk80 +type=crs\nDatum4=World,EPSG:4326\n");
    // The point lies one degree east of meridian 19, so its y depends on the ellipsoid; on the
    // meridian it would be zero for each datum.
    auto easting = [](unsigned short datum) {
        LOLATCONST record;
        record.southern = 0;
        record.datum = datum;
        double y = 0, x = 0;
        projLatLongToLO(-30, 20, 19, y, x, &record);
        return y;
    };
    const double wgs84 = easting(4);
    // Three ways to have no usable datum: text PROJ cannot read, a record without a second field,
    // and a number not listed.
    EXPECT_EQ(easting(1), wgs84);
    EXPECT_EQ(easting(2), wgs84);
    EXPECT_EQ(easting(5), wgs84);
    // The counterpart: an ellipsoid that does resolve must change the result, or the equalities
    // above would prove nothing.
    EXPECT_NE(easting(3), wgs84);
}

TEST_F(ProjectionSettings, TheVersionIsTheBuildsFileVersion) {
    EXPECT_EQ(projGetAppVersion(), TV_PROJECT_VERSION);
}
