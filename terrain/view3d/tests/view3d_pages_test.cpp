// The 3D view dialog's pages without a view (headless): spin steps at the
// ends of their ranges, the light shown and stored as the choice changes,
// the texture file chosen and applied, the shininess put back into range,
// the View page refreshed after navigation, and the pages' tips.

#include <gtest/gtest.h>

#include <string>

#include "asked_tool_tip.h"
#include "cad/window/colour_button.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "lighting_page.h"
#include "material_page.h"
#include "output_page.h"
#include "view_page.h"
#include "view3d_dialog_fixture.h"

namespace {

using V = C3DViewP1Dlg;
using M = C3DViewP2Dlg;
using L = C3DViewP3Dlg;
using O = C3DViewP4Dlg;

// The cast yields null both for a missing control and for one that is not a spin button. The -9999
// is far outside the positions expected here, so either mistake fails the comparison.
int View3DSpinPosition(const WatchedView3D& dialog, int page, int id) {
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(dialog.PageItem(page, id));
    return spin != nullptr ? spin->GetPos() : -9999;
}

TEST_F(View3DDialogTest, ASpinStepThatWouldLeaveTheRangeKeepsTheValueButTheRotationWraps) {
    struct Case {
        const char* script;
        int field, spin;
        const char* shown;
        int spinAt;  // where the spin rests after a step taken; -1 for a step refused
    };
    // The rotation spin rests at the angle itself. The spins of the eye and the vertical scale are
    // back at 0 whether the step was taken or refused, since their value is kept in the field
    // alone.
    const Case cases[] = {
        {"type 10041 359; up 10042", V::kRotation, V::kRotationSpin, "0", 0},
        {"type 10041 0; down 10042", V::kRotation, V::kRotationSpin, "359", 359},
        {"type 10041 17; up 10042; up 10042", V::kRotation, V::kRotationSpin, "19", 19},
        {"type 10043 90; up 10044", V::kInclination, V::kInclinationSpin, "90", -1},
        {"type 10043 0; down 10044", V::kInclination, V::kInclinationSpin, "0", -1},
        {"type 10034 0.95; up 10036", V::kEyeX, V::kEyeXSpin, "0.950", 0},
        {"type 10034 0.5; up 10036", V::kEyeX, V::kEyeXSpin, "0.600", 0},
        {"type 10037 -0.9; down 10038", V::kEyeY, V::kEyeYSpin, "-1.000", 0},
        {"type 10039 -9.95; down 10040", V::kEyeZ, V::kEyeZSpin, "-9.950", 0},
        {"type 10032 500; up 10033", V::kZScale, V::kZScaleSpin, "500.000", 0},
        {"type 10032 1; down 10033", V::kZScale, V::kZScaleSpin, "1.000", 0},
        {"type 10032 2; down 10033", V::kZScale, V::kZScaleSpin, "1.000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto dialog = Dialog();
        std::string shown;
        int spinAt = -1;
        // Pressing button 1 is Apply, and the function given to Run looks at the pages at that
        // moment, while the dialog is still open.
        Run(*dialog, {std::string(c.script) + "; press 1"}, [&](WatchedView3D& d) {
            shown = d.PageText(0, c.field);
            spinAt = View3DSpinPosition(d, 0, c.spin);
        });
        EXPECT_EQ(shown, c.shown);
        if (c.spinAt >= 0) {
            EXPECT_EQ(spinAt, c.spinAt);
        }
    }
}

// The same kind of steps followed through to the stored record: the wrapped 359, the refused step
// that leaves 0.95, and one step up from the inclination's starting 30.
TEST_F(View3DDialogTest, TheSpinStepsReachTheRecordAtTheCommitWithoutAView) {
    auto dialog = Dialog();
    Run(*dialog, {"type 10041 0; down 10042; type 10034 0.95; up 10036; up 10044; press 1"});
    EXPECT_EQ(dialog->View3DParams().rotation, 359);
    EXPECT_DOUBLE_EQ(dialog->View3DParams().eyeX, 0.95);
    EXPECT_EQ(dialog->View3DParams().inclination, 31);
}

// One page serves all the lights, so choosing another must first put the fields into the light
// being left and then fill them from the chosen one. Without the first half, the edits to light 1
// would be lost.
TEST_F(View3DDialogTest, ChoosingAnotherLightStoresTheOneShownAndShowsTheChosenOne) {
    // Light 3 is stored with values unlike the edits made to light 1, so the text gathered below
    // tells which of the two is on show. Its zeros at either end read back as off and infinite.
    coreSetJobDefault("3DView", "Light3", "0,11,22,33,1.5,-2.5,3.5,0");
    auto dialog = Dialog();
    std::string shown;
    LightingParams atApply{};
    Run(*dialog,
        {"select 12320 Lighting; type 10062 55; type 10034 2.5; check 10089; select 10060 3; press 1"},
        [&](WatchedView3D& d) {
            // Copied at the Apply but before its commit, so what it holds for light 1 was stored
            // by the change of choice itself.
            atApply = d.Lighting();
            for (int id : {L::kAmbient, L::kDiffuse, L::kSpecular, L::kX, L::kY, L::kZ})
                shown += d.PageText(2, id) + " ";
            CPropertyPage& page = *d.Sheet()->GetPage(2);
            shown += page.IsDlgButtonChecked(L::kEnabled) == BST_CHECKED ? "on " : "off ";
            shown += page.IsDlgButtonChecked(L::kInfinite) == BST_CHECKED ? "infinite" : "spot";
        });
    EXPECT_EQ(shown, "11 22 33 1.500 -2.500 3.500 off infinite");
    // Lights are numbered from 1 in the box and from 0 in the record, so choosing 3 gives 2.
    EXPECT_EQ(atApply.currentLight, 2);
    EXPECT_EQ(atApply.lights[0].ambientPercent, 55);
    EXPECT_EQ(atApply.lights[0].x, 2.5f);
    // The box ticked in the script makes the light infinite, which is stored as w = 0: OpenGL then
    // takes x, y and z as a direction and not a place.
    EXPECT_EQ(atApply.lights[0].w, 0.0f);
    EXPECT_EQ(atApply.lights[0].enabled, 1);
    EXPECT_EQ(atApply.lights[2].ambientPercent, 11);
    // The commit stores the light shown into the chosen one.
    EXPECT_EQ(dialog->Lighting().lights[2].diffusePercent, 22);
    EXPECT_EQ(dialog->Lighting().lights[2].y, -2.5f);
    EXPECT_EQ(dialog->Lighting().currentLight, 2);
}

// Follows the Apply Texture box through three Applies: off while there is no file, available once
// one is chosen, and unticked again by the choice of a second file.
TEST_F(View3DDialogTest, ATextureFileChosenLeavesApplyTextureUntickedUntilTickedAgain) {
    const std::string first = (m_jobs / "ground.bmp").string(), second = (m_jobs / "aerial.jpg").string();
    for (const std::string& file : {first, second})
        std::ofstream(file) << "picture";
    auto dialog = Dialog();
    bool enabledAtFirst = true, enabledAfterChoice = false;
    int applyAtSecond = -1;
    std::string nameAtSecond;
    // Answers are used up in the order queued. A press that opens the file dialog therefore ends
    // its script, the file dialog's answer comes next, and the page's remaining steps follow in an
    // answer of their own. The answers of 0 leave the main dialog open.
    uiQueueAnswer(0, "select 12320 Material; press 1");
    uiQueueAnswer(0, "press 10058");
    uiQueueAnswer(IDOK, first);
    uiQueueAnswer(0, "check 10059; press 1");
    uiQueueAnswer(0, "press 10058");
    uiQueueAnswer(IDOK, second);
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDCANCEL);
    int applies = 0;
    // Each Apply has its own question, told apart by the count: the first comes before any file,
    // the second after the first file and its tick, the third after the second file.
    dialog->onApply = [&](WatchedView3D& d) {
        ++applies;
        if (applies == 1)
            enabledAtFirst = d.PageEnabled(1, M::kApplyTexture);
        if (applies == 2)
            enabledAfterChoice = d.PageEnabled(1, M::kApplyTexture);
        if (applies == 3) {
            applyAtSecond = d.Sheet()->GetPage(1)->IsDlgButtonChecked(M::kApplyTexture);
            nameAtSecond = d.PageText(1, M::kTextureFile);
        }
    };
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_FALSE(enabledAtFirst);
    EXPECT_TRUE(enabledAfterChoice);
    EXPECT_EQ(applyAtSecond, static_cast<int>(BST_UNCHECKED));
    EXPECT_EQ(nameAtSecond, second);
    const MaterialParams& m = dialog->Material();
    EXPECT_EQ(m.textureFile, second);
    // The second Apply had the box ticked. The 0 shows that the last commit took the tick cleared
    // by the new file.
    EXPECT_EQ(m.applyTexture, 0);
    EXPECT_EQ(m.stretchTexture, 1);
    int dialogs = 0;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "FileDialog") {
            ++dialogs;
            // Masked with the four flags first, so that other flags set on the dialog do not
            // disturb the comparison.
            EXPECT_EQ(
                record.type & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR),
                static_cast<UINT>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                                  OFN_NOCHANGEDIR));
        }
    EXPECT_EQ(dialogs, 2);
}

