/*
 * Carries values between the page's controls and a ViewParams record that it points to but does
 * not own, and tells the view window what changed. OnInitDialog sets ranges and enabling,
 * OnSetActive shows the record, and Commit writes the whole page back. Spin steps and the axes
 * buttons write one field and update the view at once, which needs both a record and a view. A
 * fly-through runs inside the Start click, and g_flying tells a second click on the same button
 * that it means Stop.
 */
#include "view_page.h"

#include "core/messages.h"
#include "database/points/surface_combo.h"
#include "view3d_tables.h"
#include "view_wnd.h"

namespace {

// Set while a fly-through runs inside the Start button's handler.
bool g_flying = false;

}  // namespace

struct C3DViewP1Dlg::Controls {
    CFloatEdit zScale, eyeX, eyeY, eyeZ, frameDelay;
    CIntEdit rotation, inclination;
    CSurfaceCombo contourFile;
};

C3DViewP1Dlg::C3DViewP1Dlg()
    : C3DViewPage(kView3DViewPage, "#3D_View_View_Tab", terrain3DViewPageTip),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because unique_ptr needs the complete Controls type to delete it, and the header
// only declares it.
C3DViewP1Dlg::~C3DViewP1Dlg() = default;

bool C3DViewP1Dlg::IsFlying() {
    return g_flying;
}

BOOL C3DViewP1Dlg::OnInitDialog() {
    C3DViewPage::OnInitDialog();
    Controls& c = *m_controls;
    AddSpinField(kZScale, c.zScale, kZScaleSpin, 1, 500, "%.3lf", 1);
    AddSpinField(kEyeX, c.eyeX, kEyeXSpin, -1, 1, "%.3lf", 0.1);
    AddSpinField(kEyeY, c.eyeY, kEyeYSpin, -1, 1, "%.3lf", 0.1);
    AddSpinField(kEyeZ, c.eyeZ, kEyeZSpin, -10, 10, "%.3lf", 0.1);
    AddSpinField(kRotation, c.rotation, kRotationSpin, 0, 359, 1, true);
    AddSpinField(kInclination, c.inclination, kInclinationSpin, 0, 90, 1);
    AddSpinField(kFrameDelay, c.frameDelay, kFrameDelaySpin, 0.01, 100, "%.2lf", 0.1);
    CheckRadioButton(kAxesNone, kAxesCube, kAxesCross);
    c.contourFile.SubclassDlgItem(kContourFile, this);
    c.contourFile.InitContours();
    Check(kContours, false);
    Check(kShowFlyPath, false);
    // Without a record the page still opens, but the contour and fly path controls keep the state
    // the template gave them.
    if (m_record != nullptr) {
        Enable(kContours, m_record->contoursExist != 0);
        Enable(kContourFile, m_record->contoursExist != 0);
        Enable(kShowFlyPath, m_record->flyPathExists != 0);
        Enable(kShowChainage, m_record->flyPathExists != 0);
    }
    Enable(kAviOutput, true);
    // Set last, because RefreshFromView tests it before it writes to edits that are attached
    // above.
    m_initialised = true;
    return TRUE;
}

BOOL C3DViewP1Dlg::OnSetActive() {
    if (m_record == nullptr)
        return C3DViewPage::OnSetActive();
    Controls& c = *m_controls;
    const ViewParams& v = *m_record;
    c.zScale.SetValue(v.zScale);
    c.eyeX.SetValue(v.eyeX);
    c.eyeY.SetValue(v.eyeY);
    c.eyeZ.SetValue(v.eyeZ);
    ShowWhole(c.rotation, v.rotation);
    ShowWhole(c.inclination, v.inclination);
    c.frameDelay.SetValue(v.frameDelay);
    // Any mode other than 0 or 1 shows as the cube, so a stored 7 would come back from Commit as
    // 2.
    CheckRadioButton(kAxesNone, kAxesCube,
                     v.axesMode == 0   ? kAxesNone
                     : v.axesMode == 1 ? kAxesCross
                                       : kAxesCube);
    Check(kContours, v.showContours != 0);
    Check(kShowFlyPath, v.showFlyPath != 0);
    Check(kShowChainage, v.showChainage != 0);
    if (v.flyPathExists != 0) {
        Check(kAviOutput, v.aviOutput != 0);
        // The frame delay is open only while AVI output is off; OnAviOutput applies the same rule
        // when the box is clicked.
        EnableFrameDelay(v.aviOutput == 0);
    } else {
        for (int id : {kStart, kFrameDelay, kFrameDelaySpin, kFrameDelayLabel, kAviOutput, kShowChainage})
            Enable(id, false);
    }
    return TRUE;
}

void C3DViewP1Dlg::EnableFrameDelay(bool enabled) {
    for (int id : {kFrameDelay, kFrameDelaySpin, kFrameDelayLabel})
        Enable(id, enabled);
}

