#include "shell/ceser_import_dlg.h"

#include <array>
#include <string>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using C = CCeserImportDlg;

const DlgTemplate kTemplate{
    C::kResourceId,
    "Import Ceser design",
    {
        {C::kLabel, DlgKind::Static, "Destination Vazuv file:", nullptr, 7, 7, 160, 8},
        {C::kList, DlgKind::ComboDropList, "", nullptr, 7, 18, 160, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 63, 38, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 117, 38, 50, 14},
    },
    174,
    59,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {C::kList, "Specify the roads file to import the Ceaser template to"},
}};

const char* HelpTopic(int mode) {
    return mode == C::kImport ? "Vazuv/Dialogs/Ceaser_Import_Dialog.htm"
                              : "Vazuv/Dialogs/Ceaser_Export_Dialog.htm";
}

const char* SettingKey(int mode) {
    return mode == C::kImport ? "ImportRd" : "ExportSrf";
}

CComboBox& List(const CWnd& dialog) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(C::kList));
}

}  // namespace

CCeserImportDlg::CCeserImportDlg(int mode, CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, HelpTopic(mode), kTips), m_mode(mode) {}

BOOL CCeserImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& list = List(*this);
    const int chosen = coreGetJobDefaultInt("Ceaser", SettingKey(m_mode), m_mode == kImport ? 1 : 0);
    if (m_mode == kImport) {
        for (int road = 1; road <= dbfMaxRoads(); ++road) {
            const std::string key = "Road" + std::to_string(road);
            char name[256] = {};
            coreGetJobDefault("RoadList", key.c_str(), ("Road " + std::to_string(road)).c_str(), name,
                              sizeof name);
            list.AddString(name);
        }
    } else {
        SetWindowText("Export to Ceaser files");
        SetDlgItemText(kLabel, "Vazuv Layer to Export:");
        dbfRoadLayerBox(&list, 1, 0);
    }
    list.SetCurSel(chosen >= 1 && chosen <= list.GetCount() ? chosen - 1 : -1);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CCeserImportDlg::OnOK() {
    m_chosen = List(*this).GetCurSel() + 1;
    coreSetJobDefaultInt("Ceaser", SettingKey(m_mode), m_chosen);
    CDialog::OnOK();
}