// Ticking the box stores the tick and the stretch choice straight away, while the file name waits
// for the commit.
TEST_F(View3DDialogTest, ApplyTextureTakesTheTickAndTheStretchIntoTheRecordAtOnce) {
    const std::string file = (m_jobs / "ground.bmp").string();
    std::ofstream(file) << "picture";
    auto dialog = Dialog();
    MaterialParams atClick{};
    uiQueueAnswer(0, "select 12320 Material; press 10058");
    uiQueueAnswer(IDOK, file);
    uiQueueAnswer(0, "check 10173; check 10059; press 1");
    uiQueueAnswer(IDCANCEL);
    // The look comes before the commit: what the click itself stored.
    dialog->onApply = [&atClick](WatchedView3D& d) { atClick = d.Material(); };
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    // Read before the commit, so the tick and the cleared stretch came from the click, and the
    // file name is still empty. After the commit the name is there too.
    EXPECT_EQ(atClick.applyTexture, 1);
    EXPECT_EQ(atClick.stretchTexture, 0);
    EXPECT_TRUE(atClick.textureFile.empty());
    EXPECT_EQ(dialog->Material().textureFile, file);
}

// The key holds, in order, the shininess, the colour by height flag, the start and end hues, and
// the base and terrace pens. The hue buttons show the pure colour of their hue, 120 being green
// and 240 blue, and the pen buttons show the colour the drawing gives that pen.
TEST_F(View3DDialogTest, TheMaterialPageShowsTheHuesAndPensInTheirColours) {
    coreSetJobDefault("3DView", "Material", "64,0,120,240,7,3");
    auto dialog = Dialog();
    std::vector<COLORREF> colours;
    std::string captions;
    UINT constant = 0;
    uiQueueAnswer(0, "select 12320 Material; press 10082");
    uiQueueAnswer(IDOK);  // "Hue Select" with the start hue
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDCANCEL);
    dialog->onApply = [&](WatchedView3D& d) {
        for (int id : {M::kStartHue, M::kEndHue, M::kBasePen, M::kTerracePen})
            colours.push_back(dynamic_cast<CColourButton*>(d.PageItem(1, id))->GetButtonColour());
        captions = d.PageText(1, M::kBasePen) + "," + d.PageText(1, M::kTerracePen);
        constant = d.Sheet()->GetPage(1)->IsDlgButtonChecked(M::kConstant);
    };
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_EQ(DialogsShown("Hue Select"), 1);
    // Stops the test before the indexing below if the Apply never came and nothing was gathered.
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[0], RGB(0, 255, 0));
    EXPECT_EQ(colours[1], RGB(0, 0, 255));
    EXPECT_EQ(colours[2], m_cad->gsGetPenColor(7));
    EXPECT_EQ(colours[3], m_cad->gsGetPenColor(3));
    EXPECT_EQ(captions, "7,3");
    // The flag of 0 in the key means not coloured by height, which the page shows as its constant
    // choice.
    EXPECT_EQ(constant, static_cast<UINT>(BST_CHECKED));
    const MaterialParams& m = dialog->Material();
    EXPECT_EQ(m.startHue, 120);
    EXPECT_EQ(m.endHue, 240);
    EXPECT_EQ(m.basePen, 7);
    // The key stores pen numbers alone; the colours in the record are looked up from them.
    EXPECT_EQ(m.baseColour, m_cad->gsGetPenColor(7));
    EXPECT_EQ(m.terraceColour, m_cad->gsGetPenColor(3));
    EXPECT_EQ(m.colourByHeight, 0);
    EXPECT_EQ(m.shininess, 64);
}

