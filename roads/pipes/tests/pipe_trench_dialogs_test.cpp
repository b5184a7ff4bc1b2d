// The trench volume dialogs through their runner: the hard and rock layer
// boxes follow their ticks, OK stores the settings as the job keeps them
// and refuses a trench layer the volumes read, the depth categories' table
// stores its thicknesses, and each dialog opens its own help page.

#include <filesystem>
#include <fstream>

#include "core/defaults.h"
#include "core/grid_window.h"
#include "pipes/pipe_trench_depth_dlg.h"
#include "pipes/pipe_trench_settings.h"
#include "pipes/pipe_trench_volume_dlg.h"
#include "platform/ui/modal_answers.h"
#include "runners/pipe_runners.h"
#include "trench_road_fixture.h"

namespace {

// Reads a key of the job's Pipes section back as text. The default is empty, so a key that was not
// stored compares as an empty string.
std::string TrenchJobKey(const char* key) {
    char text[160] = "";
    coreGetJobDefault("Pipes", key, "", text, sizeof text);
    return text;
}

}  // namespace

class TrenchDialogs : public tTrenchRoadTest {};

TEST_F(TrenchDialogs, TheHardAndRockBoxesFollowTheirTicks) {
    using D = CPipeVolumeDlg;
    // Only the first element names std::pair; it fixes the element type, so the rest can be bare
    // braces.
    for (auto [hard, rock] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        // The trace reads as two digits, hard then rock: 10 is hard ticked and rock not.
        SCOPED_TRACE(hard * 10 + rock);
        // The ticks have to be in the module's values before Create, because the new window is
        // checked against them straight away.
        roadModules().pipe.hardInUse = hard;
        roadModules().pipe.rockInUse = rock;
        D dialog(m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        EXPECT_EQ(dialog.GetDlgItem(D::kHard)->IsWindowEnabled() != FALSE, hard != 0);
        EXPECT_EQ(dialog.GetDlgItem(D::kRock)->IsWindowEnabled() != FALSE, rock != 0);
        // The user's click on the hard tick.
        dialog.CheckDlgButton(D::kHardOn, hard ? BST_UNCHECKED : BST_CHECKED);
        // CheckDlgButton changes the tick without notifying the dialog, so the click message is
        // sent by hand. The hard box must then flip while the rock box stays as it was.
        dialog.SendMessage(WM_COMMAND, MAKELONG(D::kHardOn, BN_CLICKED), 0);
        EXPECT_EQ(dialog.GetDlgItem(D::kHard)->IsWindowEnabled() != FALSE, hard == 0);
        EXPECT_EQ(dialog.GetDlgItem(D::kRock)->IsWindowEnabled() != FALSE, rock != 0);
        dialog.DestroyWindow();
    }
}

TEST_F(TrenchDialogs, OkStoresTheSettingsAsTheJobKeepsThem) {
    coreSetJobDefault("Pipes", "Volumes", "A1,B2,1.500,0,0,2,3,4");
    WriteDesign(1, "[ManHoleCoord]\nA1=1,2\nB2=3,4\n");
    dbfResetDesFile();
    // Names cut to the 23 characters the pipe sheet keeps; commas left out.
    uiQueueAnswer(IDOK,
                  "type 1019 MANHOLE-NAME-OF-23-CHARS; type 1104 B,2; check 1248; select 1249 Layer 6; "
                  "check 1250; select 1251 Layer 7; select 1252 Layer 8; select 1247 Layer 5; type 1093 0.75");
    ASSERT_EQ(DisplayPipeVolumeDlg(), 1);
    // The fields are start, stop, width, hard tick, rock tick, hard layer, rock layer and trench
    // layer. Commas separate them, so B,2 is stored as B2, though the module's value below keeps
    // its comma.
    EXPECT_EQ(TrenchJobKey("Volumes"), "MANHOLE-NAME-OF-23-CHAR,B2,0.750,1,1,6,7,8");
    // The base surface has a key of its own, outside the Volumes list.
    EXPECT_EQ(TrenchJobKey("BaseSurf"), "5");
    const PipeValues& v = roadModules().pipe;
    EXPECT_EQ(v.startManhole, "MANHOLE-NAME-OF-23-CHAR");
    EXPECT_EQ(v.stopManhole, "B,2");
    EXPECT_EQ(v.trenchLayer, 8);

    uiClearAnswers();
    // The width of 3 is typed and then cancelled, so the stored 0.750 has to survive.
    uiQueueAnswer(IDCANCEL, "type 1093 3");
    ASSERT_EQ(DisplayPipeVolumeDlg(), 0);
    EXPECT_EQ(TrenchJobKey("Volumes"), "MANHOLE-NAME-OF-23-CHAR,B2,0.750,1,1,6,7,8");
}

TEST_F(TrenchDialogs, ATrenchLayerTheVolumesReadIsRefused) {
    struct Case {
        const char* name;
        const char* script;
        bool refused;
    };
    // Each case starts from hard layer 2, rock layer 3 and trench layer 4, both ticks off. A clash
    // comes from moving the trench to layer 1 or a ticked layer to 4; an unticked layer may share
    // the trench's number.
    const Case cases[] = {
        {"the ground layer", "select 1252 Layer 1", true},
        {"the hard layer in use", "check 1248; select 1249 Layer 4", true},
        {"the rock layer in use", "check 1250; select 1251 Layer 4", true},
        {"the hard layer not in use", "uncheck 1248; select 1249 Layer 4", false},
    };
    WriteDesign(1, "[ManHoleCoord]\nMH1=1,2\nMH2=3,4\n");
    dbfResetDesFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since an accepted dialog overwrites it.
        coreSetJobDefault("Pipes", "Volumes", "MH1,MH2,1.200,0,0,2,3,4");
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        // A refusal keeps the dialog open, so that path uses all three answers and ends in 0. An
        // accepted OK uses only the first, and the leftovers are cleared on the next pass.
        uiQueueAnswer(IDOK);      // the refusal, when there is one
        uiQueueAnswer(IDCANCEL);  // then the dialog given up
        EXPECT_EQ(DisplayPipeVolumeDlg(), c.refused ? 0 : 1);
        const std::vector<std::string> refusal = {"Error: " + std::string(kTrenchLayerClash)};
        EXPECT_EQ(tMessageBoxTexts(), c.refused ? refusal : std::vector<std::string>{});
        EXPECT_EQ(TrenchJobKey("Volumes"), c.refused ? "MH1,MH2,1.200,0,0,2,3,4" : "MH1,MH2,1.200,0,0,4,3,4");
    }
}

