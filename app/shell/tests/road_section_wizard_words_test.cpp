// The section wizard's seven words through the command engine on a
// project's road: each opens the wizard, walks the range with the details
// its page shows and lists each chainage under its own title; point removal
// and layer deduction are followed into the store layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "platform/ui/property_sheet.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadSectionWizardWords : public RoadProjectTest {
protected:
    // Three chainages, a six-point section on layer 1 and two points on
    // layer 2 at each.
    void OpenSiteWithSections() {
        OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double c) {
            XSECTION process = Section(c, {{-12, 98}, {-6, 99.5}, {-3, 100}, {0, 100.2}, {4, 99.9}, {11, 98.4}});
            dbfStoreSect(c, 1, &process);
            XSECTION store = Section(c, {{-5, 90}, {5, 90}});
            dbfStoreSect(c, 2, &store);
        });
    }
    static std::vector<double> StoredOffsets(double chainage) {
        dbfRoadInit(1, 1);
        EXPECT_EQ(dbfRoadOpen(), 1);
        double c = chainage;
        dbfFindChainage(c, 1);
        XSECTION s{};
        s.capacity = kSectionCapacity;
        dbfGrabSect(c, 2, &s);
        dbfRoadClose();
        std::vector<double> offsets;
        for (int i = 0; i < s.count; ++i)
            offsets.push_back(s.points[i].offset);
        return offsets;
    }
};

TEST_F(RoadSectionWizardWords, EachWordWalksTheRangeUnderItsTitle) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithSections());
    // Each chainage of the range listed as a pair; interpolation without
    // storing lists its level at 2 m, between (0, 100.2) and (4, 99.9).
    const std::vector<std::string> pairs = {"  Station :- 0.000     ", "  Station :- 20.000    ",
                                            "  Station :- 40.000    "};
    const std::vector<std::string> levels = {"       0.000      100.050", "      20.000      100.050",
                                             "      40.000      100.050"};
    const struct {
        const char* word;
        const char* title;
        const std::vector<std::string>& lines;
    } words[] = {
        {"ROADSECTIONELEVATIONINTERPOLATE", "  Elevation Interpolation", levels},
        {"ROADSECTIONREMOVEPOINTS", "  Point Removal", pairs},
        {"ROADSECTIONTRANSFERPOINTS", "  Point Transfer", pairs},
        {"ROADSECTIONABSOLUTECHANGE", "  Absolute Changes", pairs},
        {"ROADSECTIONEXPANDSHRINK", "  Expand \\ Shrink", pairs},
        {"ROADSECTIONBOXDEDUCT", "  Layerwork Box Deduction", pairs},
        {"ROADSECTIONLAYERDEDUCT", "  Layer Deduction", pairs},
    };
    coreSetJobDefault("Vazuv", "InterpOff", "2.000");
    coreSetJobDefaultInt("Vazuv", "InterpLayer", 0);
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        // Stored to layer 2, whole range, by offsets -5 to 5; nothing stored.
        coreSetJobDefault("Vazuv", "ManipSwitch", "0,0,0,1,0");
        coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-1,1");
        Frame().OutputBar().GetOutputWnd(0)->Clear();
        uiClearAnswers();
        // Next to the details page, Finish there; the report's destinations.
        uiQueueAnswer(ID_WIZFINISH, "press 12324");
        uiQueueAnswer(IDOK);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), "Section Wizard");
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 2u);
        EXPECT_EQ(report[0], w.title);
        EXPECT_EQ(report[1], "  " + std::string(std::string(w.title).size() - 2, '='));
        std::vector<std::string> listed;
        for (const std::string& line : report)
            if (std::find(w.lines.begin(), w.lines.end(), line) != w.lines.end())
                listed.push_back(line);
        EXPECT_EQ(listed, w.lines);
    }
    // Nothing was stored with "Store to layer" off.
    EXPECT_EQ(StoredOffsets(20), (std::vector<double>{-5, 5}));
}

TEST_F(RoadSectionWizardWords, PointRemovalStoresWhatIsLeftAndACancelledWizardNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithSections());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-1,1");
    uiQueueAnswer(IDCANCEL);
    Frame().Engine().ExecuteLine("ROADSECTIONREMOVEPOINTS", nullptr);
    EXPECT_EQ(StoredOffsets(20), (std::vector<double>{-5, 5}));
    uiClearAnswers();
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADSECTIONREMOVEPOINTS", nullptr);
    EXPECT_EQ(StoredOffsets(20), (std::vector<double>{-12, -6, 11}));
    const std::vector<std::string> report = Report();
    EXPECT_NE(std::find(report.begin(), report.end(), "  Station :- 40.000    "), report.end());
}

TEST_F(RoadSectionWizardWords, BoxDeductionStoresTheBoxMetAtTheLeftBatter) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithSections());
    // By offsets -5 to 5, 0.3 deep, both batters tried, the points outside
    // kept. On the left the bottom line runs parallel to the segment holding
    // -5 and meets the next one out at -9.6; on the right it runs parallel to
    // the last segment and the box steps up at 5.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    coreSetJobDefault("Vazuv", "Process", "-5.000,5.000,-1,1");
    coreSetJobDefault("Vazuv", "BoxDeduct", "0.300,1,1,1");
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("ROADSECTIONBOXDEDUCT", nullptr);
    const std::vector<double> want{-12, -9.6, -4.9999, -3, 0, 4, 4.9999, 5.0001, 11};
    for (double c : {0.0, 20.0, 40.0}) {
        const std::vector<double> got = StoredOffsets(c);
        ASSERT_EQ(got.size(), want.size()) << c;
        for (std::size_t k = 0; k < want.size(); ++k)
            EXPECT_NEAR(got[k], want[k], 1e-5) << c << " point " << k;  // stored as floats
    }
}

}  // namespace
