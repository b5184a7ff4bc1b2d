#pragma once
// C3DViewP1Dlg: the "View" page of the 3D view dialog: z scale, eye
// position and angles, axes, the contour and fly path overlays and the
// fly-through with its Start/Stop button. Spin steps and the axes change the
// view at once; typed values wait for the page's commit.

#include <memory>

#include "view3d_page.h"
#include "view3d_settings.h"

class C3DViewP1Dlg : public C3DViewPage {
public:
    static constexpr int kZScale = 10032, kZScaleSpin = 10033, kEyeX = 10034, kEyeXSpin = 10036,
                         kEyeY = 10037, kEyeYSpin = 10038, kEyeZ = 10039, kEyeZSpin = 10040,
                         kRotation = 10041, kRotationSpin = 10042, kInclination = 10043,
                         kInclinationSpin = 10044, kAxesNone = 10078, kAxesCross = 10079, kAxesCube = 10080,
                         kContours = 10076, kContourFile = 9013, kShowFlyPath = 10077, kShowChainage = 10431,
                         kAviOutput = 10126, kStart = 10047, kFrameDelay = 10048, kFrameDelaySpin = 10049,
                         kFrameDelayLabel = 10432;

    C3DViewP1Dlg();
    ~C3DViewP1Dlg() override;

    void SetRecord(ViewParams* view) { m_record = view; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int Commit() override;
    // Shows eyeX, eyeY, rotation and inclination of the record, as the mouse left them.
    void RefreshFromView();

    // Whether a fly-through is running (one module-wide flag, shared with the dialog's Close).
    static bool IsFlying();
    void StopFly();

protected:
    void OnSpinStep(int spinId) override;

private:
    void OnStart();
    void OnAviOutput();
    void EnableFrameDelay(bool enabled);
    bool Live() const { return m_view != nullptr && m_record != nullptr; }

    ViewParams* m_record = nullptr;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