// Typing 200 raises the message and puts 128 in the field, but the Apply that met the error does
// not store it, so the user sees the correction first.
TEST_F(View3DDialogTest, AShininessPutBackIntoRangeIsShownBeforeItIsCommitted) {
    auto dialog = Dialog();
    std::vector<int> atApply;
    uiQueueAnswer(0, "select 12320 Material; type 10050 200; press 1");
    uiQueueAnswer(IDOK);  // "Value out of range"
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDCANCEL);
    // Each entry is the stored value as an Apply begins. The second is still 80 because the first
    // took nothing; the second then commits 128, which the third finds.
    dialog->onApply = [&atApply](WatchedView3D& d) { atApply.push_back(d.Material().shininess); };
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Value out of range\nSetting to maximum allowable");
    // The first Apply came as the field showed its correction; the second takes it.
    EXPECT_EQ(atApply, (std::vector<int>{80, 80, 128}));
}

// The first attempt to leave the page is held up by the corrected field, so the script selects the
// Output page a second time. Leaving must store the whole page, since Save Defaults is then
// pressed from another one.
TEST_F(View3DDialogTest, LeavingTheMaterialPageOverACorrectedShininessKeepsItsEditsForSaveDefaults) {
    auto dialog = Dialog();
    uiQueueAnswer(0, "select 12320 Material; type 10050 200; check 10054; select 12320 Output");
    uiQueueAnswer(IDOK);  // "Value out of range"
    uiQueueAnswer(0, "select 12320 Output; press 10171");
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    // The page stayed to show the correction; leaving it then took every edit.
    EXPECT_EQ(Job("Material"), "128,0,80,20,5,4");
}

