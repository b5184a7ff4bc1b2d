#pragma once
// "Insert Details": the name of a PI to be inserted and where it goes (as
// the first point, at a PI number, or after the last). OK sets the
// horizontal state's insert mode and current PI and the dialog values'
// insertName.

#include <memory>

#include "horizontal/alignment_dialog.h"

class CHorInsertDetailsDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 127;
    static constexpr int kName = 1775, kFirst = 1116, kAtNumber = 1117, kLast = 1118, kNumber = 1119;

    // startIndex: the number shown for the first PI, less one.
    CHorInsertDetailsDlg(CWnd* parent, int startIndex);
    ~CHorInsertDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableNumber();

    std::unique_ptr<CIntEdit> m_number;
    int m_startIndex;
};
