// The wizard's first step: the kind of file, the import options and the
// file's first lines.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/gdi/dc.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using D = CTextImportPage1;

// Both the layout of the point import's step and the base WizardTemplate copies. The labels and
// fields of the three constants have consecutive ids, which OnInitDialog relies on when it loops
// over them.
const DlgTemplate kTemplate{
    D::kResourceId,
    kPointImportKind.caption,
    {
        {-1, DlgKind::GroupBox, "File type", nullptr, 0, 0, 116, 72},
        {D::kFixedWidth, DlgKind::RadioButton, "Fixed width ", "type", 7, 12, 100, 10},
        {D::kTab, DlgKind::RadioButton, "Tab delimited ", "type", 7, 25, 100, 10},
        {D::kComma, DlgKind::RadioButton, "Comma delimited ", "type", 7, 38, 100, 10},
        {D::kOther, DlgKind::RadioButton, "Other", "type", 7, 53, 38, 10},
        {D::kDelimiter, DlgKind::Edit, "", nullptr, 46, 52, 30, 12},
        {-1, DlgKind::GroupBox, "Options", nullptr, 122, 0, 196, 72},
        {D::kFilter, DlgKind::CheckBox, "Apply filter", nullptr, 129, 12, 120, 10},
        {D::kSkipLines, DlgKind::CheckBox, "Skip lines between imports", nullptr, 129, 25, 124, 10},
        {D::kSkipCount, DlgKind::Edit, "", nullptr, 256, 24, 30, 12},
        {D::kCheckCrossing, DlgKind::CheckBox, "Check for crossing lines", nullptr, 129, 38, 120, 10,
         DLG_HIDDEN},
        {D::kSave, DlgKind::CheckBox, "Save settings as defaults", nullptr, 129, 55, 120, 10},
        {-1, DlgKind::GroupBox, "Constants", nullptr, 0, 76, 318, 36},
        {D::kConstants, DlgKind::CheckBox, "Apply constants", nullptr, 7, 88, 82, 10},
        {D::kAdd, DlgKind::RadioButton, "Add", "operation", 7, 99, 32, 10},
        {D::kMultiply, DlgKind::RadioButton, "Multiply", "operation", 40, 99, 48, 10},
        {D::kFirstLabel, DlgKind::Static, "", nullptr, 92, 90, 36, 8},
        {D::kFirstConstant, DlgKind::Edit, "", nullptr, 128, 88, 52, 12},
        {D::kFirstLabel + 1, DlgKind::Static, "", nullptr, 92, 101, 36, 8},
        {D::kFirstConstant + 1, DlgKind::Edit, "", nullptr, 128, 99, 52, 12},
        {D::kFirstLabel + 2, DlgKind::Static, "", nullptr, 198, 90, 36, 8},
        {D::kFirstConstant + 2, DlgKind::Edit, "", nullptr, 234, 88, 52, 12},
        {D::kPreview, DlgKind::ListBox, "", nullptr, 0, 116, 318, 84},
    },
    320,
    200,
};

constexpr const char* kSaveTip = "Save the current settings as default for the next import";
constexpr const char* kConstantsOnly = "Enabled only for 'Apply constants'";

// The step of the breakline and geographic wizards: the point imports' less
// their own options, the geographic one's coordinate format in their place.
DlgTemplate WizardTemplate(const TextImportKind& kind) {
    DlgTemplate table = kTemplate;
    // Code that touches these controls has to test PointOptions() first, as they do not exist in
    // the other wizards.
    std::erase_if(table.controls, [](const DlgControl& c) {
        return c.id == D::kFilter || c.id == D::kSkipLines || c.id == D::kSkipCount || c.id == D::kCheckCrossing;
    });
    if (kind.Geographic()) {
        // Takes the room of the removed options: the box ends at 11 + 38 = 49, above the save box
        // at 55.
        table.controls.push_back({-1, DlgKind::GroupBox, "Coordinate Format", nullptr, 129, 11, 120, 38});
        table.controls.push_back({D::kDmmss, DlgKind::RadioButton, "D.MMSS", "format", 136, 22, 100, 10});
        table.controls.push_back(
            {D::kDecimalDegrees, DlgKind::RadioButton, "Decimal degrees", "format", 136, 35, 100, 10});
    }
    return table;
}

