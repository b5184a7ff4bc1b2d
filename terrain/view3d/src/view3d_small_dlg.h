#pragma once
// What the 3D view's small dialogs share: Help (its button or F1) opens the
// dialog's page of the help file, and the controls' tips come from the
// dialog's table while the library's tips are on.

#include <span>

#include "database/points/dialog_help.h"
#include "platform/ui/dialog.h"

class CView3DSmallDlg : public CDialog {
public:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    CView3DSmallDlg(const DlgTemplate& dialogTemplate, CWnd* parent, const char* helpTopic,
                    std::span<const DbfToolTip> tips);
    void Enable(int id, bool enabled);
    bool Checked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

private:
    const char* m_helpTopic;
    std::span<const DbfToolTip> m_tips;
};
