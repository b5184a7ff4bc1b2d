// A surface that strings to DTM made, cleared (as a second run over it
// clears it first) and saved: the saved work copy opens again as it was
// left, with no message, and the database stays open.

#include <string>
#include <vector>

#include "strings_dtm_fixture.h"

namespace {

class StringsDtmResave : public StringsDtmTest {};

std::vector<DtmTestVertex> ResavedAlong(int count, double y, bool child) {
    std::vector<DtmTestVertex> v;
    for (int i = 0; i < count; ++i) {
        const double c = 2.0 * i;
        DtmTestVertex t{c, 1700 + c * 0.7, y + (i % 2) * 0.3, 50 + 0.01 * i};
        if (child)
            t.parent = c;
        v.push_back(t);
    }
    return v;
}

TEST_F(StringsDtmResave, ASurfaceMadeAgainAfterASaveIsSavedAndOpensWithoutError) {
    const std::string path =
        Family({{"ROAD", "KERB", ResavedAlong(260, 900, false)}, {"KERB", "", ResavedAlong(260, 905, true)}});
    Select(path, "ROAD");
    const std::string script = Surface(2) + "; check 10274; uncheck 10364; check 10389";
    Convert(script);
    ASSERT_EQ(NamesOn(2).size(), 520u);
    uiClearAnswers();
    terrainSaveFile();
    ASSERT_EQ(dbfTerrainIsOpen(), 1);

    uiQueueAnswer(IDYES);  // go on with the selected string
    uiQueueAnswer(IDOK, script);
    uiQueueAnswer(IDYES);  // clear the surface
    stringsDtm();
    ASSERT_EQ(NamesOn(2).size(), 520u);
    uiClearAnswers();
    const std::size_t before = uiModalRecords().size();
    terrainSaveFile();
    for (std::size_t i = before; i < uiModalRecords().size(); ++i)
        ADD_FAILURE() << uiModalRecords()[i].caption << ": " << uiModalRecords()[i].text;
    ASSERT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_EQ(NamesOn(2).size(), 520u);
    SURVCOORD rec{};
    EXPECT_TRUE(Named("KERB260", rec));
}

TEST_F(StringsDtmResave, AClearedSurfaceIsSavedAndOpensWithoutError) {
    const std::string path =
        Family({{"ROAD", "KERB", ResavedAlong(260, 900, false)}, {"KERB", "", ResavedAlong(260, 905, true)}});
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10274; uncheck 10364; check 10389");
    uiQueueAnswer(IDYES);
    EXPECT_TRUE(stringsClearSurface(2));
    uiClearAnswers();
    const std::size_t before = uiModalRecords().size();
    terrainSaveFile();
    for (std::size_t i = before; i < uiModalRecords().size(); ++i)
        ADD_FAILURE() << uiModalRecords()[i].caption << ": " << uiModalRecords()[i].text;
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
}

}  // namespace
