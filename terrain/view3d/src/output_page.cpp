/*
 * Turns clicks on the page's buttons into work for the view, the drawing or the stored defaults;
 * it holds no edits of its own. OnCommand sends each button to its action, and an action that
 * needs the view does nothing when there is none. The two capture buttons share the view's capture
 * state: OnAviCapture opens or closes the video file, OnCaptureFrame adds to it, and both use
 * ShowCaptureClosed to put the buttons back. The records given to SetRecords are read only when
 * the defaults are saved.
 */
#include "output_page.h"

#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"
#include "view3d_keys.h"
#include "view3d_tables.h"
#include "view_wnd.h"

namespace {

// One button starts and stops the capture, and its caption changes between these two. The
// ampersand makes A the access key in both.
constexpr const char* kStartCapture = "Start &AVI Capture";
constexpr const char* kStopCapture = "Stop &AVI Capture";

}  // namespace

C3DViewP4Dlg::C3DViewP4Dlg()
    : C3DViewPage(kView3DOutputPage, "#3D_View_Output_Tab", terrain3DOutputPageTip) {}

void C3DViewP4Dlg::SetRecords(ViewParams* view, MaterialParams* material, LightingParams* lighting) {
    // The pointers are kept, not copies, so the records must live as long as the page can be
    // clicked, and SaveDefaults writes what they hold at that moment.
    m_view3D = view;
    m_material = material;
    m_lighting = lighting;
}

BOOL C3DViewP4Dlg::OnInitDialog() {
    C3DViewPage::OnInitDialog();
    m_initialised = true;
    return TRUE;
}

BOOL C3DViewP4Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Notifications other than clicks go to the base class, as do clicks on ids without a case
    // below. A click with a case counts as handled even when there is no view to act on.
    if (HIWORD(wParam) != BN_CLICKED)
        return C3DViewPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case kSave:
            if (m_view != nullptr)
                m_view->SaveImage();
            return TRUE;
        case kPrint:
            if (m_view != nullptr)
                m_view->PrintView();
            return TRUE;
        case kInfo:
            ShowInfo();
            return TRUE;
        case kAviCapture:
            OnAviCapture();
            return TRUE;
        case kCaptureFrame:
            OnCaptureFrame();
            return TRUE;
        case kSaveDefaults:
            SaveDefaults();
            return TRUE;
        case kOutputToCad:
            OutputToCad();
            return TRUE;
        default:
            return C3DViewPage::OnCommand(wParam, lParam);
    }
}

void C3DViewP4Dlg::ShowInfo() {
    if (m_view == nullptr)
        return;
    RendererInfo info;
    m_view->GetRendererInfo(info);
    const std::string text = "Acceleration: " + info.acceleration + "\nVendor: " + info.vendor +
                             "\nRenderer: " + info.renderer + "\nGL Version: " + info.glVersion +
                             "\nGLU Version: " + info.gluVersion +
                             "\nGL Max texture width/height: " + info.maxTextureSize;
    MessageBox(m_hWnd, text.c_str(), "3D View", MB_OK | MB_ICONINFORMATION);
}

void C3DViewP4Dlg::ShowCaptureClosed() {
    SetDlgItemText(kAviCapture, kStartCapture);
    Enable(kCaptureFrame, false);
}

void C3DViewP4Dlg::OnAviCapture() {
    if (m_view == nullptr)
        return;
    // The view's state decides, not the caption. After a failed frame the caption already reads
    // "Start" while the file may still be open, and this click then closes it instead of starting
    // another.
    if (m_view->AviCaptureOpen()) {
        m_view->StopAviCapture();
        ShowCaptureClosed();
    } else if (m_view->StartAviCapture()) {
        InfoMessage(
            "Click the Capture Frame button to capture to the video file\nMake sure you switch off at some "
            "point",
            m_hWnd);
        // Reached only when StartAviCapture returned true; otherwise the caption and the frame
        // button stay as they were.
        SetDlgItemText(kAviCapture, kStopCapture);
        Enable(kCaptureFrame, true);
    }
}

void C3DViewP4Dlg::OnCaptureFrame() {
    if (m_view == nullptr)
        return;
    // A failed frame leaves the file open until the first button closes it.
    if (!m_view->AviCaptureOpen() || !m_view->CaptureAviFrame())
        ShowCaptureClosed();
}

void C3DViewP4Dlg::SaveDefaults() {
    // All three records are needed, since the call below dereferences each of them.
    if (m_view3D == nullptr || m_material == nullptr || m_lighting == nullptr)
        return;
    if (MessageBox(m_hWnd, "Save current settings as defaults for this view ?", "Save",
                   MB_YESNO | MB_ICONQUESTION) == IDYES)
        terrainWrite3DViewDefaults(*m_view3D, *m_material, *m_lighting);
}

void C3DViewP4Dlg::OutputToCad() {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    char name[64] = {};
    short visibility = 0, lineType = 0;
    short lock = 1;  // locked until the layer's definition says otherwise
    long pen = 0;
    float width = 0, magnification = 0, second = 0;
    // The call wants a place for every property of the layer, but only its result and lock are
    // used afterwards.
    const int read = cad->gsGetLayerDefIndex(static_cast<short>(cad->gsGetCurrentLayer()), name, &visibility,
                                             &lock, &pen, &lineType, &width, &magnification, &second);
    // There are three outcomes. A result of 0 with lock set shows the message, a lock of 0 lets
    // the view draw, and any other result with lock still at its starting 1 ends without a word.
    if (read == 0 && lock != 0)
        ErrorMessage("Current layer is locked for editing. Cannot Continue.", m_hWnd);
    else if (lock == 0 && m_view != nullptr)
        m_view->OutputToDrawing();
}
