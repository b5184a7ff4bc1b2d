#pragma once
// "Batch Chainage On/Off Switch": the range, the interval of the steps and
// whether the chainages on them are switched on or off.

#include <memory>

#include "shell/dialog_fields.h"

class CIXBatchSwitchDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 133;
    static constexpr int kStart = 1019, kStop = 1020, kInterval = 1122, kOn = 1162, kOff = 1163;

    explicit CIXBatchSwitchDlg(CWnd* parent);
    ~CIXBatchSwitchDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
