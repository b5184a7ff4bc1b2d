#pragma once
// "Height Interpolation": which of the two picked lines the crossing's
// height is interpolated along.

#include "platform/ui/dialog.h"

class CIntersectInterpDlg : public CDialog {
public:
    static constexpr int kResourceId = 16133;
    static constexpr int kFirstLine = 1646, kSecondLine = 1647;

    // line: 0 the first, 1 the second; shown, and set on OK.
    CIntersectInterpDlg(CWnd* parent, int& line);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    int& m_line;
};

// The line the last OK chose: 0 the first, 1 the second.
int terrainIntersectInterpLine();
