// The six setting-out words through the command engine on a project's road:
// Cancel in the range dialog ends each before its listing; OK in its
// dialogs lists the range into the report under the listing's title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "output/output_wnd.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadSetOutWords : public ProjectTest {
protected:
    void TearDown() override {
        uiClearAnswers();
        dbfKillCurrentClass();
        uiClearAnswers();
        ProjectTest::TearDown();
    }
    void OpenSiteWithSections() {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=0,40\n"));
        dbfRoadInit(1, 1);
        uiClearAnswers();
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double c : {0.0, 20.0, 40.0}) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.x = 1000 + c;
            record.y = 5000;
            dbfStoreChg(at, &record);
            XSECTION section{};
            section.capacity = kSectionCapacity;
            section.chainage = c;
            for (const auto& [offset, level] :
                 {std::pair{-10.0, 99.0}, {-5.0, 100.0}, {5.0, 100.0}, {10.0, 101.0}})
                section.points[section.count++] = {offset, level, 0.0, 0};
            dbfStoreSect(c, 1, &section);
            dbfStoreSect(c, 2, &section);
        }
        dbfRoadClose();
    }
    std::vector<std::string> Report() {
        std::vector<std::string> lines;
        const COutputWnd& report = *Frame().OutputBar().GetOutputWnd(0);
        for (int i = 0; i < report.GetLineCount(); ++i)
            lines.push_back(report.GetLine(i));
        return lines;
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

        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1019 0; type 1020 40; uncheck 1023; press 1");
        if (w.second != nullptr)
            uiQueueAnswer(IDOK, w.second);
        uiQueueAnswer(IDOK);  // the report's destinations
        Frame().Engine().ExecuteLine(w.word, nullptr);
        const std::vector<std::string> report = Report();
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], w.title);
    }
}
