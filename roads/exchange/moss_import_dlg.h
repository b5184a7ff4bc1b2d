#pragma once
// "Import MX Alignment": the HALGN and VERAT files the MOSS import reads,
// started from and stored on OK in the project's [MossImport] HorFile and
// VerFile.

#include "shell/dialog_fields.h"

class CImportMossDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 281;
    static constexpr int kHorizontal = 1001, kHorizontalBrowse = 1002, kVertical = 1003,
                         kVerticalBrowse = 1004;

    explicit CImportMossDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};
