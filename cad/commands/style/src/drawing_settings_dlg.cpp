/*
 * Edits the drawing defaults record: paper, scale, units, coordinates and angle format. The dialog
 * works on m_copy, a byte copy of the caller's record, and OnOK writes it back, so Cancel leaves
 * that record alone. OnCommand puts a control's new value into the copy and, where other controls
 * depend on it, calls Refresh to show them from the copy again. The nested dialogs for units,
 * paper size, angles and survey get the same copy. The choice of scale type decides whether a list
 * of fixed scales or a pair of paper and real amounts is shown.
 */
#include "cad/style/drawing_settings_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/edit/rescale.h"
#include "cad/input/cad_view.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/angle_format_dlg.h"
#include "cad/style/drawing_units.h"
#include "cad/style/paper_size_dlg.h"
#include "cad/style/survey_settings.h"
#include "cad/style/units_dlg.h"
#include "core/number_edit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

namespace {

using D = CDrawingSettingsDlg;
using L = DrawingDefaultsLayout;

// The last of the kPaperSizeNames entries, which run from 0 to 16. Choosing it opens the paper
// size dialog.
constexpr int kUserPaperSize = 16;
// Field size given when a unit name or area unit name is written into the record.
constexpr int kUnitNameSize = 12;
constexpr int kPaperSizeNames = 17;
constexpr double kLargestAmount = 99999999.999;

// Some controls share one place: the scale list lies over the paper and real amounts, and the two
// paper pictures have nearly the same centre, around 36, 65. Refresh shows one set and hides the
// other, so a control added there must be switched there as well.
const DlgTemplate kDrawingSettingsTemplate{
    D::IDD,
    "Drawing defaults",
    {
        {-1, DlgKind::GroupBox, "Paper", nullptr, 7, 7, 140, 93},
        {-1, DlgKind::Static, "Paper &Size", nullptr, 14, 18, 60, 8},
        {D::kPaperSize, DlgKind::ComboDropList, "", nullptr, 14, 28, 126, 12},
        {D::kPortraitPicture, DlgKind::Static, "", nullptr, 22, 46, 28, 38},
        {D::kLandscapePicture, DlgKind::Static, "", nullptr, 17, 52, 38, 28},
        {D::kPortrait, DlgKind::RadioButton, "&Portrait", "orientation", 66, 52, 70, 10},
        {D::kLandscape, DlgKind::RadioButton, "&Landscape", "orientation", 66, 68, 70, 10},
        {-1, DlgKind::GroupBox, "Scale", nullptr, 154, 7, 150, 93},
        {-1, DlgKind::Static, "Scale &Type", nullptr, 161, 18, 48, 8},
        {D::kScaleType, DlgKind::ComboDropList, "", nullptr, 210, 16, 87, 12},
        {D::kScaleList, DlgKind::ComboDropList, "", nullptr, 161, 34, 136, 12},
        {D::kPaperLabel, DlgKind::Static, "Paper", nullptr, 161, 35, 45, 8},
        {D::kPaperUnitsLabel, DlgKind::Static, "Paper Units", nullptr, 210, 35, 87, 8},
        {D::kPaperAmount, DlgKind::Edit, "", nullptr, 161, 45, 45, 12},
        {D::kPaperUnits, DlgKind::ComboDropList, "", nullptr, 210, 45, 87, 12},
        {D::kRealLabel, DlgKind::Static, "= Real world", nullptr, 161, 63, 52, 8},
        {D::kRealAmount, DlgKind::Edit, "", nullptr, 214, 61, 36, 12},
        {D::kUnitsButton, DlgKind::PushButton, "user defined...", nullptr, 253, 60, 44, 14},
        {-1, DlgKind::Static, "Scale Ratio 1:", nullptr, 161, 82, 56, 8},
        {D::kScaleRatio, DlgKind::Edit, "", nullptr, 218, 80, 79, 12},
        {-1, DlgKind::GroupBox, "Coordinates", nullptr, 7, 104, 140, 62},
        {D::kCartesian, DlgKind::RadioButton, "&Cartesian", "coordinates", 14, 116, 54, 10},
        {D::kSurveyor, DlgKind::RadioButton, "&Surveyor", "coordinates", 14, 130, 54, 10},
        {D::kSurveyorSetup, DlgKind::PushButton, "Surveyor S&etup...", nullptr, 68, 127, 74, 14},
        {-1, DlgKind::Static, "Number of &Decimals", nullptr, 14, 149, 94, 8},
        {D::kDecimals, DlgKind::Edit, "", nullptr, 110, 147, 30, 12},
        {-1, DlgKind::GroupBox, "Drawing", nullptr, 154, 104, 150, 62},
        {D::kIsometric, DlgKind::CheckBox, "&Isometric Grids", nullptr, 161, 116, 130, 10},
        {D::kAngleFormat, DlgKind::PushButton, "Angular &Format...", nullptr, 161, 134, 136, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 146, 174, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 200, 174, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 254, 174, 50, 14},
    },
    311,
    195,
};

constexpr tDialogToolTip kTips[] = {
    {D::kIsometric,
     "Select this if you want to preset the grid and ellipses "
     "for isometric drawings"},
    {D::kScaleType,
     "Select a scale type: architectural, engineering or "
     "metric/ custom (default)"},
};

// The result is cast and dereferenced without a test, so the id must be that of a combo box in the
// template, and the window must exist.
CComboBox& Combo(const CWnd& dialog, int id) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

std::string WithEllipsis(const char* name) {
    return std::string(name) + "...";
}

}  // namespace

