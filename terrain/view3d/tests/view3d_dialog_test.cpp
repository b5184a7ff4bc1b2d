// The 3D view dialog without a view (headless, its creation fails): the
// settings a project without [3DView] keys opens with, Save Defaults written
// and read back, the layout as the dialog is resized, its help and the View
// page's overlay and fly-through controls by the project's files.

#include <gtest/gtest.h>

#include <string>

#include "asked_tool_tip.h"
#include "database/points/surfaces.h"
#include "output_page.h"
#include "view3d_keys.h"
#include "view_page.h"
#include "platform/ui/tab_ctrl.h"
#include "view3d_dialog_fixture.h"

namespace {

using V = C3DViewP1Dlg;
using O = C3DViewP4Dlg;

// The child's rectangle in the dialog's client coordinates. GetWindowRect answers in screen
// coordinates, so the conversion is what lets positions taken before and after a resize be
// compared.
RECT View3DRectIn(const CWnd& dialog, const CWnd& child) {
    RECT r{};
    child.GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
}

// Checks the defaults twice: as text in the View page's controls and as values in the three
// records. The fixture deletes the [3DView] section beforehand, so nothing stored can supply them.
TEST_F(View3DDialogTest, AProjectWithoutKeysOpensWithTheDefaultSettings) {
    auto dialog = Dialog();
    std::string shown;
    // The look runs before CView3D::OnOK, so this text is what the page opened with and not
    // something that applying wrote back.
    Run(*dialog, {"press 1"}, [&shown](WatchedView3D& d) {
        for (int id :
             {V::kZScale, V::kEyeX, V::kEyeY, V::kEyeZ, V::kRotation, V::kInclination, V::kFrameDelay})
            shown += d.PageText(0, id) + " ";
        shown += d.Sheet()->GetPage(0)->IsDlgButtonChecked(V::kAxesCross) == BST_CHECKED ? "cross" : "";
    });
    EXPECT_EQ(dialog->View(), nullptr);
    EXPECT_EQ(shown, "1.000 0.000 0.000 -2.000 0 30 0.01 cross");
    const ViewParams& v = dialog->View3DParams();
    EXPECT_EQ(v.zScale, 1);
    EXPECT_EQ(v.eyeX, 0);
    EXPECT_EQ(v.eyeY, 0);
    EXPECT_EQ(v.eyeZ, -2);
    EXPECT_EQ(v.rotation, 0);
    EXPECT_EQ(v.inclination, 30);
    EXPECT_EQ(v.axesMode, 1);
    EXPECT_DOUBLE_EQ(v.frameDelay, 0.01);
    // These are flags and a number that should all be zero, so one sum covers them; a failure here
    // does not tell which of them was set.
    EXPECT_EQ(v.showContours + v.showFlyPath + v.showChainage + v.aviOutput + v.contourNumber, 0);
    EXPECT_EQ(v.contoursExist + v.flyPathExists, 0);
    const MaterialParams& m = dialog->Material();
    EXPECT_EQ(m.shininess, 80);
    EXPECT_EQ(m.colourByHeight, 1);
    EXPECT_EQ(m.startHue, 80);
    EXPECT_EQ(m.endHue, 20);
    EXPECT_EQ(m.basePen, 5);
    EXPECT_EQ(m.terracePen, 4);
    EXPECT_EQ(m.baseColour, m_cad->gsGetPenColor(5));
    EXPECT_EQ(m.terraceColour, m_cad->gsGetPenColor(4));
    EXPECT_TRUE(m.textureFile.empty());
    EXPECT_EQ(m.applyTexture, 0);
    EXPECT_EQ(m.stretchTexture, 1);
    const LightingParams& l = dialog->Lighting();
    EXPECT_EQ(l.currentLight, 0);
    for (int i = 0; i < kViewLights; ++i) {
        SCOPED_TRACE(i + 1);
        const LightParams& light = l.lights[i];
        EXPECT_EQ(light.enabled, i == 0 ? 1 : 0);
        EXPECT_EQ(light.ambientPercent, 20);
        EXPECT_EQ(light.diffusePercent, 60);
        EXPECT_EQ(light.specularPercent, 30);
        EXPECT_EQ(light.x, 0.0f);
        EXPECT_EQ(light.y, 0.0f);
        EXPECT_EQ(light.z, 0.1f);
        EXPECT_EQ(light.w, 1.0f);
    }
}

// Fields are read from the left: "2.5,-0.25" sets zScale and eyeX, and everything from eyeY on
// takes its default. Fields that are present win even when they are zero, as colourByHeight does
// in "12,0,300".
TEST_F(View3DDialogTest, AKeyCutShortTakesTheDefaultsOfTheFieldsItDoesNotReach) {
    coreSetJobDefault("3DView", "View", "2.5,-0.25");
    coreSetJobDefault("3DView", "Material", "12,0,300");
    coreSetJobDefault("3DView", "Light3", "1,5");
    // The records start zeroed, so a default such as eyeZ -2 or endHue 20 can only have come from
    // the reading functions.
    ViewParams v{};
    MaterialParams m{};
    LightingParams l{};
    terrainRead3DViewKey(v);
    terrainRead3DMaterialKey(m);
    terrainRead3DLightKeys(l);
    EXPECT_EQ(v.zScale, 2.5);
    EXPECT_EQ(v.eyeX, -0.25);
    EXPECT_EQ(v.eyeZ, -2);
    EXPECT_EQ(v.inclination, 30);
    EXPECT_DOUBLE_EQ(v.frameDelay, 0.01);
    EXPECT_EQ(m.shininess, 12);
    EXPECT_EQ(m.colourByHeight, 0);
    EXPECT_EQ(m.startHue, 300);
    EXPECT_EQ(m.endHue, 20);
    EXPECT_EQ(m.terracePen, 4);
    // Key names count the lights from 1 and the array from 0, so "Light3" fills lights[2]. Light 2
    // has no key and stays off.
    EXPECT_EQ(l.lights[2].enabled, 1);
    EXPECT_EQ(l.lights[2].ambientPercent, 5);
    EXPECT_EQ(l.lights[2].diffusePercent, 60);
    EXPECT_EQ(l.lights[2].z, 0.1f);
    EXPECT_EQ(l.lights[1].enabled, 0);
}

// Drives every page through queued scripts, saves, then checks the stored text and the records
// read back from it. The stored text fixes the field order, which a round trip alone would not:
// writer and reader could swap two fields alike and still agree.
TEST_F(View3DDialogTest, SaveDefaultsWritesTheRecordsThatReadBackFieldByField) {
    // Values of both signs at both ends of their ranges.
    for (const char* script :
         {"type 10032 500; type 10034 -1; type 10037 0.375; type 10039 -9.5; type 10041 359; type 10043 0; "
          "check 10078; press 1",
          "select 12320 Material; type 10050 128; check 10054; press 1",
          "select 12320 Lighting; select 10060 8; check 10061; type 10062 0; type 10064 100; type 10066 7; "
          "type 10034 -10; type 10037 10; type 10039 0.125; check 10089; press 1",
          "select 12320 Output; press 10171"})
        uiQueueAnswer(0, script);
    // Answers are used in the order queued: yes goes to the question that pressing 10171 raises,
    // and the cancel after it closes the dialog.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    auto dialog = Dialog();
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    // In order: zScale, eyeX, eyeY, eyeZ, rotation, inclination, axesMode, frameDelay. The axes
    // field is 0 because "check 10078" turned off a box that opens ticked.
    EXPECT_EQ(Job("View"), "500.000000,-1.000000,0.375000,-9.500000,359,0,0,0.010000");
    EXPECT_EQ(Job("Material"), "128,0,80,20,5,4");
    EXPECT_EQ(Job("Light1"), "1,20,60,30,0.000000,0.000000,0.100000,1.000000");
    // In order: enabled, ambient, diffuse, specular, then x, y, z, w. The last field went from its
    // default 1 to 0 through "check 10089".
    EXPECT_EQ(Job("Light8"), "1,0,100,7,-10.000000,10.000000,0.125000,0.000000");
    ViewParams v{};
    MaterialParams m{};
    LightingParams l{};
    terrainRead3DViewKey(v);
    terrainRead3DMaterialKey(m);
    terrainRead3DLightKeys(l);
    const ViewParams& dv = dialog->View3DParams();
    // Exact comparison works because the values used here need no more than the six decimals
    // written, such as 0.375 or 0.01. A test value with more decimals would come back rounded and
    // fail.
    EXPECT_EQ(v.zScale, dv.zScale);
    EXPECT_EQ(v.eyeX, dv.eyeX);
    EXPECT_EQ(v.eyeY, dv.eyeY);
    EXPECT_EQ(v.eyeZ, dv.eyeZ);
    EXPECT_EQ(v.rotation, dv.rotation);
    EXPECT_EQ(v.inclination, dv.inclination);
    EXPECT_EQ(v.axesMode, dv.axesMode);
    EXPECT_EQ(v.frameDelay, dv.frameDelay);
    const MaterialParams& dm = dialog->Material();
    EXPECT_EQ(m.shininess, 128);
    EXPECT_EQ(m.colourByHeight, 0);
    EXPECT_EQ(m.startHue, dm.startHue);
    EXPECT_EQ(m.endHue, dm.endHue);
    EXPECT_EQ(m.basePen, dm.basePen);
    EXPECT_EQ(m.terracePen, dm.terracePen);
    for (int i = 0; i < kViewLights; ++i) {
        SCOPED_TRACE(i + 1);
        const LightParams &a = l.lights[i], &b = dialog->Lighting().lights[i];
        EXPECT_EQ(a.enabled, b.enabled);
        EXPECT_EQ(a.ambientPercent, b.ambientPercent);
        EXPECT_EQ(a.diffusePercent, b.diffusePercent);
        EXPECT_EQ(a.specularPercent, b.specularPercent);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
        EXPECT_EQ(a.w, b.w);
    }
    EXPECT_EQ(l.lights[7].w, 0.0f);
    EXPECT_EQ(l.lights[7].x, -10.0f);
}

TEST_F(View3DDialogTest, SaveDefaultsAnsweredNoWritesNothing) {
    uiQueueAnswer(0, "select 12320 Output; press 10171");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    auto dialog = Dialog();
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    const std::vector<ModalRecord> boxes = Boxes("Save");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Save current settings as defaults for this view ?");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // Job gives an empty string for a key that is absent, and the fixture removed the section
    // before the test, so empty means nothing was written.
    for (const char* key : {"View", "Material", "Light1", "Light8"})
        EXPECT_EQ(Job(key), "") << key;
}

// Measures the controls at the first size, after growing the dialog by 100 by 40, and after asking
// for less than the first size. The view area takes up all the growth; the controls to its right
// only shift sideways.
TEST_F(View3DDialogTest, ResizingWidensTheViewAreaAndMovesTheBarAndLabelsButNeverShrinksBelowTheFirstSize) {
    auto dialog = Dialog();
    // Created modeless, so the test itself can resize the window and pump its messages; DoModal
    // would not return until the dialog closed.
    ASSERT_TRUE(dialog->Create(m_frame.get()));
    PeekAndPump();
    CWnd& d = *dialog;
    const RECT area = View3DRectIn(d, *d.GetDlgItem(CView3D::kViewArea));
    const RECT bar = View3DRectIn(d, *d.GetDlgItem(CView3D::kColourBar));
    // The labels are numbered consecutively from kFirstHeightLabel, and there are eleven, so + 10
    // is the last one.
    const RECT top = View3DRectIn(d, *d.GetDlgItem(CView3D::kFirstHeightLabel + 10));
    const RECT sheet = View3DRectIn(d, *dialog->Sheet());
    const RECT apply = View3DRectIn(d, *d.GetDlgItem(IDOK));
    RECT outer{};
    d.GetWindowRect(&outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    d.MoveWindow(outer.left, outer.top, width + 100, height + 40);
    PeekAndPump();
    const RECT wider = View3DRectIn(d, *d.GetDlgItem(CView3D::kViewArea));
    EXPECT_EQ(wider.left, area.left);
    EXPECT_EQ(wider.right - wider.left, area.right - area.left + 100);
    EXPECT_EQ(wider.bottom - wider.top, area.bottom - area.top + 40);
    const RECT barMoved = View3DRectIn(d, *d.GetDlgItem(CView3D::kColourBar));
    // The bar moves right by the added width but keeps its top and bottom, so the extra 40 in
    // height goes to the view area alone.
    EXPECT_EQ(barMoved.left, bar.left + 100);
    EXPECT_EQ(barMoved.top, bar.top);
    EXPECT_EQ(barMoved.bottom, bar.bottom);
    const RECT topMoved = View3DRectIn(d, *d.GetDlgItem(CView3D::kFirstHeightLabel + 10));
    EXPECT_EQ(topMoved.left, top.left + 100);
    EXPECT_EQ(topMoved.top, top.top);
    EXPECT_EQ(View3DRectIn(d, *dialog->Sheet()).left, sheet.left);
    EXPECT_EQ(View3DRectIn(d, *d.GetDlgItem(IDOK)).top, apply.top);

    // Asks for 200 less in width and 100 less in height than the first size. The window must stop
    // at the first size, and the controls must return to where they began, with no offset left
    // over from the growth.
    d.MoveWindow(outer.left, outer.top, width - 200, height - 100);
    PeekAndPump();
    RECT smallest{};
    d.GetWindowRect(&smallest);
    EXPECT_EQ(smallest.right - smallest.left, width);
    EXPECT_EQ(smallest.bottom - smallest.top, height);
    const RECT back = View3DRectIn(d, *d.GetDlgItem(CView3D::kViewArea));
    EXPECT_EQ(back.right - back.left, area.right - area.left);
    EXPECT_EQ(View3DRectIn(d, *d.GetDlgItem(CView3D::kColourBar)).left, bar.left);
    dialog->DestroyWindow();
}

// The four page tabs stand side by side in one row within the sheet's area,
// none reaching past the row's end where the row's arrows would cover it.
TEST_F(View3DDialogTest, EveryPageTabStandsWholeInTheRowOfTheSheetsArea) {
    auto dialog = Dialog();
    ASSERT_TRUE(dialog->Create(m_frame.get()));
    dialog->ShowWindow(SW_SHOW);
    PeekAndPump();
    auto* tabs = static_cast<CTabCtrl*>(dialog->Sheet()->GetDlgItem(AFX_IDC_TAB_CONTROL));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetItemCount(), 4);
    RECT row{};
    tabs->GetClientRect(&row);
    const char* captions[] = {"View", "Material", "Lighting", "Output"};
    // Each tab must start exactly where the one before it ended, and the first at the row's left
    // edge, so a gap, an overlap or a second row fails.
    LONG previousRight = row.left;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(captions[i]);
        char text[32] = {};
        TCITEM item{};
        // GetItem fills only what the mask asks for and copies the caption into the caller's
        // buffer, so the buffer and its size have to be set before the call.
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ASSERT_TRUE(tabs->GetItem(i, &item));
        EXPECT_STREQ(text, captions[i]);
        RECT tab{};
        ASSERT_TRUE(tabs->GetItemRect(i, &tab));
        EXPECT_EQ(tab.left, previousRight);
        EXPECT_GT(tab.right, tab.left);
        EXPECT_LE(tab.right, row.right);
        previousRight = tab.right;
    }
    // Both rectangles are in screen coordinates here, unlike the row and tab rectangles above,
    // which are relative to the tab control.
    RECT area{}, bar{};
    dialog->GetDlgItem(CView3D::kSheetArea)->GetWindowRect(&area);
    tabs->GetWindowRect(&bar);
    EXPECT_GE(bar.left, area.left);
    EXPECT_LE(bar.right, area.right);
    dialog->DestroyWindow();
}

