/*
 * Lets the user pick the road layer that receives levels and choose whether chainages also go to a
 * file. The runner at the end refreshes the shared settings' layer, then opens the dialog on those
 * same settings by reference. OnInitDialog shows them, and OnOK stores the answers and records the
 * layer in the job.
 */
#include "strings_chainage_dlg.h"

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "dialog_tool_tips.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "section_dialog_fields.h"
#include "analysis_dialog_runners.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CStringChgDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "String to Chainage",
    {
        {-1, DlgKind::Static, "Store to road layer", nullptr, 7, 9, 80, 8},
        {D::kRoadLayer, DlgKind::ComboDropList, "", nullptr, 90, 7, 110, 14},
        {D::kSaveToAscii, DlgKind::CheckBox, "Save to ASCII file", nullptr, 7, 27, 110, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 93, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 46, 50, 14},
    },
    207,
    67,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kRoadLayer:
        return "Destination layer in the current road file for the cross section level";
    case D::kSaveToAscii:
        return "Write generated chainages to file";
    default:
        return "";
    }
}

}  // namespace

// The check box needs no wrapper, as it is read and set by its id.
struct CStringChgDlg::Controls {
    CComboBox roadLayer;
};

CStringChgDlg::CStringChgDlg(CWnd* parent, LongSectionSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// Stands here because unique_ptr needs the complete Controls type to delete it.
CStringChgDlg::~CStringChgDlg() = default;

BOOL CStringChgDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_controls->roadLayer.SubclassDlgItem(kRoadLayer, this);
    // Here the box is given the stored layer to show; in OnOK the same helper is called with 0 and
    // its result is taken as the chosen layer.
    dbfRoadLayerBox(&m_controls->roadLayer, m_settings.roadLayer, 0);
    CheckDlgButton(kSaveToAscii, m_settings.saveToAscii != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CStringChgDlg::OnOK() {
    m_settings.roadLayer = static_cast<std::uint16_t>(dbfRoadLayerBox(&m_controls->roadLayer, 0, 0));
    m_settings.saveToAscii = IsDlgButtonChecked(kSaveToAscii) == BST_CHECKED ? 1 : 0;
    // The layer becomes the default in two sections, Vazuv and Pipes. The file choice is not
    // written to the job and lives on in the settings alone.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", m_settings.roadLayer);
    coreSetJobDefaultInt("Pipes", "BaseSurf", m_settings.roadLayer);
    CDialog::OnOK();
}

BOOL CStringChgDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_Chainage_Dialog.htm");
    return TRUE;
}

BOOL CStringChgDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainStringChainageDialog() {
    LongSectionSettings& settings = terrainFamilies().longSectionSettings;
    // Overwrites the layer before the dialog opens, so this change remains even if the user
    // cancels.
    settings.roadLayer = static_cast<std::uint16_t>(terrainReadRoadLayer());
    CStringChgDlg dialog(terrainState().frame, settings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
