#include "cad/file/dos_settings_dlg.h"

#include <cstdio>
#include <string>

#include "cad/base/app_info.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cad_view.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"

namespace {

const DlgTemplate kOldDosSettingsTemplate{
    COldDosSettingsDlg::IDD,
    "From DOS Conversion Settings",
    {
        {COldDosSettingsDlg::kLinetLabelFrom, DlgKind::Static, "For DOS &Linet", "linet"},
        {COldDosSettingsDlg::kLinetListFrom, DlgKind::ListBox, "", "linet"},
        {COldDosSettingsDlg::kLinetLabelTo, DlgKind::Static, "Use L&inet", "linet"},
        {COldDosSettingsDlg::kLinetListTo, DlgKind::ListBox, "", "linet"},
        {COldDosSettingsDlg::kPenLabelFrom, DlgKind::Static, "For DOS &Pen", "pen"},
        {COldDosSettingsDlg::kPenListFrom, DlgKind::ListBox, "", "pen"},
        {COldDosSettingsDlg::kPenLabelTo, DlgKind::Static, "Use P&en", "pen"},
        {COldDosSettingsDlg::kPenListTo, DlgKind::ListBox, "", "pen"},
        {COldDosSettingsDlg::kSwitch, DlgKind::PushButton, "To DOS Settings...", "switch"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

CListBox* List(const CWnd& dialog, int id) {
    return static_cast<CListBox*>(dialog.GetDlgItem(id));
}

void FillNumbers(CListBox* list, int count) {
    list->ResetContent();
    for (int i = 0; i < count; ++i)
        list->AddString(std::to_string(i).c_str());
}

std::string WithProduct(const char* format) {
    char text[128];
    std::snprintf(text, sizeof text, format, GetAppInfo()->GetProduct().c_str());
    return text;
}

}  // namespace

COldDosSettingsDlg::COldDosSettingsDlg(CWnd* parent, INI_LIST* ini)
    : CDialog(kOldDosSettingsTemplate, parent), m_ini(ini) {}

std::int32_t* COldDosSettingsDlg::PenEntries() {
    return m_map.direction == 0 ? m_map.fromDosPens : m_map.toDosPens;
}

std::int32_t* COldDosSettingsDlg::LinetEntries() {
    return m_map.direction == 0 ? m_map.fromDosLinetypes : m_map.toDosLinetypes;
}

BOOL COldDosSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_map.Load(m_ini);
    FillLists();
    if (cadToolTips) {
        EnableToolTips(TRUE);
        GetDlgItem(kPenListFrom)
            ->SetToolTip("Select the CAD pen from the list to map to the corresponding DOS pen");
        GetDlgItem(kPenListTo)
            ->SetToolTip("Select the DOS pen from the list to map to the corresponding CAD pen");
        GetDlgItem(kLinetListFrom)
            ->SetToolTip("Select the CAD line type from the list to map to the corresponding DOS line type");
        GetDlgItem(kLinetListTo)
            ->SetToolTip("Select the DOS line type from the list to map to the corresponding CAD line type");
        GetDlgItem(kSwitch)->SetToolTip("Switch to 'From DOS' conversion settings");
    }
    return TRUE;
}

void COldDosSettingsDlg::FillLists() {
    const bool fromDos = m_map.direction == 0;
    SetWindowText(fromDos ? "From DOS Conversion Settings" : "To DOS Conversion Settings");
    SetDlgItemText(kSwitch, fromDos ? "To DOS Settings..." : "From DOS Settings...");
    SetDlgItemText(kLinetLabelFrom, fromDos ? "For DOS &Linet" : WithProduct("For %s &Linet").c_str());
    SetDlgItemText(kLinetLabelTo, fromDos ? WithProduct("Use %s L&inet").c_str() : "Use DOS &Linet");
    SetDlgItemText(kPenLabelFrom, fromDos ? "For DOS &Pen" : WithProduct("For %s &Pen").c_str());
    SetDlgItemText(kPenLabelTo, fromDos ? WithProduct("Use %s P&en").c_str() : "Use DOS P&en");
    FillNumbers(List(*this, kPenListFrom), fromDos ? tDosPenMap::kDosPens : tDosPenMap::kCadPens);
    FillNumbers(List(*this, kPenListTo), fromDos ? tDosPenMap::kCadPens : tDosPenMap::kDosPens);
    FillNumbers(List(*this, kLinetListFrom), tDosPenMap::kLineTypes);
    FillNumbers(List(*this, kLinetListTo), tDosPenMap::kLineTypes);
    List(*this, kPenListFrom)->SetCurSel(0);
    List(*this, kLinetListFrom)->SetCurSel(0);
    ShowMapped(kPenListFrom, kPenListTo, PenEntries());
    ShowMapped(kLinetListFrom, kLinetListTo, LinetEntries());
}

void COldDosSettingsDlg::ShowMapped(int fromList, int toList, const std::int32_t* entries) {
    const int selected = List(*this, fromList)->GetCurSel();
    if (selected < 0)
        return;
    CListBox* to = List(*this, toList);
    const std::int32_t value = entries[selected];
    to->SetCurSel(value >= 0 && value < to->GetCount() ? value : -1);
}

void COldDosSettingsDlg::StoreMapped(int fromList, int toList, std::int32_t* entries) {
    const int selected = List(*this, fromList)->GetCurSel();
    const int value = List(*this, toList)->GetCurSel();
    if (selected >= 0 && value >= 0)
        entries[selected] = value;
}

BOOL COldDosSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const bool changed = HIWORD(wParam) == LBN_SELCHANGE;
    switch (id) {
        case kPenListFrom:
            if (changed)
                ShowMapped(kPenListFrom, kPenListTo, PenEntries());
            return TRUE;
        case kLinetListFrom:
            if (changed)
                ShowMapped(kLinetListFrom, kLinetListTo, LinetEntries());
            return TRUE;
        case kPenListTo:
            if (changed)
                StoreMapped(kPenListFrom, kPenListTo, PenEntries());
            return TRUE;
        case kLinetListTo:
            if (changed)
                StoreMapped(kLinetListFrom, kLinetListTo, LinetEntries());
            return TRUE;
        case kSwitch:
            m_map.direction = 1 - m_map.direction;
            FillLists();
            return TRUE;
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL COldDosSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, m_map.direction == 1 ? "Dialogs/To_DOS_Conversion_Settings_Dialog.htm"
                                                   : "Dialogs/From_DOS_Conversion_Settings_Dialog.htm");
    return TRUE;
}

void COldDosSettingsDlg::OnOK() {
    m_map.Save(m_ini);  // a file that cannot be written is reported by the settings list
    CDialog::OnOK();
}

std::int32_t cadShowDosSettings(tDrawingDocument& engine) {
    if (cadMacroState().InputPending())
        return 0;
    tCadView* window = cadViewOf(engine);
    COldDosSettingsDlg dialog(cadParentWindow(window));
    dialog.DoModal();
    if (window)
        window->HostWindow().SetFocus();
    return 0;
}
