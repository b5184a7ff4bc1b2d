/*
 * Edits the list of CAD layer names in a list box and saves it only on OK, so Cancel leaves the
 * settings as they were. OnInitDialog fills the box from the stored layers, OnCommand sends the
 * two buttons to Add and Delete, and both call EnableListButtons after changing the list. The list
 * box itself is the working copy: OnOK reads the names back from it.
 */
#include "dxf_layer_dlg.h"

#include <string>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/site/site_dxf_layers.h"
#include "dialog_tool_tips.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CDXFLayerDlg;

// Add is the default button, so Enter in the name field adds the name instead of closing the
// dialog.
const DlgTemplate kTemplate{
    D::kResourceId,
    "DXF Layers",
    {
        {-1, DlgKind::Static, "Layer name", nullptr, 7, 7, 120, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 7, 17, 120, 12},
        {D::kAdd, DlgKind::DefPushButton, "Add", nullptr, 134, 16, 50, 14},
        {-1, DlgKind::Static, "Layer list", nullptr, 7, 35, 120, 8},
        {D::kList, DlgKind::ListBox, "", nullptr, 7, 45, 120, 96},
        {D::kDelete, DlgKind::PushButton, "&Delete", nullptr, 134, 45, 50, 14},
        {IDOK, DlgKind::PushButton, "&OK", nullptr, 134, 110, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 134, 127, 50, 14},
    },
    191,
    148,
};

constexpr const char* kSection = "DXF Export";

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kAdd:
            return "Add layer name to list";
        case D::kName:
            return "Name of new CAD layer to add to the list";
        case D::kList:
            return "List of CAD layers that will be created in the destination DXF file";
        case D::kDelete:
            return "Remove the highlighted name from the list";
        default:
            return "";
    }
}

CListBox& List(CDialog& dialog) {
    return *static_cast<CListBox*>(dialog.GetDlgItem(D::kList));
}

}  // namespace

CDXFLayerDlg::CDXFLayerDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CDXFLayerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(kName))->LimitText(kNameLength);
    for (const std::string& layer : dbfDxfLayerList())
        List(*this).AddString(layer.c_str());
    EnableListButtons();
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// An export needs a layer to put its features on.
void CDXFLayerDlg::EnableListButtons() {
    // Has to run after each change of the list: once the last name is deleted, OK and Delete go
    // grey until Add puts one in.
    const BOOL any = List(*this).GetCount() > 0 ? TRUE : FALSE;
    GetDlgItem(IDOK)->EnableWindow(any);
    GetDlgItem(kDelete)->EnableWindow(any);
}

void CDXFLayerDlg::Add() {
    std::string typed;
    GetDlgItemText(kName, typed);
    if (typed.empty())
        return;
    // Converted before the search, so that a duplicate is looked for in the form the list holds.
    const std::string layer = dbfDxfLayerName(typed);
    // A duplicate, or a name beyond kDxfLayerListMax, is dropped without a message; the field is
    // cleared and focused all the same, ready for the next name.
    CListBox& list = List(*this);
    // The list's search ignores letter case, as layer names do.
    if (list.FindStringExact(-1, layer.c_str()) == LB_ERR && list.GetCount() < kDxfLayerListMax)
        list.AddString(layer.c_str());
    EnableListButtons();
    SetDlgItemText(kName, "");
    GotoDlgCtrl(GetDlgItem(kName));
}

void CDXFLayerDlg::Delete() {
    CListBox& list = List(*this);
    // Delete can be enabled with no name highlighted, as EnableListButtons looks only at the
    // count.
    const int selected = list.GetCurSel();
    if (selected == LB_ERR)
        return;
    list.DeleteString(static_cast<UINT>(selected));
    EnableListButtons();
}

BOOL CDXFLayerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The notification code is tested too, as other notifications of a button carry the same id.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdd) {
        Add();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDelete) {
        Delete();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDXFLayerDlg::OnOK() {
    CListBox& list = List(*this);
    const int count = list.GetCount();
    // The keys count from 1 and the list from 0: three names give LayerCount 3 and Layer1 to
    // Layer3.
    coreSetDefaultInt(kSection, "LayerCount", count);
    for (int i = 0; i < count; ++i) {
        std::string layer;
        list.GetText(i, layer);
        coreSetDefault(kSection, ("Layer" + std::to_string(i + 1)).c_str(), layer.c_str());
    }
    CDialog::OnOK();
}

BOOL CDXFLayerDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/DXF_Layers_Dialog.htm");
    return TRUE;
}

BOOL CDXFLayerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

int terrainDXFLayerDialog() {
    CDXFLayerDlg dialog(terrainState().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
