/*
 * Edits the settings for an exchange of chainage points, taking them from the walk settings and
 * the horizontal dialog values. OnInitDialog copies them into the controls and greys the surface
 * and suffix when coordinates come from the database. OnOK tests the surface, then the range, then
 * the suffix, and leaves at the first one that fails. Only after all three pass does it update the
 * shared settings in memory and store them, so a refused entry or Cancel leaves the earlier
 * settings in force.
 */
#include "horizontal/hor_survey_dlg.h"

#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/messages.h"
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

// Defaulted here and not in the header, because unique_ptr needs the complete Controls type to
// delete it.
CHorSurveyDlg::~CHorSurveyDlg() = default;

BOOL CHorSurveyDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    Controls& c = *m_controls;
    const WalkSettings& walk = roadWalkSettings();
    const HorDialogValues& values = horDialogValues();
    // Both limits lie ten million either side of zero, so negative chainages can be entered.
    // Nothing here compares start with stop.
    ShowNumber(c.start, kStart, -10000000.0, 10000000.0, walk.startChainage);
    ShowNumber(c.stop, kStop, -10000000.0, 10000000.0, walk.stopChainage);
    c.surface.SubclassDlgItem(kSurface, this);
    // The combo object is tied to its window first, so that SetSurface has a control to work on.
    c.surface.SetSurface(values.exchangeSurface);
    SetDlgItemText(kSuffix, values.exchangeSuffix);
    // One character: a letter beyond U+FFFF takes two of the field's units.
    static_cast<CEdit*>(GetDlgItem(kSuffix))->SetLimitText(2);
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
    // The surface is tested before the numbers; a refused one gets the focus and the dialog stays
    // open.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    if (Corrected(c.start, c.stop))
        return;
    std::string text;
    GetDlgItemText(kSuffix, text);
    char suffix[kNameSuffixSize];
    // From here on the buffer filled by roadTakeSuffix is what counts, not the field's text: the
    // test, the dialog values and the stored setting all use it.
    roadTakeSuffix(suffix, text.c_str());
    // Point names drop a blank at their end, and a control character would
    // break the settings line: neither can end a chainage's name.
    const unsigned char first = static_cast<unsigned char>(suffix[0]);
    // An empty suffix passes, as it means none. The unsigned type of first matters: a byte such as
    // 0xC3 is 195 here, but would be -61 as a signed char and be refused as if it were below the
    // blank.
    if (suffix[0] != '\0' && (first <= ' ' || first == 0x7F)) {
        ErrorMessage("The suffix cannot be a blank or a control character: enter a letter, digit or sign, or "
                     "none",
                     GetSafeHwnd());
        GotoDlgCtrl(GetDlgItem(kSuffix));
        return;
    }
    WalkSettings& walk = roadWalkSettings();
    HorDialogValues& values = horDialogValues();
    walk.startChainage = c.start.GetValue();
    walk.stopChainage = c.stop.GetValue();
    values.exchangeSurface = surface;
    // Copies the whole buffer with its terminator, so exchangeSuffix must have room for at least
    // kNameSuffixSize characters.
    std::memcpy(values.exchangeSuffix, suffix, sizeof suffix);
    roadStoreRange(walk.startChainage, walk.stopChainage);
    // Surface and suffix go into one setting string, built from the same values just put into the
    // dialog values.
    coreSetJobDefault("HorizCurve", "Survey", roadSurveySetting(surface, suffix).c_str());
    CAlignmentDialog::OnOK();
}