TEST_F(View3DDialogTest, WithoutAViewTheLabelsKeep9999AndApplyOnlyCommitsThePages) {
    auto dialog = Dialog();
    std::string labels;
    Run(*dialog, {"type 10032 3; type 10041 45; press 1"}, [&labels](WatchedView3D& d) {
        for (int i = 0; i < CView3D::kHeightLabels; ++i) {
            std::string text;
            d.GetDlgItem(CView3D::kFirstHeightLabel + i)->GetWindowText(text);
            labels += text + " ";
        }
    });
    // One entry for each of the eleven height labels, read when "Apply" is pressed and before the
    // dialog's own handling of it.
    EXPECT_EQ(labels, "9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 ");
    EXPECT_EQ(dialog->View3DParams().zScale, 3);
    EXPECT_EQ(dialog->View3DParams().rotation, 45);
    EXPECT_EQ(dialog->View3DParams().eyeZ, -2);
}

// The inclination is typed, then the View page is left and shown again, so its 75 has to survive
// the change of page. The zScale is typed last and followed directly by "Apply".
TEST_F(View3DDialogTest, TypedValuesReachTheRecordOnlyOnApplyOrWhenThePageIsLeft) {
    auto dialog = Dialog();
    double beforeApply = 0;
    Run(*dialog, {"type 10043 75; select 12320 Lighting; select 12320 View; type 10032 7; press 1"},
        [&beforeApply](WatchedView3D& d) { beforeApply = d.View3DParams().zScale; });
    EXPECT_EQ(dialog->View3DParams().inclination, 75);
    // The look reads the record before CView3D::OnOK runs: 7 is already in the control, but the
    // record still holds the default 1.
    EXPECT_EQ(beforeApply, 1);
    EXPECT_EQ(dialog->View3DParams().zScale, 7);
}

