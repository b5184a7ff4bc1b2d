#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/network/network_table_erf.h"
#include "database/points/crossing_pipes_dlg.h"
#include "link_record_fixture.h"
#include "platform/ui/modal_answers.h"
#include "watched_crossing_pipes_dlg.h"

namespace {

class CrossingServices : public LinkRecordTest {
protected:
    void TearDown() override {
        uiClearAnswers();
        dbfErfConCloseFile(false);
        LinkRecordTest::TearDown();
    }
    // The networks the user could pick in a sewer's crossing-pipes dialog:
    // each is selected in the available list and moved over.
    static long Offered() {
        coreSetJobDefault("LongSection", "CrossingPipes", "");
        std::string script;
        for (const char* service : {"Sewer", "Storm", "Erf Connections"})
            script += "select " + std::to_string(CCrossingPipesDlg::kAvailableList) + " " + service +
                      "; press " + std::to_string(CCrossingPipesDlg::kSelect) + "; ";
        uiQueueAnswer(IDOK, script.c_str());
        return dbfDisplayPipeCrossingDlg(nullptr, 1);
    }
    // The project's sewer with its erf connections, and its storm network.
    void OpenNetworks() {
        OpenSewer({{{"NODE", "A"}}});
        OpenStorm({});
        std::string sewer = (m_jobs / "Site.sew").string();
        ASSERT_NE(dbfErfConOpenFile(sewer.data()), nullptr);
    }
};

TEST_F(CrossingServices, TheDialogOffersTheNetworksOpenHere) {
    constexpr long kSewer = CCrossingPipesDlg::kSewer, kStorm = CCrossingPipesDlg::kStorm,
                   kErf = CCrossingPipesDlg::kErfConnections;
    EXPECT_EQ(Offered(), 0);
    OpenNetworks();
    EXPECT_EQ(Offered(), kSewer | kStorm | kErf);
    dbfSewerCloseFile(false);  // the erf connections go with their sewer
    EXPECT_EQ(Offered(), kStorm);
    dbfStormCloseFile(false);
    dbfErfConCloseFile(false);
    EXPECT_EQ(Offered(), 0);
}

TEST_F(CrossingServices, ErfConnectionsComeFirstAndOnlyForTheSewersCaller) {
    OpenNetworks();
    WatchedCrossingPipesDlg sewerCaller(nullptr, 1);
    sewerCaller.Ok();
    EXPECT_EQ(sewerCaller.m_available, (Entries{"Erf Connections", "Sewer", "Storm", "Water", "Pipe"}));
    WatchedCrossingPipesDlg other(nullptr, 2);
    other.Ok("select 1818 Storm; press 1786; press 1786; select 1818 Sewer; press 1786");
    EXPECT_EQ(other.m_available, (Entries{"Sewer", "Storm", "Water", "Pipe"}));
    EXPECT_EQ(other.m_plot, (Entries{"Storm", "Sewer"}));
    EXPECT_EQ(other.m_mask, CCrossingPipesDlg::kSewer | CCrossingPipesDlg::kStorm);
}

TEST_F(CrossingServices, StoredErfConnectionsAreListedWhileTheirTablesAreOpen) {
    const std::string stored =
        std::to_string(CCrossingPipesDlg::kErfConnections | CCrossingPipesDlg::kSewer) + ",1";
    coreSetJobDefault("LongSection", "CrossingPipes", stored.c_str());
    WatchedCrossingPipesDlg closed(nullptr, 1);
    closed.Ok();
    EXPECT_EQ(closed.m_plot, (Entries{"Sewer"}));

    OpenNetworks();
    coreSetJobDefault("LongSection", "CrossingPipes", stored.c_str());
    WatchedCrossingPipesDlg open(nullptr, 1);
    open.Ok();
    EXPECT_EQ(open.m_plot, (Entries{"Sewer", "Erf Connections"}));
    EXPECT_EQ(open.m_mask, CCrossingPipesDlg::kErfConnections | CCrossingPipesDlg::kSewer);
    WatchedCrossingPipesDlg otherCaller(nullptr, 3);
    otherCaller.Ok();
    EXPECT_EQ(otherCaller.m_plot, (Entries{"Sewer"}));
}

}  // namespace