// A frame delay has no use while the frames go to an AVI file, so the field, its spin and its
// label go off with the tick and come back without it. The last of the three Applies leaves the
// box ticked, which is what the record must hold.
TEST_F(View3DDialogTest, AviOutputDisablesTheFrameDelayAndReachesTheRecord) {
    MakeProjectFile("fly", std::string(56, '\0'));
    auto dialog = Dialog();
    std::vector<bool> delayEnabled;
    Run(*dialog, {"check 10126; press 1", "uncheck 10126; press 1", "check 10126; press 1"},
        [&delayEnabled](WatchedView3D& d) {
            delayEnabled.push_back(d.PageEnabled(0, V::kFrameDelay) && d.PageEnabled(0, V::kFrameDelaySpin) &&
                                   d.PageEnabled(0, V::kFrameDelayLabel));
        });
    EXPECT_EQ(delayEnabled, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(dialog->View3DParams().aviOutput, 1);
}

TEST_F(View3DDialogTest, NavigationInTheViewBringsTheViewPageBackWithTheEyeAndAngles) {
    auto dialog = Dialog();
    ASSERT_TRUE(dialog->Create(m_frame.get()));
    // Moves away from the View page first, so that finding it active afterwards is the message's
    // doing.
    dialog->Sheet()->SetActivePage(2);
    // A reference into the dialog's own record: the new values are put there directly and the
    // fields know nothing of them until the message is sent.
    ViewParams& v = dialog->View3DParams();
    v.eyeX = 0.4;
    v.eyeY = -0.7;
    v.rotation = 200;
    v.inclination = 12;
    EXPECT_EQ(dialog->SendMessage(CView3D::kRefreshViewPageMessage), 1);
    EXPECT_EQ(dialog->Sheet()->GetActiveIndex(), 0);
    EXPECT_EQ(dialog->PageText(0, V::kEyeX), "0.400");
    EXPECT_EQ(dialog->PageText(0, V::kEyeY), "-0.700");
    EXPECT_EQ(dialog->PageText(0, V::kRotation), "200");
    EXPECT_EQ(dialog->PageText(0, V::kInclination), "12");
    // The spin has to follow as well, or the next click would step from the old angle.
    EXPECT_EQ(View3DSpinPosition(*dialog, 0, V::kRotationSpin), 200);
    dialog->DestroyWindow();
}

TEST_F(View3DDialogTest, EachPageGivesItsControlsTips) {
    auto dialog = Dialog();
    ASSERT_TRUE(dialog->Create(m_frame.get()));
    struct Tip {
        int page, id;
        const char* text;
    };
    // An empty text stands for a control that has no tip. The comparison is exact, so the blank at
    // the end of some tips counts.
    const Tip tips[] = {
        {0, V::kAxesCube, "Display the axes as a unit 3D cube "},
        {0, V::kEyeY, "Coordinate of the view position"},
        {0, V::kFrameDelay, "Delay in seconds between successive frames of the animation"},
        {0, V::kShowChainage, ""},
        {1, M::kStartHue, "Start hue of the range of colours "},
        {1, M::kRepeat, "Copy the texture to fit the view"},
        {1, M::kShininessSpin, ""},
        {2, L::kYSpin, "Coordinate of the selected light source"},
        {2, L::kSpecularSpin,
         "Specular light is also directional, but is reflected sharply and in a particular direction"},
        {2, L::kInfinite, "Have the selected light behave like the sun"},
        {3, O::kOutputToCad, "Embed the top-down view as a bitmap in the project"},
        {3, O::kCaptureFrame, "Add the current view as a frame into the current AVI file"},
    };
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.id);
        // A property page gets its window when it is first made active, so its controls cannot be
        // asked for a tip before this.
        dialog->Sheet()->SetActivePage(tip.page);
        EXPECT_EQ(AskedToolTip(*dialog->Sheet()->GetPage(tip.page), tip.id), tip.text);
    }
    dialog->DestroyWindow();
}

}  // namespace
