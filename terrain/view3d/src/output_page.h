#pragma once
// C3DViewP4Dlg: the "Output" page of the 3D view dialog: the view saved as
// an image, printed, described, recorded frame by frame into a video file
// or placed top-down in the drawing, and the settings saved as the
// project's defaults for the 3D view.

#include "view3d_page.h"
#include "view3d_settings.h"

class C3DViewP4Dlg : public C3DViewPage {
public:
    static constexpr int kSave = 10070, kPrint = 10071, kInfo = 10098, kAviCapture = 10134,
                         kCaptureFrame = 10135, kSaveDefaults = 10171, kOutputToCad = 10425;

    C3DViewP4Dlg();

    void SetRecords(ViewParams* view, MaterialParams* material, LightingParams* lighting);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The page has nothing to copy.
    int Commit() override { return 0; }

protected:
    void OnSpinStep(int /*spinId*/) override {}

private:
    void ShowInfo();
    void OnAviCapture();
    void OnCaptureFrame();
    void ShowCaptureClosed();
    void SaveDefaults();
    void OutputToCad();

    ViewParams* m_view3D = nullptr;
    MaterialParams* m_material = nullptr;
    LightingParams* m_lighting = nullptr;
};
