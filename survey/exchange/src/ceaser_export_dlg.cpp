/*
 * Asks for the surface, the constants and the operation of a triangle export. The opening function
 * loads the shared settings from the stored defaults and runs the dialog on them. The constants
 * group looks after its own controls and sees commands and tip requests before the base dialog
 * does. OK checks the entries, stores them as the next defaults and writes them back to the shared
 * settings.
 */
#include "survey/exchange/ceaser_export_dlg.h"

#include <array>
#include <climits>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_runner.h"
#include "survey/exchange/constants_group.h"
#include "survey/exchange/settings_list.h"

namespace {

using D = CExportCeaserDlg;

// The Y, X and height label texts are replaced by the axis names when the constants group
// attaches. The shared "op" ties the two radio buttons together.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Export Ceaser TIN",
    {
        {-1, DlgKind::Static, "Surface to export", nullptr, 7, 7, 200, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 7, 18, 200, 120},
        {D::kApplyConstants, DlgKind::CheckBox, "Apply constants", nullptr, 7, 40, 120, 10},
        {-1, DlgKind::GroupBox, "Constants", nullptr, 7, 54, 200, 66},
        {D::kYLabel, DlgKind::Static, "Y Constant", nullptr, 14, 69, 56, 8},
        {D::kConstantY, DlgKind::Edit, "", nullptr, 72, 67, 76, 12},
        {D::kXLabel, DlgKind::Static, "X Constant", nullptr, 14, 85, 56, 8},
        {D::kConstantX, DlgKind::Edit, "", nullptr, 72, 83, 76, 12},
        {D::kZLabel, DlgKind::Static, "Height constant", nullptr, 14, 101, 56, 8},
        {D::kConstantZ, DlgKind::Edit, "", nullptr, 72, 99, 76, 12},
        {D::kAdd, DlgKind::RadioButton, "Add", "op", 156, 69, 46, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "op", 156, 85, 46, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 46, 128, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 128, 50, 14},
    },
    214,
    149,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kSurface, "Surface for which the data is to be exported"},
    {D::kApplyConstants, "Apply constants to the coordinates of each point imported"},
}};
}  // namespace

struct CExportCeaserDlg::Controls {
    CSurfaceCombo surface;
    // The ids are matched by position, so their order must follow the members of
    // SurveyConstantsIds.
    SurveyConstantsGroup constants{{D::kApplyConstants, D::kYLabel, D::kConstantY, D::kXLabel, D::kConstantX,
                                    D::kZLabel, D::kConstantZ, D::kAdd, D::kMultiply}};
};

CExportCeaserDlg::CExportCeaserDlg(CWnd* parent, CeaserExportSettings& settings)
    : CSurveyDialog(kTemplate, parent, "Export_Ceaser_Dialog.htm", kTips),
      m_settings(settings),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is a complete type, because the owning pointer has to be able to
// delete it.
CExportCeaserDlg::~CExportCeaserDlg() = default;

BOOL CExportCeaserDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    // The constants go in the order Y, X, height, which is also the order of the values that Read
    // gives back in OnOK.
    c.constants.Attach(*this, {m_settings.constantY, m_settings.constantX, m_settings.constantZ}, m_settings.add,
                       m_settings.applyConstants);
    return TRUE;
}

BOOL CExportCeaserDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_controls->constants.OnCommand(*this, wParam))
        return TRUE;
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CExportCeaserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    BOOL answer = FALSE;
    if (m_controls->constants.AnswerTip(*this, lParam, answer))
        return answer;
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

// Each check that fails returns before anything is stored, so the dialog stays open with the old
// settings and defaults untouched.
void CExportCeaserDlg::OnOK() {
    Controls& c = *m_controls;
    const std::uint16_t surface = c.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    std::array<double, 3> values{};
    if (!c.constants.Read(values))
        return;
    // The index follows the field order, and -1 means no objection. Multiplying by 1, 0, 1 gives
    // index 1, so the cursor goes to the X field.
    if (const int zero = c.constants.ZeroMultiplier(*this, values); zero >= 0) {
        ErrorMessage("Multiplying by a constant of 0 will destroy data\nPlease respecify", m_hWnd);
        GotoDlgCtrl(&c.constants.Field(zero));
        return;
    }
    const bool apply = c.constants.Applied(*this);
    const bool add = c.constants.Adding(*this);
    // The surface is kept with the job, the constants with the general defaults. The apply choice
    // is not stored at all.
    coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    char setting[128];
    // Three decimals are kept: a constant of 1.00049 is used in full for this export but comes
    // back as 1.000 next time. The order must match the positions 1 to 4 read in
    // surveyExportCeaserDialog.
    std::snprintf(setting, sizeof setting, "%.3lf,%.3lf,%.3lf,%d", values[0], values[1], values[2], add ? 1 : 0);
    coreSetDefault("CeaserExport", "Setting", setting);
    m_settings = {surface, apply, values[0], values[1], values[2], add};
    CSurveyDialog::OnOK();
}

int surveyExportCeaserDialog() {
    // This is the shared import state itself, so it is reloaded from the defaults even if the
    // dialog is then cancelled.
    CeaserExportSettings& settings = surveyImportState().ceaser;
    settings.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    // Constants have to be switched on anew for each export.
    settings.applyConstants = false;
    const SettingsList stored("CeaserExport", "Setting");
    settings.constantY = stored.Number(1, 0, kConstantYMax);
    settings.constantX = stored.Number(2, 0, kConstantXMax);
    settings.constantZ = stored.Number(3, 0, kConstantZMax);
    // Only a stored 1 means Add; another number, such as 0, means Multiply. With nothing stored
    // the result is Add with constants of 0, which changes no coordinate.
    settings.add = stored.Integer(4, 1, INT_MIN, INT_MAX) == 1;
    return RunSurveyDialog<CExportCeaserDlg>(settings);
}
