#pragma once
// "Layer Field Transfer": which of the twelve layer fields a transfer copies
// from the work layer to the destination layer.

#include <array>

#include "index/index_record_fields.h"
#include "shell/dialog_fields.h"

class CIXLayerTransferDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 141;
    // The check boxes in field order.
    static constexpr std::array<int, kLayerFields> kFieldBoxes{1189, 1190, 1191, 1192, 1164, 1165,
                                                               1166, 1167, 1193, 1194, 1195, 1196};

    explicit CIXLayerTransferDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
