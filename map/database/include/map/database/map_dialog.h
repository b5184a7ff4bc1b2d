#pragma once
// The base of the library's dialogs: F1 opens the dialog's page under
// "MAP/Dialogs/" of the help file "Tevan6.chm" beside the program, and each
// control shows its tool tip while [Global] ToolTips (read at start-up) is on.

#include <span>

#include "platform/ui/dialog.h"

// Opens the page ("Select_Theme_Dialog.htm") under "MAP/Dialogs/" of the help
// file; the user is told when the file cannot be opened.
void mapShowDialogHelp(HWND owner, const char* page);

struct MapToolTip {
    int id;
    const char* text;
};

// A control's request for its tip (WM_NOTIFY TTN_NEEDTEXT to owner, the
// control's parent, once owner's tips are on) answered from tips, "" for a
// control without one; false when lParam is some other notification.
bool mapAnswerToolTip(const CWnd& owner, LPARAM lParam, std::span<const MapToolTip> tips);

class CMapDialog : public CDialog {
public:
    // page: "Select_Theme_Dialog.htm"; tips must outlive the dialog.
    CMapDialog(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const MapToolTip> tips);

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    const char* HelpPage() const { return m_page; }

private:
    const char* m_page;
    std::span<const MapToolTip> m_tips;
};
