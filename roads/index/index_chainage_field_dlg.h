#pragma once
// "Chainage Field Editing": the chainage field to set over a range (the two
// ordinates under the axes' names, the skew, the off flag) and its value.
// OK also makes the road's skew flags follow the records as they stand.

#include <memory>

#include "shell/dialog_fields.h"

class CChgFieldDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 115;
    static constexpr int kFirstField = 1440, kLastField = 1443, kValue = 1072;

    explicit CChgFieldDlg(CWnd* parent);
    ~CChgFieldDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

// The road's skew flags set when a switched-on chainage record has a skew,
// else cleared.
void RefreshRoadSkewFlags();
