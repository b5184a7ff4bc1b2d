/*
 * Runs the life of an options page from its field table. OnInitDialog puts an edit or pen-button
 * object on each number and pen field and keeps it in m_controls. OnSetActive has the derived
 * page's Exchange fill the controls; OnKillActive validates, stores through the same Exchange and
 * calls AfterStore. Exchange is built from the small helpers Int to Choice, each of which copies
 * one value in the direction given by store. Controls, fields and tool tips are matched by dialog
 * id.
 */
#include "option_page.h"

#include <cstdio>
#include <string>

#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "shell/terravane_app.h"

int AddPenGroup(std::vector<DlgControl>& controls, const char* caption, int x, int y,
                std::initializer_list<std::pair<const char*, int>> rows) {
    constexpr int kWidth = 136, kRow = 14;
    // Three rows from y = 10 give a height of 58, buttons at 22, 36 and 50, and 71 as the next
    // free y.
    const int height = 16 + kRow * static_cast<int>(rows.size());
    controls.push_back({-1, DlgKind::GroupBox, caption, nullptr, x, y, kWidth, height});
    int rowY = y + 12;
    for (const auto& [label, id] : rows) {
        controls.push_back({-1, DlgKind::Static, label, nullptr, x + 7, rowY + 2, 70, 8});
        controls.push_back({id, DlgKind::PushButton, "", nullptr, x + 84, rowY, 40, 12, BS_OWNERDRAW});
        rowY += kRow;
    }
    return y + height + 3;
}

// The field table, the help anchor and the settings are not copied, so they must outlive the page.
COptionPage::COptionPage(const DlgTemplate& table, std::span<const OptionField> fields,
                         const char* helpAnchor, OptionSettings* settings)
    : CPropertyPage(table), m_settings(settings), m_fields(fields), m_helpAnchor(helpAnchor) {}

COptionPage::~COptionPage() = default;

BOOL COptionPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (const OptionField& field : m_fields) {
        // Carries the new object to m_controls, which owns it as long as the page exists. Texts,
        // check boxes and lists leave it null, as they are reached through GetDlgItem or their id.
        std::unique_ptr<CWnd> control;
        switch (field.kind) {
            case OptionKind::kInt: {
                auto edit = std::make_unique<CIntEdit>();
                edit->SubclassDlgItem(field.id, this);
                edit->SetParameters(static_cast<int>(field.min), static_cast<int>(field.max), "%d");
                control = std::move(edit);
                break;
            }
            case OptionKind::kDouble: {
                auto edit = std::make_unique<CFloatEdit>();
                edit->SubclassDlgItem(field.id, this);
                edit->SetParameters(field.min, field.max, "%.3lf");
                control = std::move(edit);
                break;
            }
            case OptionKind::kPen: {
                auto button = std::make_unique<CColourButton>();
                button->SubclassDlgItem(field.id, this);
                control = std::move(button);
                break;
            }
            case OptionKind::kText:
                if (auto* edit = static_cast<CEdit*>(GetDlgItem(field.id)))
                    edit->SetLimitText(static_cast<UINT>(field.max));
                break;
            case OptionKind::kCheck:
            case OptionKind::kList:
                break;
        }
        if (control)
            m_controls.emplace_back(field.id, std::move(control));
    }
    // Tips follow the setting the program started with, not the page's box.
    if (HasToolTips() && ToolTipsShown())
        EnableToolTips(TRUE);
    return TRUE;
}

BOOL COptionPage::OnSetActive() {
    // Loading at each activation lets the page show changes made to the block since it was last
    // left.
    Exchange(false);
    return CPropertyPage::OnSetActive();
}

BOOL COptionPage::OnKillActive() {
    // This comes before anything is copied, so a refusal leaves the block as it was.
    if (!Validate())
        return FALSE;
    Exchange(true);
    AfterStore();
    return CPropertyPage::OnKillActive();
}

BOOL COptionPage::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_helpAnchor);
    return TRUE;
}

