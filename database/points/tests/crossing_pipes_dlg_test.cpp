#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "watched_crossing_pipes_dlg.h"

namespace {

class CrossingPipes : public DatabaseTest {
protected:
    std::string Stored() {
        char value[64] = {};
        coreGetJobDefault("LongSection", "CrossingPipes", "", value, sizeof value);
        return value;
    }
};

TEST_F(CrossingPipes, AStoredSelectionIsListedWithItsRoad) {
    coreSetJobDefault("LongSection", "CrossingPipes", "9,3");
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    ASSERT_EQ(dialog.Ok(), IDOK);
    EXPECT_EQ(dialog.m_plot, (Entries{"Sewer", "Pipe"}));
    EXPECT_EQ(dialog.m_road, 3);
    EXPECT_EQ(dialog.m_mask, 9);
    EXPECT_EQ(Stored(), "9,3");
}

TEST_F(CrossingPipes, TheAvailableServicesFollowTheProject) {
    coreSetJobDefault("Global", "Water", "<none>");
    coreSetJobDefault("PipeDatabase", "Line1", "Telkom,cables.dbf");
    coreSetJobDefault("PipeDatabase", "Line2", "Gas,gas.dbf");
    coreSetJobDefault("PipeDatabase", "Line4", "Fibre,after a gap.dbf");  // never seen
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok();
    EXPECT_EQ(dialog.m_available, (Entries{"Pipe", "Telkom", "Gas"}));
    WatchedCrossingPipesDlg noPipe(&Frame(), 4);
    noPipe.Ok();
    EXPECT_EQ(noPipe.m_available, (Entries{"Telkom", "Gas"}));
}

TEST_F(CrossingPipes, KindFourHidesPipeButKeepsAStoredPipe) {
    coreSetJobDefault("LongSection", "CrossingPipes", "8,2");
    WatchedCrossingPipesDlg dialog(&Frame(), 4);
    dialog.Ok();
    EXPECT_EQ(dialog.m_plot, (Entries{"Pipe"}));
    EXPECT_TRUE(dialog.m_roadEnabled);
    EXPECT_EQ(dialog.m_mask, 8);
}

TEST_F(CrossingPipes, AServiceSelectedTwiceIsListedOnce) {
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    ASSERT_EQ(dialog.Ok("select 1818 Water; press 1786; press 1786; select 1818 Pipe; press 1786"), IDOK);
    EXPECT_EQ(dialog.m_plot, (Entries{"Water", "Pipe"}));
    EXPECT_TRUE(dialog.m_roadEnabled);
    EXPECT_EQ(dialog.m_mask, 4 | 8);
    EXPECT_EQ(Stored(), "12,1");
}

TEST_F(CrossingPipes, RemovingPipeDisablesTheRoads) {
    coreSetJobDefault("LongSection", "CrossingPipes", "12,2");
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok("select 1711 Pipe; press 1710");
    EXPECT_EQ(dialog.m_plot, (Entries{"Water"}));
    EXPECT_FALSE(dialog.m_roadEnabled);
    EXPECT_EQ(Stored(), "4,2");
}

TEST_F(CrossingPipes, RemoveTakesOnlyTheEntryTheUserSelected) {
    coreSetJobDefault("LongSection", "CrossingPipes", "13,2");
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok("select 1711 Water; press 1710; press 1710");
    EXPECT_EQ(dialog.m_plot, (Entries{"Sewer", "Pipe"}));
    EXPECT_EQ(Stored(), "9,2");
}

TEST_F(CrossingPipes, APipeDatabaseNamedLikeAServiceSetsTheServicesBit) {
    coreSetJobDefault("PipeDatabase", "Line1", "Gas,gas.dbf");
    coreSetJobDefault("PipeDatabase", "Line2", "Water,mains.dbf");
    coreSetJobDefault("PipeDatabase", "Line3", "Fibre,fibre.dbf");
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok("select 1818 Water; press 1786; select 1818 Fibre; press 1786");
    EXPECT_EQ(dialog.m_mask, CCrossingPipesDlg::kWater | (CCrossingPipesDlg::kFirstPipeDatabase << 2));
}

TEST_F(CrossingPipes, AnEmptySelectionReturnsNothingSoTheCallerSwitchesOff) {
    coreSetJobDefault("LongSection", "CrossingPipes", "4,1");
    uiQueueAnswer(IDOK, "select 1711 Water; press 1710");
    EXPECT_EQ(dbfDisplayPipeCrossingDlg(nullptr, 0), 0);
    EXPECT_EQ(Stored(), "0,1");
}

TEST_F(CrossingPipes, CancelKeepsTheProject) {
    coreSetJobDefault("LongSection", "CrossingPipes", "4,1");
    uiQueueAnswer(IDCANCEL, "select 1711 Water; press 1710");
    EXPECT_EQ(dbfDisplayPipeCrossingDlg(nullptr, 0), 0);
    EXPECT_EQ(Stored(), "4,1");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dbfDisplayPipeCrossingDlg(nullptr, 0), 4);
}