TEST_F(View3DDialogTest, F1OpensThePartOfTheHelpPageOfThePageShown) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Terrain" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "3D_View_Dialog.htm") << "<html></html>";
    auto dialog = Dialog();
    ASSERT_TRUE(dialog->Create(m_frame.get()));
    const char* anchors[] = {"#3D_View_View_Tab", "#3D_View_Material_Tab", "#3D_View_Lighting_Tab",
                             "#3D_View_Output_Tab"};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        dialog->Sheet()->SetActivePage(page);
        // Cleared for each page, so the count of two below covers this page's help requests alone.
        uiClearAnswers();
        // Help is asked for once through the dialog and once through the page itself, and both
        // must lead to the anchor of the page being shown.
        dialog->SendMessage(WM_HELP);
        dialog->Sheet()->GetActivePage()->SendMessage(WM_HELP);
        ASSERT_EQ(uiModalRecords().size(), 2u);
        for (const ModalRecord& record : uiModalRecords())
            EXPECT_EQ(record.text, std::string("Terrain/Dialogs/3D_View_Dialog.htm") + anchors[page]);
    }
    dialog->DestroyWindow();
}

TEST_F(View3DDialogTest, TheContourAndFlyThroughControlsFollowTheProjectsFiles) {
    struct Case {
        bool contours, fly;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.contours) + std::to_string(c.fly));
        // Files from the previous case would otherwise carry over. They have to be in place before
        // the dialog is created, since its controls are checked straight after that.
        std::filesystem::remove(ProjectFile("1.cnt"));
        std::filesystem::remove(ProjectFile("fly"));
        // An empty file is enough here: the contour controls are enabled by the file being there,
        // not by what it holds.
        if (c.contours)
            MakeProjectFile("1.cnt");
        if (c.fly)
            MakeProjectFile("fly", std::string(56, '\0'));
        auto dialog = Dialog();
        ASSERT_TRUE(dialog->Create(m_frame.get()));
        EXPECT_EQ(dialog->View3DParams().contoursExist, c.contours ? 1 : 0);
        EXPECT_EQ(dialog->View3DParams().flyPathExists, c.fly ? 1 : 0);
        CPropertyPage& page = *dialog->Sheet()->GetPage(0);
        EXPECT_EQ(dialog->PageEnabled(0, V::kContours), c.contours);
        EXPECT_EQ(dialog->PageEnabled(0, V::kContourFile), c.contours);
        EXPECT_EQ(AskedToolTip(page, V::kContours),
                  c.contours ? "Display contours as an overlay on the view"
                             : "Enabled only when contours have already been generated");
        EXPECT_EQ(AskedToolTip(page, V::kContourFile),
                  c.contours ? "List of available generated contours"
                             : "Enabled only when contours have already been generated");
        for (int id : {V::kShowFlyPath, V::kShowChainage, V::kStart, V::kFrameDelay, V::kFrameDelaySpin,
                       V::kFrameDelayLabel, V::kAviOutput})
            EXPECT_EQ(dialog->PageEnabled(0, id), c.fly) << id;
        dialog->DestroyWindow();
    }
}

