// "Road Track Generator" through its runner: the range, offset, pen and
// layer shown and taken back, the range and offset stored on OK only.

#include "alignment_dialog_fixture.h"
#include "cad/window/cad_window.h"
#include "horizontal/alignment_dialog_runners.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/track_gen_dlg.h"
#include "shell/walk_settings.h"

using TG = CTrackGenDlg;

// Gives each test the same start: a range of 0 to 612.5, pen 6 and three layers. The values are
// program-wide, so TearDown puts them back.
class TrackDialog : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        // The CAD window keeps its layer names in capitals.
        for (const char* name : {"Kerbs", "Tracks", "Fences"})
            Cad().gsAddLayer(name);
        // Tracks was added between the other two, so a list that merely opened on its first or
        // last entry would be noticed.
        Cad().gsSetCurrentLayer(Cad().gsGetLayerIndexFromName("Tracks"));
        roadWalkSettings().startChainage = 0;
        roadWalkSettings().stopChainage = 612.5;
        horDialogValues().trackPen = 6;
    }
    void TearDown() override {
        horDialogValues() = {};
        roadWalkSettings() = {};
        AlignmentDialogTest::TearDown();
    }
    CCadWindow& Cad() { return *roadState().cad; }
};

TEST_F(TrackDialog, TheLayerListOpensOnTheCurrentLayerAndOkStoresTheOffsetAsEntered) {
    dbfSetRoadDefault("Vazuv", "Turn", "1.25");
    horDialogValues().trackOffset = 99;
    Open<TG>();
    CComboBox& layers = *static_cast<CComboBox*>(m_dialog->GetDlgItem(TG::kLayer));
    EXPECT_EQ(layers.GetCount(), Cad().gsGetLayerCount());
    EXPECT_EQ(layers.GetCurSel(), Cad().gsGetLayerIndexFromName("Tracks"));
    m_dialog->DestroyWindow();

    // The layer is picked by its capital spelling, as the list shows the names the CAD window
    // keeps.
    uiQueueAnswer(IDOK, "type 1222 20; type 1356 -3.5; select 1028 FENCES");
    EXPECT_TRUE(DisplayTrackGenDlg());
    EXPECT_EQ(Design("Vazuv", "Turn"), "-3.500");
    // Just the start was typed; the stop is the 612.5 from SetUp, written with three decimals.
    EXPECT_EQ(Design("Vazuv", "Range"), "20.000,612.500");
    const HorDialogValues& v = horDialogValues();
    EXPECT_EQ(v.trackOffset, -3.5);
    EXPECT_EQ(v.trackLayer, Cad().gsGetLayerIndexFromName("Fences"));
    EXPECT_EQ(v.trackPen, 6);
    EXPECT_EQ(roadWalkSettings().startChainage, 20);
}

TEST_F(TrackDialog, TheRunnerShowsTheStoredOffsetAndCancelStoresNothing) {
    dbfSetRoadDefault("Vazuv", "Turn", "1.25");
    uiQueueAnswer(IDCANCEL, "type 1356 -3.5; type 1223 100");
    EXPECT_FALSE(DisplayTrackGenDlg());
    // The runner loads the stored 1.25 into the shared values before the dialog opens, and Cancel
    // leaves it there instead of the typed -3.5.
    EXPECT_EQ(horDialogValues().trackOffset, 1.25);
    EXPECT_EQ(Design("Vazuv", "Turn"), "1.25");
    EXPECT_EQ(Design("Vazuv", "Range"), "<none>");
    EXPECT_EQ(roadWalkSettings().stopChainage, 612.5);
}

// The first OK only corrects: -1500 becomes the limit -1000 in the field, the window stays open
// and no offset is stored.
TEST_F(TrackDialog, AnOffsetBeyondAKilometreIsPutBack) {
    Open<TG>();
    uiQueueAnswer(IDOK);
    SetText(TG::kOffset, "-1500");
    Click(IDOK);
    EXPECT_TRUE(m_dialog->IsWindow());
    EXPECT_EQ(Text(TG::kOffset), "-1000.000");
    EXPECT_EQ(Design("Vazuv", "Turn"), "<none>");
}
