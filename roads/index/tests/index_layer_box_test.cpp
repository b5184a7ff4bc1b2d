// The index dialogs' layer lists when the project holds no layer of the
// road (0 or below): the list is still there to choose from.

#include "index/record_editor_runners.h"
#include "runners/index_runners.h"
#include "index_road_fixture.h"
#include "roads/road_index.h"
#include "shell/module_values.h"

class IndexLayerBox : public tIndexRoadTest {};

TEST_F(IndexLayerBox, AProjectLayerOfNoneStillOffersTheRoadsLayers) {
    const struct {
        const char* held;
        const char* choice;
        const char* listed;
    } cases[] = {
        {"0", "; select 1197 Layer 2", "  Listing :- Layer 2"},
        {"-3", "; select 1197 Layer 2", "  Listing :- Layer 2"},
        {"0", "", "  Listing :- Layer 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.held) + c.choice);
        coreSetJobDefault("Vazuv", "WorkSurf", c.held);
        m_report->Clear();
        uiQueueAnswer(IDOK, Range(20, 20) + c.choice);
        roadIndexListSurfaceRecords();
        ASSERT_GT(Report().size(), 3u);
        EXPECT_EQ(Report()[3], c.listed);
    }

    // The record editors' layer dialog, opened on a work layer of 0.
    roadModules().index.workLayer = 0;
    uiQueueAnswer(IDOK, "select 1028 Layer 5");
    EXPECT_EQ(DisplayIXLayerDetailsDlg(), 1);
    EXPECT_EQ(roadModules().index.workLayer, 5);

    // The batter details and batch insertion dialogs, their runners reading
    // a project work layer of 0.
    coreSetJobDefault("Vazuv", "WorkSurf", "0");
    const struct {
        int (*display)();
        const char* script;
    } dialogs[] = {
        {&DisplayIXBatterDetailsDlg, "select 1028 Layer 4"},
        {&DisplayIXBatchInsertDlg, "check 1161; select 1028 Layer 4"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.script);
        roadModules().index.workLayer = 0;
        uiQueueAnswer(IDOK, d.script);
        EXPECT_EQ(d.display(), 1);
        EXPECT_EQ(roadModules().index.workLayer, 4);
    }
}
