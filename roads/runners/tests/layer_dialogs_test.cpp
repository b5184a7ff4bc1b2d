// The layer selection, layerworks and road reserve dialogs through their
// runners with queued answers; the tool tips and help pages of every
// area/volume and layer dialog.

#include <filesystem>
#include <fstream>
#include <functional>

#include "area_volume_dialogs_fixture.h"
#include "asked_tool_tip.h"
#include "runners/earthworks_runners.h"
#include "runners/section_runners.h"
#include "shell/av_details_dlgs.h"
#include "shell/av_range_dlg.h"
#include "shell/av_vertical_move_dlg.h"
#include "shell/av_volume_dlg.h"
#include "shell/layer_dlgs.h"

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LayerDialogs : public AreaVolumeDialogTest {};

TEST_F(LayerDialogs, TheLayerToEditIsTakenOnOkOnly) {
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 4);
    // Picking layer 9 and then cancelling leaves the 4 that the runner loaded from BaseSurf.
    uiQueueAnswer(IDCANCEL, "select 1028 Layer 9");
    EXPECT_EQ(DisplayLayerSelectDlg(), 0);
    EXPECT_EQ(roadModules().section.layer, 4);
    // Made without the runner, the dialog shows the layer held in the module values.
    Open<CLayerSelectDlg>();
    EXPECT_EQ(Text(CLayerSelectDlg::kLayer), "Layer 4");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1028 Layer 9");
    EXPECT_EQ(DisplayLayerSelectDlg(), 1);
    EXPECT_EQ(roadModules().section.layer, 9);
    // The choice goes to the module value alone: the stored base layer stays 4, so the next run
    // starts from 4 again, not 9.
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "4");
}

TEST_F(LayerDialogs, TheLayerworksRangeOpensOnTheRoadsChainagesAndWritesNoFile) {
    using W = CLayWorkDlg;
    // The road has chainages 0, 10 and 20, and the stored range of 4 to 17 lies between them. Both
    // ends move up to the next one, 4 to 10 and 17 to 20; going to the nearest would have taken 4
    // to 0.
    RoadWithStates({{0, 0}, {10, 0}, {20, 0}});
    WriteDesign(1, "[Vazuv]\nRange=4,17\n");
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 2);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
    // Set beforehand to show that cancelling leaves the flag alone, while OK clears it.
    Volume().spreadsheet = 1;
    uiQueueAnswer(IDCANCEL, "select 1022 Layer 5");
    EXPECT_EQ(DisplayLayWorkDlg(), 0);
    EXPECT_EQ(Job("Vazuv", "WorkSurf"), "2");
    EXPECT_EQ(Design("Vazuv", "Range"), "4,17");
    EXPECT_EQ(Volume().spreadsheet, 1);
    Open<W>();
    EXPECT_EQ(Text(W::kStart), "10.000");
    EXPECT_EQ(Text(W::kStop), "20.000");
    EXPECT_EQ(Text(W::kBatterLayer), "Layer 2");
    EXPECT_FALSE(Enabled(W::kSpreadsheet));
    EXPECT_FALSE(Checked(W::kSpreadsheet));

    uiClearAnswers();
    // The script tries to check box 1023 as well, yet after OK the spreadsheet flag is 0:
    // layerworks writes no file.
    uiQueueAnswer(IDOK, "check 1023; select 1022 Layer 5; select 1021 Layer 3");
    EXPECT_EQ(DisplayLayWorkDlg(), 1);
    // What is stored is the range as shown, on the road's chainages, so the design's 4,17 is
    // replaced.
    EXPECT_EQ(Design("Vazuv", "Range"), "10.000,20.000");
    EXPECT_EQ(Job("Vazuv", "WorkSurf"), "5");
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "3");
    EXPECT_EQ(A().batterLayer, 5);
    EXPECT_EQ(A().baseLayer, 3);
    EXPECT_DOUBLE_EQ(A().range.start, 10);
    EXPECT_EQ(Volume().spreadsheet, 0);
    // A chainage beyond the road's last stays where it is found: the last.
    WriteDesign(1, "[Vazuv]\nRange=15,80\n");
    DisplayRoadReserveDlg(1);
    // Open makes the dialog without its runner, so the range it shows is put into the module
    // values by hand.
    A().range = {15, 80};
    Open<W>();
    EXPECT_EQ(Text(W::kStop), "20.000");
}