// Knows just the objects made in OnInitDialog. For other ids it returns null, and the number and
// pen helpers then do nothing.
CWnd* COptionPage::ControlOf(int id) const {
    for (const auto& [controlId, control] : m_controls) {
        if (controlId == id)
            return control.get();
    }
    return nullptr;
}

const OptionField* COptionPage::FieldOf(int id) const {
    for (const OptionField& field : m_fields) {
        if (field.id == id)
            return &field;
    }
    return nullptr;
}

BOOL COptionPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->code != TTN_NEEDTEXT || !HasToolTips())
        return CPropertyPage::OnNotify(wParam, lParam, result);
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
    // With TTF_IDISHWND set, idFrom is the control's window handle; otherwise it is the control's
    // id.
    const CWnd* control = (tip->uFlags & TTF_IDISHWND) != 0
                              ? CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom))
                              : GetDlgItem(static_cast<int>(header->idFrom));
    const OptionField* field = control != nullptr ? FieldOf(control->GetDlgCtrlID()) : nullptr;
    tip->lpszText = field != nullptr ? field->tip : nullptr;
    return TRUE;
}

namespace {

// A number field's value to or from its edit of that kind; nothing for another control.
template <class Edit, class Value>
void ExchangeNumber(CWnd* control, Value& value, bool store) {
    // A null control or an edit of the other kind fails the cast, and the value stays as it was.
    auto* edit = dynamic_cast<Edit*>(control);
    if (edit == nullptr)
        return;
    if (store)
        value = edit->GetValue();
    else
        edit->SetValue(value);
}

}  // namespace

void COptionPage::Int(int id, int& value, bool store) {
    ExchangeNumber<CIntEdit>(ControlOf(id), value, store);
}

void COptionPage::Double(int id, double& value, bool store) {
    ExchangeNumber<CFloatEdit>(ControlOf(id), value, store);
}

void COptionPage::Check(int id, int& value, bool store) {
    // Stores 0 or 1 and nothing else: a 5 in the block shows as ticked and comes back as 1.
    if (store)
        value = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    else
        CheckDlgButton(id, value != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void COptionPage::Text(int id, std::string& value, bool store) {
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    if (store)
        edit->GetWindowText(value);
    else
        edit->SetWindowText(value.c_str());
}

void COptionPage::Char(int id, char& value, bool store, bool commaEmpty) {
    // Starts from the present value, so that text still holds it when Text finds no control to
    // read.
    std::string text = value != 0 ? std::string(1, value) : std::string();
    if (!store) {
        Text(id, text, false);
        return;
    }
    Text(id, text, true);
    // A text of ",5" gives 0 with commaEmpty and a comma without it.
    value = text.empty() || (commaEmpty && text[0] == ',') ? 0 : text[0];
}

void COptionPage::Pen(int id, int& value, bool store) {
    auto* button = dynamic_cast<CColourButton*>(ControlOf(id));
    if (button == nullptr)
        return;
    if (store)
        value = button->GetPen();
    else
        button->SetPen(value);
}

void COptionPage::Choice(int id, int& value, bool store, std::span<const int> values, int fallback) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(id));
    if (list == nullptr)
        return;
    // Filled on first use in the order of values. List index and array index must agree
    // afterwards, so the list must not sort its items.
    if (list->GetCount() == 0) {
        for (int item : values)
            list->AddString(std::to_string(item).c_str());
    }
    if (store) {
        const int chosen = list->GetCurSel();
        // The fallback is used unchecked when nothing is selected, so it must be a valid index
        // into values.
        value = values[static_cast<std::size_t>(chosen >= 0 ? chosen : fallback)];
        return;
    }
    // With values 3 and 6 and fallback 1, a 3 selects index 0, while a 4 selects the 6 and is
    // stored as 6 on leaving. Of equal values the last one is selected.
    int index = fallback;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value)
            index = static_cast<int>(i);
    }
    list->SetCurSel(index);
}