TEST_F(CrossingPipes, AStoredRoadTheListDoesNotHoldIsTheFirst) {
    struct tCase {
        const char* stored;
        const char* kept;
    };
    const tCase cases[] = {
        {"8,100", "8,100"}, {"8,101", "8,1"}, {"8,0", "8,1"}, {"8,-3", "8,1"},
        {"8", "8,1"},       {"4,7", "4,1"},   {"x,5", "0,1"}, {"", "0,1"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.stored);
        coreSetJobDefault("LongSection", "CrossingPipes", c.stored);
        WatchedCrossingPipesDlg dialog(&Frame(), 0);
        ASSERT_EQ(dialog.Ok(), IDOK);
        EXPECT_EQ(Stored(), c.kept);
    }
}

TEST_F(CrossingPipes, APipeDatabaseMatchesItsNameExactly) {
    coreSetJobDefault("PipeDatabase", "Line1", "sewer,old.dbf");
    coreSetJobDefault("PipeDatabase", "Line2", ",unnamed.dbf");
    coreSetJobDefault("PipeDatabase", "Line3", "sewer,copy.dbf");
    coreSetJobDefault("LongSection", "CrossingPipes",
                      std::to_string(CCrossingPipesDlg::kFirstPipeDatabase << 1).c_str());
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok("select 1818 sewer; press 1786");
    EXPECT_EQ(dialog.m_available, (Entries{"Water", "Pipe", "sewer", "sewer"}));
    EXPECT_EQ(dialog.m_plot, (Entries{"sewer"}));
    EXPECT_EQ(dialog.m_mask,
              CCrossingPipesDlg::kFirstPipeDatabase | (CCrossingPipesDlg::kFirstPipeDatabase << 2));
}

TEST_F(CrossingPipes, TheButtonsAndListsHaveTipsAndHelp) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Plot_Menu" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Crossing_Pipes_Dialog.htm") << "<html></html>";
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok();
    const std::map<int, std::string> tips{
        {CCrossingPipesDlg::kRemove,
         "Click this button to Remove a selected entry in the \"Plot Crossings\" list"},
        {CCrossingPipesDlg::kPlotList,
         "This List contains all the services for which crossing pipes will be drawn"},
        {CCrossingPipesDlg::kRoadCombo, "Select the road containing the Pipe Data, if \"Pipe\" is selected"},
        {CCrossingPipesDlg::kSelect,
         "Click this button to Move a selected service in the \"Available\" list to the \"Plot Crossings\" "
         "list"},
        {CCrossingPipesDlg::kAvailableList, "This List contains all the available services in this project"},
        {CCrossingPipesDlg::kRoadLabel, ""},
        {IDOK, ""},
    };
    EXPECT_TRUE(dialog.m_tipsShown);
    EXPECT_EQ(dialog.m_tips, tips);
    ASSERT_EQ(dialog.m_help.size(), 1u);
    EXPECT_EQ(dialog.m_help[0].kind, "Help");
    EXPECT_EQ(dialog.m_help[0].caption, (m_program / "Tevan6.chm").string());
    EXPECT_EQ(dialog.m_help[0].text, "Plot_Menu/Dialogs/Crossing_Pipes_Dialog.htm");
}

// A program set up for few roads and no tool tips.
class CrossingPipesOfFewRoads : public CrossingPipes {
protected:
    void WriteProgramDefaults() override {
        coreSetDefaultInt("Vazuv", "MaxRoads", 3);
        coreSetDefaultInt("Global", "ToolTips", 0);
    }
};

TEST_F(CrossingPipesOfFewRoads, TheRoadsAreTheProgramsNumberOfTheProjectsRoads) {
    coreSetJobDefault("RoadList", "Road2", "Main Street");
    coreSetJobDefault("RoadList", "Road4", "Bypass");
    coreSetJobDefault("LongSection", "CrossingPipes", "8,3");
    WatchedCrossingPipesDlg dialog(&Frame(), 0);
    dialog.Ok();
    EXPECT_EQ(dialog.m_roadNames, (Entries{"Road 1", "Main Street", "Road 3"}));
    EXPECT_EQ(dialog.m_road, 3);
    EXPECT_FALSE(dialog.m_tipsShown);
    coreSetJobDefault("LongSection", "CrossingPipes", "8,4");
    WatchedCrossingPipesDlg beyond(&Frame(), 0);
    beyond.Ok();
    EXPECT_EQ(Stored(), "8,1");
}

}  // namespace
