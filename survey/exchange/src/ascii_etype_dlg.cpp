/*
 * Runs the first page of the export sheet, where the user picks the file's form, the decimals, the
 * filter and the constants. OnInitDialog loads the controls from the options given at
 * construction, and TakeOptions reads them back into a caller's options once no field needed
 * correcting. The controls hold the state in between: m_options isn't updated from them. The
 * constants' controls follow their check box, through the click handler and once at the start.
 */
#include "survey/exchange/ascii_etype_dlg.h"

#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "survey/entry/survey_dialog.h"

namespace {

using D = CAsciiETypeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Export Type",
    {
        {-1, DlgKind::GroupBox, "Export Type", nullptr, 7, 7, 118, 42},
        {D::kDelimited, DlgKind::RadioButton, "Comma Delimited", "type", 14, 20, 100, 10},
        {D::kFixed, DlgKind::RadioButton, "Fixed Columns", "type", 14, 33, 100, 10},
        {-1, DlgKind::Static, "Decimal places for ordinates", nullptr, 134, 13, 96, 8},
        {D::kDecimals, DlgKind::Edit, "", nullptr, 232, 11, 24, 12},
        {D::kFilter, DlgKind::CheckBox, "Apply filter", nullptr, 134, 33, 110, 10},
        {D::kConstants, DlgKind::CheckBox, "Apply constants to coordinates", nullptr, 7, 56, 150, 10},
        {-1, DlgKind::GroupBox, "Constants", nullptr, 7, 70, 249, 66},
        {D::kYLabel, DlgKind::Static, "", nullptr, 14, 85, 62, 8},
        {D::kConstantY, DlgKind::Edit, "", nullptr, 80, 83, 90, 12},
        {D::kXLabel, DlgKind::Static, "", nullptr, 14, 101, 62, 8},
        {D::kConstantX, DlgKind::Edit, "", nullptr, 80, 99, 90, 12},
        {D::kZLabel, DlgKind::Static, "", nullptr, 14, 117, 62, 8},
        {D::kConstantZ, DlgKind::Edit, "", nullptr, 80, 115, 90, 12},
        {D::kAdd, DlgKind::RadioButton, "Add", "op", 186, 85, 60, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "op", 186, 101, 60, 10},
        {D::kSave, DlgKind::CheckBox, "Save settings", nullptr, 7, 144, 110, 10},
    },
    263,
    160,
};

// Replaces the usual tip while the constants' controls are disabled, to say how to enable them.
constexpr char kOnlyWithConstants[] = "Enabled only for 'Apply constants'";

}  // namespace

// Holds the edit objects behind a pointer. The destructor is defined further down, after this
// struct, because unique_ptr can only delete a complete type.
struct CAsciiETypeDlg::Fields {
    CIntEdit decimals;
    CFloatEdit constantY;
    CFloatEdit constantX;
    CFloatEdit constantZ;
};

CAsciiETypeDlg::CAsciiETypeDlg(const ASCII_OPTIONS& options)
    : CAsciiExportPage(kTemplate, "Survey_Export_Dialog.htm#Survey_Export_Dialog_Main_Page"),
      m_options(options),
      m_fields(std::make_unique<Fields>()) {}

CAsciiETypeDlg::~CAsciiETypeDlg() = default;

BOOL CAsciiETypeDlg::OnInitDialog() {
    CAsciiExportPage::OnInitDialog();
    Fields& f = *m_fields;
    CheckRadioButton(kDelimited, kFixed, m_options.delimited ? kDelimited : kFixed);
    f.decimals.SubclassDlgItem(kDecimals, this);
    // The same upper limit that surveyReadExportOptions sets for the stored number.
    f.decimals.SetParameters(0, kDecimalsMax, "%d");
    f.decimals.SetValue(m_options.decimals);
    CheckDlgButton(kFilter, m_options.filter ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kConstants, m_options.constants ? BST_CHECKED : BST_UNCHECKED);
    // The template leaves these three labels empty, since the axis names come from dbfAxisName at
    // run time.
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    SetDlgItemText(kZLabel, dbfAxisName(2));
    surveyCoordinateField(f.constantY, *this, kConstantY, SurveyAxis::kY, m_options.constantY);
    surveyCoordinateField(f.constantX, *this, kConstantX, SurveyAxis::kX, m_options.constantX);
    surveyCoordinateField(f.constantZ, *this, kConstantZ, SurveyAxis::kHeight, m_options.constantZ);
    CheckRadioButton(kAdd, kMultiply, m_options.add ? kAdd : kMultiply);
    // Has to follow the check box being set above, because it reads the state from the box and not
    // from m_options.
    EnableConstants();
    return TRUE;
}

BOOL CAsciiETypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kConstants && HIWORD(wParam) == BN_CLICKED) {
        EnableConstants();
        return TRUE;
    }
    return CAsciiExportPage::OnCommand(wParam, lParam);
}

// Disabling only bars input: the constants keep their numbers, and TakeOptions reads them even
// with the box off, so they are stored with the other settings.
void CAsciiETypeDlg::EnableConstants() {
    const BOOL on = IsDlgButtonChecked(kConstants) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {kYLabel, kConstantY, kXLabel, kConstantX, kZLabel, kConstantZ, kAdd, kMultiply})
        GetDlgItem(id)->EnableWindow(on);
}

bool CAsciiETypeDlg::CommaDelimited() const {
    return IsDlgButtonChecked(kDelimited) == BST_CHECKED;
}

// Writes options only if every number stood as typed; on false nothing in it has changed. Members
// without a control here, such as delimiter and skipCount, are left alone in either case.
bool CAsciiETypeDlg::TakeOptions(ASCII_OPTIONS& options) {
    Fields& f = *m_fields;
    const int decimals = f.decimals.GetValue();
    const double y = f.constantY.GetValue();
    const double x = f.constantX.GetValue();
    const double z = f.constantZ.GetValue();
    // Taken into a variable ahead of the test below, so that || cannot skip it: a correction in a
    // constant and one in the decimals are both taken in one go.
    const bool corrected = f.decimals.TakeCorrection();
    if (surveyFieldsCorrected({&f.constantY, &f.constantX, &f.constantZ}) || corrected)
        return false;
    options.delimited = CommaDelimited();
    options.filter = IsDlgButtonChecked(kFilter) == BST_CHECKED;
    options.constants = IsDlgButtonChecked(kConstants) == BST_CHECKED;
    options.add = IsDlgButtonChecked(kAdd) == BST_CHECKED;
    options.decimals = decimals;
    options.constantY = y;
    options.constantX = x;
    options.constantZ = z;
    return true;
}

const char* CAsciiETypeDlg::ToolTip(int id, bool enabled) const {
    switch (id) {
        case kDelimited:
            return "Fields in exported file will be comma-delimited";
        case kFixed:
            return "Fields in exported file will have fixed width columns";
        case kDecimals:
            return "Number of decimal places with which the coordinates will be written";
        case kFilter:
            return "Accept and reject points by name and/or surface";
        case kConstants:
            return "Apply constants to the coordinates of each point exported";
        case kConstantY:
        case kConstantX:
        case kConstantZ:
            return enabled ? "Constants to apply to exported coordinates" : kOnlyWithConstants;
        case kAdd:
            return enabled ? "Add above constants to exported coordinates" : kOnlyWithConstants;
        case kMultiply:
            return enabled ? "Multiply above constants to exported coordinates" : kOnlyWithConstants;
        case kSave:
            return "Save the current settings as default for the next export";
        default:
            return nullptr;
    }
}
