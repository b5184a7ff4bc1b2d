/*
 * Turns typed offsets into lines of a list box and back into numbers. The list box text is the
 * only store: Add formats a number into a line and Offsets parses the lines again, so precision is
 * whatever the format keeps. Attach must run before the other methods, since they work on the
 * controls it binds.
 */
#include "shell/setout_offset_list.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"

void roadEnableListButtons(CDialog& dialog, const CListBox& list, int removeId, int focusId) {
    // Both buttons must exist in the dialog, as the pointers from GetDlgItem are used unchecked.
    const BOOL any = list.GetCount() > 0 ? TRUE : FALSE;
    dialog.GetDlgItem(IDOK)->EnableWindow(any);
    dialog.GetDlgItem(removeId)->EnableWindow(any);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(focusId));
}

void CSetOutOffsetList::Attach(CDialog& dialog) {
    m_offset.SubclassDlgItem(kOffset, &dialog);
    m_offset.SetParameters(-1000.0, 1000.0, "%.3lf");
    m_offset.SetValue(0.0);
    m_list.SubclassDlgItem(kList, &dialog);
}

bool CSetOutOffsetList::OnCommand(CDialog& dialog, int id) {
    if (id == kAdd) {
        const double offset = m_offset.GetValue();
        // The value is read first, then a correction is asked for; a corrected entry is not added.
        if (m_offset.TakeCorrection())
            return true;
        if (m_list.GetCount() >= m_limit) {
            MessageBox(dialog.m_hWnd, "Offset list is full", "Error", MB_OK | MB_ICONERROR);
            return true;
        }
        char text[32];
        std::snprintf(text, sizeof text, m_format, offset);
        m_list.AddString(text);
    } else if (id == kRemove) {
        // With no line selected the index is negative and nothing is deleted.
        const int selected = m_list.GetCurSel();
        if (selected >= 0)
            m_list.DeleteString(static_cast<UINT>(selected));
    } else {
        return false;
    }
    roadEnableListButtons(dialog, m_list, kRemove, kOffset);
    return true;
}

std::vector<double> CSetOutOffsetList::Offsets() const {
    std::vector<double> offsets;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        std::string text;
        m_list.GetText(i, text);
        // With the format "%.3lf" an entry of 1.23456 comes back as 1.235.
        offsets.push_back(std::atof(text.c_str()));
    }
    return offsets;
}
