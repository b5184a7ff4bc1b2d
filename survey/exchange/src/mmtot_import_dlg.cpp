/*
 * Asks how a ModelMaker TOT file is to be imported, showing a preview of it under a column ruler
 * and taking three constants to add or multiply by. surveyMMTotImportDialog first loads the stored
 * settings into the shared import options; the dialog then edits a copy, which a callback hands
 * back. The constants' controls form a group object that sees commands and tip requests before the
 * base class does.
 */
#include "survey/exchange/mmtot_import_dlg.h"

#include <climits>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"
#include "survey/entry/survey_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_settings_readings.h"
#include "survey/exchange/constants_group.h"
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

constexpr std::array<DbfToolTip, 3> kTips{{
    {D::kPreview, "Short preview of file"},
    {D::kApplyConstants, "Apply constants to the coordinates of each point imported"},
    {D::kSave, "Save the current settings as default for the next import"},
}};
constexpr int kPreviewExtent = 640;

}  // namespace

struct CNewMMTotDlg::Controls {
    CListBox preview;
    SurveyConstantsGroup constants{{D::kApplyConstants, D::kYLabel, D::kConstantY, D::kXLabel, D::kConstantX,
                                    D::kZLabel, D::kConstantZ, D::kAdd, D::kMultiply}};
};

CNewMMTotDlg::CNewMMTotDlg(CWnd* parent, const std::string& path, const ASCII_OPTIONS& options)
    : CSurveyDialog(kTemplate, parent, "ModelMaker_TOT_Import_Details_Dialog.htm", kTips),
      m_path(path),
      m_options(options),
      m_controls(std::make_unique<Controls>()) {
    // The negative height asks for characters 12 units high rather than cells. The fixed pitch
    // keeps the preview's columns under the ruler's.
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                      DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

// Defaulted here, where Controls is a complete type, because the unique_ptr has to be able to
// delete it.
CNewMMTotDlg::~CNewMMTotDlg() = default;

BOOL CNewMMTotDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // Without a preview the dialog closes as cancelled, before the constants group is attached.
    if (!ShowPreview()) {
        ErrorMessage("Error opening import file", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The group takes and returns its values in the order Y, X, height; OnOK relies on the same
    // order.
    m_controls->constants.Attach(*this, {m_options.constantY, m_options.constantX, m_options.constantZ},
                                 m_options.add, m_options.constants);
    // The tick starts clear each time, so the stored defaults change only when the user asks for
    // it in this run.
    CheckDlgButton(kSave, BST_UNCHECKED);
    return TRUE;
}

bool CNewMMTotDlg::ShowPreview() {
    // The file is read before the list is touched, so a failure leaves the list box without rows.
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
    // A list box does not work out its scroll width from its strings, so it has to be told one.
    list.SetHorizontalExtent(kPreviewExtent);
    return true;
}

BOOL CNewMMTotDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_controls->constants.OnCommand(*this, wParam))
        return TRUE;
    return CSurveyDialog::OnCommand(wParam, lParam);
}

BOOL CNewMMTotDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    BOOL answer = FALSE;
    if (m_controls->constants.AnswerTip(*this, lParam, answer))
        return answer;
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}

// Both checks come before anything is stored or changed: a return from either leaves the dialog
// open with m_options and the defaults as they were.
void CNewMMTotDlg::OnOK() {
    SurveyConstantsGroup& constants = m_controls->constants;
    std::array<double, 3> values{};
    if (!constants.Read(values))
        return;
    if (constants.ZeroMultiplier(*this, values) >= 0) {
        ErrorMessage("Multiplying with constants of 0 will destroy data\nPlease respecify", m_hWnd);
        return;
    }
    const bool apply = constants.Applied(*this);
    const bool add = constants.Adding(*this);
    if (IsDlgButtonChecked(kSave) == BST_CHECKED) {
        char setting[160];
        // Constants 100.5, 200 and 0 with both choices on give "100.500,200.000,0.000,1,1".
        // surveyMMTotImportDialog reads the fields back by position, 1 to 5, so the two must
        // change together.
        std::snprintf(setting, sizeof setting, "%.3lf,%.3lf,%.3lf,%d,%d", values[0], values[1], values[2],
                      add ? 1 : 0, apply ? 1 : 0);
        coreSetDefault("MMTotImport", "Setting", setting);
    }
    // This import uses the constants as they were read, not the three-decimal text of the stored
    // setting.
    m_options.constants = apply;
    m_options.add = add;
    m_options.constantY = values[0];
    m_options.constantX = values[1];
    m_options.constantZ = values[2];
    CSurveyDialog::OnOK();
}

int surveyMMTotImportDialog() {
    // Set before the surface dialog of the import command runs, which is given these same
    // settings.
    importCommandSettings().destinationSurface = static_cast<std::uint16_t>(surveyReadBaseSurface());
    ASCII_OPTIONS& options = surveyImportState().options;
    const SettingsList stored("MMTotImport", "Setting");
    options.constantY = stored.Number(1, 0, kConstantYMax);
    options.constantX = stored.Number(2, 0, kConstantXMax);
    options.constantZ = stored.Number(3, 0, kConstantZMax);
    // Only a stored 1 means add; with any other number the dialog opens on multiply. The apply
    // flag below follows the same rule.
    options.add = stored.Integer(4, 0, INT_MIN, INT_MAX) == 1;
    options.constants = stored.Integer(5, 0, INT_MIN, INT_MAX) == 1;
    return RunSurveyDialogCopyBack<CNewMMTotDlg>([&](const CNewMMTotDlg& dialog) { options = dialog.Options(); },
                                                 importCommandSettings().userFile, options);
}
