/*
 * Supplies the pages' shared help and tool tips; a notification that asks for a tip is answered
 * from the derived page's ToolTip, and others go on to the base class.
 */
#include "filter_pages.h"

#include <string>

#include "database/points/database_app.h"
#include "database/points/dialog_help.h"

namespace {

constexpr char kHelpTopic[] = "Database/Dialogs/Point_Filter_Dialog.htm";

}  // namespace

void ShowFilterHelp(HWND owner, const char* anchor) {
    dbfShowDialogHelp(owner, (std::string(kHelpTopic) + anchor).c_str());
}

// Both pointers are kept as given, so the filter and the anchor text must outlive the page.
CFilterPage::CFilterPage(const DlgTemplate& table, NAMEFILT* filter, const char* helpAnchor)
    : CPropertyPage(table), m_filter(filter), m_helpAnchor(helpAnchor) {}

BOOL CFilterPage::OnInitDialog() {
    if (dbfToolTips()) {
        EnableToolTips(TRUE);
    }
    return TRUE;
}

BOOL CFilterPage::OnHelpInfo(void*) {
    ShowFilterHelp(m_hWnd, m_helpAnchor);
    return TRUE;
}

BOOL CFilterPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* tip = dbfToolTipRequest(lParam);
    if (tip == nullptr) {
        return CPropertyPage::OnNotify(wParam, lParam, result);
    }
    const CWnd* control = dbfToolTipControl(*this, *tip);
    if (control != nullptr) {
        // Disabled controls are asked about too, which lets a page explain why.
        tip->lpszText = ToolTip(control->GetDlgCtrlID(), control->IsWindowEnabled() != FALSE);
    }
    return TRUE;
}
