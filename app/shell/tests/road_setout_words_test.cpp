// The six setting-out words through the command engine on a project's road:
// Cancel in the range dialog ends each before its listing; OK in its
// dialogs lists the range into the report under the listing's title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadSetOutWords : public RoadProjectTest {
protected:
    void OpenSiteWithSections() {
        OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double c) {
            XSECTION section = Section(c, {{-10.0, 99.0}, {-5.0, 100.0}, {5.0, 100.0}, {10.0, 101.0}});
            dbfStoreSect(c, 1, &section);
            dbfStoreSect(c, 2, &section);
        });
    }
};

}  // namespace

TEST_F(RoadSetOutWords, CancelEndsEachWordAndOkListsTheRange) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithSections());
    const struct {
        const char* word;
        const char* second;  // the second dialog's steps, none for the cross check
        const char* title;
    } words[] = {
        {"ROADCONSTRUCTIONPROFILEBATTERS", "press 1", "  Profile Board Data"},
        {"ROADCONSTRUCTIONOFFSETPOLES", "press 1", "  Final Surface Poles"},
        {"ROADCONSTRUCTIONRELATIVEPOLES", "press 1", "  Final Surface Poles"},
        {"ROADCONSTRUCTIONCROSSCHECK", nullptr, "  Layer\\Design Cross Check"},
        {"ROADCONSTRUCTIONFULLTABLE", "press 1039; press 1", "  Check Levels"},
        {"ROADCONSTRUCTIONCOMPARATIVETABLE", "press 1", "  Tolerance Check"},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        Frame().OutputBar().GetOutputWnd(0)->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), "Chainage Range");
        EXPECT_TRUE(Report().empty());

        const std::vector<std::string> report =
            RunAnswered(w.word, "type 1019 0; type 1020 40; uncheck 1023; press 1", w.second);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], w.title);
    }
}
