#pragma once
// "Auto Generate Details": where Auto Lengths starts (a chainage and level,
// or the last node), the ground layer, the minimum depth to the invert and
// the pipe length.

#include <memory>

#include "shell/dialog_fields.h"

class CPipeAutogenDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 151;
    static constexpr int kFromChainage = 1237, kFromLast = 1238, kStart = 1019, kElevationLabel = 1405,
                         kElevation = 1014, kLayer = 1028, kDepth = 1034, kLength = 1239;

    explicit CPipeAutogenDlg(CWnd* parent);
    ~CPipeAutogenDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableStart();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