constexpr std::array<DbfToolTip, 14> kTips{{
    {D::kFixedWidth, "Import from a file with fixed width columns"},
    {D::kComma, "Import from a comma-delimited file"},
    {D::kTab, "Import from a tab-delimited file"},
    {D::kOther, "Import from a file with another specific delimiter character"},
    {D::kDelimiter, "The ASCII value of the delimiter character"},
    {D::kSkipLines, "Skip lines between each coordinate read"},
    {D::kSkipCount, "Number of lines to be skipped between each coordinate read"},
    {D::kFilter, "Filter the import by name and/or surface"},
    {D::kConstants, "Apply constants to the coordinates of each point imported"},
    {D::kSave, kSaveTip},
    {D::kPreview, "25 line preview of file"},
    {D::kCheckCrossing, "Time-expensive check for crossing lines."},
    {D::kDmmss, "Geographical coordinate format"},
    {D::kDecimalDegrees, "Geographical coordinate format"},
}};
// The constants' tips while they are on, and while they are off.
constexpr std::array<DbfToolTip, 5> kConstantTips{{
    {D::kFirstConstant, "Constants to apply to imported coordinates"},
    {D::kFirstConstant + 1, "Constants to apply to imported coordinates"},
    {D::kFirstConstant + 2, "Constants to apply to imported coordinates"},
    {D::kAdd, "Add above constants to imported coordinates"},
    {D::kMultiply, "Multiply above constants to imported coordinates"},
}};
// Needs the same ids and the same number of entries as kConstantTips, since OnNotify chooses
// between the two tables in one conditional expression.
constexpr std::array<DbfToolTip, 5> kConstantOffTips{{
    {D::kFirstConstant, kConstantsOnly},
    {D::kFirstConstant + 1, kConstantsOnly},
    {D::kFirstConstant + 2, kConstantsOnly},
    {D::kAdd, kConstantsOnly},
    {D::kMultiply, kConstantsOnly},
}};

// Indexed by the file type, so the order must follow TextFileType. ApplyFileType also pairs it by
// position with the delimiters below: the third button is the comma's, and so is the third
// delimiter.
constexpr std::array<int, 4> kFileTypeButtons{D::kFixedWidth, D::kTab, D::kComma, D::kOther};
// The delimiter each kind of file resets to.
constexpr std::array<int, 4> kFileTypeDelimiters{0, '\t', ',', ' '};

// Constants this close to zero count as zero when multiplying, so 5e-13 is refused like 0.
constexpr double kZeroConstant = 1e-12;

}  // namespace

// Point imports pass an empty function and get kTemplate itself. For the others the lambda runs,
// if at all, during this call and is not kept, so capturing the wizard by reference is enough.
CTextImportPage1::CTextImportPage1(CTextImportDlg& wizard)
    : CTextImportPage(surveyTextImportTemplate(kTemplate, wizard.Kind(), wizard.Kind().optionsId,
                                               wizard.Kind().PointOptions()
                                                   ? std::function<DlgTemplate()>()
                                                   : [&wizard] { return WizardTemplate(wizard.Kind()); }),
                      wizard, CTextImportDlg::kOptionsStep, kTips) {}

