#include "cad/style/units_dlg.h"

#include "cad/base/cad_library.h"
#include "cad/base/window_services.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/drawing_units.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"

namespace {

using D = CUnitsDlg;
using L = DrawingDefaultsLayout;

constexpr int kUnitNameSize = 12;
constexpr int kSymbolLength = 10;

const DlgTemplate kUnitsTemplate{
    D::IDD,
    "Change Units",
    {
        {-1, DlgKind::Static, "&Units", "units"},
        {D::kUnits, DlgKind::ComboDropList, "", "units"},
        {D::kMmPerUnitLabel, DlgKind::Static, "mm &per user unit", "user"},
        {D::kMmPerUnit, DlgKind::Edit, "", "user"},
        {D::kDenominatorLabel, DlgKind::Static,
         "largest &denominator (4,8,16,32,64). Use 0 for decimal inches", "inches"},
        {D::kDenominator, DlgKind::Edit, "", "inches"},
        {-1, DlgKind::Static, "Unit &Symbol", "symbol"},
        {D::kSymbol, DlgKind::Edit, "", "symbol"},
        {-1, DlgKind::Static, "&Area units", "area"},
        {D::kAreaUnits, DlgKind::ComboDropList, "", "area"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

CComboBox& Combo(const CWnd& dialog, int id) {
    return *static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

struct CUnitsDlg::Edits {
    CFloatEdit mmPerUnit;
    CIntEdit denominator;
};

CUnitsDlg::CUnitsDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kUnitsTemplate, parent), m_record(record), m_edits(std::make_unique<Edits>()) {
    m_units = cadGet<std::int16_t>(record, L::kUnitsCode);
    m_area = cadGet<std::int16_t>(record, L::kAreaUnits);
    m_mmPerUnit = cadGet<double>(record, L::kUnitsFactor) / kInternalPerMm;
    m_denominator = cadGet<std::int16_t>(record, L::kInchDenominator);
    m_symbol.assign(cadTextField(record, L::kUnitName),
                    cadTextFieldLength(record, L::kUnitName, kUnitNameSize));
}

CUnitsDlg::~CUnitsDlg() = default;

BOOL CUnitsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& units = Combo(*this, kUnits);
    for (const char* name : kCadDrawingUnits)
        units.AddString(name);
    CComboBox& area = Combo(*this, kAreaUnits);
    for (const char* name : kCadAreaUnitNames)
        area.AddString(name);
    m_edits->mmPerUnit.SubclassDlgItem(kMmPerUnit, this);
    m_edits->mmPerUnit.SetParameters(0.001, 99999999.999, "%.3lf");
    m_edits->denominator.SubclassDlgItem(kDenominator, this);
    m_edits->denominator.SetParameters(0, 128, "%d");
    static_cast<CEdit*>(GetDlgItem(kSymbol))->LimitText(kSymbolLength);
    units.SetCurSel(m_units >= 0 && m_units < kWorkingUnitCount ? m_units : -1);
    area.SetCurSel(m_area >= 0 && m_area < kAreaUnitCount ? m_area : -1);
    m_edits->mmPerUnit.SetValue(m_mmPerUnit);
    m_edits->denominator.SetValue(m_denominator);
    SetDlgItemText(kSymbol, m_symbol.c_str());
    ShowFieldsOfUnits();
    cadCentreWindow(0, this);
    return TRUE;
}

void CUnitsDlg::ShowFieldsOfUnits() {
    const int user = m_units == kUserDefinedUnits ? SW_SHOW : SW_HIDE;
    const int inches = m_units == kFeetInchUnits ? SW_SHOW : SW_HIDE;
    GetDlgItem(kMmPerUnit)->ShowWindow(user);
    GetDlgItem(kMmPerUnitLabel)->ShowWindow(user);
    GetDlgItem(kDenominator)->ShowWindow(inches);
    GetDlgItem(kDenominatorLabel)->ShowWindow(inches);
}

BOOL CUnitsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == kUnits) {
        if (const int chosen = Combo(*this, kUnits).GetCurSel(); chosen >= 0) {
            m_units = chosen;
            SetDlgItemText(kSymbol, cadWorkingUnitSymbol(chosen));
            ShowFieldsOfUnits();
        }
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == kAreaUnits) {
        if (const int chosen = Combo(*this, kAreaUnits).GetCurSel(); chosen >= 0)
            m_area = chosen;
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CUnitsDlg::OnOK() {
    m_denominator = m_edits->denominator.GetValue();
    m_mmPerUnit = m_edits->mmPerUnit.GetValue();
    std::string symbol;
    GetDlgItemText(kSymbol, symbol);
    m_symbol = symbol.substr(0, kSymbolLength);
    // Units outside the table (a damaged record) stay as they were.
    if (m_units >= 0 && m_units < kWorkingUnitCount) {
        cadPut(m_record, L::kUnitsCode, static_cast<std::int16_t>(m_units));
        cadPut(m_record, L::kUnitsFactor,
               m_units == kUserDefinedUnits ? m_mmPerUnit * kInternalPerMm : cadWorkingUnitFactor(m_units));
    }
    cadPut(m_record, L::kInchDenominator, static_cast<std::int16_t>(m_denominator));
    cadPutTextField(m_record, L::kUnitName, kUnitNameSize, m_symbol.c_str());
    if (m_area >= 0 && m_area < kAreaUnitCount) {
        cadPut(m_record, L::kAreaUnits, static_cast<std::int16_t>(m_area));
        cadPut(m_record, L::kAreaFactor, cadAreaUnitFactor(m_area));
        cadPutTextField(m_record, L::kAreaUnitName, kUnitNameSize, kCadAreaSuffixes[m_area]);
    }
    CDialog::OnOK();
}