// The edit objects attached to the dialog's number fields. They belong to the dialog and last as
// long as it does, since the controls stay subclassed while it is open.
struct CDrawingSettingsDlg::Edits {
    CFloatEdit scale;
    CFloatEdit paper;
    CFloatEdit real;
    CIntEdit decimals;
};

// Keeps the caller's pointer for OnOK, so the record must outlive the dialog and hold at least
// m_copy.size() bytes.
CDrawingSettingsDlg::CDrawingSettingsDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kDrawingSettingsTemplate, parent), m_record(record), m_edits(std::make_unique<Edits>()) {
    std::memcpy(m_copy.data(), record, m_copy.size());
}

// Defined after Edits because the unique_ptr needs the complete type to delete it.
CDrawingSettingsDlg::~CDrawingSettingsDlg() = default;

// Offsets are byte positions in the record layout. These four accessors read and write m_copy,
// never the caller's record.
std::int16_t CDrawingSettingsDlg::Short(std::int32_t offset) const {
    return cadGet<std::int16_t>(m_copy.data(), offset);
}

// The value is narrowed to the 16 bits of the field.
void CDrawingSettingsDlg::SetShort(std::int32_t offset, int value) {
    cadPut(m_copy.data(), offset, static_cast<std::int16_t>(value));
}

double CDrawingSettingsDlg::Double(std::int32_t offset) const {
    return cadGet<double>(m_copy.data(), offset);
}

void CDrawingSettingsDlg::SetDouble(std::int32_t offset, double value) {
    cadPut(m_copy.data(), offset, value);
}

