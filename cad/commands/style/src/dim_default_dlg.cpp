/*
 * Lets the user edit the drawing's dimension defaults and apply some of them to the selected
 * dimensions. The settings dialog works on m_record, with the current unit and the two pens held
 * beside it in members. The Show methods carry values from the record to the controls and the Read
 * methods carry them back, so controls must be read before they are shown again. OK copies the
 * record into the drawing's default record, while Apply passes it to cadApplyDimensionDefaults and
 * keeps the dialog open. That function uses the smaller dialog here, which reports its check boxes
 * through int pointers supplied by the caller.
 */
#include "cad/style/dim_default_dlg.h"

#include <cmath>
#include <cstdio>

#include "cad/base/dialog_numbers.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/style/centre_on_parent.h"
#include "cad/style/dimension_arrow_edits.h"
#include "cad/style/pen_dialog.h"
#include "cad/style/text_attributes.h"
#include "platform/ui/controls.h"

namespace {

using D = CDimDefaultDlg;
using A = CDimDefApplyDlg;

const DlgTemplate kDimDefaultTemplate{
    D::IDD,
    "Dimension Settings",
    {
        {-1, DlgKind::Static, "&Units", "units"},
        {D::kUnits, DlgKind::ComboDropList, "", "units"},
        {-1, DlgKind::Static, "Witness &gap", "witness"},
        {D::kGap, DlgKind::Edit, "", "witness"},
        {-1, DlgKind::Static, "Witness &overshoot", "witness"},
        {D::kOvershoot, DlgKind::Edit, "", "witness"},
        {D::kWitnessPen, DlgKind::PushButton, "W&itness Pen...", "witness"},
        {-1, DlgKind::Static, "Arrowhead &length", "arrow"},
        {D::kArrowLength, DlgKind::Edit, "", "arrow"},
        {-1, DlgKind::Static, "Arrowhead &width", "arrow"},
        {D::kArrowWidth, DlgKind::Edit, "", "arrow"},
        {D::kArrow, DlgKind::RadioButton, "&Arrow", "arrowhead"},
        {D::kBlob, DlgKind::RadioButton, "&Blob", "arrowhead"},
        {D::kSlash, DlgKind::RadioButton, "&Slash", "arrowhead"},
        {D::kMechanical, DlgKind::RadioButton, "&Mechanical style", "style"},
        {D::kArchitectural, DlgKind::RadioButton, "A&rchitectural style", "style"},
        {-1, DlgKind::Static, "&Decimal places", "numbers"},
        {D::kDecimals, DlgKind::Edit, "", "numbers"},
        {-1, DlgKind::Static, "Decimal se&parator", "numbers"},
        {D::kSeparator, DlgKind::Edit, "", "numbers"},
        {D::kAlwaysDecimals, DlgKind::CheckBox, "Always use decimal place setting", "numbers"},
        {-1, DlgKind::Static, "Line &feed", "numbers"},
        {D::kLineFeed, DlgKind::Edit, "", "numbers"},
        {-1, DlgKind::Static, "Text &height", "text"},
        {D::kTextHeight, DlgKind::Edit, "", "text"},
        {D::kTextPen, DlgKind::PushButton, "Text &Pen...", "text"},
        {D::kFonts, DlgKind::PushButton, "Fonts...", "text"},
        {D::kApply, DlgKind::PushButton, "Apply"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

// Style for the check boxes that stay greyed. The two boxes without it, witness pen and number
// decimals, are the two choices cadApplyDimensionDefaults reads.
constexpr DWORD kUnsupported = WS_DISABLED;

const DlgTemplate kDimApplyTemplate{
    A::IDD,
    "Select Dim ",
    {
        {A::kBoxes[A::kAll], DlgKind::CheckBox, "&All", nullptr, 0, 0, 0, 0, kUnsupported},
        {A::kBoxes[A::kArrowLength], DlgKind::CheckBox, "Arrowhead &Length", nullptr, 0, 0, 0, 0,
         kUnsupported},
        {A::kBoxes[A::kArrowWidth], DlgKind::CheckBox, "Arrowhead &Width", nullptr, 0, 0, 0, 0, kUnsupported},
        {A::kBoxes[A::kFont], DlgKind::CheckBox, "&Font", nullptr, 0, 0, 0, 0, kUnsupported},
        {A::kBoxes[A::kWitnessGap], DlgKind::CheckBox, "Witness &Gap", nullptr, 0, 0, 0, 0, kUnsupported},
        {A::kBoxes[A::kSeparator], DlgKind::CheckBox, "&Decimal Separator", nullptr, 0, 0, 0, 0,
         kUnsupported},
        {A::kBoxes[A::kWitnessPen], DlgKind::CheckBox, "W&itness Pen"},
        {A::kBoxes[A::kWitnessOvershoot], DlgKind::CheckBox, "Witness &Overshoot", nullptr, 0, 0, 0, 0,
         kUnsupported},
        {A::kBoxes[A::kNumberDecimals], DlgKind::CheckBox, "Number Decimals"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kDefaultTips[] = {
    {D::kGap, "This is the gap between the item being dimensioned and the start of the witness lines"},
    {D::kOvershoot, "This is the extension of the witness lines beyond the dimension arrow head"},
    {D::kDecimals, "Specify the number of decimal places that will be displayed on a dimension"},
    {D::kAlwaysDecimals,
     "Check this to force decimal places to be displayed even if the fractional part of the dimension value "
     "is "
     "zero"},
    {D::kLineFeed, "Specify the 'line spacing' between subsequent dimension lines in running dimensions"},
    {D::kTextHeight, "Specify text height (in the units specified above)"},
    {D::kBlob, "Select this option to draw the arrow head as a 'blob' (filled circle)"},
    {D::kUnits, "Select the units to use when specifying witness, text and arrow sizes"},
};

}  // namespace

// Visits the elements of each pattern the engine walks and counts those with selection value 1
// whose type lies between kRecLinearDim and kRecRadialDim. The range test relies on the dimension
// types having adjoining numbers. The outer callback captures nothing, so the counter reaches it
// through walk.data; the inner one returns true to go on to the next element.
int cadCountSelectedDimensions(tDrawingDocument& engine) {
    int count = 0;
    tPatternWalk walk;
    walk.data = &count;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            int& n = *static_cast<int*>(w->data);
            cadForEachElement(w->object, [&n](std::uint8_t* e) {
                const int type = cadRecordType(e);
                if (type >= kRecLinearDim && type <= kRecRadialDim && tRecordFlags(e).GetSelection() == 1)
                    ++n;
                return true;
            });
        },
        &walk);
    return count;
}

CDimDefaultDlg::CDimDefaultDlg(tCadEngine& engine, CWnd* parent)
    : CDialog(kDimDefaultTemplate, parent), m_engine(engine), m_record(cadDimensionDefaultRecord(engine)) {}

BOOL CDimDefaultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_unit = m_record.GetUnit();
    // A stored unit outside the list falls back to entry 0, so m_unit can serve as a list index
    // and in the size conversions.
    if (m_unit < 0 || m_unit >= kPaperUnitCount)
        m_unit = 0;
    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnits));
    for (const char* name : kPaperUnitNames)
        units->AddString(name);
    units->SetCurSel(m_unit);
    m_witnessPen = m_record.GetWitnessPen();
    m_textPen = m_record.GetTextPen();
    // Tested once, when the dialog opens: with no selected dimension Apply stays disabled.
    GetDlgItem(kApply)->EnableWindow(cadCountSelectedDimensions(m_engine) > 0);
    // The line feed is no paper length: it is shown and read without unit conversion, and
    // therefore stands apart from ShowSizes, which runs again when the unit changes.
    cadSetDlgItemDouble(*this, kLineFeed, m_record.GetLineFeed());
    ShowValues();
    cadCentreOnParent(*this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kDefaultTips);
    return TRUE;
}

// Converts the five lengths from the record's paper units to m_unit for display. ReadSizes is the
// inverse and must run with the same m_unit that was used to show them.
void CDimDefaultDlg::ShowSizes() {
    cadSetDlgItemDouble(*this, kGap, cadFromPaperUnits(m_record.GetGap(), m_unit));
    cadSetDlgItemDouble(*this, kOvershoot, cadFromPaperUnits(m_record.GetOvershoot(), m_unit));
    cadSetDlgItemDouble(*this, kArrowLength, cadFromPaperUnits(m_record.GetArrowLength(), m_unit));
    cadSetDlgItemDouble(*this, kArrowWidth, cadFromPaperUnits(m_record.GetArrowWidth(), m_unit));
    cadSetDlgItemDouble(*this, kTextHeight, cadFromPaperUnits(m_record.GetTextHeight(), m_unit));
}

// Fills the controls from m_record and overwrites what was typed there, so a caller that wants to
// keep typed values runs ReadDialog first. The unit list, line feed and pens are not shown again
// here.
void CDimDefaultDlg::ShowValues() {
    ShowSizes();
    CheckRadioButton(kMechanical, kArchitectural, m_record.GetStyle() != 0 ? kArchitectural : kMechanical);
    SetDlgItemInt(kDecimals, static_cast<UINT>(m_record.GetDecimals()), TRUE);
    SetDlgItemText(kFonts, (m_record.GetFontName() + "...").c_str());
    // The blob flag is tested before the slash flag; a record with neither shows the plain arrow.
    CheckRadioButton(kArrow, kSlash, m_record.IsBlob() ? kBlob : m_record.IsSlash() ? kSlash : kArrow);
    char separator = m_record.GetSeparator();
    // A blank or zero separator is shown as a point, the same replacement ReadDialog makes when
    // storing.
    if (separator == ' ' || separator == '\0')
        separator = '.';
    char text[8];
    std::snprintf(text, sizeof text, "%c", separator);
    SetDlgItemText(kSeparator, text);
    CheckDlgButton(kAlwaysDecimals, m_record.IsAlwaysDecimals() ? BST_CHECKED : BST_UNCHECKED);
}

// Takes the numbers in the fields to be in m_unit and stores them as paper units. It must
// therefore run before m_unit takes on a newly chosen unit.
void CDimDefaultDlg::ReadSizes() {
    auto read = [this](int id) { return cadToPaperUnits(cadGetDlgItemDouble(*this, id), m_unit); };
    m_record.SetArrowLength(read(kArrowLength));
    m_record.SetArrowWidth(read(kArrowWidth));
    m_record.SetGap(read(kGap));
    m_record.SetOvershoot(read(kOvershoot));
    m_record.SetTextHeight(static_cast<float>(read(kTextHeight)));
}

// Brings m_record up to date with the controls and the pens held in members. OK, Apply and Fonts
// run it before they use the record.
void CDimDefaultDlg::ReadDialog() {
    const int unit = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    // With no valid list choice the earlier unit stays.
    if (unit >= 0 && unit < kPaperUnitCount)
        m_unit = unit;
    m_record.SetUnit(static_cast<std::int16_t>(m_unit));
    m_record.SetStyle(IsDlgButtonChecked(kArchitectural) ? 1 : 0);
    ReadSizes();
    // Room for three characters and the terminator, of which just the first is stored: \",x\"
    // gives a comma, an empty field a point.
    char separator[4] = {};
    GetDlgItemText(kSeparator, separator, sizeof separator);
    m_record.SetSeparator(separator[0] == ' ' || separator[0] == '\0' ? '.' : separator[0]);
    m_record.SetLineFeed(cadGetDlgItemDouble(*this, kLineFeed));
    m_record.SetDecimalValues(1);
    m_record.SetWitnessPen(m_witnessPen);
    m_record.SetTextPen(m_textPen);
    // GetDlgItemInt returns 0 for text that is not a number, and the result is narrowed to 16
    // bits.
    m_record.SetDecimals(
        static_cast<std::int16_t>(static_cast<int>(GetDlgItemInt(kDecimals, nullptr, TRUE))));
    // The two flags are set as a pair so that one choice clears the other. With no button checked
    // both keep their values.
    if (IsDlgButtonChecked(kArrow)) {
        m_record.SetBlob(0);
        m_record.SetSlash(0);
    } else if (IsDlgButtonChecked(kBlob)) {
        m_record.SetBlob(1);
        m_record.SetSlash(0);
    } else if (IsDlgButtonChecked(kSlash)) {
        m_record.SetSlash(1);
        m_record.SetBlob(0);
    }
    m_record.SetAlwaysDecimals(IsDlgButtonChecked(kAlwaysDecimals) ? 1 : 0);
}

BOOL CDimDefaultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kUnits) {
        if (HIWORD(wParam) == CBN_SELCHANGE) {
            // The order matters. The fields still hold numbers in the old unit, so they are
            // converted to paper units first; then m_unit changes, and ShowSizes writes the same
            // paper lengths in the new unit. Changing m_unit first would read the old numbers as
            // new units and alter the sizes.
            ReadSizes();
            const int unit = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
            if (unit >= 0 && unit < kPaperUnitCount)
                m_unit = unit;
            ShowSizes();
        }
        return TRUE;
    }
    switch (id) {
        case kWitnessPen:
            ChoosePen(m_witnessPen);
            return TRUE;
        case kTextPen:
            ChoosePen(m_textPen);
            return TRUE;
        case kFonts:
            // ShowValues rewrites the controls below, so typed values go into the record first, or
            // they would be lost.
            ReadDialog();
            if (m_record.IsStrokeFont()) {
                cadSelectStrokeFont(m_record.TextDefault(), m_engine);
            } else {
                m_record.SetTextPen(m_textPen);
                cadChooseTextFont(m_record.TextDefault(), this);
                // The pen is taken back from the record after the text dialog; otherwise the next
                // ReadDialog would write the older m_textPen over it.
                m_textPen = m_record.GetTextPen();
            }
            ShowValues();
            return TRUE;
        case kApply:
            // The settings as shown go into the selected dimensions; the dialog stays open.
            ReadDialog();
            // ReadDialog has just run, so the witness pen and decimals passed on are the ones now
            // in the dialog, even before OK.
            cadApplyDimensionDefaults(m_engine, m_record, this);
            return TRUE;
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// Replaces the caller's pen member with the result of the pen dialog. The record gets the new pen
// later, when ReadDialog stores both members.
void CDimDefaultDlg::ChoosePen(std::int32_t& pen) {
    pen = cadChoosePen(this, cadViewOf(m_engine), true, pen, false);
}

BOOL CDimDefaultDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Dimension_Settings_Dialog.htm");
    return TRUE;
}

