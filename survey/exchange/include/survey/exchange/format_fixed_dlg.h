#pragma once
// "ASCII Fixed Column Details", titled with the side: the start and stop
// columns of items 1 to 10 (0 to 256) and the side's switch with its item
// (1 to 10); OK stores the columns as [Tools] FixedSrce or FixedDest.

#include <memory>

#include "survey/exchange/format_details_dlg.h"

class CFormatFixedDlg : public CFormatDetailsDlg {
public:
    static constexpr int kResourceId = 117;
    // Item i (from 0): its start kFirstStart + i, its stop kFirstStop + i.
    static constexpr int kFirstStart = 1000, kFirstStop = 1010;

    CFormatFixedDlg(CWnd* parent, int side, const ConvertSide& format, const char* title);
    ~CFormatFixedDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
