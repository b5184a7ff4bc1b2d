#include "database/points/names_combo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/dropped_width.h"
#include "names_table_list.h"

void CNamesComboEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (character == ',') {
        return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}

CNamesCombo::CNamesCombo()
    : m_listMax(std::clamp(coreGetDefaultInt("Survey", "NamesListMax", 200), 0, 32000)) {}

CNamesCombo::~CNamesCombo() = default;

void CNamesCombo::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    AttachEdit(m_edit);
}

void CNamesCombo::OnDestroy() {
    m_edit.DestroyWindow();
    CComboBox::OnDestroy();
}

void CNamesCombo::FillList() {
    std::vector<std::string> texts = {"ALL", "NONE", "--"};
    const std::vector<std::string> names = NamesTableList(static_cast<unsigned>(m_listMax));
    texts.insert(texts.end(), names.begin(), names.end());
    std::string typed;
    GetWindowText(typed);
    ResetContent();
    for (const std::string& text : texts) {
        AddString(text.c_str());
    }
    SetWindowText(typed);
    m_droppedWidth = DroppedListWidth(*this, texts, 0);
}

void CNamesCombo::EmptyList() {
    std::string text;
    GetWindowText(text);
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    ResetContent();
    SetWindowText(text);
}

BOOL CNamesCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        switch (HIWORD(wParam)) {
            case CBN_SETFOCUS:
                FillList();
                break;
            case CBN_KILLFOCUS:
                EmptyList();
                break;
            case CBN_DROPDOWN:
                SetDroppedWidth(static_cast<UINT>(m_droppedWidth));
                break;
            default:
                break;
        }
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}
