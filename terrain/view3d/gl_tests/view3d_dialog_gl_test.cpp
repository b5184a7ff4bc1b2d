// The 3D view dialog with its view: the height labels from the view's colour
// ramp, the view widened with the dialog, the pages' live changes and what
// waits for Apply, the texture applied and cleared, the fly-through that
// cannot play or is stopped by Close, the renderer report, and a picture of
// the dialog on a lit, contoured hill.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "gdal_test_image.h"
#include "view3d_dialog_gl_fixture.h"

namespace {

using V = C3DViewP1Dlg;
using M = C3DViewP2Dlg;
using L = C3DViewP3Dlg;
using O = C3DViewP4Dlg;

RECT Dlg3DRectIn(const CWnd& dialog, const CWnd& child) {
    RECT r{};
    child.GetWindowRect(&r);
    // Both corners go into the dialog's client coordinates, so rectangles taken before and after a
    // move or resize of the dialog can be compared directly.
    dialog.ScreenToClient(&r);
    return r;
}

// One click of a page's spin button, up (1) or down (-1), as the page hears it.
void Dlg3DSpinStep(CPropertyPage& page, int spin, int delta) {
    // The record lives on this stack frame. That is enough because SendMessage returns only after
    // the page has handled the notification; a posted message would carry a dangling pointer.
    NMUPDOWN step{};
    step.hdr = NMHDR{page.GetDlgItem(spin)->m_hWnd, static_cast<UINT_PTR>(spin), UDN_DELTAPOS};
    step.iDelta = delta;
    page.SendMessage(WM_NOTIFY, spin, reinterpret_cast<LPARAM>(&step));
}

}  // namespace

TEST_F(View3DDialogGLTest, TheHeightLabelsReadTheViewsRampFromTheFootToTheTop) {
    // WriteHill stores Parameters of its own, so SetParameters has to follow it, and both come
    // before Open.
    WriteHill();
    // Levels 1003.2 to 1046.8 make a ramp from 1000 to 1050.
    SetParameters(1003.2, 43.6);
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    std::string labels;
    for (int i = 0; i < CView3D::kHeightLabels; ++i)
        labels += Text(dialog, CView3D::kFirstHeightLabel + i) + " ";
    // The foot 1003.2 rounds down to 1000 and the top 1003.2 + 43.6 = 1046.8 rounds up to 1050.
    // Eleven labels span ten steps, (1050 - 1000) / 10 = 5 apart.
    EXPECT_EQ(labels, "1000 1005 1010 1015 1020 1025 1030 1035 1040 1045 1050 ");
    const RECT bottom = Dlg3DRectIn(dialog, *dialog.GetDlgItem(CView3D::kFirstHeightLabel));
    const RECT top = Dlg3DRectIn(dialog, *dialog.GetDlgItem(CView3D::kFirstHeightLabel + 10));
    // Client y grows downwards, so the label at the foot of the ramp has the larger top.
    EXPECT_GT(bottom.top, top.top);
}

TEST_F(View3DDialogGLTest, WideningTheDialogWidensTheView) {
    WriteHill();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    const RECT view = Dlg3DRectIn(dialog, *dialog.View());
    const RECT bar = Dlg3DRectIn(dialog, *dialog.GetDlgItem(CView3D::kColourBar));
    RECT outer{};
    dialog.GetWindowRect(&outer);
    // MoveWindow takes a width and a height, not a right and bottom edge. The dialog keeps its
    // corner and grows by 100 across and 30 down.
    dialog.MoveWindow(outer.left, outer.top, outer.right - outer.left + 100, outer.bottom - outer.top + 30);
    PeekAndPump();
    const RECT wider = Dlg3DRectIn(dialog, *dialog.View());
    EXPECT_EQ(wider.left, view.left);
    EXPECT_EQ(wider.right - wider.left, view.right - view.left + 100);
    EXPECT_EQ(wider.bottom - wider.top, view.bottom - view.top + 30);
    // The bar moves by the whole 100 while the view's left edge stays put, so the extra width goes
    // to the view and none to the gap beside it.
    EXPECT_EQ(Dlg3DRectIn(dialog, *dialog.GetDlgItem(CView3D::kColourBar)).left, bar.left + 100);
}

TEST_F(View3DDialogGLTest, ASpinStepChangesTheViewAtOnceButATypedValueWaitsForApply) {
    WriteHill();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& view = Page(0);
    const std::vector<unsigned char> first = ViewFrame();
    view.SetDlgItemText(V::kRotation, "45");
    // The forced redraw gives the comparison its meaning: without it, equal frames could just mean
    // that nothing had been drawn since the text changed.
    dialog.View()->Redraw();
    EXPECT_EQ(ViewFrame(), first);
    EXPECT_EQ(dialog.View3DParams().rotation, 0);
    // A step from the value typed: the record and the view take it at once.
    Dlg3DSpinStep(view, V::kRotationSpin, 1);
    // 45 typed plus a step of 1 gives 46. A step taken from the record, which still held 0, would
    // give 1.
    EXPECT_EQ(dialog.View3DParams().rotation, 46);
    const std::vector<unsigned char> turned = ViewFrame();
    EXPECT_NE(turned, first);
    view.SetDlgItemText(V::kZScale, "20");
    dialog.View()->Redraw();
    EXPECT_EQ(ViewFrame(), turned);
    // IDOK is the Apply button's click here. The dialog stays open, and SendMessage has finished
    // the work by the time the record is read.
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(dialog.View3DParams().zScale, 20);
    EXPECT_NE(ViewFrame(), turned);
}

