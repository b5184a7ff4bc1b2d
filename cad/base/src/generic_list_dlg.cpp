#include "cad/base/generic_list_dlg.h"

#include "cad/base/window_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

const DlgTemplate kGenericListTemplate{
    CGenericListDlg::IDD,
    "",
    {
        {CGenericListDlg::kList, DlgKind::ListBox, "", nullptr, 0, 0, 0, 0, LBS_MULTIPLESEL},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

CListBox& ListOf(const CWnd& dialog) {
    return *static_cast<CListBox*>(dialog.GetDlgItem(CGenericListDlg::kList));
}

}  // namespace

CGenericListDlg::CGenericListDlg(const std::string& title, char separator, CWnd* parent)
    : CDialog(kGenericListTemplate, parent), m_title(title), m_separator(separator) {}

int CGenericListDlg::AddItem(const std::string& text, bool selected) {
    if (selected)
        m_items += '*';
    m_items += text;
    m_items += m_separator;
    return ++m_count;
}

BOOL CGenericListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title.c_str());
    cadCentreWindow(0, this);
    CListBox& list = ListOf(*this);
    list.ResetContent();
    std::size_t at = 0;
    while (at < m_items.size()) {
        const bool selected = m_items[at] == '*';
        if (selected)
            ++at;
        const std::size_t separator = m_items.find(m_separator, at);
        const int line = list.AddString(m_items.substr(at, separator - at).c_str());
        if (selected)
            list.SetSel(line, TRUE);
        if (separator == std::string::npos)
            break;
        at = separator + 1;
    }
    return TRUE;
}

void CGenericListDlg::OnOK() {
    CListBox& list = ListOf(*this);
    if (list.GetSelCount() <= 0) {
        MessageBox(m_hWnd, "You must select at least one item!", "", MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string result;
    bool first = true;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetSel(i) <= 0)
            continue;
        std::string text;
        list.GetText(i, text);
        if (!first)
            result += m_separator;
        result += text;
        first = false;
    }
    m_result = result;
    CDialog::OnOK();
}
