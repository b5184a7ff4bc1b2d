#include <string>

#include "project_settings.h"

using ListingNames = ProjectSettings;

TEST_F(ListingNames, TheProjectionIsNamedAsTheProjectsListNamesIt) {
    struct Case {
        const char* projection;
        const char* name;
    } const cases[] = {{"-1", "Local"},
                       {"0", "Transverse Mercator"},
                       {"1", "UTM"},
                       {"2", "New Zealand TM"},
                       {"7", "Unknown projection 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        Project({{"Projection", c.projection}});
        char name[64] = "unchanged";
        projGetProjection(name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
    char small[5] = "xxxx";
    Project({{"Projection", "0"}});
    projGetProjection(small, sizeof small);
    EXPECT_STREQ(small, "Tran");
}

// The names are EPSG's as projinfo prints them for the same codes; a code
// PROJ does not create a datum from (an ellipsoid's own) is taken as WGS 84,
// as the conversions take it.
TEST_F(ListingNames, TheDatumsEllipsoidIsNamedAsPROJKnowsIt) {
    WriteDatums(kMixedDatums);
    struct Case {
        const char* datum;
        const char* ellipsoid;
    } const cases[] = {{"1", "Clarke 1880 (Arc)"},
                       {"2", "Clarke 1880 (IGN)"},
                       {"3", "WGS 84"},
                       {"4", "WGS 84"},
                       {"9", "WGS 84"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum);
        Project({{"Datum", c.datum}});
        char name[256] = "unchanged";
        projGetEllipsoid(name, sizeof name);
        EXPECT_STREQ(name, c.ellipsoid);
    }
    LOLATCONST record;
    record.datum = 1;
    char name[256] = {};
    projGetEllipsoid(name, sizeof name, &record);
    EXPECT_STREQ(name, "Clarke 1880 (Arc)");
}