TEST_F(LayerDialogs, TheReserveIsSignedAndStoredOnOkOnly) {
    using R = CRoadReserveDlg;
    // The argument 1 loads the values without showing the dialog. No reserve is stored, so these
    // are the defaults checked below.
    DisplayRoadReserveDlg(1);
    Open<R>();
    const std::pair<int, const char*> shown[] = {{R::kStartChainage, "0.000"}, {R::kStartLeft, "-20.000"},
                                                 {R::kStartRight, "20.000"},   {R::kStopChainage, "100.000"},
                                                 {R::kStopLeft, "-20.000"},    {R::kStopRight, "20.000"}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Text(id), text) << id;
    // Four of the six edits are typed into. The start's right offset and the stop's left one are
    // left alone and must come through OK as 20 and -20.
    const char* answers = "type 1019 12; type 1304 -20.5; type 1307 25; type 1020 340";
    uiQueueAnswer(IDCANCEL, answers);
    EXPECT_EQ(DisplayRoadReserveDlg(0), 0);
    // The missing key, not just an unchanged value, shows that cancelling wrote nothing.
    EXPECT_EQ(Job("Areas", "Reserve"), "<none>");
    EXPECT_DOUBLE_EQ(A().reserve.startLeft, -20);
    uiClearAnswers();
    uiQueueAnswer(IDOK, answers);
    EXPECT_EQ(DisplayRoadReserveDlg(0), 1);
    // The stored order is chainage, left, right for the start and then the same for the stop, with
    // the sign of the left offsets kept.
    EXPECT_EQ(Job("Areas", "Reserve"), "12.000,-20.500,20.000,340.000,-20.000,25.000");
    const RoadReserve& r = A().reserve;
    EXPECT_DOUBLE_EQ(r.startChainage, 12);
    EXPECT_DOUBLE_EQ(r.startLeft, -20.5);
    EXPECT_DOUBLE_EQ(r.stopChainage, 340);
    EXPECT_DOUBLE_EQ(r.stopRight, 25);
    // An offset beyond 1000 m is put back into range before OK is taken.
    uiClearAnswers();
    // Pressing 1 is OK, which is refused while the offset is being put back into range. The queued
    // Cancel then ends the dialog, so the result is 0 and the left offset stays -20.
    uiQueueAnswer(IDCANCEL, "type 1306 -1500; press 1");
    EXPECT_EQ(DisplayRoadReserveDlg(0), 0);
    EXPECT_DOUBLE_EQ(A().reserve.stopLeft, -20);
}

TEST_F(LayerDialogs, EachDialogGivesItsTips) {
    // Has to be set before the dialogs are opened, since they take the setting up when they are
    // made.
    roadState().toolTips = 1;
    // The dialogs differ in type and arguments, so a row carries a function that opens its own. An
    // empty tip means that the control has none.
    const struct {
        std::function<void()> open;
        int id;
        const char* tip;
    } tips[] = {
        {[this] { Open<CAVRangeDetailsDlg>(0, 0); }, 1019,
         "Enter the first chainage of the range to process"},
        {[this] { Open<CAVRangeDetailsDlg>(0, 0); }, 1023,
         "Check this option to write the results to an ASCII file"},
        {[this] { Open<CAVBatterDetailsDlg>(); }, 1002,
         "Enter the minimum distance at which banks should end for the various conditions"},
        {[this] { Open<CAVBatterDetailsDlg>(); }, 1007,
         "Enter the batter slope (as 1 in ?) that the batter should be set to for the various conditions."},
        {[this] { Open<CAVBatterDetailsDlg>(); }, 1009,
         "Select if the minimum bank length should be checked relative to the offset from the shoulder."},
        {[this] { Open<CAVDamDetailsDlg>(); }, 1014,
         "Enter the elevation of the theoretical water level"},
        {[this] { Open<CAVOptimumDetailsDlg>(); }, 1015, ""},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, 1025,
         "Enter the start volume: POSITIVE for Fill and NEGATIVE for Cut"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, 1028,
         "Select the second layer for which volumes should be calculated"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, 1030,
         "Select the first layer for which volumes should be calculated"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, 1960,
         "Click this button for an explanation of the output"},
        {[this] { Open<CAVVerticalMove>("Move Section UP", 1); }, 1720,
         "Enter the value in metres by which the section must be moved"},
        {[this] { Open<CLayWorkDlg>(); }, 1022,
         "Select the layer for which volumes must be calculated (must be created with tamplate)"},
        {[this] { Open<CLayWorkDlg>(); }, 1023, ""},
        {[this] { Open<CRoadReserveDlg>(); }, 1307,
         "Enter the offset from the CL of the right edge of the road reserve at the end of the range"},
    };
    for (const auto& t : tips) {
        t.open();
        EXPECT_EQ(AskedToolTip(*m_dialog, t.id), t.tip) << t.id;
        // The tips show while the library's setting is on.
        EXPECT_TRUE(m_dialog->EnableToolTips(FALSE)) << t.id;
    }
    // The same dialogs are opened once more with the setting off. EnableToolTips gives back the
    // state before the call, so passing FALSE in both loops reads how the dialog was opened.
    roadState().toolTips = 0;
    for (const auto& t : tips) {
        t.open();
        EXPECT_FALSE(m_dialog->EnableToolTips(FALSE)) << t.id;
    }
}

