// The 3D view's small dialogs headless: View Surface Details through its
// runner in both modes (the fly path's controls, their tips, the road box
// and the road chosen), Hue Select's swatch, and Bitmap Dimensions' sizes
// and aspect ratio through its runner.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_pixels.h"
#include "view3d_dialog_runners.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "bitmap_size_dlg.h"
#include "hsv_dlg.h"
#include "view_surface_dlg.h"

namespace {

using VSD = CViewSurfaceDlg;

// What a dialog's controls show as OK or Cancel is pressed.
template <class Dialog>
class View3DWatchedDlg : public Dialog {
public:
    // The watched ids come first and the rest goes to the dialog's own constructor. Those
    // arguments are deduced by value, so the frame is passed as a pointer, as in dialog(ids,
    // &Frame(), mode).
    template <class... Arguments>
    explicit View3DWatchedDlg(std::vector<int> ids, Arguments... arguments)
        : Dialog(arguments...), m_ids(std::move(ids)) {}
    // The controls are read before the base class runs, because its OnOK may correct a field or
    // close the dialog and take the controls away. An OK that is refused and pressed again simply
    // overwrites the first reading.
    void OnOK() override {
        Watch();
        Dialog::OnOK();
    }
    void OnCancel() override {
        Watch();
        Dialog::OnCancel();
    }
    // Keyed by control id. A test reads these through operator[], which gives false or an empty
    // string for an id that was never watched, so an id must be in the constructor's list before
    // an expectation on it means something.
    std::map<int, bool> enabled;
    std::map<int, std::string> tips, texts;

private:
    void Watch() {
        // GetDlgItem's result is used without a check, so each id listed must be a control of that
        // dialog.
        for (int id : m_ids) {
            enabled[id] = this->GetDlgItem(id)->IsWindowEnabled() != FALSE;
            tips[id] = AskedToolTip(*this, id);
            this->GetDlgItem(id)->GetWindowText(texts[id]);
        }
    }
    std::vector<int> m_ids;
};

class View3DDialogs : public TerrainCommandTest {
protected:
    // The view settings outlive a single dialog and would carry over from one test to the next.
    // They are emptied after the base set-up so that each test starts from default values.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        terrainFamilies().view3D = {};
    }
    // Reads a project key back as text. The fallback is an empty string, so "" from here stands
    // for a key that nobody has written, which the Cancel tests rely on.
    static std::string Job(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
};

// The controls that belong to the fly path alone. The road list is among them but needs more than
// the mode: it stays off until the path is taken from a road.
const std::vector<int> kView3DFlyControls = {
    VSD::kEyeHeightLabel, VSD::kEyeHeight, VSD::kViewRadiusLabel,   VSD::kViewRadius,
    VSD::kSpeedLabel,     VSD::kSpeed,     VSD::kAccelerationLabel, VSD::kAcceleration,
    VSD::kPathFromRoad,   VSD::kRoadList};

// Runs the dialog twice on the same settings. Cancel must still have loaded the keys into them,
// and OK must then store the new values both there and in the project keys.
TEST_F(View3DDialogs, TheRunnerLoadsTheKeysAndOkWritesThemBack) {
    // Just two keys are set. The second surface of 2 and the radius of 20 expected below are what
    // the runner falls back to when a key is absent.
    coreSetJobDefaultInt("Terrain", "BaseSurf", 3);
    coreSetJobDefaultDouble("View3D", "EyeHeight", 2.5, 3);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 0);
    // A reference, not a copy, so the same name shows the values of the second run further down.
    const View3DSettings& s = terrainFamilies().view3D;
    EXPECT_EQ(s.mode, VSD::kFlyPathMode);
    EXPECT_EQ(s.mainSurface, 3);
    EXPECT_EQ(s.secondSurface, 2);
    EXPECT_EQ(s.eyeHeight, 2.5);
    EXPECT_EQ(s.viewRadius, 20);
    EXPECT_EQ(Job("View3D", "Speed"), "") << "Cancel writes nothing";

