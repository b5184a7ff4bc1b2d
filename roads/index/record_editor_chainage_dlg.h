#pragma once
// "Chainage Record Edit": a chainage record's alignment point, skew and
// on/off flag, edited record by record. Save stores the record at the
// typed chainage, making it when the road has none there, and stays open;
// Close leaves the road's skew flags set only when a switched-on chainage
// has a skew.

#include <memory>

#include "index/record_editor_dlg.h"

class CIXChgRecDlg : public CIXRecordEditDlg {
public:
    static constexpr int kResourceId = 136;
    static constexpr int kYLabel = 1406, kXLabel = 1407, kHorizontal = 1114, kVertical = 1115, kSkew = 1174,
                         kSwitchedOff = 1175;

    explicit CIXChgRecDlg(CWnd* parent);
    ~CIXChgRecDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void ShowFields() override;
    bool StepAllowed() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