// The number recorded is the surface's, not the position in the list: with files for surfaces 1
// and 3, choosing the second entry gives 3. Ticked without a choice, the first entry gives 1.
// Chosen without the tick, both the flag and the number stay 0.
TEST_F(View3DDialogTest, TheContourFileShownIsTheOneChosenWhileContoursAreTicked) {
    MakeContourFile(1);
    MakeContourFile(3);
    const std::string third = std::string("select 9013 ") + dbfSurfaceName(3) + "; ";
    struct Case {
        std::string script;
        int shown, number;
    };
    for (const Case& c : {Case{"check 10076; " + third + "press 1", 1, 3}, Case{"check 10076; press 1", 1, 1},
                          Case{third + "press 1", 0, 0}}) {
        SCOPED_TRACE(c.script);
        auto dialog = Dialog();
        int items = 0;
        Run(*dialog, {c.script}, [&items](WatchedView3D& d) {
            items = static_cast<CComboBox*>(d.PageItem(0, V::kContourFile))->GetCount();
        });
        EXPECT_EQ(items, 2);
        EXPECT_EQ(dialog->View3DParams().contoursExist, 1);
        EXPECT_EQ(dialog->View3DParams().showContours, c.shown);
        EXPECT_EQ(dialog->View3DParams().contourNumber, c.number);
    }
}

