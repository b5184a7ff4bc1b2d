// The skew section words through the command engine on a project's road:
// Cancel in their dialog ends them with the prompt line cleared; OK on a
// pipe database whose table is gone inserts nothing and leaves the design
// file's range as it was.

#include <gtest/gtest.h>

#include <string>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

class RoadSkewSectionWords : public RoadProjectTest {
protected:
    static std::string DesignRange() {
        char range[128] = "";
        dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
        return range;
    }
};

TEST_F(RoadSkewSectionWords, CancelInEitherDialogEndsTheWordWithThePromptCleared) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double) {}));
    for (const char* word : {"ROADINDEXGRAPHICALINSERT", "ROADINDEXINSERTFROMPIPES"}) {
        SCOPED_TRACE(word);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_EQ(DialogShown(), "Graphical Chainage Insert");
        EXPECT_EQ(cadLibrary().prompt, "");
        EXPECT_EQ(DesignRange(), "0,40");
    }
}

TEST_F(RoadSkewSectionWords, PipesOfATableThatIsGoneInsertNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double) {}));
    coreSetJobDefault("PipeDatabase", "Line1", ("Gone," + Job("Gone.dbf")).c_str());
    coreSetJobDefaultInt("Terrain", "StoreSurf", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1870 Layer 4");
    Frame().Engine().ExecuteLine("ROADINDEXINSERTFROMPIPES", nullptr);
    EXPECT_EQ(DialogShown(), "Graphical Chainage Insert");
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "StoreSurf", 0), 4);
    EXPECT_EQ(DesignRange(), "0,40");
    dbfRoadOpen();
    double chainage = 0;
    EXPECT_NE(dbfFindChainage(chainage, 1), 0u);
    double next = chainage;
    dbfNextChainage(next, 1);
    EXPECT_EQ(next, 20);
}
