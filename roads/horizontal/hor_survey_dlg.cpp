#include "horizontal/hor_survey_dlg.h"

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_state.h"
#include "platform/ui/ui_defs.h"
#include "shell/walk_settings.h"

namespace {

using D = CHorSurveyDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Survey Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 90, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 110, 7, 80, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 25, 90, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 110, 23, 80, 12},
        {D::kSurfaceLabel, DlgKind::Static, "Store to surface", nullptr, 7, 42, 90, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 110, 40, 80, 14},
        {D::kSuffixLabel, DlgKind::Static, "Suffix to add to chainage", nullptr, 7, 59, 95, 8},
        {D::kSuffix, DlgKind::Edit, "", nullptr, 110, 57, 30, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 80, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 85, 80, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 140, 80, 50, 14},
    },
    197,
    101,
};

}  // namespace

struct CHorSurveyDlg::Controls {
    CFloatEdit start, stop;
    CSurfaceCombo surface;
};

CHorSurveyDlg::CHorSurveyDlg(CWnd* parent)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Survey_Details_Dialog.htm"),
      m_controls(std::make_unique<Controls>()) {}

CHorSurveyDlg::~CHorSurveyDlg() = default;

BOOL CHorSurveyDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    Controls& c = *m_controls;
    const WalkSettings& walk = roadWalkSettings();
    const HorDialogValues& values = horDialogValues();
    ShowNumber(c.start, kStart, -10000000.0, 10000000.0, walk.startChainage);
    ShowNumber(c.stop, kStop, -10000000.0, 10000000.0, walk.stopChainage);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(values.exchangeSurface);
    const char suffix[2] = {values.exchangeSuffix, '\0'};
    SetDlgItemText(kSuffix, suffix);
    static_cast<CEdit*>(GetDlgItem(kSuffix))->SetLimitText(1);
    // Points read back from the database are neither stored nor renamed.
    if (horState().operation == kHorCoordFromSurvey)
        EnableItems({kSurfaceLabel, kSuffixLabel, kSurface, kSuffix}, false);
    dbfSetDialogToolTips(
        *this,
        {{kStart, "Enter the first chainage of the range of chainages to export or update"},
         {kStop, "Enter the last chainage of the range of chainages to export or update"},
         {kSurface, "Select the surface on which the exported chainage points should be written"},
         {kSuffix, "Enter the suffix (maximum 1 character) to be added to the chainage names"}});
    return TRUE;
}

void CHorSurveyDlg::OnOK() {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    if (Corrected(c.start, c.stop))
        return;
    WalkSettings& walk = roadWalkSettings();
    HorDialogValues& values = horDialogValues();
    walk.startChainage = c.start.GetValue();
    walk.stopChainage = c.stop.GetValue();
    values.exchangeSurface = surface;
    std::string suffix;
    GetDlgItemText(kSuffix, suffix);
    values.exchangeSuffix = suffix.empty() ? '\0' : suffix[0];
    roadStoreRange(walk.startChainage, walk.stopChainage);
    char text[32];
    std::snprintf(text, sizeof text, "%d,%s", values.exchangeSurface, suffix.substr(0, 1).c_str());
    coreSetJobDefault("HorizCurve", "Survey", text);
    CAlignmentDialog::OnOK();
}