// Lists are filled and number fields attached with their ranges before Refresh, which selects
// entries and sets values in them.
BOOL CDrawingSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& paper = Combo(*this, kPaperSize);
    for (int i = 0; i < kPaperSizeNames; ++i)
        paper.AddString(kCadPaperSizes[i]);
    for (const char* type : kCadDimensionStyles)
        Combo(*this, kScaleType).AddString(type);
    for (const char* name : kCadDrawingUnits)
        Combo(*this, kPaperUnits).AddString(name);
    m_edits->scale.SubclassDlgItem(kScaleRatio, this);
    m_edits->paper.SubclassDlgItem(kPaperAmount, this);
    m_edits->real.SubclassDlgItem(kRealAmount, this);
    // The three amounts share a range from 0.001 to kLargestAmount and show three decimals.
    for (CFloatEdit* edit : {&m_edits->scale, &m_edits->paper, &m_edits->real})
        edit->SetParameters(0.001, kLargestAmount, "%.3lf");
    m_edits->decimals.SubclassDlgItem(kDecimals, this);
    m_edits->decimals.SetParameters(0, 6, "%d");
    // Both pictures are painted by one routine; the flag tells it which control's area and shape
    // to use.
    uiSetPaintOver(*GetDlgItem(kPortraitPicture), [this](CDC& dc) { PaintPicture(dc, true); });
    uiSetPaintOver(*GetDlgItem(kLandscapePicture), [this](CDC& dc) { PaintPicture(dc, false); });
    Refresh();
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    return TRUE;
}

// A sheet of paper the shape of the orientation, with a few lines of writing.
void CDrawingSettingsDlg::PaintPicture(CDC& dc, bool portrait) {
    RECT area{};
    GetDlgItem(portrait ? kPortraitPicture : kLandscapePicture)->GetClientRect(&area);
    dc.FillSolidRect(&area, RGB(255, 255, 255));
    CBrush frame(RGB(0, 0, 0));
    dc.FrameRect(&area, &frame);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    CPen lines(PS_SOLID, 1, RGB(128, 128, 128));
    CPen* old = dc.SelectObject(&lines);
    for (int row = 1; row <= 4; ++row) {
        const int y = area.top + height * row / 6;
        dc.MoveTo(area.left + width / 6, y);
        dc.LineTo(area.right - width / 6, y);
    }
    // The old pen must go back before the function ends, because a GDI pen cannot be deleted while
    // it is selected in a device context.
    dc.SelectObject(old);
}

// Brings the copy into line with an architectural or engineering scale type: foot-based units,
// square feet for areas, and a scale from the list. It changes m_copy as well as the controls,
// although Refresh calls it while showing. Other types return at once.
void CDrawingSettingsDlg::ApplyScaleType() {
    const int type = Short(L::kScaleType);
    if (type != kScaleArchitectural && type != kScaleEngineering)
        return;
    const auto scales = cadScalesOfType(type);
    CComboBox& list = Combo(*this, kScaleList);
    // The list is filled again only when the type differs from the one it holds, as Refresh comes
    // here after nearly each change.
    if (m_listedScaleType != type) {
        list.ResetContent();
        for (const tScaleEntry& entry : scales)
            list.AddString(entry.text.c_str());
        m_listedScaleType = type;
    }
    const int units = type == kScaleArchitectural ? kFeetInchUnits : kFeetUnits;
    SetShort(L::kUnitsCode, units);
    SetDouble(L::kUnitsFactor, cadWorkingUnitFactor(units));
    if (type == kScaleEngineering)
        cadPutTextField(m_copy.data(), L::kUnitName, kUnitNameSize, cadWorkingUnitSymbol(kFeetUnits));
    SetShort(L::kAreaUnits, kSquareFeet);
    SetDouble(L::kAreaFactor, cadAreaUnitFactor(kSquareFeet));
    cadPutTextField(m_copy.data(), L::kAreaUnitName, kUnitNameSize, kCadAreaSuffixes[kSquareFeet]);
    // The scale is moved to the closest entry, so a typed ratio that is not in the list does not
    // last. The list of scales must not be empty, since the result is used as an index.
    const int nearest = cadNearestScale(scales, Double(L::kScale));
    list.SetCurSel(nearest);
    SetDouble(L::kScale, scales[static_cast<std::size_t>(nearest)].ratio);
}