// Returns 0 and writes nothing to the record when TakeChanges refuses, which covers the page
// having no record; 1 means the record now holds every field of the page.
int C3DViewP1Dlg::Commit() {
    if (!TakeChanges(m_record != nullptr))
        return 0;
    Controls& c = *m_controls;
    ViewParams& v = *m_record;
    v.zScale = c.zScale.GetValue();
    v.eyeX = c.eyeX.GetValue();
    v.eyeY = c.eyeY.GetValue();
    v.eyeZ = c.eyeZ.GetValue();
    v.rotation = c.rotation.GetValue();
    v.inclination = c.inclination.GetValue();
    // The three ids are consecutive and in axesMode order: Cross is 10079 - 10078 = 1. A change to
    // the ids must keep that, as OnCommand uses the same subtraction.
    v.axesMode = GetCheckedRadioButton(kAxesNone, kAxesCube) - kAxesNone;
    v.showContours = Checked(kContours) ? 1 : 0;
    // An empty list (no readable contour file) has no file to show.
    v.contourNumber = v.showContours != 0 && c.contourFile.GetCount() > 0 ? c.contourFile.GetSurface() : 0;
    v.showFlyPath = Checked(kShowFlyPath) ? 1 : 0;
    v.showChainage = Checked(kShowChainage) ? 1 : 0;
    v.frameDelay = c.frameDelay.GetValue();
    v.aviOutput = Checked(kAviOutput) ? 1 : 0;
    return 1;
}

// Shows only what a mouse drag changes, so text typed in the z scale, eye z or frame delay field
// is left alone.
void C3DViewP1Dlg::RefreshFromView() {
    if (!m_initialised || m_record == nullptr)
        return;
    m_controls->eyeX.SetValue(m_record->eyeX);
    m_controls->eyeY.SetValue(m_record->eyeY);
    ShowWhole(m_controls->rotation, m_record->rotation);
    ShowWhole(m_controls->inclination, m_record->inclination);
}

void C3DViewP1Dlg::OnSpinStep(int spinId) {
    if (!Live())
        return;
    Controls& c = *m_controls;
    ViewParams& v = *m_record;
    // Only the stepped field: values typed in the others wait for the commit.
    auto eye = [this](double& field, CFloatEdit& edit) {
        // The record is written before the update calls, as the view window reads its settings
        // from there.
        field = edit.GetValue();
        m_view->UpdateEye();
        m_view->Redraw();
    };
    auto angle = [this](std::int32_t& field, CIntEdit& edit) {
        field = edit.GetValue();
        m_view->UpdateAngles();
        m_view->Redraw();
    };
    switch (spinId) {
        case kZScaleSpin:
            // The vertical scale needs the scene rebuilt, where an eye or angle step only updates
            // the camera and redraws.
            v.zScale = c.zScale.GetValue();
            m_view->RebuildScene();
            return;
        case kEyeXSpin:
            return eye(v.eyeX, c.eyeX);
        case kEyeYSpin:
            return eye(v.eyeY, c.eyeY);
        case kEyeZSpin:
            return eye(v.eyeZ, c.eyeZ);
        case kRotationSpin:
            return angle(v.rotation, c.rotation);
        case kInclinationSpin:
            return angle(v.inclination, c.inclination);
        default:
            return;  // the frame delay is taken at the commit
    }
}

BOOL C3DViewP1Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base handler runs first for every command. Its result is returned for anything but a
    // click; a click returns TRUE even when no branch below matches its id.
    const BOOL handled = C3DViewPage::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return handled;
    const int id = LOWORD(wParam);
    if (id >= kAxesNone && id <= kAxesCube) {
        if (Live()) {
            m_record->axesMode = id - kAxesNone;
            m_view->UpdateAxes();
            m_view->Redraw();
        }
    } else if (id == kAviOutput) {
        OnAviOutput();
    } else if (id == kStart) {
        OnStart();
    }
    return TRUE;
}

void C3DViewP1Dlg::OnAviOutput() {
    const bool avi = Checked(kAviOutput);
    // During a fly-through the record keeps its AVI setting; only the enabling of the frame delay
    // follows the box.
    if (Live() && !g_flying)
        m_record->aviOutput = avi ? 1 : 0;
    EnableFrameDelay(!avi);
}

void C3DViewP1Dlg::OnStart() {
    // This click arrives while the first one is still inside StartFly, so it only asks the view to
    // stop.
    if (g_flying) {
        // The running StartFly returns and its click ends below.
        if (m_view != nullptr)
            m_view->StopFly();
    } else if (m_view != nullptr) {
        SetDlgItemText(kStart, "Stop");
        // Set before StartFly, which does not return until the fly-through is over; set
        // afterwards, it could not mark a second click as Stop.
        g_flying = true;
        Enable(kAviOutput, false);
        const bool played = m_view->StartFly(m_controls->frameDelay.GetValue());
        // Nothing runs now either way: the button that could not play reads "Start".
        SetDlgItemText(kStart, "Start");
        if (!played) {
            ErrorMessage("Cannot process fly instructions", m_hWnd);
            // A path that could not be played leaves Start disabled, so the same error is not
            // offered again by another click.
            for (int id : {kStart, kFrameDelay, kFrameDelaySpin})
                Enable(id, false);
        }
    }
    Enable(kAviOutput, true);
    g_flying = false;
}

// Only passes the request on; g_flying is cleared by OnStart once StartFly has returned.
void C3DViewP1Dlg::StopFly() {
    if (m_view != nullptr)
        m_view->StopFly();
}