    // Besides dropping unused answers this empties the list of recorded boxes; the tests that
    // count boxes inside a loop depend on it.
    uiClearAnswers();
    // The numbers in a script are control ids. The surface names are asked of the database rather
    // than spelled out, so the text matches the lines in the two boxes.
    uiQueueAnswer(IDOK, "select 1167 " + std::string(dbfSurfaceName(5)) + "; check 1169; select 1168 " +
                            dbfSurfaceName(6) +
                            "; type 1096 12.25; type 1170 40; type 1171 0.5; type 1172 0.25");
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 1);
    EXPECT_EQ(s.mainSurface, 5);
    EXPECT_EQ(s.secondSurface, 6);
    EXPECT_EQ(s.dualSurface, 1);
    EXPECT_EQ(s.eyeHeight, 12.25);
    EXPECT_EQ(s.viewRadius, 40);
    EXPECT_EQ(s.speed, 0.5);
    EXPECT_EQ(s.acceleration, 0.25);
    EXPECT_EQ(s.pathFromRoad, 0);
    // Surfaces and the tick are written as plain integers, lengths with three decimals: the typed
    // 12.25 comes back as 12.250. The second surface goes under WorkSurf.
    EXPECT_EQ(Job("Terrain", "BaseSurf") + " " + Job("Terrain", "WorkSurf") + " " +
                  Job("View3D", "DualSurface") + " " + Job("View3D", "EyeHeight") + " " +
                  Job("View3D", "ViewRadius") + " " + Job("View3D", "Speed") + " " +
                  Job("View3D", "Acceleration"),
              "5 6 1 12.250 40.000 0.500 0.250");
}

// Opens the dialog once in each mode and cancels it; the watcher notes states, tips and texts at
// that moment. The base surface and the second surface's controls are added to show that the mode
// leaves them alone.
TEST_F(View3DDialogs, InTheViewModeTheFlyPathControlsAreOffAndTheirTipsSaySo) {
    std::vector<int> ids = kView3DFlyControls;
    ids.insert(ids.end(), {VSD::kBaseSurface, VSD::kSecondSurface, VSD::kDualSurface});
    for (int mode : {VSD::kViewMode, VSD::kFlyPathMode}) {
        SCOPED_TRACE(mode);
        View3DWatchedDlg<CViewSurfaceDlg> dialog(ids, &Frame(), mode);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        dialog.DoModal();
        const bool fly = mode == VSD::kFlyPathMode;
        // In the fly path mode each of these is on except the road list, since the box for a path
        // from a road starts unticked. In the view mode none is on.
        for (int id : kView3DFlyControls)
            EXPECT_EQ(dialog.enabled[id], fly && id != VSD::kRoadList) << id;
        EXPECT_TRUE(dialog.enabled[VSD::kBaseSurface]);
        EXPECT_FALSE(dialog.enabled[VSD::kSecondSurface]) << "the second surface box starts unticked";
        EXPECT_EQ(dialog.tips[VSD::kEyeHeight],
                  fly ? "Height above the surface at which the fly path should be generated"
                      : "Enabled only when generating a fly-path");
        EXPECT_EQ(dialog.tips[VSD::kViewRadius],
                  fly ? "Distance ahead of the current position that will define the position being looked at"
                      : "Enabled only when generating a fly-path");
        EXPECT_EQ(dialog.tips[VSD::kSpeed],
                  fly ? "Distance that the view position moves between successive frames"
                      : "Enabled only when generating a fly-path");
        EXPECT_EQ(dialog.tips[VSD::kAcceleration],
                  fly ? "Distance that the view position moves between successive frames"
                      : "Enabled only when generating a fly-path, and not using 'Path from road file'");
        EXPECT_EQ(dialog.tips[VSD::kRoadList], fly ? "Road file to be used for the fly-path route"
                                                   : "Enabled only when generating a fly-path");
        EXPECT_EQ(dialog.tips[VSD::kPathFromRoad], fly ? "Get the fly-path route from a road file"
                                                       : "Enabled only when generating a fly-path");
        EXPECT_EQ(dialog.tips[VSD::kBaseSurface],
                  "Surface containing the line model that defines the ground surface");
        EXPECT_EQ(dialog.tips[VSD::kSecondSurface], "The second surface to view");
        EXPECT_EQ(dialog.tips[VSD::kDualSurface], "Include a second surface in the 3D view");
        EXPECT_EQ(dialog.texts[VSD::kDualSurface], "Terrace surface");
        EXPECT_EQ(dialog.texts[VSD::kPathFromRoad], "Path from road file");
    }
}

