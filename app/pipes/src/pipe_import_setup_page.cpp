// Page 0 of the pipe import: the file's layout and the constants.

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "pipe_import_pages.h"
#include "pipes/pipe_import_main.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"

namespace {

using D = CPipeImportSetupDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Pipe ASCII Import",
    {
        {D::kDelimited, DlgKind::RadioButton, "Delimited - Value", "layout", 7, 7, 90, 10},
        {D::kFixed, DlgKind::RadioButton, "Fixed Columns", "layout", 7, 20, 90, 10},
        {-1, DlgKind::Static, "Delimiter (ASCII code)", nullptr, 110, 8, 80, 8},
        {D::kDelimiter, DlgKind::Edit, "", nullptr, 195, 6, 30, 12},
        {D::kApply, DlgKind::CheckBox, "Apply constants", nullptr, 7, 38, 90, 10},
        {D::kFirstLabel, DlgKind::Static, "", nullptr, 20, 54, 60, 8},
        {D::kFirstConstant, DlgKind::Edit, "", nullptr, 85, 52, 70, 12},
        {D::kFirstLabel + 1, DlgKind::Static, "", nullptr, 20, 70, 60, 8},
        {D::kFirstConstant + 1, DlgKind::Edit, "", nullptr, 85, 68, 70, 12},
        {D::kFirstLabel + 2, DlgKind::Static, "", nullptr, 20, 86, 60, 8},
        {D::kFirstConstant + 2, DlgKind::Edit, "", nullptr, 85, 84, 70, 12},
        {D::kAdd, DlgKind::RadioButton, "Add", "operation", 170, 54, 60, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "operation", 170, 70, 60, 10},
        {D::kSave, DlgKind::CheckBox, "Save settings as defaults", nullptr, 7, 104, 120, 10},
        {-1, DlgKind::Static, "First 25 lines of the specified ASCII file", nullptr, 7, 120, 200, 8},
        {D::kPreview, DlgKind::ListBox, "", nullptr, 7, 130, 300, 90},
    },
    314,
    226,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kSave, "Check this option to save the current settings of this dialog"},
    {D::kDelimited, "Select this option to import an ASCII delimited file"},
    {D::kFixed, "Select this option to import a fixed column ASCII file"},
    {D::kFirstConstant, "Enter the constant to be applied to the Y-coordinate"},
    {D::kFirstConstant + 1, "Enter the constant to be applied to the X-coordinate"},
    {D::kFirstConstant + 2, "Enter the constant to be applied to the Z-coordinate"},
    {D::kAdd, "Select this option to Add the constant values to the imported coordinates"},
    {D::kMultiply, "Select this option to Multiply the imported values by the constants"},
    {D::kDelimiter, "Enter the ASCII delimiter value"},
    {D::kApply, "Check this option to have constants applied to imported coordinates"},
};

// The constants' edits: first axis, second axis, levels.
constexpr double kConstantLimits[] = {10000000, 100000000, 10000};

}  // namespace

CPipeImportSetupDlg::CPipeImportSetupDlg()
    : CPipeImportPage(kTemplate, "Vazuv/Dialogs/Pipe_Import_ASCII_Setup_Dialog.htm") {}

BOOL CPipeImportSetupDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    const PipeImportSettings& s = Wizard().settings;
    for (int axis = 0; axis < 3; ++axis)
        SetDlgItemText(kFirstLabel + axis, dbfAxisName(axis));
    CheckRadioButton(kDelimited, kFixed, s.delimited ? kDelimited : kFixed);
    CheckRadioButton(kAdd, kMultiply, s.add ? kAdd : kMultiply);
    CheckDlgButton(kApply, s.applyConstants ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSave, s.saveSettings ? BST_CHECKED : BST_UNCHECKED);
    m_delimiter.SubclassDlgItem(kDelimiter, this);
    m_delimiter.SetParameters(0, 127, "%d");
    m_delimiter.SetValue(s.delimiter);
    for (int axis = 0; axis < 3; ++axis) {
        m_constants[axis].SubclassDlgItem(kFirstConstant + axis, this);
        m_constants[axis].SetParameters(-kConstantLimits[axis], kConstantLimits[axis], "%.3lf");
        m_constants[axis].SetValue(s.constants[axis]);
    }
    EnableConstants();
    auto* preview = static_cast<CListBox*>(GetDlgItem(kPreview));
    m_font.CreatePointFont(100, "Courier New");
    SetWindowFont(preview, m_font.Description());
    preview->SetHorizontalExtent(640);
    if (Wizard().Lines().empty())
        preview->AddString("Unable to open selected file");
    for (int line = 1; line <= Wizard().GetPreviewLineCount(); ++line)
        preview->AddString(Wizard().FixedListText(line - 1).c_str());
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CPipeImportSetupDlg::OnSetActive() {
    ShowButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

void CPipeImportSetupDlg::EnableConstants() {
    const BOOL on = IsDlgButtonChecked(kApply) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {kFirstLabel, kFirstLabel + 1, kFirstLabel + 2, kAdd, kMultiply, kFirstConstant,
                   kFirstConstant + 1, kFirstConstant + 2})
        GetDlgItem(id)->EnableWindow(on);
}

BOOL CPipeImportSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kApply && HIWORD(wParam) == BN_CLICKED) {
        EnableConstants();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CPipeImportSetupDlg::OnWizardNext() {
    PipeImportSettings& s = Wizard().settings;
    s.delimited = IsDlgButtonChecked(kDelimited) == BST_CHECKED;
    s.add = IsDlgButtonChecked(kAdd) == BST_CHECKED;
    s.applyConstants = IsDlgButtonChecked(kApply) == BST_CHECKED;
    s.saveSettings = IsDlgButtonChecked(kSave) == BST_CHECKED;
    s.delimiter = m_delimiter.GetValue();
    for (int axis = 0; axis < 3; ++axis)
        s.constants[axis] = m_constants[axis].GetValue();
    pipeImportWriteSettings(s);
    if (!s.delimited)
        return 0;
    // A delimited file has no breaks to place.
    Wizard().SetActivePage(CPipeImportMain::kFieldsPage);
    return -1;
}

BOOL CPipeImportSetupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CPropertyPage::OnNotify(wParam, lParam, result);
}
