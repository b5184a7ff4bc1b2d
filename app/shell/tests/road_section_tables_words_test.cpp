// ROADSECTIONLIST and ROADSECTIONEDIT through the command engine on a
// project's road: the listing lists the range in the layout its dialog
// chose; the table editor, after the layer selection, saves a typed row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadSectionTablesWords : public RoadProjectTest {
protected:
    // Chainages 0 and 20 with three points on layer 1.
    void OpenSiteWithTwoChainages() {
        OpenSiteWithRoad("0,20", {0.0, 20.0}, [](double c) {
            XSECTION s = Section(c, {{-4.0, 99.0}, {0.0, 100.0}, {4.0, 99.5}});
            dbfStoreSect(c, 1, &s);
        });
    }
    bool Listed(const std::string& line) {
        const std::vector<std::string> report = Report();
        return std::find(report.begin(), report.end(), line) != report.end();
    }
};

TEST_F(RoadSectionTablesWords, TheListingListsTheRangeInTheChosenLayout) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithTwoChainages());
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
    uiQueueAnswer(IDOK, "press 1335; type 1104 10");
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADSECTIONLIST", nullptr);
    EXPECT_EQ(DialogShown(), "Listing Details");
    EXPECT_TRUE(Listed("  Listing Cross Sections"));
    EXPECT_TRUE(Listed("    -4.000   99.000    0.000  100.000    4.000   99.500 "));
    // 20 lies beyond the range typed.
    EXPECT_FALSE(Listed("  Station :- 20.000       Layer 1"));
    EXPECT_TRUE(Listed("  Station :- 0.000        Layer 1"));
}

TEST_F(RoadSectionTablesWords, TheTableEditorSavesAnEditedSectionWhenEscapeIsAnsweredYes) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithTwoChainages());
    uiQueueAnswer(IDOK);
    // At the next chainage the first line deleted, then Escape: the
    // question is answered Yes.
    uiQueueAnswer(IDCANCEL, "press 1173; press 1331");
    uiQueueAnswer(IDYES);
    Frame().Engine().ExecuteLine("ROADSECTIONEDIT", nullptr);
    std::vector<std::string> shown;
    for (const ModalRecord& r : uiModalRecords())
        shown.push_back(r.kind + ": " + r.caption + ": " + (r.kind == "MessageBox" ? r.text : ""));
    EXPECT_EQ(shown, (std::vector<std::string>{"Dialog: Layer Selection: ", "MessageBox: Save: Save changes to cross section",
                                               "Dialog: Editing Layer: "}));
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    XSECTION s{};
    s.capacity = kSectionCapacity;
    double c = 20;
    dbfFindChainage(c, 1);
    dbfGrabSect(c, 1, &s);
    dbfRoadClose();
    ASSERT_EQ(s.count, 2);
    EXPECT_DOUBLE_EQ(s.points[0].offset, 0.0);
    EXPECT_DOUBLE_EQ(s.points[1].offset, 4.0);
}

}  // namespace
