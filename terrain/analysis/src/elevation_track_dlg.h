#pragma once
// "Elevation Tracking": the surface whose height the cursor shows, whether
// a second surface and the difference are shown too, and the radius of the
// lines the heights are interpolated from.

#include <memory>

#include "platform/ui/dialog.h"

struct ElevationTrackSettings;

class CElevationTrackDlg : public CDialog {
public:
    static constexpr int kResourceId = 285;
    static constexpr int kBaseSurface = 1330, kCompare = 1331, kCompareSurface = 1332, kDistance = 1333;
    static constexpr double kLeastDistance = 0, kMostDistance = 10000;

    // settings is shown and, on OK, changed and written to the job's [Terrain].
    CElevationTrackDlg(CWnd* parent, ElevationTrackSettings& settings);
    ~CElevationTrackDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void EnableCompareSurface();

    ElevationTrackSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
