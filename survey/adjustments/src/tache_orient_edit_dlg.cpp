/*
 * Edits one orienting observation, its station name and the direction taken to it. The dialog
 * holds a copy, m_entry, which OnInitDialog shows and which OnOK changes only once the direction
 * has passed its check. The entry keeps the direction in radians and the field shows it as packed
 * degrees, minutes and seconds, so it is converted on the way in and on the way out.
 */
#include "survey/adjustments/tache_orient_edit_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using E = CTacheOrientEditDlg;

const DlgTemplate kTemplate{
    E::kResourceId,
    "Orientation observation",
    {
        {-1, DlgKind::Static, "Orientation station", nullptr, 7, 9, 80, 8},
        {E::kStation, DlgKind::Edit, "", nullptr, 90, 7, 80, 12},
        {-1, DlgKind::Static, "Orientation bearing", nullptr, 7, 25, 80, 8},
        {E::kDirection, DlgKind::Edit, "", nullptr, 90, 23, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 34, 44, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 94, 44, 50, 14},
    },
    177,
    65,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {E::kDirection, "Horizontal bearing that was taken to the orientation station"},
    {E::kStation, "Name of the point to which the orientation observation was made"},
}};

constexpr double kDegreesLimit = 360.0;

}  // namespace

struct CTacheOrientEditDlg::Fields {
    CNamesEdit station;
    CFloatEdit direction;
};

CTacheOrientEditDlg::CTacheOrientEditDlg(CWnd* parent, const TacheOrientEntry& entry)
    : CSurveyDialog(kTemplate, parent, "Tache_Orientation_Observation_Dialog.htm", kTips),
      m_entry(entry),
      m_fields(std::make_unique<Fields>()) {}

// Destroying m_fields needs the complete Fields, which only this source defines.
CTacheOrientEditDlg::~CTacheOrientEditDlg() = default;

BOOL CTacheOrientEditDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.station.SubclassDlgItem(kStation, this);
    f.station.SetAllowSuffixes(true);
    f.station.SetName(m_entry.name);
    f.direction.SubclassDlgItem(kDirection, this);
    // Negative directions are accepted too, down to a full turn.
    f.direction.SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    f.direction.SetValue(coreRadDms(m_entry.direction, 1));
    return TRUE;
}

void CTacheOrientEditDlg::OnOK() {
    Fields& f = *m_fields;
    const double direction = f.direction.GetValue();
    if (surveyFieldsCorrected({&f.direction}))
        return;
    // The name is not looked up here. A station that does not exist shows up in
    // surveyTacheProposeOrientation, which lists it with stars and disables it.
    f.station.GetName(m_entry.name);
    m_entry.direction = coreDmsRad(direction);
    // An edited observation takes part in the calculation again, even if it had been disabled
    // before.
    m_entry.enabled = 1;
    CSurveyDialog::OnOK();
}