TEST_F(View3DDialogGLTest, ASpinStepTakesOnlyItsOwnFieldAndLeavesTheValuesTypedInTheOthers) {
    WriteHill();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& view = Page(0);
    view.SetDlgItemText(V::kEyeX, "0.5");
    view.SetDlgItemText(V::kEyeZ, "-4");
    Dlg3DSpinStep(view, V::kEyeYSpin, -1);
    view.SetDlgItemText(V::kInclination, "60");
    Dlg3DSpinStep(view, V::kRotationSpin, 1);
    // The reference is kept across the Apply below, so the last two expectations read the updated
    // record through it.
    const ViewParams& v = dialog.View3DParams();
    // One step down from 0 is a tenth, compared with a tolerance for rounding. The values typed
    // for the other fields, 0.5, -4 and 60, have not reached the record, which still holds 0, -2
    // and 30.
    EXPECT_DOUBLE_EQ(v.eyeY, -0.1);
    EXPECT_EQ(v.eyeX, 0);
    EXPECT_EQ(v.eyeZ, -2);
    EXPECT_EQ(v.rotation, 1);
    EXPECT_EQ(v.inclination, 30);
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(v.eyeX, 0.5);
    EXPECT_EQ(v.inclination, 60);
}

TEST_F(View3DDialogGLTest, ChoosingAnotherLightLeavesTheViewAsItWasUntilApply) {
    WriteHill();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    const std::vector<unsigned char> first = ViewFrame();
    CPropertyPage& lighting = Page(2);
    // This text belongs to light 0, the one shown so far. Choosing light 2 must first store the
    // 100 in lights[0] and then fill the field with light 2's own 20.
    lighting.SetDlgItemText(L::kAmbient, "100");
    static_cast<CComboBox*>(lighting.GetDlgItem(L::kLight))->SetCurSel(2);
    // SetCurSel sends no notification to the parent, so the change of selection is sent by hand.
    lighting.SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(L::kLight), CBN_SELCHANGE), 0);
    EXPECT_EQ(dialog.Lighting().lights[0].ambientPercent, 100);
    EXPECT_EQ(dialog.Lighting().currentLight, 2);
    EXPECT_EQ(Text(lighting, L::kAmbient), "20");
    dialog.View()->Redraw();
    EXPECT_EQ(ViewFrame(), first);
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_NE(ViewFrame(), first);
}

