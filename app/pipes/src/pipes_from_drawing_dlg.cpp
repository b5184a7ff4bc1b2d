#include "pipes/pipes_from_drawing_dlg.h"

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = ImportPipesFromDrgDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Extract Pipes from Drawing",
    {
        {-1, DlgKind::Static, "Select Layer to import", nullptr, 7, 9, 80, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 90, 7, 110, 80},
        {D::kCoordinates, DlgKind::CheckBox, "Import Start and end coordinates", nullptr, 7, 27, 150, 10},
        {D::kInverts, DlgKind::CheckBox, "Import Invert levels", nullptr, 7, 41, 150, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 94, 60, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 60, 50, 14},
    },
    207,
    81,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kLayer, "Select a layer from the list box where the program will find the data"},
    {D::kCoordinates, "Check this option to import X and Y-Coordinates from CAD line entities"},
    {D::kInverts, "Check this option to import invert levals from the closest text entity to the nodes"},
};

}  // namespace

ImportPipesFromDrgDlg::ImportPipesFromDrgDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL ImportPipesFromDrgDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckDlgButton(kCoordinates, BST_CHECKED);
    CheckDlgButton(kInverts, BST_CHECKED);
    auto* layers = static_cast<CComboBox*>(GetDlgItem(kLayer));
    if (CCadWindow* window = cadGetCurrentView(); window != nullptr && layers != nullptr) {
        for (int i = 0; i < window->gsGetLayerCount(); ++i) {
            char name[64] = {};
            short visibility = 0, lock = 0, lineType = 0;
            long pen = 0;
            float width = 0, magnification = 0, second = 0;
            window->gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &pen, &lineType, &width,
                                       &magnification, &second);
            if (visibility == 1)
                layers->AddString(name);
        }
        layers->SetCurSel(0);
    }
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    return TRUE;
}

void ImportPipesFromDrgDlg::OnOK() {
    auto* layers = static_cast<CComboBox*>(GetDlgItem(kLayer));
    std::string name;
    if (layers != nullptr && layers->GetCurSel() >= 0)
        layers->GetLBText(layers->GetCurSel(), name);
    CCadWindow* window = cadGetCurrentView();
    m_layer = window != nullptr && !name.empty() ? window->gsGetLayerIndexFromName(name.c_str()) : -1;
    m_coordinates = IsDlgButtonChecked(kCoordinates) == BST_CHECKED ? 1 : 0;
    m_inverts = IsDlgButtonChecked(kInverts) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

void ImportPipesFromDrgDlg::GetOptions(int& layer, int& coordinates, int& inverts) const {
    layer = m_layer;
    coordinates = m_coordinates;
    inverts = m_inverts;
}

BOOL ImportPipesFromDrgDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/ExtractPipesFromDrgDlg.htm");
    return TRUE;
}

BOOL ImportPipesFromDrgDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

void AskPipesFromDrawing(int& layer, int& coordinates, int& inverts) {
    ImportPipesFromDrgDlg dialog(nullptr);
    layer = -1;
    coordinates = inverts = 0;
    if (dialog.DoModal() == IDOK)
        dialog.GetOptions(layer, coordinates, inverts);
}