// States the scale as one paper unit and the real length it stands for. With scale 100, a paper
// unit factor of 1 and a drawing unit factor of 1000, the real amount is 100 * 1 / 1000 = 0.1. A
// drawing unit factor of 0 leaves the field empty instead of dividing by it.
void CDrawingSettingsDlg::ShowMetricScale() {
    const int paperUnits = Short(L::kPaperUnits);
    Combo(*this, kPaperUnits).SetCurSel(paperUnits >= 0 && paperUnits < kWorkingUnitCount ? paperUnits : -1);
    SetDlgItemText(kPaperAmount, "1");
    const double unitFactor = Double(L::kUnitsFactor);
    char real[64] = "";
    if (unitFactor != 0)
        std::snprintf(real, sizeof real, "%lg",
                      Double(L::kScale) * cadWorkingUnitFactor(paperUnits) / unitFactor);
    SetDlgItemText(kRealAmount, real);
}

// Shows the state of m_copy in the controls and decides which are visible or enabled. Handlers
// store their value first and then call this; a value not yet stored would be replaced by the old
// one.
void CDrawingSettingsDlg::Refresh() {
    const int paper = Short(L::kPaperSize);
    // An index outside the list clears the selection with -1 instead of showing a wrong entry. The
    // other lists here follow the same rule.
    Combo(*this, kPaperSize).SetCurSel(paper >= 0 && paper < kPaperSizeNames ? paper : -1);
    const bool portrait = Short(L::kPortrait) != 0;
    CheckRadioButton(kPortrait, kLandscape, portrait ? kPortrait : kLandscape);
    GetDlgItem(kPortraitPicture)->ShowWindow(portrait ? SW_SHOW : SW_HIDE);
    GetDlgItem(kLandscapePicture)->ShowWindow(portrait ? SW_HIDE : SW_SHOW);

    const int type = Short(L::kScaleType);
    Combo(*this, kScaleType).SetCurSel(type >= kScaleArchitectural && type <= kScaleMetric ? type : -1);
    // An unknown scale type counts as not listed and is shown with the metric controls.
    const bool listed = type == kScaleArchitectural || type == kScaleEngineering;
    if (listed)
        ApplyScaleType();
    else
        ShowMetricScale();
    const int units = Short(L::kUnitsCode);
    SetDlgItemText(
        kUnitsButton,
        WithEllipsis(units >= 0 && units < kWorkingUnitCount ? kCadDrawingUnits[units] : "").c_str());
    GetDlgItem(kScaleList)->ShowWindow(listed ? SW_SHOW : SW_HIDE);
    // Relies on the ids from kPaperLabel to kRealAmount being consecutive and belonging only to
    // the metric controls. Each must exist, as the result of GetDlgItem is used directly.
    for (int id = kPaperLabel; id <= kRealAmount; ++id)
        GetDlgItem(id)->ShowWindow(listed ? SW_HIDE : SW_SHOW);
    GetDlgItem(kUnitsButton)->ShowWindow(listed ? SW_HIDE : SW_SHOW);

    // Set after the branch above, because ApplyScaleType may have moved the scale to a listed one.
    m_edits->scale.SetValue(Double(L::kScale));
    // A nonzero origin switch means Cartesian coordinates, for which the survey setup is disabled.
    const bool cartesian = Short(L::kOriginSwitch) != 0;
    CheckRadioButton(kCartesian, kSurveyor, cartesian ? kCartesian : kSurveyor);
    GetDlgItem(kSurveyorSetup)->EnableWindow(cartesian ? FALSE : TRUE);
    if (cadToolTips)
        GetDlgItem(kSurveyorSetup)
            ->SetToolTip(cartesian ? "Select the survey button to enable this"
                                   : "Set the survey origin, coordinate system and "
                                     "coordinate order");
    CheckDlgButton(kIsometric, Short(L::kIsometric) != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_edits->decimals.SetValue(Short(L::kCoordDecimals));
    const int format = Short(AngleTextLayout::kAngleFormat);
    SetDlgItemText(kAngleFormat,
                   WithEllipsis(format >= 0 && format < 6 ? kCadAngleUnits[format] : "").c_str());
}

// Works the ratio out from both amounts. Paper 2 and real 10, with factors 1 for paper and 1000
// for the drawing, give 10 * 1000 / (2 * 1) = 5000. Refresh then shows the same scale as paper 1
// and real 5.
void CDrawingSettingsDlg::TakeMetricScale() {
    const double paper = m_edits->paper.GetValue();
    const double real = m_edits->real.GetValue();
    const double paperFactor = cadWorkingUnitFactor(Short(L::kPaperUnits));
    // Paper units outside the table give no ratio: the scale stays.
    if (paperFactor > 0)
        SetDouble(L::kScale, real * Double(L::kUnitsFactor) / (paper * paperFactor));
    Refresh();
}

// Stores the chosen size. The user size also opens its own dialog; if that is cancelled, the
// choice stays but the size table is not touched.
void CDrawingSettingsDlg::ChoosePaper() {
    const int chosen = Combo(*this, kPaperSize).GetCurSel();
    if (chosen < 0)
        return;
    SetShort(L::kPaperSize, chosen);
    if (chosen != kUserPaperSize)
        return;
    CPaperSizeDlg size(this, m_copy.data());
    if (size.DoModal() != IDOK)
        return;
    // The four doubles from kPaper on are used as two corners. Corners 10, 5 and 220, 302 give a
    // sheet of 210 by 297 starting at 0, 0; taking absolute values makes the order of the corners
    // irrelevant.
    double* entry = cadPaperSizeTable[kUserPaperSize];
    entry[0] = 0;
    entry[1] = 0;
    entry[2] = std::abs(Double(L::kPaper + 16) - Double(L::kPaper));
    entry[3] = std::abs(Double(L::kPaper + 24) - Double(L::kPaper + 8));
}

// Sets the angle direction that goes with the coordinate kind. Cartesian has north offset 0 and
// counts counterclockwise, reversed survey has 270 clockwise, and other survey has 90
// counterclockwise. The coordinate order is written for the two survey cases only, so Cartesian
// leaves it as it was.
void CDrawingSettingsDlg::ChooseCoordinates() {
    const bool cartesian = IsDlgButtonChecked(kCartesian) == BST_CHECKED;
    SetShort(L::kOriginSwitch, cartesian ? 1 : 0);
    if (cartesian) {
        SetShort(AngleTextLayout::kNorthOffset, 0);
        SetShort(AngleTextLayout::kCounterClockwise, 1);
    } else if (Short(L::kReverse) != 0) {
        SetShort(AngleTextLayout::kNorthOffset, 270);
        SetShort(AngleTextLayout::kCounterClockwise, 0);
        SetShort(L::kCoordOrder, 0);
    } else {
        SetShort(AngleTextLayout::kNorthOffset, 90);
        SetShort(AngleTextLayout::kCounterClockwise, 1);
        SetShort(L::kCoordOrder, 1);
    }
    Refresh();
}

// Sorted first by notification code and then by control. Pairs not handled here, the OK and Cancel
// buttons among them, go on to CDialog.
BOOL CDrawingSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE) {
        const auto chosenOf = [this](int list) { return Combo(*this, list).GetCurSel(); };
        switch (id) {
            case kPaperSize:
                ChoosePaper();
                Refresh();
                return TRUE;
            case kScaleType:
                // A list with nothing selected returns a negative index, and the stored value then
                // stays.
                if (const int chosen = chosenOf(id); chosen >= 0)
                    SetShort(L::kScaleType, chosen);
                Refresh();
                return TRUE;
            case kScaleList: {
                const auto scales = cadScalesOfType(Short(L::kScaleType));
                // The index is also checked against the scales of the stored type before it is
                // used.
                if (const int chosen = chosenOf(id); chosen >= 0 && chosen < static_cast<int>(scales.size()))
                    SetDouble(L::kScale, scales[static_cast<std::size_t>(chosen)].ratio);
                Refresh();
                return TRUE;
            }
            case kPaperUnits:
                if (const int chosen = chosenOf(id); chosen >= 0)
                    SetShort(L::kPaperUnits, chosen);
                Refresh();
                return TRUE;
            default:
                break;
        }
    }
    if (code == EN_KILLFOCUS) {
        switch (id) {
            case kPaperAmount:
            case kRealAmount:
                // Leaving either amount recalculates the scale from both.
                TakeMetricScale();
                return TRUE;
            case kScaleRatio:
                // With an architectural or engineering type, Refresh moves this typed ratio to the
                // nearest listed scale.
                SetDouble(L::kScale, m_edits->scale.GetValue());
                Refresh();
                return TRUE;
            case kDecimals:
                // No other control depends on the number of decimals, so no Refresh is needed.
                SetShort(L::kCoordDecimals, m_edits->decimals.GetValue());
                return TRUE;
            default:
                break;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case kIsometric:
                SetShort(L::kIsometric, IsDlgButtonChecked(kIsometric) == BST_CHECKED ? 1 : 0);
                return TRUE;
            case kPortrait:
            case kLandscape:
                // Both orientation buttons come here; the state of the portrait button alone
                // decides.
                SetShort(L::kPortrait, IsDlgButtonChecked(kPortrait) == BST_CHECKED ? 1 : 0);
                Refresh();
                return TRUE;
            case kCartesian:
            case kSurveyor:
                ChooseCoordinates();
                return TRUE;
            case kUnitsButton: {
                // Edits m_copy, so even units confirmed in that dialog are dropped if this one is
                // cancelled.
                CUnitsDlg units(this, m_copy.data());
                if (units.DoModal() == IDOK)
                    Refresh();
                return TRUE;
            }
            case kAngleFormat: {
                CAngleFormatDlg format(this, m_copy.data());
                format.DoModal();
                Refresh();
                return TRUE;
            }
            case kSurveyorSetup: {
                CSurveySettingsDlg survey(this, m_copy.data());
                survey.DoModal();
                Refresh();
                return TRUE;
            }
            case IDHELP:
                return OnHelpInfo(nullptr);
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDrawingSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Drawing_Settings_Dialog.htm");
    return TRUE;
}

// Moving the focus has to come first: the handler of the field being left writes to m_copy, and a
// value stored after the memcpy would not reach the caller.
void CDrawingSettingsDlg::OnOK() {
    // Leaving a field takes its value in through its own handler.
    GotoDlgCtrl(GetDlgItem(IDOK));
    const bool cartesian = IsDlgButtonChecked(kCartesian) == BST_CHECKED;
    // With Cartesian coordinates a pending request to set the origin at a known point is dropped,
    // so that the DRAWDEF command does not act on it.
    SetShort(L::kOriginSwitch, cartesian ? 1 : 0);
    if (cartesian)
        gSetOriginAtKnownPoint = false;
    // The one place in this class where the caller's record is written.
    std::memcpy(m_record, m_copy.data(), m_copy.size());
    CDialog::OnOK();
}

// The request flag is global and would outlive the dialog, so it is cleared here; otherwise a
// later confirmed DRAWDEF could carry it out.
void CDrawingSettingsDlg::OnCancel() {
    gSetOriginAtKnownPoint = false;
    CDialog::OnCancel();
}

// Runs the dialog on the given record and returns its result, IDOK if confirmed. The window may be
// null; if there is one, its host window gets the focus back whatever the result.
int cadDrawingSettingsDialog(tCadView* window, std::uint8_t* record) {
    CDrawingSettingsDlg dialog(cadParentWindow(window), record);
    const int result = static_cast<int>(dialog.DoModal());
    if (window != nullptr)
        window->HostWindow().SetFocus();
    return result;
}