TEST_F(View3DDialogGLTest, AnotherTextureFileOrAnEmptyNameClearsTheTexture) {
    WriteHill();
    const std::string first = (m_jobs / "stripes.png").string(), second = (m_jobs / "plain.png").string();
    // Stripes eight pixels wide: x from 0 to 7 is red, 8 to 15 blue, and 16 starts red again.
    WriteRgbImage(first, "PNG", 64, 64,
                  [](int x, int) { return x % 16 < 8 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
    WriteRgbImage(second, "PNG", 64, 64, [](int, int) { return RGB(0, 255, 0); });
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& material = Page(1);
    const std::vector<unsigned char> bare = ViewFrame();
    // The answer must be queued before the click, because the file dialog runs inside the click's
    // handler.
    uiQueueAnswer(IDOK, first);
    Click(material, M::kBrowse);
    // Click sends just the notification and does not toggle the box, so the check mark has to be
    // set before the page hears of it.
    material.CheckDlgButton(M::kApplyTexture, BST_CHECKED);
    Click(material, M::kApplyTexture);
    // No Redraw comes first: the click itself has to bring the texture to the view.
    const std::vector<unsigned char> textured = ViewFrame();
    EXPECT_NE(textured, bare);
    // Another file clears the view's texture until it is ticked again.
    uiQueueAnswer(IDOK, second);
    Click(material, M::kBrowse);
    EXPECT_EQ(material.IsDlgButtonChecked(M::kApplyTexture), static_cast<UINT>(BST_UNCHECKED));
    dialog.View()->Redraw();
    EXPECT_EQ(ViewFrame(), bare);
    material.CheckDlgButton(M::kApplyTexture, BST_CHECKED);
    Click(material, M::kApplyTexture);
    EXPECT_NE(ViewFrame(), bare);
    // Ticked with no name, nothing is laid over the view.
    material.SetDlgItemText(M::kTextureFile, "");
    Click(material, M::kApplyTexture);
    EXPECT_EQ(ViewFrame(), bare);
    // The record follows the ticked box, not what was drawn: it stays 1 although the empty name
    // left the view bare.
    EXPECT_EQ(dialog.Material().applyTexture, 1);
}

TEST_F(View3DDialogGLTest, AFlyPathThatCannotBePlayedIsReportedAndStartStaysDisabled) {
    WriteHill();
    // The path must exist when the dialog opens for Start to be enabled. Removing it afterwards
    // moves the failure to the moment of playing.
    WriteFlyPath(5);
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& view = Page(0);
    ASSERT_TRUE(view.GetDlgItem(V::kStart)->IsWindowEnabled());
    std::filesystem::remove(ProjectFile("fly"));
    uiClearAnswers();
    Click(view, V::kStart);
    std::vector<std::string> errors;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            errors.push_back(record.text);
    // This has to be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Cannot process fly instructions");
    EXPECT_FALSE(view.GetDlgItem(V::kStart)->IsWindowEnabled());
    EXPECT_FALSE(view.GetDlgItem(V::kFrameDelay)->IsWindowEnabled());
    EXPECT_FALSE(view.GetDlgItem(V::kFrameDelaySpin)->IsWindowEnabled());
    EXPECT_TRUE(view.GetDlgItem(V::kAviOutput)->IsWindowEnabled());
    EXPECT_EQ(Text(view, V::kStart), "Start");
    EXPECT_FALSE(C3DViewP1Dlg::IsFlying());
}

TEST_F(View3DDialogGLTest, CloseDuringAFlyThroughStopsItBeforeTheDialogCloses) {
    WriteHill();
    WriteFlyPath(400);  // four seconds at the shortest delay
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& view = Page(0);
    // The Close button's click waits in the queue the fly-through pumps.
    dialog.PostMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    const auto start = std::chrono::steady_clock::now();
    Click(view, V::kStart);
    const auto took = std::chrono::steady_clock::now() - start;
    // 400 frames in four seconds are 10 ms a frame. A path played to its end would take about
    // twice this limit.
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_FALSE(C3DViewP1Dlg::IsFlying());
    EXPECT_FALSE(dialog.View()->IsFlying());
    // Closing hides the dialog, but the fixture still owns the object and its pages, so their
    // state can be read here.
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(Text(view, V::kStart), "Start");
}

TEST_F(View3DDialogGLTest, InfoTellsTheRenderer) {
    WriteHill();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    // Clearing drops the records gathered so far, so the count below covers the Info box alone.
    uiClearAnswers();
    Click(Page(3), O::kInfo);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    const ModalRecord& box = uiModalRecords()[0];
    EXPECT_EQ(box.caption, "3D View");
    std::istringstream lines(box.text);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line))
        got.push_back(line);
    const char* prefixes[] = {"Acceleration: ", "Vendor: ",      "Renderer: ",
                              "GL Version: ",   "GLU Version: ", "GL Max texture width/height: "};
    // The count is asserted because got[0], got[2] and got[5] are indexed below.
    ASSERT_EQ(got.size(), std::size(prefixes));
    // A search backwards from position 0 can match at the start alone, so this tests for a prefix.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].rfind(prefixes[i], 0), 0u) << got[i];
    // These two lines tie the test to Mesa's software renderer llvmpipe; on a hardware driver they
    // fail.
    EXPECT_EQ(got[0], "Acceleration: Not Accelerated (Software)");
    EXPECT_NE(got[2].find("llvmpipe"), std::string::npos);
    EXPECT_GT(std::atoi(got[5].c_str() + std::strlen(prefixes[5])), 0);
}

TEST_F(View3DDialogGLTest, PictureOfTheDialogOnALitContouredHill) {
    WriteHill();
    WriteContours();
    CView3D& dialog = Open();
    ASSERT_NE(dialog.View(), nullptr);
    CPropertyPage& view = Page(0);
    view.CheckDlgButton(V::kContours, BST_CHECKED);
    // The contours go on with the box's click, while the three values typed next wait for the
    // IDOK.
    Click(view, V::kContours);
    view.SetDlgItemText(V::kInclination, "40");
    view.SetDlgItemText(V::kRotation, "30");
    view.SetDlgItemText(V::kEyeZ, "-2.6");
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    PeekAndPump();
    std::string caption;
    dialog.GetWindowText(caption);
    // 24 by 24 cells of two triangles make 1152. The rings stand at 1005, 1010 and so on to 1045,
    // which is nine, as 1050 lies above the hill's top of 1048.
    EXPECT_EQ(caption, "3D View - 1152 Triangles : 9 Lines");
    // With the variable set, the picture is kept in that folder for viewing; otherwise it goes to
    // the temporary folder and is removed at the end.
    const char* folder = std::getenv("TV_SCREENSHOT_DIR");
    const std::filesystem::path file =
        std::filesystem::path(folder != nullptr ? folder : std::filesystem::temp_directory_path().c_str()) /
        "view3d_dialog.png";
    ASSERT_TRUE(dialog.SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    if (folder == nullptr)
        std::filesystem::remove(file);
}