// Fills the controls from the wizard's options. The order matters: number fields are attached to
// their controls before they get values, and EnableDependents comes last because it reads the
// check boxes set before it.
BOOL CTextImportPage1::OnInitDialog() {
    CTextImportPage::OnInitDialog();
    CTextImportDlg& wizard = Wizard();
    const ASCII_OPTIONS& o = wizard.Options();
    wizard.SetInstruction("Set import options");
    // With no lines in the preview Next stays disabled, so an empty file cannot get past this
    // step.
    wizard.EnableButtons(false, wizard.Preview().Count() > 0, false);
    ShowPreview();

    m_delimiter.SubclassDlgItem(kDelimiter, this);
    m_delimiter.SetParameters(0, kDelimiterMax, "%d");
    m_delimiter.SetValue(o.delimiter);
    // Axes, values, labels and fields share one order, y, x, height, and TakeValues reads
    // m_constants back by the same positions.
    constexpr SurveyAxis kAxes[] = {SurveyAxis::kY, SurveyAxis::kX, SurveyAxis::kHeight};
    const double values[] = {o.constantY, o.constantX, o.constantZ};
    for (int i = 0; i < 3; ++i) {
        SetDlgItemText(kFirstLabel + i, dbfAxisName(i));
        surveyCoordinateField(m_constants[i], *this, kFirstConstant + i, kAxes[i], values[i]);
    }

    // The file type serves as the index of its button.
    const int typeButton = kFileTypeButtons[static_cast<std::size_t>(wizard.FileType())];
    CheckRadioButton(kFixedWidth, kOther, typeButton);
    ApplyFileType(typeButton);

    CheckDlgButton(kConstants, o.constants ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kAdd, kMultiply, o.add ? kAdd : kMultiply);
    ShowSaveBox(kSave, wizard.Saving().options);
    if (wizard.Kind().PointOptions())
        ShowPointOptions();
    if (wizard.Kind().Geographic())
        CheckRadioButton(kDmmss, kDecimalDegrees, wizard.Dmmss() ? kDmmss : kDecimalDegrees);
    EnableDependents();
    return TRUE;
}

// Called for point imports only, and before EnableDependents, which uses the skip count field
// attached here.
void CTextImportPage1::ShowPointOptions() {
    const ASCII_OPTIONS& o = Wizard().Options();
    m_skipCount.SubclassDlgItem(kSkipCount, this);
    m_skipCount.SetParameters(0, kSkipCountMax, "%d");
    m_skipCount.SetValue(o.skipCount);
    CheckDlgButton(kFilter, o.filter ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSkipLines, o.skipLines ? BST_CHECKED : BST_UNCHECKED);
    // A heights import offers neither the filter nor saving the options as defaults.
    if (o.mode == kImportHeights) {
        GetDlgItem(kFilter)->EnableWindow(FALSE);
        GetDlgItem(kSave)->EnableWindow(FALSE);
    }
    // The crossing check starts hidden in the template and appears for this mode alone; TakeValues
    // reads it under the same condition.
    if (o.mode == kImportSerial) {
        GetDlgItem(kCheckCrossing)->ShowWindow(SW_SHOW);
        CheckDlgButton(kCheckCrossing, o.checkCrossing ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Fills the list with the file's first lines in a fixed-pitch font, so that columns line up, and
// sets how far it scrolls sideways. The font is a member because the list goes on using it after
// this method returns.
void CTextImportPage1::ShowPreview() {
    const TextImportPreview& preview = Wizard().Preview();
    m_preview.SubclassDlgItem(kPreview, this);
    m_font.CreatePointFont(100, "Courier New");
    SetWindowFont(&m_preview, m_font.Description());
    for (const std::string& line : preview.lines)
        m_preview.AddString(line.c_str());
    // A full preview gets a closing row. The test looks at the count alone, so a file of exactly
    // that many lines gets the row too.
    if (Wizard().Kind().PointOptions() && preview.Count() == kImportPreviewLines)
        m_preview.AddString(("End of " + std::to_string(kImportPreviewLines) + " line preview...").c_str());
    // Measured in the preview's font: the list's own drawing context has none.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&m_font);
    // In a fixed-pitch font one letter's width stands for them all.
    const long width = dc.GetTextExtent("A").cx;
    // The product is formed in long long and capped at 1 << 30, so a very long line cannot
    // overflow the int. A longest line of 80 characters at 8 pixels each gives (80 + 25) * 8 =
    // 840.
    m_preview.SetHorizontalExtent(static_cast<int>(
        std::min<long long>((static_cast<long long>(preview.LongestLine()) + 25) * width, 1 << 30)));
}

// Puts the chosen type's delimiter into the field as a character code, so the tab button shows 9
// and the comma button 44. The field can be edited for "Other" alone.
void CTextImportPage1::ApplyFileType(int button) {
    for (std::size_t i = 0; i < kFileTypeButtons.size(); ++i)
        if (kFileTypeButtons[i] == button)
            m_delimiter.SetValue(kFileTypeDelimiters[i]);
    m_delimiter.EnableWindow(button == kOther);
}

// Opens or closes the controls that hang on a check box: the constants and their operation on
// "Apply constants", the number of lines on "Skip lines". It reads the boxes themselves, so it
// serves both at the start and after a click.
void CTextImportPage1::EnableDependents() {
    const BOOL on = Checked(kConstants);
    for (int i = 0; i < 3; ++i)
        m_constants[i].EnableWindow(on);
    GetDlgItem(kAdd)->EnableWindow(on);
    GetDlgItem(kMultiply)->EnableWindow(on);
    // In the other wizards m_skipCount was never attached to a control.
    if (Wizard().Kind().PointOptions())
        m_skipCount.EnableWindow(Checked(kSkipLines));
}

BOOL CTextImportPage1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // The range test needs the four file type buttons to have consecutive ids, from
        // kFixedWidth to kOther.
        if (id >= kFixedWidth && id <= kOther)
            ApplyFileType(id);
        else if (id == kConstants || id == kSkipLines)
            EnableDependents();
    }
    // Handled clicks are passed on as well, because the base class records the save box there.
    return CTextImportPage::OnCommand(wParam, lParam);
}

BOOL CTextImportPage1::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The constants' tips say why they are closed while they are.
    if (const TOOLTIPTEXT* tip = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *tip);
        // Looked up at each request, so the text follows the check box without the tips being
        // registered again.
        const auto& tips = Checked(kConstants) ? kConstantTips : kConstantOffTips;
        if (control != nullptr &&
            std::ranges::any_of(tips, [&](const DbfToolTip& t) { return t.id == control->GetDlgCtrlID(); }))
            return dbfAnswerToolTip(*this, lParam, tips);
    }
    // Tips of the other controls are left to the base class.
    return CTextImportPage::OnNotify(wParam, lParam, result);
}

