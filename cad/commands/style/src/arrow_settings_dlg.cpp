/*
 * Edits an arrow settings block in a dialog and can exchange it with the selected arrows. Changes
 * go to the copy m_block: ShowBlock puts it into the controls and ReadDialog brings it back. Take
 * From fills the copy from the selected arrow, Apply writes it to the selected arrows at once, and
 * OK writes it to the caller's block. The sizes keep one fixed unit in the block, while the edits
 * show them in the chosen unit m_unit.
 */
#include "cad/style/arrow_settings_dlg.h"

#include <algorithm>
#include <cstring>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/input/cad_view.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/style/arrow_settings.h"
#include "cad/style/pen_dialog.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"

namespace {

using D = CArrowSettingsDlg;
using B = ArrowBlockLayout;

constexpr double kMaxSize = 99999999.999;
// Bits of the kFlags field; with neither set the kind is a plain arrow.
constexpr std::int16_t kBlobBit = 1, kSlashBit = 2;

const DlgTemplate kArrowTemplate{
    D::IDD,
    "ArrowStyle",
    {
        {D::kArrow, DlgKind::RadioButton, "&Arrow", "kind"},
        {D::kBlob, DlgKind::RadioButton, "&Blob", "kind"},
        {D::kSlash, DlgKind::RadioButton, "&Slash", "kind"},
        {-1, DlgKind::Static, "&Length", "length"},
        {D::kLength, DlgKind::Edit, "", "length"},
        {-1, DlgKind::Static, "&Width", "width"},
        {D::kWidth, DlgKind::Edit, "", "width"},
        {D::kUnits, DlgKind::ComboDropList, "", "units"},
        {D::kPen, DlgKind::PushButton, "Pen", "pen"},
        {D::kTakeFrom, DlgKind::PushButton, "&Take From", "selection"},
        {D::kApply, DlgKind::PushButton, "A&pply", "selection"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// What the two sizes mean for each kind (arrow, blob, slash).
struct tKindTips {
    int radio;
    const char* length;
    const char* width;
};
constexpr tKindTips kKindTips[] = {
    {D::kArrow, "Enter the arrowhead length here", "Enter the arrowhead width here"},
    {D::kBlob, "Enter the blob diameter here", "Blob uses length only.  Width set to zero"},
    {D::kSlash, "Slash uses width only. Length set to zero", "Enter the slash height here"},
};

}  // namespace

CArrowSettingsDlg::CArrowSettingsDlg(tDrawingDocument& engine, std::uint8_t* block, int /*layer*/,
                                     CWnd* parent)
    : CDialog(kArrowTemplate, parent),
      m_engine(engine),
      m_callerBlock(block),
      m_lengthEdit(std::make_unique<CFloatEdit>()),
      m_widthEdit(std::make_unique<CFloatEdit>()) {
    // A null block is allowed: m_block then keeps its initial contents, and OnOK writes no block
    // back.
    if (block != nullptr)
        std::memcpy(m_block.data(), block, m_block.size());
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    // The stored unit is used as an index into the unit list, so a value outside it is pulled to
    // the nearest end: -1 becomes 0.
    m_unit = std::clamp<int>(cadGet<std::int16_t>(view, kArrowUnitField), 0, kPaperUnitCount - 1);
}

CArrowSettingsDlg::~CArrowSettingsDlg() = default;

BOOL CArrowSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_lengthEdit->SubclassDlgItem(kLength, this);
    m_lengthEdit->SetParameters(0, kMaxSize, "%lg");
    m_widthEdit->SubclassDlgItem(kWidth, this);
    m_widthEdit->SetParameters(0, kMaxSize, "%lg");
    const int selected = cadCountSelectedArrows(m_engine);
    // Apply works on any number of selected arrows, Take From only on exactly one, since several
    // could differ in their settings.
    GetDlgItem(kApply)->EnableWindow(selected != 0);
    GetDlgItem(kTakeFrom)->EnableWindow(selected == 1);
    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnits));
    for (const char* name : kPaperUnitNames)
        units->AddString(name);
    EnableToolTips(TRUE);
    GetDlgItem(kUnits)->SetToolTip("Select one of 3 arrow units (points, mm, inches) from the list");
    // Must follow the filling of the unit list, because ShowBlock selects an entry in it.
    ShowBlock();
    cadCentreWindow(0, this);
    return TRUE;
}

int CArrowSettingsDlg::Kind() const {
    const std::int16_t flags = cadGet<std::int16_t>(m_block.data(), B::kFlags);
    // Blob is tested first, so flags of 3, with both bits set, show as a blob.
    return (flags & kBlobBit) != 0 ? kBlob : (flags & kSlashBit) != 0 ? kSlash : kArrow;
}

void CArrowSettingsDlg::ShowBlock() {
    static_cast<CComboBox*>(GetDlgItem(kUnits))->SetCurSel(m_unit);
    m_lengthEdit->SetValue(cadFromPaperUnits(cadGet<float>(m_block.data(), B::kLength), m_unit));
    m_widthEdit->SetValue(cadFromPaperUnits(cadGet<float>(m_block.data(), B::kWidth), m_unit));
    CheckRadioButton(kArrow, kSlash, Kind());
    ShowKind(Kind());
    ShowPen();
}

