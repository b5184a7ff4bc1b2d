#pragma once
// "View Surface Details": the surfaces of the 3D view and, for the fly path,
// the eye height, view radius, speed, acceleration and the road whose
// chainages make the route. In the 3D view's mode the fly path's controls
// stay disabled. OK fills the 3D view's module values and writes the keys.

#include <memory>

#include "view3d_small_dlg.h"

class CViewSurfaceDlg : public CView3DSmallDlg {
public:
    static constexpr int kResourceId = 139;
    static constexpr int kViewMode = 0, kFlyPathMode = 1;
    static constexpr int kBaseSurface = 1167, kSecondSurface = 1168, kDualSurface = 1169, kEyeHeight = 1096,
                         kViewRadius = 1170, kSpeed = 1171, kAcceleration = 1172, kPathFromRoad = 10027,
                         kRoadList = 1174;
    // The labels of the number fields.
    static constexpr int kEyeHeightLabel = 1175, kViewRadiusLabel = 1176, kSpeedLabel = 1177,
                         kAccelerationLabel = 1178;

    CViewSurfaceDlg(CWnd* parent, int mode);
    ~CViewSurfaceDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void FillRoads();
    void ApplyRoadBox();
    void ApplyDualBox();

    int m_mode;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
