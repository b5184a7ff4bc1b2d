#pragma once
// The range dialogs of the section imports ("ASCII Cross Section Import
// Details", CRoadImportDetailDlg) and exports ("ASCII Cross Section
// Export", CExportDetailsDlg): the chainage range, the road layer, and
// the chainage and elevation constants, enabled by "Add constants to
// sections". OK takes them into the exchange values and stores the range
// in the design file ([Vazuv] Range), the layer in the project ([Vazuv]
// BaseSurf) and the constants in the program defaults ([RoadImport] or
// [RoadExport] Constant).

#include <memory>
#include <span>

#include "shell/dialog_fields.h"

// What tells the two dialogs apart.
struct TransferDialogForm {
    const DlgTemplate& table;
    const char* helpTopic;
    std::span<const DbfToolTip> tips;
    const char* constantsSection;  // of the program defaults
    double chainageLimit;          // of the range and the chainage constant
};

class CSectionTransferDlg : public CRoadHelpDialog {
public:
    static constexpr int kStart = 1019, kStop = 1020, kLayer = 1197, kAddConstants = 1100,
                         kConstantsGroup = 1101, kChainageLabel = 1102, kChainageConstant = 1103,
                         kElevationLabel = 1104, kElevationConstant = 1105;

    CSectionTransferDlg(CWnd* parent, const TransferDialogForm& form);
    ~CSectionTransferDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableConstants();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    const TransferDialogForm& m_form;
};

class CRoadImportDetailDlg : public CSectionTransferDlg {
public:
    static constexpr int kResourceId = 162;
    explicit CRoadImportDetailDlg(CWnd* parent);
};

class CExportDetailsDlg : public CSectionTransferDlg {
public:
    static constexpr int kResourceId = 123;
    explicit CExportDetailsDlg(CWnd* parent);
};
