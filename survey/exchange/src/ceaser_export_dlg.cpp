#include "survey/exchange/ceaser_export_dlg.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_runner.h"
#include "survey/exchange/settings_list.h"

namespace {

using D = CExportCeaserDlg;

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

constexpr const char* kConstantsOnly = "Enabled only for 'Apply constants'";

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kSurface, "Surface for which the data is to be exported"},
    {D::kApplyConstants, "Apply constants to the coordinates of each point imported"},
}};
// The constants' tips while they are open, and while they are closed.
constexpr std::array<DbfToolTip, 5> kConstantTips{{
    {D::kConstantY, "Constants to apply to imported coordinates"},
    {D::kConstantX, "Constants to apply to imported coordinates"},
    {D::kConstantZ, "Constants to apply to imported coordinates"},
    {D::kAdd, "Add above constants to imported coordinates"},
    {D::kMultiply, "Multiply above constants to imported coordinates"},
}};
constexpr std::array<DbfToolTip, 5> kConstantOffTips{{
    {D::kConstantY, kConstantsOnly},
    {D::kConstantX, kConstantsOnly},
    {D::kConstantZ, kConstantsOnly},
    {D::kAdd, kConstantsOnly},
    {D::kMultiply, kConstantsOnly},
}};

constexpr double kZeroConstant = 1e-12;

}  // namespace

struct CExportCeaserDlg::Controls {
    CSurfaceCombo surface;
    std::array<CFloatEdit, 3> constants;
};

CExportCeaserDlg::CExportCeaserDlg(CWnd* parent, CeaserExportSettings& settings)
    : CSurveyDialog(kTemplate, parent, "Export_Ceaser_Dialog.htm", kTips),
      m_settings(settings),
      m_controls(std::make_unique<Controls>()) {}

CExportCeaserDlg::~CExportCeaserDlg() = default;

BOOL CExportCeaserDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_settings.surface);
    CheckDlgButton(kApplyConstants, m_settings.applyConstants ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kZLabel, dbfAxisName(2));
    surveyCoordinateField(c.constants[0], *this, kConstantY, SurveyAxis::kY, m_settings.constantY);
    surveyCoordinateField(c.constants[1], *this, kConstantX, SurveyAxis::kX, m_settings.constantX);
    surveyCoordinateField(c.constants[2], *this, kConstantZ, SurveyAxis::kHeight, m_settings.constantZ);
    CheckRadioButton(kAdd, kMultiply, m_settings.add ? kAdd : kMultiply);
    EnableConstants();
    return TRUE;
}

bool CExportCeaserDlg::Checked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CExportCeaserDlg::EnableConstants() {
    const BOOL on = Checked(kApplyConstants) ? TRUE : FALSE;
    for (int id : {kYLabel, kConstantY, kXLabel, kConstantX, kZLabel, kConstantZ, kAdd, kMultiply})
        GetDlgItem(id)->EnableWindow(on);
}

BOOL CExportCeaserDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kApplyConstants && HIWORD(wParam) == BN_CLICKED) {
        EnableConstants();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CExportCeaserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The constants' tips say why they are closed while they are.
    if (const TOOLTIPTEXT* tip = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *tip);
        const auto& tips = Checked(kApplyConstants) ? kConstantTips : kConstantOffTips;
        if (control != nullptr &&
            std::ranges::any_of(tips, [&](const DbfToolTip& t) { return t.id == control->GetDlgCtrlID(); }))
            return dbfAnswerToolTip(*this, lParam, tips);
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

void CExportCeaserDlg::OnOK() {
    Controls& c = *m_controls;
    const std::uint16_t surface = c.surface.GetSurface();
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = c.constants[i].GetValue();
    if (surveyFieldsCorrected({&c.constants[0], &c.constants[1], &c.constants[2]}))
        return;
    const bool apply = Checked(kApplyConstants);
    const bool add = Checked(kAdd);
    if (apply && !add) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (std::fabs(values[i]) <= kZeroConstant) {
                ErrorMessage("Multiplying by a constant of 0 will destroy data\nPlease respecify", m_hWnd);
                GotoDlgCtrl(&c.constants[i]);
                return;
            }
        }
    }
    coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    char setting[128];
    std::snprintf(setting, sizeof setting, "%.3lf,%.3lf,%.3lf,%d", values[0], values[1], values[2], add ? 1 : 0);
    coreSetDefault("CeaserExport", "Setting", setting);
    m_settings = {surface, apply, values[0], values[1], values[2], add};
    CSurveyDialog::OnOK();
}

int surveyExportCeaserDialog() {
    CeaserExportSettings& settings = surveyImportState().ceaser;
    settings.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    settings.applyConstants = false;
    const SettingsList stored("CeaserExport", "Setting");
    settings.constantY = stored.Number(1, 0, kConstantYMax);
    settings.constantX = stored.Number(2, 0, kConstantXMax);
    settings.constantZ = stored.Number(3, 0, kConstantZMax);
    settings.add = stored.Integer(4, 1, INT_MIN, INT_MAX) == 1;
    return RunSurveyDialog<CExportCeaserDlg>(settings);
}
