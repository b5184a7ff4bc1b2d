#include "survey/exchange/mmtot_import_dlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_settings_readings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/settings_list.h"
#include "survey/exchange/text_import_preview.h"

namespace {

using D = CNewMMTotDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "ModelMaker TOT Import",
    {
        {D::kPreview, DlgKind::ListBox, "", nullptr, 7, 7, 330, 118},
        {D::kApplyConstants, DlgKind::CheckBox, "Apply constants", nullptr, 7, 131, 100, 10},
        {D::kConstantsGroup, DlgKind::GroupBox, "Constants", nullptr, 7, 144, 250, 56},
        {D::kYLabel, DlgKind::Static, "Y Coord", nullptr, 14, 158, 60, 8},
        {D::kConstantY, DlgKind::Edit, "", nullptr, 76, 156, 80, 12},
        {D::kXLabel, DlgKind::Static, "X Coord", nullptr, 14, 171, 60, 8},
        {D::kConstantX, DlgKind::Edit, "", nullptr, 76, 169, 80, 12},
        {D::kZLabel, DlgKind::Static, "Height", nullptr, 14, 184, 60, 8},
        {D::kConstantZ, DlgKind::Edit, "", nullptr, 76, 182, 80, 12},
        {D::kAdd, DlgKind::RadioButton, "Add", "operation", 176, 158, 60, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "operation", 176, 171, 60, 10},
        {D::kSave, DlgKind::CheckBox, "Save settings", nullptr, 7, 206, 100, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 270, 150, 60, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 270, 168, 60, 14},
    },
    344,
    222,
};

constexpr const char* kConstantsOnly = "Enabled only for 'Apply constants'";

constexpr std::array<DbfToolTip, 3> kTips{{
    {D::kPreview, "Short preview of file"},
    {D::kApplyConstants, "Apply constants to the coordinates of each point imported"},
    {D::kSave, "Save the current settings as default for the next import"},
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

constexpr int kPreviewExtent = 640;
constexpr double kZeroConstant = 1e-12;

}  // namespace

struct CNewMMTotDlg::Controls {
    CListBox preview;
    std::array<CFloatEdit, 3> constants;
};

CNewMMTotDlg::CNewMMTotDlg(CWnd* parent, const std::string& path, const ASCII_OPTIONS& options)
    : CSurveyDialog(kTemplate, parent, "ModelMaker_TOT_Import_Details_Dialog.htm", kTips),
      m_path(path),
      m_options(options),
      m_controls(std::make_unique<Controls>()) {
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                      DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

CNewMMTotDlg::~CNewMMTotDlg() = default;

BOOL CNewMMTotDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kZLabel, dbfAxisName(2));
    if (!ShowPreview()) {
        ErrorMessage("Error opening import file", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    surveyCoordinateField(c.constants[0], *this, kConstantY, SurveyAxis::kY, m_options.constantY);
    surveyCoordinateField(c.constants[1], *this, kConstantX, SurveyAxis::kX, m_options.constantX);
    surveyCoordinateField(c.constants[2], *this, kConstantZ, SurveyAxis::kHeight, m_options.constantZ);
    CheckRadioButton(kAdd, kMultiply, m_options.add ? kAdd : kMultiply);
    CheckDlgButton(kApplyConstants, m_options.constants ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSave, BST_UNCHECKED);
    EnableConstants();
    return TRUE;
}

bool CNewMMTotDlg::ShowPreview() {
    const std::optional<TextImportPreview> preview = surveyReadImportPreview(m_path);
    if (!preview)
        return false;
    CListBox& list = m_controls->preview;
    list.SubclassDlgItem(kPreview, this);
    SetWindowFont(&list, m_font.Description());
    for (const char* ruler : kColumnRuler)
        list.AddString(ruler);
    for (const std::string& line : preview->lines)
        list.AddString(line.c_str());
    list.SetHorizontalExtent(kPreviewExtent);
    return true;
}

bool CNewMMTotDlg::Checked(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CNewMMTotDlg::EnableConstants() {
    const BOOL on = Checked(kApplyConstants) ? TRUE : FALSE;
    for (int id : {kYLabel, kConstantY, kXLabel, kConstantX, kZLabel, kConstantZ, kAdd, kMultiply})
        GetDlgItem(id)->EnableWindow(on);
}

BOOL CNewMMTotDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kApplyConstants && HIWORD(wParam) == BN_CLICKED) {
        EnableConstants();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CNewMMTotDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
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

void CNewMMTotDlg::OnOK() {
    Controls& c = *m_controls;
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = c.constants[i].GetValue();
    if (surveyFieldsCorrected({&c.constants[0], &c.constants[1], &c.constants[2]}))
        return;
    const bool apply = Checked(kApplyConstants);
    const bool add = Checked(kAdd);
    if (apply && !add && std::ranges::any_of(values, [](double v) { return std::fabs(v) <= kZeroConstant; })) {
        ErrorMessage("Multiplying with constants of 0 will destroy data\nPlease respecify", m_hWnd);
        return;
    }
    if (Checked(kSave)) {
        char setting[160];
        std::snprintf(setting, sizeof setting, "%.3lf,%.3lf,%.3lf,%d,%d", values[0], values[1], values[2],
                      add ? 1 : 0, apply ? 1 : 0);
        coreSetDefault("MMTotImport", "Setting", setting);
    }
    m_options.constants = apply;
    m_options.add = add;
    m_options.constantY = values[0];
    m_options.constantX = values[1];
    m_options.constantZ = values[2];
    CSurveyDialog::OnOK();
}

int surveyMMTotImportDialog() {
    importCommandSettings().destinationSurface = static_cast<std::uint16_t>(surveyReadBaseSurface());
    ASCII_OPTIONS& options = surveyImportState().options;
    const SettingsList stored("MMTotImport", "Setting");
    options.constantY = stored.Number(1, 0, kConstantYMax);
    options.constantX = stored.Number(2, 0, kConstantXMax);
    options.constantZ = stored.Number(3, 0, kConstantZMax);
    options.add = stored.Integer(4, 0, INT_MIN, INT_MAX) == 1;
    options.constants = stored.Integer(5, 0, INT_MIN, INT_MAX) == 1;
    return RunSurveyDialogCopyBack<CNewMMTotDlg>([&](const CNewMMTotDlg& dialog) { options = dialog.Options(); },
                                                 importCommandSettings().userFile, options);
}
