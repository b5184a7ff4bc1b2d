/*
 * Checks the name given for a datum's prime meridian, for the project's datum and for a record's,
 * with Greenwich expected where the datum is unreadable or not listed.
 */
#include <string>

#include "project_settings.h"

using PrimeMeridian = ProjectSettings;

TEST_F(PrimeMeridian, TheDatumsMeridianIsNamedAsPROJKnowsIt) {
    WriteDatums(kMixedDatums);
    struct Case {
        const char* datum;
        const char* meridian;
    } const cases[] = {
        {"1", "Greenwich"}, {"2", "Paris"}, {"3", "Greenwich"}, {"4", "Greenwich"}, {"9", "Greenwich"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum);
        Project({{"Datum", c.datum}});
        char name[256] = "unchanged";
        projGetPrimaryMeridian(name, sizeof name);
        EXPECT_STREQ(name, c.meridian);
    }
    // A record asked for answers in place of the project.
    LOLATCONST record;
    // The loop left the project on datum 9, so "Paris" can only come from the record.
    record.datum = 2;
    char name[256] = {};
    projGetPrimaryMeridian(name, sizeof name, &record);
    EXPECT_STREQ(name, "Paris");
    char small[4] = "xxx";
    projGetPrimaryMeridian(small, sizeof small, &record);
    // Four bytes hold three letters and the terminator.
    EXPECT_STREQ(small, "Par");
}