TEST_F(View3DDialogTest, ContoursTickedOverAnUnreadableContourFileShowNone) {
    // Named as a contour file, but without a header the list cannot show it.
    MakeProjectFile("3.cnt");
    auto dialog = Dialog();
    // Starting at -1 tells an empty list, which gives 0, from a look that never ran.
    int items = -1;
    Run(*dialog, {"check 10076; press 1"}, [&items](WatchedView3D& d) {
        items = static_cast<CComboBox*>(d.PageItem(0, V::kContourFile))->GetCount();
    });
    EXPECT_EQ(items, 0);
    // The file's name alone makes contours count as existing and lets the box be ticked, but with
    // no entry in the list the contour number stays 0.
    EXPECT_EQ(dialog->View3DParams().contoursExist, 1);
    EXPECT_EQ(dialog->View3DParams().showContours, 1);
    EXPECT_EQ(dialog->View3DParams().contourNumber, 0);
}

TEST_F(View3DDialogTest, OutputToCadOnALockedLayerIsRefused) {
    char name[64] = {};
    short visibility = 0, lock = 0, lineType = 0;
    long pen = 0;
    float width = 0, magnification = 0, second = 0;
    const short layer = static_cast<short>(m_cad->gsGetCurrentLayer());
    // Reads the layer's whole definition, because setting it takes every property at once; passing
    // the others back unchanged makes the lock the only difference.
    ASSERT_EQ(m_cad->gsGetLayerDefIndex(layer, name, &visibility, &lock, &pen, &lineType, &width,
                                        &magnification, &second),
              0);
    // Locked first, then unlocked: the second pass shows that the same press raises no error box
    // without the lock, and it leaves the layer unlocked.
    for (short locked : {1, 0}) {
        SCOPED_TRACE(locked);
        m_cad->gsSetLayerDefIndex(layer, name, visibility, locked, pen, lineType, width, magnification,
                                  second);
        uiClearAnswers();
        uiQueueAnswer(0, "select 12320 Output; press 10425");
        // The error box uses up an answer of its own. Without this one the cancel meant for the
        // dialog would go to the box; on an unlocked layer no box appears, so none is queued.
        if (locked)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(Dialog()->DoModal(), IDCANCEL);
        const std::vector<ModalRecord> errors = Boxes("Error");
        ASSERT_EQ(errors.size(), locked ? 1u : 0u);
        if (locked) {
            EXPECT_EQ(errors[0].text, "Current layer is locked for editing. Cannot Continue.");
        }
    }
}

}  // namespace