// Ticking the road box turns the road list on and the acceleration with its label off; unticking
// reverses both. The last case ticks the second surface instead, which must touch neither.
TEST_F(View3DDialogs, ThePathFromARoadTakesTheRoadListForTheAcceleration) {
    const struct {
        std::string script;
        bool road;
    } cases[] = {
        {"", false}, {"check 10027", true}, {"check 10027; uncheck 10027", false}, {"check 1169", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Ticked when the dialog last closed: each opening starts unticked.
        terrainFamilies().view3D.pathFromRoad = 1;
        View3DWatchedDlg<CViewSurfaceDlg> dialog(
            {VSD::kRoadList, VSD::kAccelerationLabel, VSD::kAcceleration, VSD::kSecondSurface}, &Frame(),
            VSD::kFlyPathMode);
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.enabled[VSD::kRoadList], c.road);
        EXPECT_EQ(dialog.enabled[VSD::kAccelerationLabel], !c.road);
        EXPECT_EQ(dialog.enabled[VSD::kAcceleration], !c.road);
        // The second surface box follows its own tick and takes no notice of the road box.
        EXPECT_EQ(dialog.enabled[VSD::kSecondSurface], c.script == "check 1169");
        // The setting was 1 before the dialog opened, so a 0 here proves that OK stored the box as
        // it stood and did not leave the old value.
        EXPECT_EQ(terrainFamilies().view3D.pathFromRoad, c.road ? 1 : 0);
    }
}

// The list starts on the road held in the project's RoadId, and OK writes the chosen road back
// there.
TEST_F(View3DDialogs, TheRoadListNamesEachRoadAndSelectsTheProjectsRoad) {
    // Only road 2 is given a name; a road without one is listed under its number, as Road7 is
    // below.
    coreSetJobDefault("RoadList", "Road2", "Main Street");
    const struct {
        int roadId;
        int chosen;
        std::string written;
    } cases[] = {{4, 4, "4"}, {0, 1, "1"}, {101, 1, "1"}, {100, 100, "100"}};
    // Roads 1 to 100 are accepted. Both 0 and 101 fall back to road 1, and the fallback is what OK
    // writes, so a RoadId of 101 is replaced by 1; 100 is the last one kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roadId);
        coreSetJobDefaultInt("Global", "RoadId", c.roadId);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "check 10027");
        EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 1);
        EXPECT_EQ(terrainFamilies().view3D.roadNumber, c.chosen);
        EXPECT_EQ(Job("Global", "RoadId"), c.written);
    }
    // A name chosen by its line.
    uiClearAnswers();
    // A line is the number in two digits, two blanks and the name. The last case above left RoadId
    // at 100, so the 2 can only come from this selection.
    uiQueueAnswer(IDOK, "check 10027; select 1174 02  Main Street");
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 1);
    EXPECT_EQ(terrainFamilies().view3D.roadNumber, 2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 10027; select 1174 07  Road7");
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 1);
    EXPECT_EQ(terrainFamilies().view3D.roadNumber, 7);
}

// Counts the boxes with this exact text among all the recorded ones, which include the dialogs
// themselves. Expecting exactly one also catches a correction that is announced again on the
// second OK.
void View3DExpectOneRangeMessage() {
    int messages = 0;
    for (const ModalRecord& r : uiModalRecords())
        messages += r.kind == "MessageBox" && r.text == "Value out of range\nSetting to minimum allowable";
    EXPECT_EQ(messages, 1);
}

// The typed radius of 0.5 lies below the minimum of 1. Leaving the field raises the message and
// puts 1 in its place, that OK does not close the dialog, and the next one accepts the corrected
// value.
TEST_F(View3DDialogs, AValueOutOfRangeKeepsTheDialogOpen) {
    // The answers: the dialog's, the message as the field is left, the
    // second OK.
    uiQueueAnswer(IDOK, "type 1170 0.5");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kFlyPathMode), 1);
    View3DExpectOneRangeMessage();
    EXPECT_EQ(terrainFamilies().view3D.viewRadius, 1) << "put back into its range";
}

