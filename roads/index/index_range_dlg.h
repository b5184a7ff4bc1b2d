#pragma once
// "Chainage Range Details" of the index commands: the range, and the work
// layer (listing, field setting, transfer, batter adjustment) and the
// destination layer (transfer) where the running command uses them.

#include <memory>

#include "shell/dialog_fields.h"

class CIXRangeDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 142;
    static constexpr int kStart = 1019, kStop = 1020, kWorkLabel = 1419, kWorkLayer = 1197,
                         kDestinationLabel = 1420, kDestinationLayer = 1198;

    explicit CIXRangeDetailsDlg(CWnd* parent);
    ~CIXRangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
