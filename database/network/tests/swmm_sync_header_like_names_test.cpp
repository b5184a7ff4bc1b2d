#include <gtest/gtest.h>

#include "database/network/swmm_sync.h"
#include "swmm_sync_fixture.h"

namespace {

class SwmmHeaderLikeNames : public SwmmSyncTest {};

// A name beginning with "[" makes its rebuilt line read as a section header.
// Every line the rebuild writes after it is still found where the list looks
// for its section, as it is after a save; none goes missing.
TEST_F(SwmmHeaderLikeNames, RebuiltLinesAreFoundInTheSectionTheListFinds) {
    struct Case {
        const char* node;   // a junction, or an outfall without next node
        const char* input;
        const char* section;
        const char* line;
    } cases[] = {
        // The junction's line is the only XSECTIONS header: the cross
        // sections were dropped.
        {"[XSECTIONS]", "[JUNCTIONS]\n[CONDUITS]\n[COORDINATES]\n", "XSECTIONS", "LJ1"},
        // The outfall's line comes before the real SUBCATCHMENTS header.
        {"[SUBCATCHMENTS]", "[OUTFALLS]\n[SUBCATCHMENTS]\n", "SUBCATCHMENTS", "S1"},
    };
    for (const Case& c : cases) {
        const bool outfall = std::string(c.node) == "[SUBCATCHMENTS]";
        Row header = {{"NODE", c.node}, {"FIX_INVERT", "10"}, {"LENGTH", "10"}, {"NO", "1"}};
        if (!outfall)
            header["NEXT_NODE"] = "J2";
        Open({header,
              {{"NODE", "J1"},
               {"NEXT_NODE", outfall ? c.node : "J2"},
               {"FIX_INVERT", "11"},
               {"LENGTH", "10"},
               {"NO", "1"},
               {"SUBCATCH", "S1"}},
              {{"NODE", "J2"}, {"FIX_INVERT", "8"}}},
             "", c.input);
        ASSERT_EQ(dbfSwmmUpdateFileFromDB(false), 1) << c.node;
        EXPECT_NE(dbfStormGetSwmmFile()->Get(c.section, c.line), nullptr) << c.node;
        char name[MAX_PATH] = {};
        dbfStormGetSwmmFile()->GetFileName(name);
        SWMM_LIST saved(name, "  ");
        EXPECT_NE(saved.Get(c.section, c.line), nullptr) << c.node << "\n" << SavedInput();
        uiClearAnswers();
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDNO);
        dbfStormCloseFile(false);
    }
}

}  // namespace