// Reads the controls one last time and copies the record over the drawing's defaults. The caller
// marks the drawing as changed.
void CDimDefaultDlg::OnOK() {
    ReadDialog();
    m_record.CopyTo(cadDimensionDefaultRecord(m_engine));
    CDialog::OnOK();
}

// The flags are pointers to the caller's ints and must stay valid until the dialog closes. A null
// entry is allowed: its box starts unchecked and gets no result.
CDimDefApplyDlg::CDimDefApplyDlg(const std::array<int*, kFlagCount>& flags, CWnd* parent)
    : CDialog(kDimApplyTemplate, parent), m_flags(flags) {}

BOOL CDimDefApplyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kFlagCount; ++i)
        CheckDlgButton(kBoxes[i], m_flags[i] != nullptr && *m_flags[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableToolTips(TRUE);
    // The same two boxes that are enabled in the template are left out here and get their own tips
    // below.
    for (int i = 0; i < kFlagCount; ++i)
        if (i != kWitnessPen && i != kNumberDecimals)
            GetDlgItem(kBoxes[i])->SetToolTip("Currently unsupported");
    GetDlgItem(kBoxes[kWitnessPen])->SetToolTip("Apply the current witness line pen");
    GetDlgItem(kBoxes[kNumberDecimals])->SetToolTip("Apply the current decimal place settings");
    return TRUE;
}

BOOL CDimDefApplyDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDimDefApplyDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Apply_Dim_Attributes_Dialog.htm");
    return TRUE;
}

// Writes 1 or 0 through each non-null pointer. This happens on OK alone, so after Cancel the
// caller's values are as they were.
void CDimDefApplyDlg::OnOK() {
    for (int i = 0; i < kFlagCount; ++i)
        if (m_flags[i] != nullptr)
            *m_flags[i] = IsDlgButtonChecked(kBoxes[i]) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
