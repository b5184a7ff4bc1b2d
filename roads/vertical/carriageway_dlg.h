#pragma once
// "Carriageway Details": which carriageway the vertical commands edit, the
// single or left hand side (0) or the right hand side (1); the side given
// is taken only on OK.

#include "platform/ui/dialog.h"

class CCarriageWayDlg : public CDialog {
public:
    static constexpr int kResourceId = 113;
    static constexpr int kLeft = 1066, kRight = 1067;

    CCarriageWayDlg(CWnd* parent, int& activeSide);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    int& m_activeSide;
};