// Moves the controls' values into the wizard's options and returns false to keep the user on this
// step. Numbers may already be stored by then, but the next try overwrites them, and the shared
// import state is not touched before OnOK.
bool CTextImportPage1::TakeValues() {
    const bool pointOptions = Wizard().Kind().PointOptions();
    ASCII_OPTIONS& o = Wizard().Options();
    o.delimiter = m_delimiter.GetValue();
    o.constantY = m_constants[0].GetValue();
    o.constantX = m_constants[1].GetValue();
    o.constantZ = m_constants[2].GetValue();
    // Collected in a variable instead of returning at once, so that every field is asked for its
    // correction.
    bool corrected = m_delimiter.TakeCorrection();
    if (pointOptions) {
        o.skipCount = m_skipCount.GetValue();
        corrected |= m_skipCount.TakeCorrection();
    }
    // The constants are asked first in the condition, since a true value on the left of || would
    // skip the call.
    if (surveyFieldsCorrected({&m_constants[0], &m_constants[1], &m_constants[2]}) || corrected)
        return false;
    o.delimited = !Checked(kFixedWidth);
    o.add = Checked(kAdd);
    o.constants = Checked(kConstants);
    if (pointOptions) {
        o.filter = Checked(kFilter);
        o.skipLines = Checked(kSkipLines);
        // In other modes the hidden box was not set from the option, so reading it would overwrite
        // the stored value.
        if (o.mode == kImportSerial)
            o.checkCrossing = Checked(kCheckCrossing);
    }
    const bool zero = std::fabs(o.constantY) <= kZeroConstant || std::fabs(o.constantX) <= kZeroConstant ||
                      std::fabs(o.constantZ) <= kZeroConstant;
    // Tested after add and constants are stored above, as it uses the new choices. One zero is
    // enough: factors 1, 1 and 0 are refused, while adding 0 or leaving the constants off passes.
    if (o.constants && !o.add && zero) {
        ErrorMessage("Multiplying with a constant of zero will destroy data\nPlease correct", m_hWnd);
        return false;
    }
    // The format buttons exist in the geographic wizard alone.
    if (Wizard().Kind().Geographic())
        Wizard().Dmmss() = Checked(kDmmss);
    return true;
}