// The limits belong to the dialog, not to the control's id: chainages 1019 and 1020 go to 10000000
// in the area and volume dialogs but to 1000000 in the layerworks and reserve dialogs.
TEST_F(LayerDialogs, EachNumberIsHeldInItsRange) {
    const struct {
        std::function<void()> open;
        std::vector<int> ids;
        const char* low;
        const char* high;
    } fields[] = {
        {[this] { Open<CAVRangeDetailsDlg>(0, 0); }, {1019, 1020}, "-10000000.000", "10000000.000"},
        {[this] { Open<CAVBatterDetailsDlg>(); }, {1000, 1001, 1002, 1003}, "0.000", "10000.000"},
        {[this] { Open<CAVBatterDetailsDlg>(); }, {1004, 1005, 1006, 1007}, "-500.000", "500.000"},
        {[this] { Open<CAVDamDetailsDlg>(); }, {1014}, "0.000", "10000.000"},
        {[this] { Open<CAVOptimumDetailsDlg>(); }, {1015}, "0.000", "1000.000"},
        {[this] { Open<CAVOptimumDetailsDlg>(); }, {1016}, "0.000", "100.000"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, {1019, 1020}, "-10000000.000", "10000000.000"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, {1025}, "-1000000.000", "1000000.000"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, {1026}, "0.000", "10.000"},
        {[this] { Open<CAVVolumeDetailsDlg>(); }, {1027}, "-200.000", "200.000"},
        {[this] { Open<CAVVerticalMove>("Move Section UP", 1); }, {1720}, "-1000.000", "1000.000"},
        {[this] { Open<CLayWorkDlg>(); }, {1019, 1020}, "-1000000.000", "1000000.000"},
        {[this] { Open<CRoadReserveDlg>(); }, {1019, 1020}, "-1000000.000", "1000000.000"},
        {[this] { Open<CRoadReserveDlg>(); }, {1304, 1305, 1306, 1307}, "-1000.000", "1000.000"},
    };
    // Both typed numbers lie outside all the ranges in the table, so each must come back as a
    // limit: edit 1026 turns -99999999 into 0.000 and 99999999 into 10.000.
    for (const auto& f : fields) {
        f.open();
        for (const int id : f.ids)
            for (const auto& [typed, shown] : {std::pair{"-99999999", f.low}, {"99999999", f.high}}) {
                SetText(id, typed);
                // The edit corrects its number on losing the focus. Setting the text moves no
                // focus, so the message is sent by hand.
                m_dialog->GetDlgItem(id)->SendMessage(WM_KILLFOCUS, 0, 0);
                EXPECT_EQ(Text(id), shown) << id << " " << typed;
            }
    }
}

// Runs each dialog through its runner, presses its Help button and compares the page that was
// opened.
TEST_F(LayerDialogs, HelpOpensEachDialogsPage) {
    const std::filesystem::path help = m_program / "Tevan6" / "Vazuv";
    // The range dialog is listed twice because its second argument changes the page: with 1 it
    // opens the manual optimisation's help.
    const struct {
        const char* page;
        std::function<void()> run;
    } runs[] = {
        {"Dialogs/AreaVol_Chainage_Range_Dialog.htm", [] { DisplayAVRangeDetailsDlg(0); }},
        {"Dialogs/Manual_Optimize_Dialog.htm", [] { DisplayAVRangeDetailsDlg(0, 1); }},
        {"Dialogs/Batter_Details_Dialog.htm", [] { DisplayAVBatterDetailsDlg(); }},
        {"Dialogs/Dam_Details_Dialog.htm", [] { DisplayAVDamDetailsDlg(); }},
        {"Dialogs/Optimisation_Details_Dialog.htm", [] { DisplayAVOptimumDetailsDlg(); }},
        {"Dialogs/Add_Template_Details_Dialog.htm", [] { DisplayAVTemplateDetailsDlg(); }},
        {"Dialogs/Volume_Calculation_Details_Dialog.htm", [] { DisplayAVVolumeDetailsDlg(nullptr); }},
        {"Dialogs/Layer_Selection_Dialog.htm", [] { DisplayLayerSelectDlg(); }},
        {"Dialogs/Layerworks_Dialog.htm", [] { DisplayLayWorkDlg(); }},
        {"Dialogs/Road_Reserve_Details_Dialog.htm", [] { DisplayRoadReserveDlg(0); }},
    };
    for (const auto& r : runs) {
        // An empty page is put where the help is looked up, so that there is a file to open; the
        // folder must exist before the file can be written.
        std::filesystem::create_directories((help / r.page).parent_path());
        std::ofstream(help / r.page) << "<html></html>";
        uiClearAnswers();
        // The script presses 9, the Help button's id, and the Cancel then ends the dialog, so no
        // settings are stored.
        uiQueueAnswer(IDCANCEL, "press 9");
        r.run();
        // The page is reported relative to the help folder's parent, hence the "Vazuv/" in front.
        EXPECT_EQ(tHelpOpened(), std::string("Vazuv/") + r.page);
    }
    // The volume dialog's picture button explains the output.
    std::filesystem::create_directories(help / "AreaVolume_Menu");
    std::ofstream(help / "AreaVolume_Menu" / "Volume_Calculations.htm") << "<html></html>";
    // Clears what the loop above left behind, so the first record below belongs to this run.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "press 1960");
    DisplayAVVolumeDetailsDlg(nullptr);
    // Stops the test here if nothing was recorded, since front() on an empty list is undefined.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().kind, "Help");
    EXPECT_EQ(uiModalRecords().front().text, "Vazuv/AreaVolume_Menu/Volume_Calculations.htm");
}
