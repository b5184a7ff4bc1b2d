#pragma once
// "Chainage Range Details": a start and a stop chainage edited in place of
// the caller's, written back only on OK.

#include <memory>

#include "platform/ui/dialog.h"

class CRangeDetailsDlg : public CDialog {
public:
    static constexpr int kResourceId = 160;
    static constexpr int kStart = 1019, kStop = 1020;

    CRangeDetailsDlg(CWnd* parent, double* start, double* stop);
    ~CRangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    double* m_start;
    double* m_stop;
};