// A surface the user will not activate keeps the dialog open on its box; an
// unticked second surface is not asked about.
TEST_F(View3DDialogs, ASurfaceTheUserWillNotActivateKeepsTheDialogOpenOnIt) {
    // Puts surface 7 in the state in which choosing it makes the dialog ask whether to activate
    // it.
    dbfSetSurfaceStatus(7, 0, 0);
    for (int box : {VSD::kBaseSurface, VSD::kSecondSurface}) {
        SCOPED_TRACE(box);
        uiClearAnswers();
        // Created modeless rather than run, so that OnOK can be called directly and the window and
        // the focus looked at after it returns.
        CViewSurfaceDlg dialog(&Frame(), VSD::kViewMode);
        ASSERT_TRUE(dialog.Create(&Frame()));
        PeekAndPump();
        // The boxes list the surfaces from number 1 at index 0, so surface 7 is at index 6.
        static_cast<CComboBox*>(dialog.GetDlgItem(box))->SetCurSel(7 - 1);
        if (box == VSD::kSecondSurface) {
            // CheckDlgButton changes the tick without notifying the dialog, so the click is sent
            // as well to let it react as it would to the mouse.
            dialog.CheckDlgButton(VSD::kDualSurface, BST_CHECKED);
            dialog.SendMessage(WM_COMMAND, MAKELPARAM(VSD::kDualSurface, BN_CLICKED), 0);
        }
        // The focus starts on the OK button, so finding it on the surface box afterwards shows
        // that the refusal moved it there.
        dialog.GetDlgItem(IDOK)->SetFocus();
        PeekAndPump();
        uiQueueAnswer(IDNO);  // not activated
        dialog.OnOK();
        PeekAndPump();
        int asked = 0;
        for (const ModalRecord& r : uiModalRecords())
            asked += r.kind == "MessageBox" && r.caption == "Activate";
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(dialog.IsWindow());
        // Asserted because the next check follows the pointer; with no focused window the test
        // stops here.
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), box);
        EXPECT_EQ(Job("Terrain", "BaseSurf"), "") << "nothing written";
        dialog.DestroyWindow();
    }
    uiClearAnswers();
    // Surface 7 is now chosen in the second box without its tick. OK goes through and stores the
    // surface all the same, and the one box on record is the dialog itself.
    uiQueueAnswer(IDOK, "select 1168 " + std::string(dbfSurfaceName(7)));
    EXPECT_EQ(terrain3DViewSurfaceDialog(VSD::kViewMode), 1);
    EXPECT_EQ(uiModalRecords().size(), 1u) << "no question on the unticked surface";
    EXPECT_EQ(terrainFamilies().view3D.secondSurface, 7);
    EXPECT_EQ(Job("Terrain", "WorkSurf"), "7");
}

// The swatch's colour inside its one-pixel border, away from the number.
COLORREF View3DSwatchColour(CHSVDlg& dialog) {
    // Declared before the device context so that it is destroyed after it: the bitmap must outlive
    // the context it is selected into.
    CBitmap pixels;
    // This value has its top byte set, which no RGB colour has, so a failed copy cannot pass for
    // an expected colour.
    if (!uiCopyWindowPixels(*dialog.GetDlgItem(CHSVDlg::kSwatch), pixels))
        return 0xFFFFFFFF;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&pixels);
    return dc.GetPixel(2, 2);
}

// The fractions are cut off, not rounded. Hue 30 is halfway from red to yellow, 255 * 30 / 60 =
// 127.5, giving green 127; hue 250 is 10 degrees past blue, 255 * 10 / 60 = 42.5, giving red 42.
// Hue 360 closes the circle on the red of 0.
TEST_F(View3DDialogs, TheHueSwatchShowsTheSlidersHueAtFullSaturation) {
    const struct {
        int hue;
        COLORREF colour;
    } cases[] = {{0, RGB(255, 0, 0)},
                 {360, RGB(255, 0, 0)},
                 {120, RGB(0, 255, 0)},
                 {30, RGB(255, 127, 0)},
                 {250, RGB(42, 0, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hue);
        EXPECT_EQ(terrainHueColour(c.hue), c.colour);
        CHSVDlg dialog(&Frame(), c.hue);
        ASSERT_TRUE(dialog.Create(&Frame()));
        // The swatch has to be visible and the messages pumped before its pixels are copied, or
        // there may be no painted colour to read.
        dialog.ShowWindow(SW_SHOW);
        PeekAndPump();
        EXPECT_EQ(static_cast<CSliderCtrl*>(dialog.GetDlgItem(CHSVDlg::kSlider))->GetPos(), c.hue);
        EXPECT_EQ(View3DSwatchColour(dialog), c.colour);
        EXPECT_EQ(AskedToolTip(dialog, CHSVDlg::kSlider), "Drag to select colour");
        dialog.DestroyWindow();
    }
}

TEST_F(View3DDialogs, MovingTheSliderTakesItsHueAndRepaintsTheSwatch) {
    CHSVDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.ShowWindow(SW_SHOW);
    PeekAndPump();
    auto* slider = static_cast<CSliderCtrl*>(dialog.GetDlgItem(CHSVDlg::kSlider));
    // Neither end can be -1, so a GetRange that filled in nothing would show.
    int least = -1, most = -1;
    slider->GetRange(least, most);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(most, 360);
    // Setting the position by code does not tell the parent, so the scroll message of a drag is
    // sent by hand, with the tracking code in the low word and the position in the high word.
    slider->SetPos(240);
    dialog.SendMessage(WM_HSCROLL, MAKELONG(TB_THUMBTRACK, 240), reinterpret_cast<LPARAM>(slider->m_hWnd));
    PeekAndPump();
    EXPECT_EQ(dialog.m_hue, 240);
    EXPECT_EQ(View3DSwatchColour(dialog), RGB(0, 0, 255));
    dialog.DestroyWindow();
}

// The width and height go in as the size to start from and come back as the size chosen. With the
// aspect box (10141) ticked the ratio stays that of the starting size, 500 / 250 = 2, even for 640
// by 480; unticked it is that of the new size, 300 / 200 = 1.5.
TEST_F(View3DDialogs, ThePresetOrTypedSizeComesBackWithTheAspectRatioAsAsked) {
    const struct {
        std::string script;
        int width, height;
        double aspect;
    } cases[] = {
        {"", 500, 250, 2.0},
        {"check 10138", 640, 480, 2.0},
        {"check 10138; uncheck 10141", 640, 480, 640.0 / 480},
        {"check 10140", 1024, 768, 2.0},
        {"type 10142 300; type 10143 200; uncheck 10141", 300, 200, 1.5},
        {"check 10137; check 10136; type 10142 1600", 1600, 250, 2.0},
    };
    // The last case goes to a preset and back to the custom size before typing a width. The height
    // is still 250, so a preset does not overwrite the custom fields.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        int width = 500, height = 250;
        double aspect = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(terrainBitmapSizeDialog(width, height, aspect), 1);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_DOUBLE_EQ(aspect, c.aspect);
    }
    int width = 500, height = 250;
    // An aspect that these sizes would not give, so that any write on Cancel would show.
    double aspect = 7;
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "check 10139");
    EXPECT_EQ(terrainBitmapSizeDialog(width, height, aspect), 0);
    EXPECT_EQ(width, 500);
    EXPECT_EQ(aspect, 7);
}

