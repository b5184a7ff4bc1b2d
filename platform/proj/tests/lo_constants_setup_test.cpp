#include <cmath>
#include <cstdio>
#include <string>

#include "project_settings.h"

namespace {

// Cape's Clarke 1880 (Arc), as EPSG gives it; the project itself is on WGS 84.
constexpr const char* kCapeEllipsoid = "+a=6378249.145 +rf=293.4663077";
constexpr unsigned short kCapeDatum = 49;

// PROJ's own command line: easting and northing of a longitude and latitude.
bool Cs2cs(double latitude, double longitude, double& easting, double& northing) {
    const std::string ellipsoid = kCapeEllipsoid;
    const std::string command = "echo '" + std::to_string(longitude) + " " + std::to_string(latitude) +
                                "' | cs2cs -f %.6f +proj=longlat " + ellipsoid +
                                " +to +proj=tmerc +lat_0=0 +lon_0=29 +k=1 +x_0=0 +y_0=0 " + ellipsoid;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int read = std::fscanf(pipe, "%lf %lf", &easting, &northing);
    ::pclose(pipe);
    return read == 2;
}

}  // namespace

using LoConstantsSetup = ProjectSettings;

TEST_F(LoConstantsSetup, TheRecordConvertsOnItsOwnDatumAsPROJDoes) {
    Project({{"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "29"}});
    LOLATCONST cape;
    projSetupLOConstants(kCapeDatum, &cape);
    EXPECT_EQ(cape.datum, kCapeDatum);
    EXPECT_EQ(cape.centralMeridian, 29);
    EXPECT_EQ(cape.southern, 1);
    // West and east of the meridian, both well south of the equator.
    const double cases[][2] = {{-26.3, 28.1}, {-33.9, 29.85}};
    for (const auto& c : cases) {
        double easting = 0, northing = 0;
        ASSERT_TRUE(Cs2cs(c[0], c[1], easting, northing));
        double y = 0, x = 0;
        projLatLongToLO(c[0], c[1], 29, y, x, &cape);
        // The southern Lo system is easting and northing turned about.
        EXPECT_NEAR(y, -easting, 0.001) << c[1];
        EXPECT_NEAR(x, -northing, 0.001) << c[0];
        double yWgs = 0, xWgs = 0;
        projLatLongToLO(c[0], c[1], 29, yWgs, xWgs);
        EXPECT_GT(std::fabs(xWgs - x), 1.0) << "the project's datum was used";
    }
}

TEST_F(LoConstantsSetup, TheRestOfTheRecordIsTheProjectsProjection) {
    Project({{"Hemisphere", "1"},
             {"Projection", "1"},
             {"Datum", "186"},
             {"PrimeMeridian", "-105"},
             {"MeridianScale", "0.9996"},
             {"FalseEasting", "500000"}});
    LOLATCONST c;
    projSetupLOConstants(kCapeDatum, &c);
    EXPECT_EQ(c.southern, 0);
    EXPECT_EQ(c.projection, 1);
    EXPECT_EQ(c.centralMeridian, -105);
    EXPECT_DOUBLE_EQ(c.scaleFactor, 0.9996);
    EXPECT_DOUBLE_EQ(c.falseEasting, 500000.0);
    EXPECT_EQ(projGetDatumNumber(), 186) << "the project keeps its own datum";
}
