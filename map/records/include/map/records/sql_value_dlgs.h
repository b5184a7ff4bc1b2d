#pragma once
// The value entry dialogs the where-clause builder's "Value" button opens:
// a number, a string, a LIKE pattern or an IN list, typed into one edit.
// After OK the text member holds what goes into the condition: a number and
// an IN list as typed, a string or LIKE pattern as its SQL literal.

#include <string>

#include "map/database/map_dialog.h"

class CSQLValueEntryDlg : public CMapDialog {
public:
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_text;  // empty at the start

protected:
    using MakeValue = std::string (*)(const std::string& typed);
    CSQLValueEntryDlg(const DlgTemplate& table, CWnd* parent, const char* page, int edit, MakeValue make);

private:
    int m_edit;
    MakeValue m_make;
};

class CSQLNumericEntryDlg : public CSQLValueEntryDlg {
public:
    static constexpr int IDD = 114, kValue = 3051;
    explicit CSQLNumericEntryDlg(CWnd* parent);
};

class CSQLStringEntryDlg : public CSQLValueEntryDlg {
public:
    static constexpr int IDD = 115, kValue = 3052;
    explicit CSQLStringEntryDlg(CWnd* parent);
};

class CSQLLikeEntryDlg : public CSQLValueEntryDlg {
public:
    static constexpr int IDD = 116, kValue = 3053;
    explicit CSQLLikeEntryDlg(CWnd* parent);
};

class CSQLInEntryDlg : public CSQLValueEntryDlg {
public:
    static constexpr int IDD = 117, kValue = 3054;
    explicit CSQLInEntryDlg(CWnd* parent);
};