TEST_F(TrenchDialogs, TheDepthTableStoresItsThicknesses) {
    using D = CPipeDepthCategoryDlg;
    // Grid rows count from 1 and the array from 0: index 19 is row 20, and the fifth value of
    // Cat16-20.
    roadModules().pipe.depthCategories[19] = 2.25;
    {
        // Unedited, OK writes the thicknesses as they are.
        D dialog(m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        ASSERT_NE(dialog.Grid(), nullptr);
        EXPECT_DOUBLE_EQ(dialog.Grid()->GetNumberRC(1, 1), 1.5);
        EXPECT_DOUBLE_EQ(dialog.Grid()->GetNumberRC(20, 1), 2.25);
        dialog.OnOK();
    }
    EXPECT_EQ(TrenchJobKey("Cat1-5"), "1.500,0.500,0.500,0.500,0.500");
    EXPECT_EQ(TrenchJobKey("Cat16-20"), "0.500,0.500,0.500,0.500,2.250");
    {
        D dialog(m_frame.get());
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        // Row 3 is the third value of Cat1-5 and row 11 the first of Cat11-15, so the edits land
        // in two different keys.
        dialog.Grid()->SetNumberRC(3, 1, 0.75);
        dialog.Grid()->SetNumberRC(11, 1, 1.0);
        dialog.Grid()->SetModifiedFlag(true);
        dialog.OnOK();
    }
    EXPECT_EQ(TrenchJobKey("Cat1-5"), "1.500,0.500,0.750,0.500,0.500");
    EXPECT_EQ(TrenchJobKey("Cat11-15"), "1.000,0.500,0.500,0.500,0.500");
    EXPECT_DOUBLE_EQ(roadModules().pipe.depthCategories[2], 0.75);
}

TEST_F(TrenchDialogs, SetDepthsOpensTheDepthTableAndEachDialogItsHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const char* page : {"Trench_Volumes_Dialog.htm", "Depth_Categories_Dialog.htm"})
        std::ofstream(pages / page) << "<html></html>";
    // End code 0 presses the button and leaves the volume dialog open. The second answer goes to
    // the depth table opened over it, the third to the volume dialog again.
    uiQueueAnswer(0, "press 1253");
    uiQueueAnswer(IDOK, "press 9");  // the depth table, its help, OK
    uiQueueAnswer(IDCANCEL, "press 9");
    ASSERT_EQ(DisplayPipeVolumeDlg(), 0);
    std::vector<std::string> shown;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "Dialog" || r.kind == "Help")
            shown.push_back(r.kind + " " + r.text);
    // A dialog is recorded when it ends, so each help page comes before its dialog, and the inner
    // depth table before the outer volume dialog.
    EXPECT_EQ(shown, (std::vector<std::string>{"Help Vazuv/Dialogs/Depth_Categories_Dialog.htm", "Dialog 153",
                                               "Help Vazuv/Dialogs/Trench_Volumes_Dialog.htm", "Dialog 158"}));
    // The depth table's own OK stored its thicknesses, although the volume dialog around it was
    // cancelled.
    EXPECT_EQ(TrenchJobKey("Cat1-5"), "1.500,0.500,0.500,0.500,0.500");
}
