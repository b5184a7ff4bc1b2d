#pragma once
// The "Enter Drawing Reference Point" dialog that the store shows before a
// cartesian drawing is written: the point typed in world coordinates, or a
// request to pick it in the drawing.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CCadWindow;

class CAD_EXPORT CRefPointDlg : public CDialog {
public:
    static constexpr int kX = 100, kY = 101, kFromDrawing = 102;
    // x, y: drawing units, replaced by the entered point on OK.
    CRefPointDlg(CCadWindow& window, double& x, double& y);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    // The window's close command ends with 1, the point unchanged.
    void OnCancel() override;

private:
    CCadWindow& m_window;
    double& m_x;
    double& m_y;
};

// 1: x and y (drawing units) hold the entered point; 0: "&Enter From Drawing"
// was pressed and x and y are unchanged.
CAD_EXPORT std::int16_t cadAskReferencePoint(CCadWindow& window, double& x, double& y);