// The edits the kind uses, and what they mean.
void CArrowSettingsDlg::ShowKind(int kind) {
    // kind comes from the clicked button or from the block. A click does not touch the flags in
    // m_block; ReadDialog sets them from the buttons.
    GetDlgItem(kLength)->EnableWindow(kind != kSlash);
    GetDlgItem(kWidth)->EnableWindow(kind != kBlob);
    for (const tKindTips& tips : kKindTips) {
        if (tips.radio == kind) {
            GetDlgItem(kLength)->SetToolTip(tips.length);
            GetDlgItem(kWidth)->SetToolTip(tips.width);
        }
    }
}

void CArrowSettingsDlg::ShowPen() {
    const std::int32_t pen = cadGet<std::int32_t>(m_block.data(), B::kPen);
    SetDlgItemText(kPen, cadPenCaption(pen));
}

// m_unit must be the unit the edits are showing, or the sizes are converted by the wrong factor.
void CArrowSettingsDlg::ReadSizes() {
    cadPut(m_block.data(), B::kLength, static_cast<float>(cadToPaperUnits(m_lengthEdit->GetValue(), m_unit)));
    cadPut(m_block.data(), B::kWidth, static_cast<float>(cadToPaperUnits(m_widthEdit->GetValue(), m_unit)));
}

void CArrowSettingsDlg::ReadDialog() {
    const int unit = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    if (unit >= 0 && unit < kPaperUnitCount)
        m_unit = unit;
    ReadSizes();
    std::int16_t flags = cadGet<std::int16_t>(m_block.data(), B::kFlags);
    // Only the two kind bits are replaced. Flags of 5 become 4 here, then 6 if Slash is checked,
    // so the other bits survive.
    flags = static_cast<std::int16_t>(flags & ~(kBlobBit | kSlashBit));
    if (IsDlgButtonChecked(kBlob))
        flags = static_cast<std::int16_t>(flags | kBlobBit);
    else if (IsDlgButtonChecked(kSlash))
        flags = static_cast<std::int16_t>(flags | kSlashBit);
    cadPut(m_block.data(), B::kFlags, flags);
}

void CArrowSettingsDlg::UnitChosen() {
    // The sizes are read with the old unit before m_unit changes, then shown again in the new one.
    // A length typed as 25.4 in mm thus reappears as about 1 in inches; in the other order it
    // would be taken as 25.4 inches.
    ReadSizes();
    const int unit = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    if (unit >= 0 && unit < kPaperUnitCount)
        m_unit = unit;
    m_lengthEdit->SetValue(cadFromPaperUnits(cadGet<float>(m_block.data(), B::kLength), m_unit));
    m_widthEdit->SetValue(cadFromPaperUnits(cadGet<float>(m_block.data(), B::kWidth), m_unit));
}

BOOL CArrowSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
        case kArrow:
        case kBlob:
        case kSlash:
            // Other notifications from these controls are swallowed too, since TRUE marks the
            // command as handled.
            if (code == BN_CLICKED)
                ShowKind(id);
            return TRUE;
        case kUnits:
            if (code == CBN_SELCHANGE)
                UnitChosen();
            return TRUE;
        case kPen:
            if (code == BN_CLICKED) {
                // The pen button's choice becomes the block's pen.
                const std::int32_t pen = cadGet<std::int32_t>(m_block.data(), B::kPen);
                cadPut(m_block.data(), B::kPen,
                       static_cast<std::int32_t>(cadChoosePen(this, cadViewOf(m_engine), true, pen, false)));
                ShowPen();
            }
            return TRUE;
        case kTakeFrom:
            // With no selected arrow there is nothing to take: the block stays as it is.
            if (!cadCollectSelectedArrows(m_engine, m_block.data())) {
                cadWarningBox(m_hWnd, "No arrow is selected: there are no settings to take.");
                return TRUE;
            }
            // The taken settings replace unsaved edits in the controls; the unit stays as chosen.
            ShowBlock();
            return TRUE;
        case kApply:
            // Controls first, so that the arrows get what is on screen. The caller's block is
            // written only on OK, and Cancel does not take back what Apply did.
            ReadDialog();
            cadApplyArrowSettings(m_engine, m_block.data());
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CArrowSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Arrow_Style_Dialog.htm");
    return TRUE;
}

void CArrowSettingsDlg::OnOK() {
    ReadDialog();
    // The unit is remembered in the drawing's view defaults, where the constructor finds it next
    // time.
    cadPut(m_engine.GetDrawingState().GetViewDefaults(), kArrowUnitField, static_cast<std::int16_t>(m_unit));
    if (m_callerBlock != nullptr)
        std::memcpy(m_callerBlock, m_block.data(), m_block.size());
    CDialog::OnOK();
}
