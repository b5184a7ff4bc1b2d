#pragma once
// "Chainage Range Insertion": the range, the interval and whether the new
// chainages take their level from a layer (the layer list open only while
// that is ticked). OK keeps the five values in the index settings alone.

#include <memory>

#include "shell/dialog_fields.h"

class CIXBatchInsertDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 132;
    static constexpr int kStart = 1019, kStop = 1020, kInterval = 1122, kInterpolate = 1161, kLayer = 1028;

    explicit CIXBatchInsertDlg(CWnd* parent);
    ~CIXBatchInsertDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void EnableLayer();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
