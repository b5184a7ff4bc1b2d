#pragma once
// "Chainage Range" of the setting-out commands: the range, the layer to
// check and, for the cross check and the tolerance check, the layer to
// compare against; spreadsheet output for the profile boards only.

#include <memory>

#include "shell/dialog_fields.h"

class CBTRangeDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 111;
    static constexpr int kStart = 1019, kStop = 1020, kCheckLayer = 1028, kCompareLabel = 1389,
                         kCompareLayer = 1060, kSpreadsheet = 1023;

    explicit CBTRangeDetailsDlg(CWnd* parent);
    ~CBTRangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
