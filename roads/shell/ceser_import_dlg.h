#pragma once
// "Import Ceser design": the road a Ceaser design file becomes the design
// data of (import), or the roads layer the Ceaser tables are written from
// (export, captioned "Export to Ceaser files"). The number chosen, the
// selection plus one, is kept in the project's [Ceaser] ImportRd or
// ExportSrf.

#include "shell/dialog_fields.h"

class CCeserImportDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 265;
    static constexpr int kLabel = 1585, kList = 1715;
    static constexpr int kExport = 0, kImport = 1;

    CCeserImportDlg(int mode, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The road or layer chosen on OK; 0 when nothing was.
    int Chosen() const { return m_chosen; }

private:
    int m_mode;
    int m_chosen = 0;
};