// The dialog opens on the custom size, a preset turns both fields off, and going back to custom
// (10136) turns them on again.
TEST_F(View3DDialogs, OnlyTheCustomSizeTakesTypedValuesWithinTheirRange) {
    using B = CBitmapSizeDlg;
    const std::vector<int> ids = {B::kWidth, B::kHeight, B::kCustom, B::k640x480, B::kKeepAspect};
    for (const std::string& script :
         {std::string(""), std::string("check 10139"), std::string("check 10139; check 10136")}) {
        SCOPED_TRACE(script);
        View3DWatchedDlg<CBitmapSizeDlg> dialog(ids, 320, 240, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, script);
        dialog.DoModal();
        const bool custom = script != "check 10139";
        EXPECT_EQ(dialog.enabled[B::kWidth], custom);
        EXPECT_EQ(dialog.enabled[B::kHeight], custom);
        // Holds for the preset too: the greyed field goes on showing the custom width.
        EXPECT_EQ(dialog.texts[B::kWidth], "320");
        EXPECT_EQ(dialog.tips[B::kWidth], "Horizontal dimension in pixels of the bitmap");
        EXPECT_EQ(dialog.tips[B::kHeight], "Vertical dimension in pixels of the bitmap");
        EXPECT_EQ(dialog.tips[B::kCustom], "Custom size in pixels of the bitmap");
        EXPECT_EQ(dialog.tips[B::k640x480], "Pre-defined size in pixels of the bitmap");
        EXPECT_EQ(dialog.tips[B::kKeepAspect], "Save the current view without distortion");
    }
    // Out of range: put back with a message, and that OK refused.
    int width = 320, height = 240;
    double aspect = 0;
    uiClearAnswers();
    // A height of 0 is raised to the minimum of 1. As with the view radius, the three answers
    // serve the dialog, the message and the second OK.
    uiQueueAnswer(IDOK, "type 10143 0");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainBitmapSizeDialog(width, height, aspect), 1);
    View3DExpectOneRangeMessage();
    EXPECT_EQ(height, 1);
    EXPECT_EQ(width, 320);
}

// HelpPageOpened returns text that must contain the page's name; searching it leaves room for
// whatever stands around the name.
TEST_F(View3DDialogs, HelpOpensEachDialogsPage) {
    CViewSurfaceDlg surfaces(&Frame(), VSD::kViewMode);
    EXPECT_NE(
        HelpPageOpened(surfaces, "View_Surface_Details_Dialog.htm").find("View_Surface_Details_Dialog.htm"),
        std::string::npos);
    CHSVDlg hue(&Frame(), 10);
    EXPECT_NE(HelpPageOpened(hue, "Hue_Select_Dialog.htm").find("Hue_Select_Dialog.htm"), std::string::npos);
    CBitmapSizeDlg size(10, 10, &Frame());
    EXPECT_NE(HelpPageOpened(size, "Bitmap_Dimensions_Dialog.htm").find("Bitmap_Dimensions_Dialog.htm"),
              std::string::npos);
}

}  // namespace
