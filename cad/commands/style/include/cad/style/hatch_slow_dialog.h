#pragma once
// The question asked when one hatch perimeter takes too long: skip it,
// delete it or go on, with the hatch scale open for correction.

#include "cad/base/cad_export.h"
#include "cad/render/hatch_object.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CBadHatchDlg : public CDialog {
public:
    enum { IDD = 115 };
    static constexpr int kDelete = kSlowHatchDelete;
    static constexpr int kSkip = kSlowHatchSkip;
    static constexpr int kContinue = kSlowHatchContinue;
    static constexpr int kScaleEdit = 1068;
    static constexpr int kMessage = 1069;

    CBadHatchDlg(double scale, int seconds, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;
    double GetScale() const { return m_scale; }

private:
    // Reads the scale edit; a text that is no number leaves the scale.
    void ReadScale();

    double m_scale;
    int m_seconds;
};

// Runs the dialog with the scale, which receives the edited scale whatever
// ended it; returns 1065 skip, 1064 delete, 1066 continue or IDCANCEL.
CAD_EXPORT int cadBadHatchDialog(CWnd* parent, double& scale, int seconds);
