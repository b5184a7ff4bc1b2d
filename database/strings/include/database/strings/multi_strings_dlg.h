#pragma once
// The "Multiple Strings" dialog: the user chooses among strings that have
// vertices on top of each other. Choosing an entry shows that string
// highlighted in the CAD window; after OK m_chosen is its candidate index.

#include "database/strings/string_selection.h"
#include "platform/ui/dialog.h"

class CMultiStringsDlg : public CDialog {
public:
    static constexpr int kResourceId = 10196;
    static constexpr int kList = 9087;

    CMultiStringsDlg(const STRING_CANDIDATE* candidates, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    char m_names[kMaxStringCandidates][32] = {};
    char m_paths[kMaxStringCandidates][260] = {};
    int m_chosen = -1;

private:
    void ShowChosen(int entry);
};
