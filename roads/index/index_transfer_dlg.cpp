/*
 * Lets the user tick the layer fields a transfer copies and keeps the choice in the index
 * settings. One field number indexes the captions, tips, check boxes and stored flags alike, so
 * those tables must stay in the same order. The dialog is not called directly from here: its
 * runner is registered with the index, which opens it by its IndexDialog value.
 */
#include "index/index_transfer_dlg.h"

#include "index/chainage_index.h"
#include "index/index_layer_field_texts.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"

namespace {

using D = CIXLayerTransferDlg;

constexpr int kRowHeight = 14;

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Layer Field Transfer", {}, 200, 218};
    // The box is 12 * 14 + 16 = 184 high and so ends at 191; the last check box starts at 19 + 11
    // * 14 = 173 and ends at 183, inside it.
    t.controls.push_back({-1, DlgKind::GroupBox, "Fields to transfer", nullptr, 7, 7, 120, 12 * kRowHeight + 16});
    for (int field = 0; field < kLayerFields; ++field)
        t.controls.push_back({D::kFieldBoxes[field], DlgKind::CheckBox, kLayerFieldTexts[field].caption, nullptr, 14,
                              19 + field * kRowHeight, 105, 10});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 135, 150, 55, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 135, 168, 55, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 135, 186, 55, 14});
    return t;
}

const DlgTemplate kTemplate = MakeTemplate();

std::array<DbfToolTip, kLayerFields> MakeTips() {
    std::array<DbfToolTip, kLayerFields> tips{};
    for (int field = 0; field < kLayerFields; ++field)
        tips[field] = {D::kFieldBoxes[field], kLayerFieldTexts[field].tip};
    return tips;
}

const std::array<DbfToolTip, kLayerFields> kTips = MakeTips();

std::intptr_t RunLayerTransfer() {
    return RunRoadDialog<CIXLayerTransferDlg>();
}

// The registration happens as a side effect of initialising this constant; the comma expression
// supplies true merely to give it a value.
[[maybe_unused]] const bool kDialogSet = (roadSetIndexDialog(IndexDialog::LayerTransfer, &RunLayerTransfer), true);

}  // namespace

CIXLayerTransferDlg::CIXLayerTransferDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Layer_Field_Transfer_Dialog.htm", kTips) {}

BOOL CIXLayerTransferDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = chainageIndexSettings();
    for (int field = 0; field < kLayerFields; ++field)
        CheckDlgButton(kFieldBoxes[field], v.transferFields[field] != 0 ? BST_CHECKED : BST_UNCHECKED);
    roadEnableDialogTips(*this);
    return TRUE;
}

// The flags are written only here, so Cancel leaves the previous choice in the settings. Clearing
// all the boxes is accepted and stores twelve zeros, with which TransferLayerFields copies
// nothing.
void CIXLayerTransferDlg::OnOK() {
    ChainageIndexSettings& v = chainageIndexSettings();
    for (int field = 0; field < kLayerFields; ++field)
        v.transferFields[field] = IsDlgButtonChecked(kFieldBoxes[field]) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
