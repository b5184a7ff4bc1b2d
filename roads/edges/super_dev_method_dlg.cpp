/*
 * Runs a modal choice between two radio buttons shown as pictures and keeps it in one road
 * default, read when the dialog opens and written in OnOK alone.
 */
#include "edges/super_dev_method_dlg.h"

#include <utility>

#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/ui_defs.h"
#include "vertical/super_pictures.h"

namespace {

using D = CSuperDevMethod;

// The radio buttons share the group "method"; each caption starts at 84, just below its button,
// which ends at 22 + 60 = 82.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Super Development",
    {
        {-1, DlgKind::Static, "Select the Development method to be used", nullptr, 7, 7, 220, 8},
        {D::kNoTrh, DlgKind::RadioButton, "No TRH", "method", 7, 22, 112, 60},
        {-1, DlgKind::Static, "Camber -> Full", nullptr, 7, 84, 100, 8},
        {D::kTrh, DlgKind::RadioButton, "TRH", "method", 124, 22, 112, 60},
        {-1, DlgKind::Static, "Camber -> Crossfall -> Full (TRH)", nullptr, 124, 84, 112, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 62, 100, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 120, 100, 50, 14},
    },
    243,
    121,
};

}  // namespace

CSuperDevMethod::CSuperDevMethod(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CSuperDevMethod::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const auto& [id, picture] : {std::pair{kNoTrh, SuperPicture::kNoTrh}, {kTrh, SuperPicture::kTrh}}) {
        CBitmap bitmap;
        // Without its picture a button keeps the text given in the template, so the choice still
        // works.
        if (LoadSuperPicture(picture, bitmap))
            uiSetButtonPicture(*GetDlgItem(id), bitmap);
    }
    // A design with no entry opens on TRH; a stored value other than 1 opens on No TRH.
    const bool trh = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1) == 1;
    CheckDlgButton(trh ? kTrh : kNoTrh, BST_CHECKED);
    return TRUE;
}

void CSuperDevMethod::OnOK() {
    // Stored before the base call ends the dialog, while the buttons can still be asked.
    dbfSetRoadDefaultInt("DesignCriteria", "TRH_Method", IsDlgButtonChecked(kTrh) == BST_CHECKED ? 1 : 0);
    CDialog::OnOK();
}

BOOL CSuperDevMethod::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Super_Development_Dialog.htm");
    return TRUE;
}
