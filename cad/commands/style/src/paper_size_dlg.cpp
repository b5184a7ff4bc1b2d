/*
 * Lets the user enter a paper size in mm or inches and stores it in a drawing defaults record. The
 * size is held in paper units in m_width and m_height, and the edits show it divided by UnitSize.
 * Switching the unit and pressing OK both read the edits through TakeSize first, but only OK
 * writes the record.
 */
#include "cad/style/paper_size_dlg.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "core/number_edit.h"

namespace {

using D = CPaperSizeDlg;
using L = DrawingDefaultsLayout;

// 40 units per mm times 25.4 gives 1016 per inch, so both units describe the same length. A width
// of 210 mm is 8400 units, or 8.268 inches.
constexpr double kPaperPerMm = 40;
constexpr double kPaperPerInch = 1016;

const DlgTemplate kPaperSizeTemplate{
    D::IDD,
    "Enter User Paper Size",
    {
        {-1, DlgKind::Static, "&Width", "size"},
        {D::kWidth, DlgKind::Edit, "", "size"},
        {-1, DlgKind::Static, "&Height", "size"},
        {D::kHeight, DlgKind::Edit, "", "size"},
        {D::kMm, DlgKind::RadioButton, "mm", "unit"},
        {D::kInches, DlgKind::RadioButton, "Inches", "unit"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr tDialogToolTip kTips[] = {
    {D::kWidth, "Specify the custom paper width (in the units selected below)"},
    {D::kHeight, "Specify the custom paper height (in the units selected below)"},
};

// The edit's value; false when its text lay outside the range (now corrected).
bool TakeEdit(CFloatEdit& edit, double& value) {
    // The raw text is fetched before GetValue, which may correct it. Empty or non-numeric text
    // parses as 0, which is below the 0.001 minimum and so counts as out of range.
    std::string text;
    edit.GetWindowText(text);
    const double typed = std::strtod(text.c_str(), nullptr);
    value = edit.GetValue();
    return typed >= edit.GetMin() && typed <= edit.GetMax();
}

}  // namespace

// Defined only in this file, so the constructor and destructor must stay below it: unique_ptr
// needs the complete type to delete it.
struct CPaperSizeDlg::Edits {
    CFloatEdit width;
    CFloatEdit height;
};

// The record holds two corners as four doubles: x, y, x, y. The absolute difference gives the size
// whichever corner comes first. The pointer is kept for OnOK, so the record must outlive the
// dialog.
CPaperSizeDlg::CPaperSizeDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kPaperSizeTemplate, parent), m_record(record), m_edits(std::make_unique<Edits>()) {
    m_width = std::fabs(cadGet<double>(record, L::kPaper + 16) - cadGet<double>(record, L::kPaper));
    m_height = std::fabs(cadGet<double>(record, L::kPaper + 24) - cadGet<double>(record, L::kPaper + 8));
}

CPaperSizeDlg::~CPaperSizeDlg() = default;

BOOL CPaperSizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CFloatEdit* edit : {&m_edits->width, &m_edits->height})
        edit->SetParameters(0.001, 999999.999, "%.3lf");
    m_edits->width.SubclassDlgItem(kWidth, this);
    m_edits->height.SubclassDlgItem(kHeight, this);
    ShowSize();
    cadSetToolTips(*this, kTips);
    cadCentreWindow(0, this);
    return TRUE;
}

double CPaperSizeDlg::UnitSize() const {
    return m_inches ? kPaperPerInch : kPaperPerMm;
}

void CPaperSizeDlg::ShowSize() {
    m_edits->width.SetValue(m_width / UnitSize());
    m_edits->height.SetValue(m_height / UnitSize());
    CheckRadioButton(kMm, kInches, m_inches ? kInches : kMm);
}

// Both edits are read before the results are combined, so a bad width does not stop the height
// from being corrected. The members are updated even when false is returned.
bool CPaperSizeDlg::TakeSize() {
    double width = 0, height = 0;
    const bool widthInRange = TakeEdit(m_edits->width, width);
    const bool heightInRange = TakeEdit(m_edits->height, height);
    m_width = width * UnitSize();
    m_height = height * UnitSize();
    return widthInRange && heightInRange;
}

BOOL CPaperSizeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kMm || id == kInches)) {
        // Must run before m_inches changes, as it converts with the old unit. An out-of-range
        // entry does not block the switch; the corrected value is carried over.
        TakeSize();
        m_inches = id == kInches;
        ShowSize();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPaperSizeDlg::OnOK() {
    // Keeps the dialog open with the corrected number visible, so the user can check it before
    // pressing OK again.
    if (!TakeSize())
        return;
    // The paper is stored with its first corner at 0, 0, so an earlier offset is dropped: x limits
    // of 100 and 8500 become 0 and 8400.
    const double limits[4] = {0, 0, m_width, m_height};
    for (int i = 0; i < 4; ++i)
        cadPut(m_record, L::kPaper + 8 * i, limits[i]);
    CDialog::OnOK();
}
