#pragma once
// "ASCII Delimited Details", titled with the side: the field of items 1 to
// 10, the delimiter's character code and the side's switch with its item
// (all 0 to 256); OK stores the fields as [Tools] DelimSrce or DelimDest.

#include <memory>

#include "survey/exchange/format_details_dlg.h"

class CFormatDelimDlg : public CFormatDetailsDlg {
public:
    static constexpr int kResourceId = 116;
    // Item i (from 0): its field kFirstField + i.
    static constexpr int kFirstField = 1000;
    static constexpr int kDelimiter = 1020;

    CFormatDelimDlg(CWnd* parent, int side, const ConvertSide& format, const char* title);
    ~CFormatDelimDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
