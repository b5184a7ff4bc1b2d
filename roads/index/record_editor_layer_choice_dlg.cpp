/*
 * Asks which layer's records are to be edited. The choice is kept in the index's work layer, which
 * is also the layer the list starts from, so the next time the dialog opens it offers the last one
 * accepted. The caller learns only whether OK was pressed and finds the layer in the module
 * settings.
 */
#include "index/record_editor_layer_choice_dlg.h"

#include <array>

#include "database/road/road_layer_names.h"
#include "index/index_layer_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using LayerEdit = CIXLayerDetailsDlg;

const DlgTemplate kLayerEditTable{
    LayerEdit::kResourceId,
    "Layer Edit",
    {
        {-1, DlgKind::Static, "Edit records on layer", nullptr, 7, 9, 80, 8},
        {LayerEdit::kLayer, DlgKind::ComboDropList, "", nullptr, 90, 7, 120, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 50, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 110, 28, 50, 14},
    },
    217,
    49,
};

constexpr std::array<DbfToolTip, 1> kLayerEditTips{{
    {LayerEdit::kLayer, "Select the layer that contains the surface records to be edited"},
}};

}  // namespace

struct CIXLayerDetailsDlg::Fields {
    CComboBox layer;
};

CIXLayerDetailsDlg::CIXLayerDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kLayerEditTable, parent, "Vazuv/Dialogs/Layer_Edit_Dialog.htm", kLayerEditTips),
      m_fields(std::make_unique<Fields>()) {}

CIXLayerDetailsDlg::~CIXLayerDetailsDlg() = default;

BOOL CIXLayerDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The combo box has to be attached to its control before ShowIndexLayers can fill it.
    m_fields->layer.SubclassDlgItem(kLayer, this);
    ShowIndexLayers(m_fields->layer, roadModules().index.workLayer);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXLayerDetailsDlg::OnOK() {
    // The selection is read while the dialog is still open; Cancel does not come through here and
    // leaves the work layer unchanged.
    roadModules().index.workLayer = static_cast<short>(dbfRoadLayerBox(&m_fields->layer, 0, 0));
    CDialog::OnOK();
}
